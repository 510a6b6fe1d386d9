#pragma once

#include <array>

#include "core/enums.h"
#include "engine/engine.h"

namespace ww {

class CustomButton;
class NavigationButton;
class PList;

/// The sidekick screen: a card for each kind, the one on show with its price, and the one that flies with the player.
class SidekicksPanel : public Component {
 public:
  /// Fills the screen.
  static SidekicksPanel& Create(Box screen);

  /// Whenever the screen opens.
  void Init();
  /// Puts that kind on show, unless it is locked.
  void SetSidekick(SidekickType kind);
  /// Puts out the focus ring.
  static void Deselect();
  /// Buys or equips the kind on show, whichever is due.
  void Submit();
  void BuyTapped();
  void BuySidekick();
  void Equip();
  void UpdateCoins() const;
  /// How many kinds have been unlocked since the last visit.
  int CheckUnlockedSidekicks() const;

  /// Reads the chosen kind from the store.
  void SetSelectedSidekick();
  // The chosen kind beside the shop's preview plane.
  void ShowSidekickWithPlayer(Vec2 playerPosition) const;
  void HideSidekickWithPlayer() const;
  /// Hides the kind on show.
  void HideSidekick() const;

 private:
  struct SidekickButton {
    Image* card = nullptr;
    Image* portrait = nullptr;
    NavigationButton* node = nullptr;
    Skeleton* lockSkeleton = nullptr;
    Label* caption = nullptr;
    Skeleton* skeleton = nullptr;
    /// The mission that unlocks it.
    int unlockLevel = 0;
    bool unlockAnimationShown = false;

    bool IsLocked() const;
    bool IsNew() const;
  };

  // sidekicks_panel_layout.cpp
  Box SmallCard(SidekickType kind, Object& stage);
  Box BigCard();
  Box RecruitCard();
  Box RecruitStand();
  Box CardClone();
  Box Offer();
  void LinkNodes(NavigationButton* back, NavigationButton* toShop);
  static Color CardColor(SidekickType kind);

  const SidekickButton& Card(SidekickType kind) const { return sidekickButtons.at(static_cast<size_t>(kind)); }
  static const PList& Record(SidekickType kind);
  static bool IsOwned(SidekickType kind);
  void Initialize();
  void InitSidekickButtons();
  void ChangeSidekick(SidekickType kind);
  void SelectSidekick();
  void ShowButtons() const;
  void ShowRecruit() const;
  void PushCard();

  std::array<SidekickButton, 6> sidekickButtons;
  Sprite* spotlight = nullptr;
  Image* bigCard = nullptr;
  Image* cardImage = nullptr;
  Label* nameText = nullptr;
  /// A copy of the big card, which flies over to become the recruit's.
  Image* cardCloneButton = nullptr;
  Image* cardCloneImage = nullptr;
  Image* recruitCard = nullptr;
  Image* recruitImage = nullptr;
  Label* recruitText = nullptr;
  Skeleton* cardEffectSkeleton = nullptr;
  Label* descriptionText = nullptr;
  Label* coinsText = nullptr;
  CustomButton* normalButton = nullptr;
  CustomButton* coinsButton = nullptr;

  SidekickType currentSidekick = SidekickType::ZidEdaru;
  SidekickType selectedSidekick = SidekickType::ZidEdaru;
  TweenId cardPush;
};

}  // namespace ww
