/*
 * Opens the scene and then keeps it running. Init resets the shared globals, repairs the saved
 * mission number, hooks up events and builds the island, then lands either on the map or at the
 * headquarters. Both landings create the flags first, since selection, pointer and camera all look
 * flags up by mission number. After that, Update eases the zoom towards mapCameraToZ and watches
 * whether the next flag is in view, while taps and events select flags and open the mission panel.
 * Delayed work is held in tween handles, so that a newer action can cancel it.
 */
#include "frontend/map/world_map_controller.h"

#include "core/audio_manager.h"
#include "core/data/game_data.h"
#include "core/data/store_keys.h"
#include "core/events.h"
#include "core/globals.h"
#include "core/observer.h"
#include "frontend/common/menu_support.h"
#include "frontend/map/map_menu_mobile_controller.h"
#include "frontend/map/map_trail_controller.h"
#include "frontend/map/mission_button_controller.h"
#include "frontend/map/mission_picture.h"
#include "frontend/map/side_menu_map_mobile_controller.h"
#include "frontend/map/swipe_scroller_world_space.h"
#include "frontend/map/world_map_nav_controller.h"
#include "frontend/map/world_scroll_layer_controller.h"
#include "frontend/settings/settings.h"
#include "mission_ui/widgets/custom_button.h"

