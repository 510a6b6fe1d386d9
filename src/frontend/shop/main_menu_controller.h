#pragma once

#include <array>
#include <string_view>

#include "core/enums.h"
#include "engine/engine.h"

namespace ww {

class NavigationManager;
class PlayerShop;
class PopUp;
class Shop;
class SidekicksPanel;

/// One of the shop scene's two screens. A closed one stays active, but is neither seen nor touched.
class MainMenuScreen : public Component {
 public:
  void OpenScreen() { SetOpen(true); }
  void CloseScreen() { SetOpen(false); }

  /// Behind the preview plane, and so in the world.
  Sprite* backdrop = nullptr;

 private:
  void OnCreate() override { CloseScreen(); }
  void SetOpen(bool open);
};

/// Runs the shop scene: opens the screen that `globals.startScreen` names, changes between the two, and records the
/// visit. The world is pinned to the middle of the canvas, so that planes and sidekicks fly inside the layout.
class MainMenuController : public Component {
 public:
  static inline Handle<MainMenuController> instance;
  static constexpr float kCanvasUnitsPerWorldUnit = 64;

  /// The whole scene.
  static MainMenuController& Create();

  /// Behind a short fade.
  void ChangeScreen(MainScreenType screen);
  /// Asks yes or no.
  void CreatePopup(std::string_view title, std::string_view msg, Callback callback) const;
  void CreateMessagePopup(std::string_view title, std::string_view msg, bool isOkButton) const;
  /// Asks whether to pay `price` and runs `buy` on a yes, or says that the coins are too few.
  void OfferPurchase(std::string_view title, std::string_view question, int price, Callback buy) const;
  /// Back to the headquarters.
  static void LoadMainMenu();

  Shop* shopMenu = nullptr;
  SidekicksPanel* sidekicksMenu = nullptr;
  PopUp* popup = nullptr;

 private:
  void Start() override;
  void Update() override { FitToScreen(); }
  void OnDestroy() override;

  Box AddScreen(ObjectRef canvas, MainScreenType type, std::string_view name, Picture backdrop);
  MainMenuScreen& Screen(MainScreenType type) const { return *mainScreens.at(static_cast<size_t>(type)); }
  void Open(MainScreenType screen);
  void CloseCurrent() const;
  void FitToScreen() const;

  Camera* camera = nullptr;
  Image* fadeScreen = nullptr;
  NavigationManager* navigation = nullptr;
  std::array<MainMenuScreen*, 2> mainScreens{};
  MainScreenType currentScreen = MainScreenType::Shop;
  TweenId screenChange;
};

}  // namespace ww
