#pragma once

#include <array>
#include <string_view>

#include "engine/engine.h"

namespace ww {

class NavigationButton;
class PlayerShop;
class ShopPanel;

/// The shop screen: tabs of guns and planes beside the preview plane, and the lesson of the first visit.
class Shop : public Component {
 public:
  /// The last is no list: it changes to the sidekick screen.
  enum class TabType { FrontGuns, AltGuns, Planes, Sidekicks };

  /// Fills the screen.
  static Shop& Create(Box screen);

  /// Whenever the screen opens.
  void Init();
  /// Stops and hides the preview plane.
  void StopPlayerShoot() const;

  /// As the player does it: ignored during the lesson.
  void ChangeTab(TabType tab);
  void UpdateCoins() const;
  /// Shows on each tab how many of its items are new.
  void SetNotifications() const;

  // Of the open tab.
  void SelectItem(int itemIndex) const;
  bool CheckEquippedItem(int itemIndex) const;

  /// Shows or hides a bubble over an element.
  void ShowInfoDialogue(bool show, bool forLock, const Object& item, std::string_view info, Vec2 offset = {}) const;

  TabType GetCurrentTab() const { return currentTab; }
  PlayerShop& Player() const { return *player; }
  Vec2 GetPlayerPosition() const;
  bool IsTutorial() const { return isTutorial; }

  Callback onAddCoins;

 private:
  struct Tab {
    Image* button = nullptr;
    NavigationButton* node = nullptr;
    Object* badge = nullptr;
    Label* badgeText = nullptr;
    ShopPanel* panel = nullptr;
  };

  struct Bubble {
    Object* root = nullptr;
    Label* text = nullptr;
  };

  void OnEnable() override;
  void Start() override { SetNotifications(); }

  // shop_layout.cpp
  Box TabButton(TabType type);
  Box ListWindow();
  Box PilotStats();
  static Box InfoBubble(Bubble& bubble);
  void LinkNodes();

  const Tab& TabOf(TabType type) const { return tabs.at(static_cast<size_t>(type)); }
  static const std::string& TitleOf(TabType type);
  void ChangeCurrentTab(TabType tab);
  void InitShopPanels() const;
  void StartTutorial();

  PlayerShop* player = nullptr;
  std::array<Tab, 4> tabs;
  TabType currentTab = TabType::FrontGuns;
  Label* panelText = nullptr;
  Label* coinsText = nullptr;
  Object* lesson = nullptr;
  NavigationButton* arrowButton = nullptr;
  NavigationButton* addCoinsButton = nullptr;
  Bubble planeInfoDialogue;
  Bubble lockInfoDialogue;
  bool isTutorial = false;
};

}  // namespace ww