namespace ww {
namespace {

using map_layout::kMainIslandMissions;

/// The first flight and survival have records, but no flags.
constexpr int kMissionsWithoutFlag = 2;
/// How long the trail, the new flag, the pointer and the zoom wait for the opening clouds.
constexpr float kTransitionDelay = 2.2f;
constexpr float kCloudSeconds = 3.85f;
constexpr float kPanelDelay = 5;

constexpr float kFlagLift = 27_pt;
constexpr float kDropHeight = 10;
constexpr Vec2 kPointerOffset{0, -0.7f};
constexpr float kPointerScale = 2.2f;
constexpr float kFocusOffset = 3;
constexpr float kLeftmostFocus = -4;

constexpr float kZoomRate = 8;
constexpr map_layout::Limits kZoom{1.5f, 6};

}  // namespace

void WorldMapController::OnCreate() {
  inputActions.OnMove("Navigate", [this](Vec2 direction) { OnNavigationButtonInput(direction); });
  inputActions.OnPress("Submit", [this] { OnSubmitButtonInput(); });
  inputActions.OnPress("Cancel", [this] { OnBackButtonInput(); });
}

void WorldMapController::OnEnable() {
  inputActions.Enable();
  After(*this, 0.1f, [] {
    Design().CalculateItemsAvailableInShop(Save().coins);
    Design().CalculateItemsAvailebleInSideKickShop(Save().coins);
    if (globals.AllowBgMusic) PlayMenuSound("worldWhoosh", 0.25f);
    PlayMusicIfAllowed(Track::mainMenuMusic, 1);
  });
}

// Gives the highest mission number that has a flag: 20 records would give 18. Selection, trail and
// flag creation are all bounded by it.
int WorldMapController::TotalMissions() const { return Design().GetMissions().Count() - kMissionsWithoutFlag; }

void WorldMapController::Init() {
  // The scene may have been left with any of these set.
  globals.disableScroll = false;
  globals.isMouseOverUI = false;
  globals.isTouchDragging = false;
  globals.isOnIsland = false;
  globals.onMap = false;
  globals.g_showDifficultyInUtilityMenu = true;
  globals.allowDialogueFromBoss = true;
  globals.onMapMenu = true;
  SetTimeScale(1);

  FileHandler& record = Save();
  // A saved 0 becomes mission 1, which is index 0 in currentSelected. At least one flag must
  // exist, or the clamp has no valid range.
  record.currentMission = std::clamp(record.currentMission, 1, TotalMissions());
  currentSelected = record.currentMission - 1;
  PlayClouds("MenuToMap2", kCloudSeconds);
  // Update returns at once until this is set, so timeDelta starts counting 0.22 s late and the
  // zoom is held until about 2.4 s after Init.
  After(*this, 0.22f, [this] { scheduleUpdate = true; });

  // In place of a new flag, the island rises. The delay keeps this visit on the main map, to see it.
  if (record.missionsCompleted == kMainIslandMissions) record.missionUnlock = 0;
  // CanCross reads kIsIslandUnlocked, so until this first write IslandTransitionEnter returns
  // without doing anything. Later visits find the key already stored.
  if (record.missionsCompleted >= kMainIslandMissions) {
    After(*this, 0.5f, [] {
      Saved().SetInt(keys::kIsIslandUnlocked, 1);
      Saved().SetInt(keys::kNewIslandAnimationPlayed, 1);
    });
  }

  sideMenuMobileObj->addedCloseFunction = [this] {
    mapCameraToZ = globals.isOnIsland ? map_layout::kIslandZoom : map_layout::kMapZoom;
  };
  mobileMenu->MapButton->defaultAction = [this] { LeaveIsland(); };
  RegisterEvents();
  NewUpdateCall();
  // Must precede both landings: they create the flags, and those beyond the main island become
  // children of this skeleton.
  CreateNewIsland();
  if (globals.showNextMission) {
    LandOnNextMission();
  } else {
    LandOnHQ();
  }
}

void WorldMapController::RegisterEvents() {
  const auto on = [this](std::string_view eventName, Callback action) {
    Observer::RegisterCustomEvent(*this, eventName, std::move(action));
  };
  on(events::kEnteredMissionselect, [this] {
    SetPointerPosition(Flag(SelectedMission()));
    pointerObject->SetActive(true);
    // Comes after SetPointerPosition, which sets the scale to kPointerScale. The pointer then
    // shrinks from 5 to 2.2.
    pointerObject->object.SetScale(5);
    ScaleTo(pointerObject, kPointerScale, 0.1f).Ease(kInOutBack).Play();
  });
  on(events::kLeftMissionselect, [this] { pointerObject->SetActive(false); });
  // Held in panelOpening, which TapFlag kills, so a tap during this second does not open the panel
  // a second time.
  on(events::kShowMissionInfo, [this] { After(panelOpening, 1, [this] { sideMenuMobileObj->ShowMissionInfo(); }); });
  on(events::kExitNewIsland, [this] {
    IslandTransitionEnter();
    SetPointerPosition(Flag(kMainIslandMissions));
    FocusButton(true);
  });
  on(events::kFocusMission, [this] {
    globals.onMapMenu = false;
    buttonSelected->SetSelected(false);
    // A crossing that is accepted sets isOnIsland at once, so the next line leaves the camera
    // alone. If it is refused, the main map's flag is focused instead.
    if (Save().missionsCompleted >= kMainIslandMissions) IslandTransitionEnter();
    if (!globals.isOnIsland) FocusMission(true);
  });
  on(events::kBackToMap, [this] { ReturnToHeadquarters(); });
  on(events::kShowCurrentMissionKit, [this] { ShowCurrentMissionKit(); });
  on(events::kHideCurrentMissionKit, [this] { HideCurrentMissionKit(); });
}

void WorldMapController::NewUpdateCall() {
  settings::kAimAssist.Apply();
  settings::kScreenShake.Apply();
  After(*this, 2, [] {
    if (settings::kFirstTimeOnUpdate.IsOn()) Observer::DispatchCustomEvent(events::kShowSettingsAccessibilityMenu);
  });
}

void WorldMapController::PlayClouds(std::string_view animation, float seconds) {
  // The timer of an earlier run would otherwise hide the clouds in the middle of this one.
  clouds.Kill();
  // The larger ratio wins, so the clouds cover the canvas both ways, and they never shrink below
  // their own size. A canvas 1.5 times as wide as the backdrop and equally high gives a scale of
  // 1.5.
  const Vec2 stretch = Canvas::Size() * Vec2{1 / kBackdropSize.x, 1 / kBackdropSize.y};
  cloudTransition->object.SetScale(std::max({1.0f, stretch.x, stretch.y}));
  cloudTransition->SetActive(true);
  cloudTransition->Play(animation);
  After(clouds, seconds, [this] { cloudTransition->SetActive(false); });
}

void WorldMapController::CreateButtons() {
  if (!buttonArray.empty()) return;
  globals.canBePressed = true;
  for (int mission = 1; mission <= TotalMissions(); ++mission) {
    const bool isBoss = Design().GetMissions(mission).Text("Type") == "Boss";
    // Every completed mission and the one after it are open: with 3 completed, missions 1 to 4 can
    // be tapped.
    const bool isOpen = mission <= Save().missionsCompleted + 1;
    if (isOpen) MissionPicture::Foresee(mission);
    const bool isOnIsland = mission > kMainIslandMissions;
    auto& flag =
        MissionButtonController::Create(isOnIsland ? islandSkeleton->object : mapTrail->object, mission, isBoss);
    flag.SetPosition(mapTrail->FlagPosition(mission) + Vec2{0, kFlagLift});
    // Different speeds keep the flags from waving in step.
    flag.skeletonAnimation->timeScale = RandomRange(0.5f, 1);
    flag.SetMissionStars();
    flag.flagObj->SetActive(isOpen);
    flag.SetHittable(isOpen);
    flag.buttonListener = [this, mission] { TapFlag(mission); };
    // Flags of the second island start transparent and inactive. CrossFade activates them and
    // fades them in on arrival.
    if (isOnIsland) flag.FadeMissionButton(0, 0, false);
    flag.SetActive(!isOnIsland);
    // The loop runs upwards from 1 without gaps, which is what lets Flag use the mission number
    // less one as the index. Any other number makes `at` throw.
    buttonArray.push_back(&flag);
  }
}

void WorldMapController::TapFlag(int missionNumber) {
  // Drops a panel opening that is still waiting, including the automatic one of
  // ShowNextMissionOnMap.
  panelOpening.Kill();
  SelectFlag(missionNumber - 1);
  Save().currentMission = missionNumber;
  PlayMenuSound("click");
  Save().SaveData();
  sideMenuMobileObj->ShowMissionInfo();
}

void WorldMapController::SetPointerPosition(MissionButtonController& flag) {
  Object& pointer = pointerObject->object;
  // As a child of the flag the pointer moves with it, and the offset is measured from the flag.
  // The scale is set anew on each call, so a caller that wants another must set it afterwards.
  pointer.SetParent(flag, Keep::kLocal);
  pointer.SetLocalPosition(kPointerOffset);
  pointer.SetScale(kPointerScale);
}

void WorldMapController::LandOnNextMission() {
  CreateButtons();
  ShowNextMissionOnMap();
}

void WorldMapController::ShowNextMissionOnMap() {
  // Used up here, so the next Init lands at the headquarters unless the flag is raised again.
  globals.showNextMission = false;
  globals.onMap = true;
  globals.onMapController = true;
  globals.onHQController = false;

  const int completed = Save().missionsCompleted;
  // With 5 missions completed and missionUnlock at 1, lastLaid is 5 and flag 6 drops in. Without
  // the drop, lastLaid is 6 straight away. Once all missions are done nothing drops, and the
  // minimum keeps lastLaid on a flag that exists.
  const bool dropsFlag = completed < TotalMissions() && Save().missionUnlock == 1;
  const int lastLaid = dropsFlag ? completed : std::min(completed + 1, TotalMissions());
  const int numberOfDots = mapTrail->TrailRunFromTo(lastLaid, dropsFlag, islandSkeleton->object, kTransitionDelay);
  SetPointerPosition(Flag(SelectedMission()));
  if (dropsFlag) Run(FlagRoutine(Flag(completed + 1), numberOfDots));

  // The scroller starts with the limits of the headquarters, and its Update would pull the camera
  // back into them.
  worldScrollLayer->GetScrollView().SetValY(map_layout::kMapY);
  const bool isIslandMission = Save().currentMission > kMainIslandMissions;
  mapCamera->SetPosition({isIslandMission ? map_layout::kIslandView : Vec2{}, map_layout::kCameraZ});
  FocusButton(true);
  After(panelOpening, kPanelDelay, [this] { ShowNextMissionInfo(); });
  if (isIslandMission) IslandTransitionEnter();
}

void WorldMapController::ShowNextMissionInfo() {
  // By now the player may have gone on to something else.
  if (!globals.onHQController && !globals.IsSettingsMenuOpen) TapFlag(Save().currentMission);
}

Routine WorldMapController::FlagRoutine(MissionButtonController& flag, int numberOfDots) {
  Object& cloth = *flag.flagObj;
  pointerObject->SetActive(false);
  cloth.SetActive(false);
  flag.SetHittable(false);
  // Waits for the clouds and then for the trail: 10 dots add 11 intervals, so the flag falls one
  // interval after the time allotted to the dots.
  co_await Seconds{kTransitionDelay + MapTrailController::kRunDelay +
                   static_cast<float>(numberOfDots + 1) * MapTrailController::kDotInterval};

  // Read before the cloth is lifted, since this is where the fall must end.
  const Vec3 rest = cloth.LocalPosition();
  cloth.Translate({0, kDropHeight});
  cloth.SetActive(true);
  MoveLocalTo(cloth, rest, 0.2f).Play();
  // Undoes the random speed from CreateButtons, so the drop plays at its normal pace.
  flag.skeletonAnimation->timeScale = 1;
  flag.skeletonAnimation->PlayThenLoop("flag", "flag_idle");
  PlayMenuSound("mapButtonActivate");
  // Cleared only now that the flag has dropped. If the scene is left earlier, missionUnlock stays
  // 1 and the drop can play on the next landing on the map.
  Save().missionUnlock = 0;
  Save().SaveData();
  co_await Seconds{0.1f};

  if (flag.isBoss) PlayMenuSound("Special Click 05");
  co_await Seconds{0.15f};

  Shake(mapCamera, 0.1f, 10, 0.5f).Play();
  flag.SetHittable(true);
  pointerObject->SetActive(true);
}

void WorldMapController::LandOnHQ() {
  CreateButtons();
  SelectNode(buttonSelected->objectDefault);
  globals.hqMenuEnabledController = true;
  globals.hudMenuEnabledController = false;
  globals.onMapController = false;
  globals.onHQController = true;
  SetCameraPoints();
  ShowHeadQuarters();
}

void WorldMapController::SetCameraPoints() {
  mapCameraToZ = map_layout::kMapZoom;
  worldScrollLayer->ScrollToPosition(map_layout::kHeadquarters, false);
  After(*this, 0.5f, [] { Observer::DispatchCustomEvent(events::kOnFocusButton); });
}

void WorldMapController::ShowHeadQuarters() {
  const int next = Save().missionsCompleted + 1;
  mapTrail->TrailSetTo(std::min(next, TotalMissions()), islandSkeleton->object);
  // With every mission completed, `next` has no flag. The trail is still laid to the last one, and
  // the selection stays as Init set it.
  if (next > TotalMissions()) return;

  currentSelected = next - 1;
  Save().currentMission = next;
  globals.gameType = GameType::Training;
  Save().SaveData();
  // The selection is read when the timer fires, so a flag chosen in the meantime gets the pointer.
  After(*this, kTransitionDelay, [this] { SetPointerPosition(Flag(SelectedMission())); });
}

void WorldMapController::LandOnMap() {
  After(*this, 0.15f, [] {
    // kFocusMission comes back to the handler in RegisterEvents, which picks between the second
    // island and the current flag.
    Observer::DispatchCustomEvents({events::kShowBackToHqButton, events::kHideTakeOffButton, events::kFocusMission});
    globals.onMapController = true;
    globals.onHQController = false;
    globals.onMap = true;
  });
}

void WorldMapController::ReturnToHeadquarters() {
  SelectNode(buttonSelected->objectDefault);
  globals.onMapMenu = true;
  mapCameraToZ = map_layout::kMapZoom;
  worldScrollLayer->ScrollToPosition({map_layout::kHeadquarters.x, map_layout::kHeadquartersY.least}, true);
  sideMenuMobileObj->CloseButtonCall();
}

void WorldMapController::FocusMission(bool attuned) {
  SelectFlag(Save().currentMission - 1);
  // The limits must change before the scroll, or a flag outside the headquarters' box could not be
  // reached.
  worldScrollLayer->GetScrollView().SetValY(map_layout::kMapY);
  worldScrollLayer->ScrollToPosition(Flag(Save().currentMission).Position(), attuned);
}

void WorldMapController::FocusButton(bool attuned) {
  // The second island is shown from one fixed view, so its flags need no scrolling.
  if (SelectedMission() > kMainIslandMissions) return;
  const Vec2 flag = Flag(SelectedMission()).Position();
  // Keeps the flag 3 units to one side of the camera. A flag at x = 5 puts the camera at 2. One at
  // x = -2 would put it at -5, past the limit of -4, so it goes to 1 instead.
  const float x = flag.x - kFocusOffset < kLeftmostFocus ? flag.x + kFocusOffset : flag.x - kFocusOffset;
  worldScrollLayer->ScrollToPosition({x, flag.y}, attuned);
}

void WorldMapController::Update() {
  if (!scheduleUpdate) return;
  WatchNextFlag();
  timeDelta += DeltaTime();
  if (timeDelta <= kTransitionDelay) return;
  // Covers a share of the remaining difference each frame: 16% for a frame of 0.02 s.
  const float size = Lerp(mapCamera->orthographicSize, mapCameraToZ, Clamp01(kZoomRate * DeltaTime()));
  mapCamera->orthographicSize = std::clamp(size, kZoom.least, kZoom.most);
}

// The marker stands over the next flag while that is in view, and the take-off button leads to it while it is not.
void WorldMapController::WatchNextFlag() {
  const FileHandler& record = Save();
  if (globals.disableScroll || std::max(record.missionsCompleted, record.currentMission) > kMainIslandMissions) return;
  // When missionsCompleted equals kMainIslandMissions this is the first flag of the second island,
  // so at least one must exist.
  const bool inView = Flag(record.missionsCompleted + 1).IsInView();
  // Sent every frame. The two kit handlers ignore repeats by checking isCurrentMissionKitVisible.
  Observer::DispatchCustomEvent(inView ? events::kShowCurrentMissionKit : events::kHideCurrentMissionKit);
  // On a very wide screen the first flag can be seen from the headquarters.
  Observer::DispatchCustomEvent(inView && !globals.onHQController ? events::kHideTakeOffButton
                                                                  : events::kShowTakeOffButton);
}

void WorldMapController::ShowCurrentMissionKit() {
  const int next = Save().missionsCompleted + 1;
  // The range check must come before Flag, which throws past the last mission. The last test skips
  // a flag of the second island while the main map is showing.
  if (isCurrentMissionKitVisible || next > TotalMissions() || !Flag(next).IsActive()) return;
  isCurrentMissionKitVisible = true;
  PlayMenuSound("mapButtonActivate");
  SetPointerPosition(Flag(SelectedMission()));

  // A recent hide may still have its timer running, which would switch the marker off again.
  kit.Kill();
  kitCurrentMission->SetParent(Flag(next).object.Parent());
  kitCurrentMission->SetPosition(Flag(next).Position() + Vec2{0, globals.isOnIsland ? 0.4f : 1});
  kitCurrentMission->SetScale(0);
  kitCurrentMission->SetActive(true);
  Sequence(kit).Wait(0.3f).Then(ScaleTo(kitCurrentMission, globals.isOnIsland ? 1 : 0.7f, 0.25f).Ease(kOutElastic));
}

void WorldMapController::HideCurrentMissionKit() {
  if (!isCurrentMissionKitVisible) return;
  // Cleared at once, though the marker stays on for another 0.3 s, so a show in between is
  // accepted and cancels the hiding.
  isCurrentMissionKitVisible = false;
  kit.Kill();
  After(kit, 0.3f, [this] { kitCurrentMission->SetActive(false); });
}

}  // namespace ww
