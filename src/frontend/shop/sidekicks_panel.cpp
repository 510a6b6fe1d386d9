/*
 * Runs the sidekick screen around two kinds: `currentSidekick`, the one on show, and
 * `selectedSidekick`, the one stored as chosen. Browsing goes through `SetSidekick` to
 * `ChangeSidekick` and alters just the first. Buying and equipping lead to `SelectSidekick`, which
 * stores the choice, reads it back and sends a card flying to the recruit's place. `Initialize`
 * must have loaded the choice and the unlock missions before `Init` draws the screen.
 */
#include "frontend/shop/sidekicks_panel.h"

#include <algorithm>

#include "core/data/game_data.h"
#include "core/data/store_keys.h"
#include "core/globals.h"
#include "frontend/common/menu_support.h"
#include "frontend/common/navigation_button.h"
#include "frontend/common/pop_up.h"
#include "frontend/shop/main_menu_controller.h"
#include "frontend/shop/shop_widgets.h"
#include "mission_ui/widgets/custom_button.h"

namespace ww {
namespace {

/// From the preview plane: two units away, a little below its tail.
constexpr Vec2 kBesidePlane{-1.8793852f, -0.6840403f};
constexpr float kScaleBesidePlane = 0.6f;
constexpr float kPushSeconds = 0.3f;
constexpr float kGlowRiseSeconds = 0.1f;
constexpr float kGlowFallSeconds = 1.1f;

// Names the loop that follows "select"; Rockem and Fixit have their own, and the rest go back to
// idling.
std::string_view AfterSelect(SidekickType kind) {
  if (kind == SidekickType::Rockem) return "shoot";
  return kind == SidekickType::Fixit ? "select2" : "idle";
}

void Pop(Object& card) {
  // An earlier scale tween would fight with this one. The card ends at scale 1, which for a
  // skeleton also undoes the smaller size it has beside the preview plane.
  KillTweens(card);
  card.SetScale(0.8f);
  ScaleTo(card, 1, 0.25f).Ease(kOutBack).Play();
}

}  // namespace

// With an `unlockLevel` of 7, six completed missions leave it locked and seven open it. A kind
// that no mission rewards keeps 0.
bool SidekicksPanel::SidekickButton::IsLocked() const { return Save().missionsCompleted < unlockLevel; }

bool SidekicksPanel::SidekickButton::IsNew() const {
  // For an `unlockLevel` of 7 the last visit must have been at a level below 7. The flag then
  // keeps the padlock from opening again when the screen is reopened.
  return !IsLocked() && Save().lastLevelVisitingShop < unlockLevel && !unlockAnimationShown;
}

const PList& SidekicksPanel::Record(SidekickType kind) {
  return Design().GetShopItem(keys::kCategory5, static_cast<int>(kind));
}

bool SidekicksPanel::IsOwned(SidekickType kind) { return Saved().GetInt(keys::Item(kind)) == 1; }

void SidekicksPanel::Initialize() {
  SetSelectedSidekick();
  const PList& missions = Design().GetMissions();
  for (int mission = 0; mission < missions.Count(); ++mission) {
    const PList* record = missions.FindDict(Numbered("Mission", mission));
    const int reward = record ? (*record)["Rewards"].Int("SideKick") : 0;
    // Rewards count from 1, and 0 means none: a `SideKick` of 3 in mission 12 gives the third
    // button an `unlockLevel` of 12. Numbers beyond the array are ignored, and if two missions
    // name the same kind, the later one counts.
    if (reward > 0 && reward <= std::ssize(sidekickButtons)) sidekickButtons.at(reward - 1).unlockLevel = mission;
  }
}

void SidekicksPanel::SetSelectedSidekick() {
  // The member and the global are set together from the store, so the two cannot drift apart here.
  globals.sidekickType = selectedSidekick = static_cast<SidekickType>(Saved().GetInt(keys::kCategory5));
}

void SidekicksPanel::Init() {
  UpdateCoins();
  InitSidekickButtons();
  ChangeSidekick(selectedSidekick);
  ShowRecruit();
  // Focus comes last: the card's `onSelect` leads to `SetSidekick`, which ignores the kind already
  // on show.
  NavigationButton::StartAt(*Card(currentSidekick).node);
}

void SidekicksPanel::InitSidekickButtons() {
  // The counter walks along with the array, so a button's position has to equal its kind's enum
  // value.
  for (int kind = 0; SidekickButton & button : sidekickButtons) {
    const std::string& name = Record(static_cast<SidekickType>(kind++)).Text("Label");
    button.caption->SetText(button.IsLocked() ? Format("{} {}", ShopText("missionPopup"), button.unlockLevel) : name);
    button.card->greyscale = button.portrait->greyscale = button.IsLocked() ? 1 : 0;
    button.lockSkeleton->SetActive(button.IsLocked());
    if (!button.IsNew()) continue;
    // From here on `IsNew` is false, which also takes the kind out of `CheckUnlockedSidekicks`.
    button.unlockAnimationShown = true;
    PlayUnlock(*button.lockSkeleton);
  }
}

int SidekicksPanel::CheckUnlockedSidekicks() const {
  return static_cast<int>(std::ranges::count_if(sidekickButtons, &SidekickButton::IsNew));
}

void SidekicksPanel::SetSidekick(SidekickType kind) {
  if (kind != currentSidekick && !Card(kind).IsLocked()) ChangeSidekick(kind);
}

void SidekicksPanel::Deselect() {
  if (NavigationButton::currentlySelected) NavigationButton::currentlySelected->Deselect();
}

void SidekicksPanel::ChangeSidekick(SidekickType kind) {
  // Must come before `currentSidekick` changes, because it hides the skeleton of the kind stored
  // there.
  HideSidekick();
  currentSidekick = kind;
  bigCard->color = CardColor(kind);
  cardImage->picture = ItemIcon(keys::Item(kind));
  nameText->SetText(Record(kind).Text("Label"));
  descriptionText->SetText(Record(kind).Text("Description"));
  coinsButton->defaultLabel->SetText(std::to_string(ItemPrice(Record(kind), 1)));
  Pop(bigCard->object);
  ShowButtons();

  Skeleton& skeleton = *Card(kind).skeleton;
  skeleton.SetActive(true);
  // `ShowSidekickWithPlayer` moves this same skeleton, so it has to be brought back to the stage's
  // origin.
  skeleton.object.SetLocalPosition({});
  skeleton.Play("menuIdle", kLoop);
  Pop(skeleton.object);
  spotlight->SetActive(true);
}

void SidekicksPanel::ShowButtons() const {
  // A kind not yet owned shows the price, an owned one that is not chosen shows the equip button,
  // and the chosen one shows neither.
  normalButton->SetActive(IsOwned(currentSidekick) && currentSidekick != selectedSidekick);
  coinsButton->SetActive(!IsOwned(currentSidekick));
  coinsButton->SetInteractable(!Card(currentSidekick).IsLocked());
}

void SidekicksPanel::ShowRecruit() const {
  // The stored choice alone is not enough: if that kind is not owned or is still locked, the stand
  // shows a faint paw and the text for nobody.
  const bool hasOne = IsOwned(selectedSidekick) && !Card(selectedSidekick).IsLocked();
  recruitCard->color = hasOne ? CardColor(selectedSidekick) : kInactiveTab;
  recruitImage->picture = hasOne ? ItemIcon(keys::Item(selectedSidekick)) : Picture("kit/paw");
  recruitImage->color.a = hasOne ? 1 : 0.25f;
  recruitText->SetText(hasOne ? Record(selectedSidekick).Text("Label") : ShopText("nobody"));
}

void SidekicksPanel::Submit() {
  if (Card(currentSidekick).IsLocked()) return;
  if (!IsOwned(currentSidekick)) return BuyTapped();
  if (currentSidekick != selectedSidekick) Equip();
}

void SidekicksPanel::BuyTapped() {
  const PList& record = Record(currentSidekick);
  MainMenuController::instance->OfferPurchase(record.Text("Label"), ShopText("buyPopup"), ItemPrice(record, 1),
                                              [this] { BuySidekick(); });
  // Whichever card the pointer crossed last, the selection returns to the one on offer.
  MainMenuController::instance->popup->addedNoCallback = [this] {
    NavigationButton::StartAt(*Card(currentSidekick).node);
  };
}

void SidekicksPanel::BuySidekick() {
  const int price = ItemPrice(Record(currentSidekick), 1);
  // Checked when the purchase is confirmed, not when it is offered. A balance equal to the price
  // is enough and leaves 0 coins.
  if (IsOwned(currentSidekick) || Save().coins < price) return;
  Save().coins -= price;
  // Ownership has to be stored before `Equip`, whose `ShowButtons` reads it to take the price
  // away.
  Saved().SetInt(keys::Item(currentSidekick), 1);
  UpdateCoins();
  Equip();
}

void SidekicksPanel::Equip() {
  SelectSidekick();
  ShowButtons();
}

void SidekicksPanel::SelectSidekick() {
  Saved().SetInt(keys::kCategory5, static_cast<int>(currentSidekick));
  // Reading the choice back updates `selectedSidekick`, from which `PushCard` takes the colour and
  // picture.
  SetSelectedSidekick();
  Save().SaveData();
  PlayMenuSound("powerUpCollected");

  Skeleton& skeleton = *Card(currentSidekick).skeleton;
  skeleton.PlayThenLoop("select", AfterSelect(currentSidekick));
  PushCard();
}

// The last recruit's card stays until the new one lands on it.
void SidekicksPanel::PushCard() {
  cardPush.Kill();
  cardCloneButton->color = CardColor(selectedSidekick);
  cardCloneImage->picture = ItemIcon(keys::Item(selectedSidekick));
  // Local positions pass between the big card, the clone and the recruit's card, which works
  // because all three have the screen as parent.
  cardCloneButton->object.SetLocalPosition(bigCard->object.LocalPosition());
  cardCloneButton->SetActive(true);
  // The old glow fades while the clone flies. On landing the clone vanishes, the real card takes
  // the new look and pops, and the glow flares for 0.1 seconds and dies away over 1.1.
  Sequence(cardPush)
      .Then(MoveLocalTo(cardCloneButton, recruitCard->object.LocalPosition(), kPushSeconds).Ease(kInQuad))
      .With(FadeTo(cardEffectSkeleton, 0, kPushSeconds))
      .Call([this] {
        cardCloneButton->SetActive(false);
        ShowRecruit();
        Pop(recruitCard->object);
      })
      .Then(FadeTo(cardEffectSkeleton, 1, kGlowRiseSeconds))
      .Then(FadeTo(cardEffectSkeleton, 0, kGlowFallSeconds).Ease(kInQuad));
}

void SidekicksPanel::UpdateCoins() const { coinsText->SetText(std::to_string(Save().coins)); }

void SidekicksPanel::ShowSidekickWithPlayer(Vec2 playerPosition) const {
  Skeleton& skeleton = *Card(selectedSidekick).skeleton;
  // A `Pop` still running would pull the scale back to 1.
  KillTweens(skeleton.object);
  skeleton.SetPosition(playerPosition + kBesidePlane);
  skeleton.object.SetScale(kScaleBesidePlane);
  skeleton.SetActive(true);
  skeleton.Play("menuIdle", kLoop);
}

void SidekicksPanel::HideSidekickWithPlayer() const { Card(selectedSidekick).skeleton->SetActive(false); }

void SidekicksPanel::HideSidekick() const {
  Card(currentSidekick).skeleton->SetActive(false);
  spotlight->SetActive(false);
}

}  // namespace ww
