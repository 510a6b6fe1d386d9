/*
 * Carries out the steps of the first flight. ChangeState records the new step and calls one
 * function for it, which sets flags in globals, dispatches events, shows a hint and often
 * schedules the next step. Steps without such a timer last until ChangeState is called from
 * elsewhere. A call put off with Later runs whatever the step is by then, while LaterInThisStep
 * drops it if the step has changed. Both the end of berserk mode and a skip go through EndLessons,
 * after which ChangeState turns away further requests.
 */
#include "core/audio_manager.h"
#include "core/events.h"
#include "core/globals.h"
#include "core/mission/game_manager.h"
#include "core/observer.h"
#include "enemies/enemy.h"
#include "enemies/enemy_factory.h"
#include "mission_ui/tutorial/controls_tutorial_manager.h"
#include "mission_ui/tutorial/tutorial_dialogue.h"
#include "player/input/input_controller.h"
#include "player/player_controller.h"
#include "player/player_movement.h"
#include "player/sidekicks/sidekick.h"
#include "player/weapons/secondary_weapon.h"
#include "player/weapons/weapon.h"

namespace ww {
namespace {

using Hint = TutorialDialogue::TutorialDialogueState;

// Opacities of the black overlay: the lighter one goes with most lessons, the darker one with
// berserk mode.
constexpr float kDimmed = 0.3f;
constexpr float kDarkened = 0.6f;
constexpr float kDimSeconds = 0.2f;
// The walls stand this far to each side of the plane, so the arena is 2800 pt wide.
constexpr float kArenaHalfWidth = 1400_pt;
constexpr float kWideZoom = 700_pt;

// At 0.75 seconds apart, the tenth plane comes 6.75 seconds after the first.
constexpr int kPracticePlanes = 10;
constexpr float kPracticePlaneInterval = 0.75f;
// A factor, not an amount: a plane that mends at 2 mends at 10 during the lesson.
constexpr float kRegenBoost = 5;
/// How long the lesson in mending lasts when there is nothing to mend.
constexpr float kRegenReadingSeconds = 5.5f;
// Two of these waits separate three arrivals, so the last sidekick appears 0.3 seconds after the
// first.
constexpr float kEntranceInterval = 0.15f;
/// Enough for berserk mode, with three to spare.
constexpr int kBalloonOrbs = 13;
/// They burst out to the right, at most this far.
constexpr float kOrbScatter = 700_pt;

// With no queue present the request is dropped, not kept for later.
void SetQueueEnabled(bool enabled) {
  if (EnemyFactory* queue = Director().eFactory) queue->SetEnabled(enabled);
}

// Measured from where the plane is at this moment, so it has to be called again once the plane has
// moved. A plane at 500 pt gets walls at -900 and 1900 pt.
void CloseWallsAroundPlane() {
  globals.LEFTBOUNDARY = Plane().Position().x - kArenaHalfWidth;
  globals.RIGHTBOUNDARY = Plane().Position().x + kArenaHalfWidth;
}

void StopFrontGun() {
  Plane().weapon->SetShootMode(false);
  Plane().SetPlaneIdle();
}

// Easy to bring down but it hits hard: health of 100 becomes 25, while bullet damage of 10 becomes
// 25. If no enemy is spawned this turn is simply lost and the wave goes on.
void SpawnPracticePlane() {
  Enemy* plane = Director().SpawnEnemy("DRANVIK2");
  if (!plane) return;
  plane->stats.SetFullHealth(plane->stats.health * 0.25f);
  plane->stats.attack *= 2;
  plane->stats.bulletDamage *= 2.5f;
}

// Spawned inactive, so that InitSideKick can bring it on later. The result may be null, which the
// users of the handles test for.
Sidekick* SpawnHidden(SidekickType type) {
  Sidekick* sidekick = Director().SpawnSidekick(type);
  if (sidekick) sidekick->SetActive(false);
  return sidekick;
}

// Health is cut to two fifths of the maximum, so 200 becomes 80. The number of orbs travels in the
// coin award.
void SpawnOrbBalloon() {
  Enemy* balloon = Director().SpawnEnemy("BALLOONENEMY");
  if (!balloon) return;
  balloon->stats.coinAwarded = kBalloonOrbs;
  balloon->stats.SetFullHealth(balloon->stats.maxHealth * 0.4f);
  // It may fall beyond the wall, and the lesson cannot end without its orbs.
  balloon->additionalOnDestroy.Listen(*balloon, [balloon] {
    // Only ever moves the wall outwards. With the wall at 1000 pt, a balloon lost at 600 pt pushes
    // it to 1300 pt, and one lost at 100 pt leaves it alone.
    globals.RIGHTBOUNDARY = std::max(globals.RIGHTBOUNDARY, balloon->Position().x + kOrbScatter);
  });
}

}  // namespace

// The step is recorded before its function runs, because that function may itself change the step,
// as FinishRegeneration does, and because LaterInThisStep notes the step current at the time.
// Asking again for the same step does nothing, so its timers are not started twice.
void ControlsTutorialManager::ChangeState(TutorialState state) {
  if (state == currentState || !globals.isGameInTutorialState) return;
  currentState = state;
  Log("Tutorial step {}", static_cast<int>(state));
  switch (state) {
    using enum TutorialState;
    case Movement: return HoldFire();
    case Movement_Start: return TeachMovement();
    case LockPlayerMovement: return LockMovement();
    case Shooting: return TeachShooting();
    case Aim_Assist_Rotation: return CelebrateTower();
    case Aim_Assist_Settings: return MentionAimSettings();
    case Health_Regen: return TeachRegeneration();
    case Health_Regen_Complete: return FinishRegeneration();
    case SpawnSidekicks: return SummonSidekicks();
    case Start_Fight: return StartFight();
    case Enter_Special_Ability_Mode: return ChargeSpecial();
    case Activate_Special_Ability_Mode: return TeachSpecial();
    case Exit_Special_Ability_Mode: return FinishSpecial();
    case Pre_Berserk_Mode: return SendBalloon();
    case Enter_Berserk_Mode: return TeachBerserk();
    case Exit_Berserk_Mode: return FinishBerserk();
    case Spawn_Mafia_Kitty: return SendMafiaKitty();
    case Spawn_Spider_Kat: return td->HideDialogue();
    case SkipTutorial: return Skip();
    // These are recorded but run nothing. Recording them still drops calls that LaterInThisStep
    // holds for the step before.
    case none:
    case EndTutorial: return;
  }
}

// The timer is not cancelled when the step changes; the step noted here is compared when it fires.
// If Start_Fight gives way after 5 seconds, its call to hide the hint at 8 seconds does nothing
// and leaves the next hint alone.
void ControlsTutorialManager::LaterInThisStep(float seconds, Callback callback) {
  Later(seconds, [this, step = currentState, callback = std::move(callback)] {
    if (currentState == step) callback();
  });
}

// Turns the short way round: a heading of 350 rises to 360, one of 90 falls to 0. The heading is
// read once at the start, and each update then sets the rotation outright.
void ControlsTutorialManager::LevelPlane(float seconds) {
  const float heading = Plane().RotationInDegrees();
  Interpolate(heading, heading > 180 ? 360 : 0, seconds, [](float now) {
    Plane().playerMovement->RotatePlayer(now);
  }).Play(*this);
}

// What is held back here is given back piece by piece: LockMovement restores firing and rotation,
// IntroduceSidekicks the sidekicks' guns, SendBalloon the orbs and TeachBerserk berserk mode. Skip
// has to cover the same ground.
void ControlsTutorialManager::HoldFire() {
  FadeOverlay(kDimmed, 0);
  globals.isFTUETutorial = true;
  globals.canBerserk = false;
  globals.canDropOrbs = false;
  globals.allowSidekickShoot = false;
  globals.allowShoot = false;
  globals.disableShooting = true;
  Plane().playerMovement->enableRotation = false;
}

void ControlsTutorialManager::TeachMovement() {
  playBegan = true;
  CreateMovementControls();
  CreateFTUESkipButton();
  Later(1, [this] {
    if (IsTeachingMovement()) td->ShowDialogueWithState(Hint::Movement_Start);
  });
}

// The hint comes two seconds late and depends on the tower, not on the step, since the lesson may
// have moved on to Shooting by then. If the tower has already fallen, the advice is no longer
// needed.
void ControlsTutorialManager::LockMovement() {
  td->HideDialogue();
  Later(2, [this] {
    if (!isLaserTowerDestroyed) td->ShowDialogueWithState(Hint::LockPlayerMovement);
  });
  globals.lockPlayerMovementForTutorial = true;
  globals.disableShooting = false;
  globals.zoomValueWhileGame += 600_pt;
  Observer::DispatchCustomEvent(events::kDisableMovement);
  // The lock alone would leave the acceleration the plane had when the step began.
  Plane().playerMovement->acceleration = {};
  Plane().playerMovement->enableRotation = true;
}

// Movement stays disabled here, and the movement pad makes way for the shoot button, which follows
// after a second.
void ControlsTutorialManager::TeachShooting() {
  globals.unlockTapShoot = true;
  Plane().playerMovement->acceleration = {};
  Observer::DispatchCustomEvents({events::kHideMovementDpad, events::kDisableMovement});
  CreateJoystickFirebutton();
  Later(1, [] { DispatchUnlessPad({events::kShowShootButton}); });
}

// The timeline is: congratulations after 1 second, the boost and levelling after 2, the hint gone
// after 7, the next lesson after 8.5. That last call goes straight to TeachAimAssist and not
// through ChangeState, which would refuse it after a skip.
void ControlsTutorialManager::CelebrateTower() {
  // On a pad the words on how to shoot stay up until the congratulations take their place.
  if (!globals.isJoystickConnected) td->HideDialogue();
  // Comes on top of the 600 pt that LockMovement added.
  globals.zoomValueWhileGame += 200_pt;
  Observer::DispatchCustomEvents({events::kDisableRotation, events::kHideShootButton});
  Plane().secondaryWeapon->SetShootMode(false);
  Plane().SetPlaneIdle();
  InputController::instance->enemyTarget->SetActive(false);

  Later(1, [this] { td->ShowDialogueWithState(Hint::Building_Destroyed); });
  Later(2, [this] {
    // The boost lasts exactly as long as the one-second move, whose closing call turns it off.
    Plane().TurnOnBoost(true, true);
    LevelPlane(1);
    MoveBy(Plane(), {0.3f, 0.2f}, 1).Ease(kInOutSine).Play(Plane().tweenId).Call([] {
      Plane().TurnOnBoost(false, true);
    });
  });
  LaterInThisStep(7, [this] { td->HideDialogue(); });
  Later(8.5f, [this] { TeachAimAssist(); });
}

// The planes come even after a skip.
void ControlsTutorialManager::TeachAimAssist() {
  td->ShowDialogueWithState(Hint::Aim_Assist_Rotation);
  // After a skip this must stay on, because Skip has turned regeneration on and no later lesson
  // would do so again.
  if (globals.isGameInTutorialState) globals.canRegenerateHealth = false;
  Observer::DispatchCustomEvent(events::kEnableRotation);
  Later(3, [this] {
    Observer::DispatchCustomEvents({events::kMoveSkipButtonDown, events::kShowPlayerHud});
    DispatchUnlessPad({events::kShowShootButton});
    Sequence(schedulerId).Call(SpawnPracticePlane).Wait(kPracticePlaneInterval).Loop(kPracticePlanes);
  });
}

// The words appear after 2 seconds and the next step hides them at 7, which leaves 5 seconds to
// read them.
void ControlsTutorialManager::MentionAimSettings() {
  td->HideDialogue();
  Later(2, [this] { td->ShowDialogueWithState(Hint::Aim_Assist_Settings); });
  Later(7, [this] { ChangeState(TutorialState::Health_Regen); });
}

void ControlsTutorialManager::TeachRegeneration() {
  td->HideDialogue();
  LevelPlane(0.5f);
  LaterInThisStep(1.5f, [this] {
    FadeOverlay(kDimmed, kDimSeconds);
    td->ShowDialogueWithState(Hint::Health_Regen);
  });
  globals.canRegenerateHealth = true;
  Observer::DispatchCustomEvents({events::kHideShootButton, events::kDisableShooting});
  // The rate is saved only if none is saved yet. Otherwise a second pass would take the raised
  // rate for the original: 2 is kept and 10 set the first time, but then 10 would be kept and 50
  // set.
  if (!originalPlayerRegen) originalPlayerRegen = std::exchange(Plane().stats.regen, Plane().stats.regen * kRegenBoost);
  StopFrontGun();

  // The plane reports only a tick that would pass its maximum, which an unhurt one never has.
  Every(regenerationWatch, kRegenReadingSeconds, 1, [this] {
    if (Plane().stats.health >= Plane().stats.maxHealth) ChangeState(TutorialState::Health_Regen_Complete);
  });
}

// Can be called in any step: with no rate saved it only stops the watch. Taking the saved rate out
// as it is put back leaves a second call nothing to restore.
void ControlsTutorialManager::RestoreRegeneration() {
  regenerationWatch.Kill();
  if (originalPlayerRegen) Plane().stats.regen = *std::exchange(originalPlayerRegen, {});
}

void ControlsTutorialManager::FinishRegeneration() {
  FadeOverlay(0, kBrightenSeconds);
  td->HideDialogue();
  // The normal rate has to be back before the next line, which runs the whole of SummonSidekicks
  // before it returns.
  RestoreRegeneration();
  ChangeState(TutorialState::SpawnSidekicks);
}

void ControlsTutorialManager::SummonSidekicks() {
  // Set before anything is spawned, so that a skip during the entrance does not add a second set
  // of sidekicks.
  sidekicksSummoned = true;
  globals.canRegenerateHealth = false;
  globals.isTutorial = false;
  globals.updateCameraZValueForSidekicks = true;
  Observer::DispatchCustomEvents({events::kEnableRotation, events::kEnableMovement, events::kTutorialComplete});
  StopFrontGun();
  globals.unlockTapShoot = false;
  SetTimeScale(0.3f);

  // All three are spawned now but stay hidden until IntroduceSidekicks shows them in turn. The
  // handles are copied into the delayed calls, and each is tested for null before use.
  const Sidekicks sidekicks = {.zidEdaru = SpawnHidden(SidekickType::ZidEdaru),
                               .rocketeer = SpawnHidden(SidekickType::Rockem),
                               .strummel = SpawnHidden(SidekickType::Strummel)};
  Later(0.3f, [this] { LevelPlane(0.5f); });
  Later(0.45f, [this, sidekicks] { IntroduceSidekicks(sidekicks); });
  Observer::DispatchCustomEvent(events::kEnableShooting);
  LaterInThisStep(12, [this] { td->HideDialogue(); });
  Later(13, [this] { ChangeState(TutorialState::Start_Fight); });
}

// Counted from this call, the sidekicks arrive at 0, 0.15 and 0.3 seconds, normal speed and the
// hint come at 0.75, and the release at 3.75. Regeneration, switched off by SummonSidekicks,
// returns with normal speed.
void ControlsTutorialManager::IntroduceSidekicks(const Sidekicks& sidekicks) {
  Plane().stats.consumption = 1;
  globals.zoomInForSec = 1.5f;
  globals.allowSidekickShoot = true;
  InitSideKick(sidekicks.zidEdaru);
  Sequence(schedulerId)
      .Wait(kEntranceInterval)
      .Call([sidekicks] { InitSideKick(sidekicks.rocketeer); })
      .Wait(kEntranceInterval)
      .Call([sidekicks] {
        InitSideKick(sidekicks.strummel);
        globals.ftuxSidekicksSpawned = true;
        CloseWallsAroundPlane();
      })
      .Wait(0.45f)
      .Call([this] {
        globals.canRegenerateHealth = true;
        SetTimeScale(1);
        // Done a second time because the plane may have moved since the last sidekick arrived.
        CloseWallsAroundPlane();
        td->ShowDialogueWithState(Hint::SpawnSidekicks);
      })
      .Wait(3)
      .Call([this, sidekicks] { ReleaseSidekicks(sidekicks); });
}

void ControlsTutorialManager::InitSideKick(Sidekick* sidekick) {
  if (!sidekick) return;
  sidekick->SetActive(true);
  sidekick->Init();
  sidekick->object.SetScale(0);
  ScaleTo(sidekick, Sidekick::kScale, 0.5f).Play();
  globals.sideKickList.emplace_back(sidekick);

  Skeleton& body = *sidekick->sidekickSkeleton;
  body.PlayThenLoop("select", "idle");
  Skeleton& flash = sidekick->object.AddChild<Skeleton>("Arrival", "sidekick_arrival");
  // One place below the body, so the flash shows behind the sidekick.
  flash.SetSorting(body.sortingLayer, body.sortingOrder - 1);
  flash.object.SetScale(3);
  // While the game runs at 0.3 of its speed, this comes to 0.9, close to the normal pace.
  flash.timeScale = 3;
  flash.Play("powerUp");
  flash.object.DestroyAfter(1);
  PlaySound(AudioType::Player, "levelUp");
}

// The sidekicks have been visible for some seconds but are started only here, together with the
// player's controls and the enemy queue.
void ControlsTutorialManager::ReleaseSidekicks(const Sidekicks& sidekicks) {
  for (Sidekick* sidekick : {sidekicks.rocketeer, sidekicks.zidEdaru, sidekicks.strummel}) {
    if (sidekick) sidekick->StartSidekick();
  }
  globals.updateCameraZValueForSidekicks = false;
  globals.unlockTapShoot = true;
  FadeOverlay(0, kBrightenSeconds);
  FreeControls();
  SetQueueEnabled(true);
}

// Movement is locked both by a flag and by an event, so both have to be undone.
void ControlsTutorialManager::FreeControls() {
  globals.lockPlayerMovementForTutorial = false;
  Observer::DispatchCustomEvents({events::kEnableRotation, events::kEnableMovement});
  InputController::instance->ShowMobileControlsHud();
}

void ControlsTutorialManager::StartFight() {
  td->ShowDialogueWithState(Hint::Start_Fight);
  LaterInThisStep(8, [this] { td->HideDialogue(); });
  Later(11, [this] { ChangeState(TutorialState::Enter_Special_Ability_Mode); });
}

// Sets no timer: the step lasts until the special ability is asked for. The enemy queue may not
// proceed from here until EndLessons allows it.
void ControlsTutorialManager::ChargeSpecial() {
  td->HideDialogue();
  globals.canDropCoins = false;
  globals.canProceedInEnemyFactory = false;
  DispatchUnlessPad({events::kShowSpecialAbilityHud});
  Observer::DispatchCustomEvent(events::kStartRearShoot);
}

void ControlsTutorialManager::TeachSpecial() {
  FadeOverlay(kDimmed, kDimSeconds);
  Observer::DispatchCustomEvents(
      {events::kHideDpads, events::kDisableMovement, events::kDisableShooting, events::kDisableRotation});
  InputController::instance->SetSpecialAbility(true);
  td->ShowDialogueWithState(Hint::Activate_Special_Ability_Mode);
  // Tied to the step, because FinishSpecial restores full speed at once and a slowdown arriving
  // after it would stay.
  LaterInThisStep(1, [] { SetTimeScale(0.6f); });
}

void ControlsTutorialManager::FinishSpecial() {
  td->HideDialogue();
  SetTimeScale(1);
  FadeOverlay(0, kBrightenSeconds);
  // The queue stays off through the balloon and berserk lessons, until EndLessons turns it on
  // again.
  SetQueueEnabled(false);
  FreeControls();
  Observer::DispatchCustomEvent(events::kEnableShooting);
  Later(6, [this] { ChangeState(TutorialState::Pre_Berserk_Mode); });
}

void ControlsTutorialManager::SendBalloon() {
  globals.allowShoot = false;
  globals.canDropOrbs = true;
  globals.tutorialOrbsDropState = true;
  SetQueueEnabled(false);
  DispatchUnlessPad({events::kHideSpecialAbilityHud});
  td->ShowDialogueWithState(Hint::Pre_Berserk_Mode);
  Later(0, [] {
    // The wide zoom is set first, so it is already in force when the balloon is spawned.
    globals.zoomValueWhileGame = kWideZoom;
    SpawnOrbBalloon();
  });
  LaterInThisStep(5, [this] { td->HideDialogue(); });
}

void ControlsTutorialManager::TeachBerserk() {
  // The exchange returns the old value, so the lesson is given only if berserk mode was not yet
  // allowed.
  if (std::exchange(globals.canBerserk, true)) return;
  globals.canProceedInEnemyFactory = false;
  td->ShowDialogueWithState(Hint::Enter_Berserk_Mode);
  // This fade is told to follow game time.
  FadeOverlay(kDarkened, kDimSeconds).Unscaled(false);
  LaterInThisStep(1, [] { SetTimeScale(0.7f); });
}

void ControlsTutorialManager::FinishBerserk() {
  EndLessons();
  // Full speed again, should anything have slowed the game as berserk began.
  Later(3, [] { SetTimeScale(1); });
  Later(10, [] { DispatchUnlessPad({events::kShowSpecialAbilityHud}); });
}

// From here the enemy queue carries the flight on to its boss.
void ControlsTutorialManager::EndLessons() {
  // From here ChangeState refuses every step, so timers still waiting to start one come to
  // nothing.
  globals.isGameInTutorialState = false;
  globals.isFTUETutorial = false;
  globals.tutorialOrbsDropState = false;
  globals.canDropOrbs = false;
  globals.canProceedInEnemyFactory = true;
  FadeOverlay(0, kBrightenSeconds);
  td->HideDialogue();
  SetQueueEnabled(true);
  SetTimeScale(1);
}

void ControlsTutorialManager::SendMafiaKitty() {
  // Only the first call sends the event and starts the timer.
  if (std::exchange(mafiaKittySpawned, true)) return;
  Observer::DispatchCustomEvent(events::kSpawnMafiaKittyFtue);
  Later(7, [] {
    Observer::DispatchCustomEvent(events::kHideSpecialAbilityHud);
    globals.introComplete = true;
  });
}

// It may come in any step, so it gives back all that any of them takes away.
void ControlsTutorialManager::Skip() {
  // Cleared ahead of the event below, so that no lesson can start in answer to the fall of the
  // tower.
  globals.isGameInTutorialState = false;
  if (!isLaserTowerDestroyed) Observer::DispatchCustomEvent(events::kDestroyTowerOnSkipTutorial);
  EndLessons();
  // A skip during the lesson in mending would otherwise leave the plane with five times its rate.
  RestoreRegeneration();
  Later(7, [] { globals.zoomValueWhileGame = kWideZoom; });

  globals.isTutorial = false;
  globals.canBerserk = true;
  globals.canRegenerateHealth = true;
  globals.allowSidekickShoot = true;
  globals.disableShooting = false;
  globals.unlockTapShoot = true;
  Plane().stats.consumption = 1;
  Plane().playerMovement->enableRotation = true;

  DispatchUnlessPad({events::kShowSpecialAbilityHud, events::kMoveSkipButtonDown});
  Observer::DispatchCustomEvents({events::kShowPlayerHud, events::kStartRearShoot, events::kEnableShooting});
  // While it is set neither gun nor plane recovers, and no later lesson would clear it.
  globals.allowShoot = false;
  FreeControls();
  InputController::instance->SetSpecialAbility(true);
  // If the sidekicks were already summoned, their own sequence still releases them; if not, they
  // are added here.
  if (!std::exchange(sidekicksSummoned, true)) AddSidekicksAtOnce();
}

// The short form of SummonSidekicks, with no entrance: each sidekick is initialised and started as
// soon as it is spawned. It also sends the completion event, which the full form would have sent.
void ControlsTutorialManager::AddSidekicksAtOnce() {
  Observer::DispatchCustomEvent(events::kTutorialComplete);
  for (SidekickType type : {SidekickType::ZidEdaru, SidekickType::Strummel, SidekickType::Rockem}) {
    if (Sidekick* sidekick = Director().SpawnSidekick(type)) {
      sidekick->Init();
      sidekick->StartSidekick();
    }
  }
  CloseWallsAroundPlane();
}

}  // namespace ww
