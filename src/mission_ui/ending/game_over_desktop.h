#pragma once

#include <string_view>

#include "engine/engine.h"
#include "mission_ui/widgets/base_menu.h"

namespace ww {

class SideKickUnlockManager;
class UnlockManager;

/// An end screen in the form of a list menu: an alternative to `GameOverMobile` for desktop layouts.
class GameOverDesktop : public BaseMenu {
 public:
  /// Does nothing while it is open.
  void Show();

 protected:
  void Build(std::string_view title, std::string_view backdrop, Box picture);
  virtual void InitChild() = 0;

  MainMenuButton& AddRow(std::string_view text, Callback action);
  /// With a badge that counts what is new in the shop.
  void AddShopRow(Callback action);

 private:
  Object* rows = nullptr;
};

class GameOverLoseDesktop : public GameOverDesktop {
 public:
  static GameOverLoseDesktop& Create(ObjectRef parent);

 private:
  void InitChild() override;
};

class GameOverWinDesktop : public GameOverDesktop {
 public:
  static GameOverWinDesktop& Create(ObjectRef parent);

  void UnlockSideKick();
  void CheckItemUnlock();

 private:
  void InitChild() override;
  void ShowPlane();

  Image* blackOverlay = nullptr;
  Skeleton* player = nullptr;
  Skeleton* rayEffect = nullptr;
  UnlockManager* unlockManager = nullptr;
  SideKickUnlockManager* sideKickUnlockManager = nullptr;
};

/// Marks the root of an end screen. It has no behaviour.
class EndScreenManager : public Component {};

}  // namespace ww
