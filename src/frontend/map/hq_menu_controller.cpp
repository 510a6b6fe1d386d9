/*
 * Draws the headquarters as one skeleton and lays a label and a hit area over each building.
 * Create reads a table of sites, and AddBuilding turns each row into a label with an arrow and a
 * hotspot whose callbacks light the building, put it out or run its click. HQCustomButton lets
 * entering and clicking through only while IsListening holds. Init plays the idle animations,
 * raises the shared flags and ties the fading of the view to events.
 */
#include "frontend/map/hq_menu_controller.h"

#include "core/data/game_data.h"
#include "core/events.h"
#include "core/globals.h"
#include "core/observer.h"
#include "frontend/common/menu_support.h"
#include "frontend/map/map_layout.h"
#include "mission_ui/widgets/theme.h"

namespace ww {
namespace {

/// By track.
constexpr std::string_view kIdleAnimations[] = {"balls",         "hqidle",    "buildingidle", "building1idle",
                                                "building2idle", "building3", "glaciers"};
constexpr float kLabelSize = 0.33f;
constexpr float kArrowSize = 0.42f;
constexpr float kLitLabelScale = 1.3f;
constexpr float kFadeSeconds = 0.25f;
constexpr Color kDistant = Color::Hex(0xb9d2ee);

bool IsListening() { return globals.onMainHQ && !globals.isMouseOverUI && !globals.isTouchDragging; }

// An arrow that nudges at the label's left end. It is hidden until the building is lit.
void AddArrow(Label& label) {
  auto& arrow = label.object.AddChild<Sprite>("Arrow", "kit/arrowRight");
  arrow.color = theme::kBrass;
  arrow.sortingOrder = label.sortingOrder;
  // Makes the arrow kArrowSize wide in the label's units, whatever the size of its picture.
  arrow.object.SetScale(kArrowSize / arrow.picture.Size().x);
  // For a label 2 units wide this is -1 - 0.294 = -1.294, from which the arrow then swings to
  // -1.394.
  arrow.object.SetLocalX(-label.PreferredSize().x / 2 - kArrowSize * 0.7f);
  arrow.SetActive(false);
  MoveLocalXTo(arrow, arrow.object.LocalPosition().x - 0.1f, 0.3f).Ease(kInOutSine).Play().Yoyo();
}

void OpenShop(MainScreenType screen) {
  PlayMenuSound("click");
  // Set before the load, so that the new scene can find it.
  globals.startScreen = screen;
  LoadScene(kShopScene);
}

}  // namespace

void HQCustomButton::OnMouseEnter() {
  if (onEnter && IsListening()) onEnter();
}

// Never refused: a building would stay lit after a drag, or under a window.
void HQCustomButton::OnMouseExit() {
  if (onExit) onExit();
}

void HQCustomButton::OnMouseUp() {
  // The release that ends a drag must not open a building.
  if (onClick && IsListening()) onClick();
}

/// Places are from the middle of the headquarters.
struct HQMenuController::Site {
  Building building;
  std::string_view name;
  std::string_view textSection;
  std::string_view textKey;
  // Two opposite corners, the lower left first.
  Rect area;
  Vec2 labelPosition;
  void (*click)();
  int track = 0;
  // If empty, Light leaves the skeleton alone and `track` is not used.
  std::string_view litAnimation = {};
};

HQMenuController& HQMenuController::Create() {
  // Static because the hotspots' callbacks keep references to the rows after Create has returned.
  static constexpr Site kSites[] = {
      {Building::kLeaderboard,
       "Leaderboard",
       "SurvivalScene",
       "leaderBoard",
       {{1.3f, 0.5f}, {2.5f, 1.8f}},
       {2.5f, 2.05f},
       LeaderBoardButtonCallBack},
      {Building::kShop,
       "Shop",
       "MapMenu",
       "shopButton",
       {{-4.8f, -1.3f}, {-1.9f, 0.8f}},
       {-3.32f, -1.12f},
       ShopButtonCallBack,
       4,
       "building2"},
      {Building::kSidekicks,
       "Sidekicks",
       "MapMenu",
       "sidekicksButton",
       {{-3, 0.8f}, {-1.1f, 3}},
       {-2.3f, 2.78f},
       SidekicksButtonCallBack,
       3,
       "building1"},
      {Building::kSurvival,
       "Survival",
       "MapMenu",
       "surviveButton",
       {{2.1f, -1.4f}, {4.5f, 0.8f}},
       {3.3f, -1.26f},
       SurvivalButtonCallBack,
       2,
       "building4"},
  };

  Assembly assembly;
  auto& headquarters = NewObject("Headquarters").Add<HQMenuController>();
  headquarters.SetPosition(map_layout::kHeadquarters);
  headquarters.mainHQ = &headquarters.object.Add<Skeleton>("headquarters");
  headquarters.mainHQ->sortingOrder = map_layout::kLand;
  for (const Site& site : kSites) headquarters.AddBuilding(site);
  // Goes into labelArray too, so the title fades with the buildings' names.
  headquarters.AddLabel(MenuText("MapMenu", "headQuarters"), {0, 3.48f}, 0.42f).color = theme::kCream;
  return headquarters;
}

void HQMenuController::AddBuilding(const Site& site) {
  Label& label = AddLabel(MenuText(site.textSection, site.textKey), site.labelPosition,
                          site.litAnimation.empty() ? 0.25f : kLabelSize);
  AddArrow(label);
  auto& hotspot = object.AddChild<HQCustomButton>(site.name);
  // The hit area is centred on the hotspot's own position. The shop's corners (-4.8, -1.3) and
  // (-1.9, 0.8) put it at (-3.35, -0.25) with a size of 2.9 by 2.1.
  hotspot.object.SetLocalPosition(site.area.Centre());
  hotspot.AddHitArea(Rect::Around({}, site.area.Size()));
  hotspot.SetTag(site.building);
  hotspot.onClick = site.click;
  hotspot.onEnter = [this, &site, &label] {
    if (globals.onMap) return;
    PlayMenuSound("cursorClick");
    Light(site, label, true);
  };
  hotspot.onExit = [this, &site, &label] { Light(site, label, false); };
  helpArray.push_back(&hotspot);
}

Label& HQMenuController::AddLabel(std::string_view text, Vec2 position, float size) {
  auto& label = object.AddChild<Label>("Label", std::string(text), theme::Display(size));
  label.object.SetLocalPosition(position);
  label.sortingOrder = map_layout::kLabels;
  labelArray.push_back(&label);
  return label;
}

// Relies on a row in kSites for each Building: one without a row would make this dereference the
// end of helpArray.
HQCustomButton& HQMenuController::Hotspot(Building building) const {
  return **std::ranges::find(helpArray, building, &HQCustomButton::GetTag);
}

void HQMenuController::Init() {
  mainHQ->defaultMix = 0.12f;
  // An animation's place in kIdleAnimations is its track, so reordering that table means changing
  // the track numbers in kSites as well.
  for (int track = 0; std::string_view animation : kIdleAnimations) mainHQ->Play(animation, kLoop, {.track = track++});
  globals.onHQController = true;
  globals.onMainHQ = true;
  Observer::RegisterCustomEvent(*this, events::kActivateControllerSupportHq,
                                [] { Observer::DispatchCustomEvent(events::kOnFocusButton); });
  Observer::RegisterCustomEvent(*this, events::kOnEnableHq, [this] { Fade(true); });
  Observer::RegisterCustomEvent(*this, events::kOnDisableHq, [this] { Fade(false); });
}

void HQMenuController::Light(const Site& site, Label& label, bool lit) {
  label.color = lit ? kHighlight : kWhite;
  label.object.Find("Arrow")->SetActive(lit);
  ScaleTo(label, lit ? kLitLabelScale : 1, 0.12f).Ease(kOutBack).Play();
  // Replaces only the building's own track and leaves the others running. For the shop, on track
  // 4, that is building2 when lit and building2idle, the entry at index 4, when not.
  if (!site.litAnimation.empty())
    mainHQ->Play(lit ? site.litAnimation : kIdleAnimations[site.track], kLoop, {.track = site.track});
}

// Out of view the labels vanish, while the picture stays and only takes the kDistant tint.
void HQMenuController::Fade(bool inView) {
  for (Label* label : labelArray) FadeTintTo(label, inView ? 1 : 0, kFadeSeconds).Play();
  TintTo(mainHQ, inView ? kWhite : kDistant, kFadeSeconds).Play();
}

void HQMenuController::ShopButtonCallBack() { OpenShop(MainScreenType::Shop); }

void HQMenuController::SidekicksButtonCallBack() { OpenShop(MainScreenType::Sidekick); }

void HQMenuController::LeaderBoardButtonCallBack() { PlayMenuSound("click"); }

void HQMenuController::SurvivalButtonCallBack() {
  globals.gameType = GameType::Survival;
  PlayMenuSound("click");
  LoadScene(kSurvivalScene);
}

}  // namespace ww
