/*
 * Flies the first mission and checks its lessons: how one leads to the next, what a skip restores,
 * and what later flights inherit. The tutorial is a chain of states that locks controls, slows
 * time and changes the plane's values, so much of the checking is about getting those back.
 * FirstFlight leaves the start screen and can ask for lessons in order instead of playing them. A
 * first skip ends the lessons and a second one ends the flight. Since the globals are shared by
 * all scenes, some tests go on to another flight to look for leftovers.
 */
#include "core/events.h"
#include "core/mission/game_shared_data.h"
#include "core/observer.h"
#include "core/pickups/coin.h"
#include "enemies/enemy.h"
#include "enemies/targets/balloon_enemy.h"
#include "mission_ui/menus/utility_menu.h"
#include "mission_ui/screen_game.h"
#include "mission_ui/tutorial/controls_tutorial_manager.h"
#include "player/input/input_controller.h"
#include "player/player_controller.h"

namespace ww {
namespace {

using enum TutorialState;

ControlsTutorialManager& Tutorial() { return *Director().controlsTutorialManager; }

/// The first flight, with the steps that wait on the player asked for by the test.
class FirstFlight : public ScreenGame {
 public:
  explicit FirstFlight(Device device = Device::kKeyboardAndMouse) : ScreenGame({.mission = 0, .start = false}, device) {
    Wait(1.5f);
    // The flight has no choice of difficulty, so this button starts it.
    Confirm(Director().utilityMenu->exitButton);
    Wait(0.5f);
  }

  void GoTo(TutorialState last) {
    for (TutorialState step :
         {LockPlayerMovement, Shooting, Aim_Assist_Rotation, Aim_Assist_Settings, Health_Regen, Health_Regen_Complete,
          Start_Fight, Enter_Special_Ability_Mode, Activate_Special_Ability_Mode, Exit_Special_Ability_Mode,
          Pre_Berserk_Mode, Enter_Berserk_Mode}) {
      // Relies on the order in which the states are declared. Steps absent from the list, such as
      // SpawnSidekicks, are not asked for here.
      if (step <= last) Tutorial().ChangeState(step);
    }
  }

  // Touch has a button for this, while the other devices skip with their cancel key.
  void Skip() { device == Device::kTouch ? Tap(Middle(Tutorial().skipButton)) : Cancel(); }

  bool ShowsHint(std::string_view key) const { return Shows(MenuText("NewFTUE", key)); }
};

TEST(Tutorial, EachLessonLeadsToTheNext) {
  FirstFlight game;
  const auto reaches = [&](
                           TutorialState step, const std::function<void()>& play = [] {}) {
    // The comma runs `play` before the state is compared, again and again until the step is
    // reached or the time is up.
    return game.WaitUntil([&] { return play(), Tutorial().currentState == step; }, 60);
  };
  const auto downEnemies = [&] {
    // Goes over a copy, because a kill may change the pool's list during the loop.
    for (Enemy* enemy : std::vector(Pools().enemyList)) {
      if (enemy && !enemy->isDestroyed) game.Kill(*enemy);
    }
  };

  // The movement lesson waits for the player to fly, so the key stays down until the next lesson
  // begins.
  game.Hold(Key::kD);
  ASSERT_TRUE(reaches(Shooting));
  game.Release(Key::kD);
  ASSERT_TRUE(reaches(Aim_Assist_Rotation, downEnemies));
  ASSERT_TRUE(reaches(Aim_Assist_Settings, downEnemies));
  ASSERT_TRUE(reaches(Start_Fight));
  ASSERT_TRUE(reaches(Activate_Special_Ability_Mode, downEnemies));
  game.Press(Key::kV);
  ASSERT_TRUE(reaches(Pre_Berserk_Mode));
  ASSERT_TRUE(reaches(Enter_Berserk_Mode, downEnemies));
  ASSERT_TRUE(reaches(Exit_Berserk_Mode, [] {
    // Puts the plane on the first orb in use, time after time, until enough are collected for
    // berserk mode.
    if (!Pools().coinsInUse.empty()) Plane().SetPosition(Pools().coinsInUse.front()->Position());
  }));
  EXPECT_TRUE(Plane().isBerzerkMode);
  EXPECT_FALSE(globals.isGameInTutorialState);
}

TEST(Tutorial, ThePressThatLeavesTheStartScreenSkipsNothing) {
  for (Device device : {Device::kKeyboardAndMouse, Device::kPad}) {
    // FirstFlight would already have left the start screen, and here the cancel press itself has
    // to do that.
    ScreenGame game({.mission = 0, .start = false}, device);
    game.Wait(1.5f);
    game.Cancel();
    game.Wait(2);
    EXPECT_EQ(Tutorial().currentState, Movement_Start);
    EXPECT_TRUE(game.Shows(device == Device::kPad ? "left stick" : "W A S D"));
  }
}

TEST(Tutorial, ASkipAtAnyStepGivesEverythingBack) {
  for (int step = static_cast<int>(Movement_Start); step <= static_cast<int>(Enter_Berserk_Mode); ++step) {
    SCOPED_TRACE(step);
    // The devices take turns over the steps: a step numbered 4 leaves 1 and is played on the pad.
    FirstFlight game(kDevices[step % 3]);
    // Noted before the lessons run, as one of them changes it for a while.
    const float regen = Plane().stats.regen;
    game.GoTo(static_cast<TutorialState>(step));
    game.Skip();
    ASSERT_EQ(Tutorial().currentState, SkipTutorial);
    game.PinPlane({0, 4});
    // Long enough for anything the skipped lesson had still pending to run out and do its harm.
    game.Wait(12);

    EXPECT_EQ(TimeScale(), 1);
    EXPECT_EQ(Plane().stats.regen, regen);
    EXPECT_EQ(Pools().sidekicksList.size(), 3);
    EXPECT_TRUE(globals.canRegenerateHealth && globals.canBerserk && globals.allowSidekickShoot &&
                globals.unlockTapShoot);
    EXPECT_FALSE(globals.allowShoot || globals.disableShooting || globals.lockPlayerMovementForTutorial);
    EXPECT_EQ(World::Current().Root().Find("TutorialOverlay")->Get<Sprite>()->color.a, 0);
  }
}

TEST(Tutorial, ASecondSkipEndsTheFlightAndLeavesTheNextMissionSound) {
  for (TutorialState step : {Movement_Start, Aim_Assist_Rotation, Health_Regen, SpawnSidekicks, Enter_Berserk_Mode}) {
    SCOPED_TRACE(static_cast<int>(step));
    FirstFlight game;
    game.GoTo(step);
    game.Skip();
    game.Skip();
    ASSERT_TRUE(game.WaitUntil([] { return ActiveScene() == kVideoScene; }, 90));

    // The same game goes on to mission 1, so flags left over from the tutorial would still be set.
    game.EnterMission(1);
    game.StartMission();
    EXPECT_TRUE(globals.canRegenerateHealth && globals.canProceedInEnemyFactory && globals.allowSidekickShoot);
    EXPECT_FALSE(globals.isFTUETutorial || globals.updateCameraZValueForSidekicks);
    game.Hold(Key::kSpace);
    game.Wait(1);
    // Firing uses energy, so a level below the full one shows that shots were really made.
    EXPECT_LT(Plane().stats.energy, Save().PlayerEnergy) << "the gun fires";
  }
}

TEST(Tutorial, ASkipDuringTheShootDownDoesNotStartItAgain) {
  FirstFlight game;
  game.Skip();
  int shootDowns = 0;
  TweenId listener;
  Observer::RegisterCustomEvent(listener, events::kDeathControlsInit, [&] { ++shootDowns; });
  // Starts the shoot-down that ends the flight; the skip a second later falls into it.
  Director().FtueEnd();
  game.Wait(1);
  game.Skip();
  EXPECT_EQ(shootDowns, 1);
}

TEST(Tutorial, TheOrbsOfABalloonShotDownBeyondTheWallCanBeReached) {
  FirstFlight game;
  game.GoTo(Exit_Special_Ability_Mode);
  game.Wait(5);
  // Moves the wall to the plane, so that the balloon comes down on its far side.
  globals.RIGHTBOUNDARY = Plane().Position().x;
  Tutorial().ChangeState(Pre_Berserk_Mode);
  game.Wait(0.1f);
  game.Kill(*game.Find<BalloonEnemy>());
  game.Wait(1.5f);
  // A full combo takes ten orbs, so with fewer within reach the lesson could not be finished.
  ASSERT_GE(Pools().coinsInUse.size(), 10);
  for (const Coin* orb : Pools().coinsInUse) EXPECT_LE(orb->Position().x, globals.RIGHTBOUNDARY);
}

TEST(Tutorial, TheLessonInMendingEndsForHurtAndUnhurtAlike) {
  // An unhurt plane has nothing to mend, and the lesson must end for it all the same.
  for (float damage : {0.0f, 300.0f}) {
    FirstFlight game;
    const float regen = Plane().stats.regen;
    Plane().stats.health -= damage;
    Tutorial().ChangeState(Health_Regen);
    game.Wait(2);
    EXPECT_TRUE(game.ShowsHint("health"));
    ASSERT_TRUE(game.WaitUntil([] { return Tutorial().currentState == SpawnSidekicks; }));
    EXPECT_EQ(Plane().stats.health, Plane().stats.maxHealth);
    EXPECT_EQ(Plane().stats.regen, regen);
  }
}

TEST(Tutorial, AScratchMendedEarlySkipsNoLesson) {
  FirstFlight game;
  const float regen = Plane().stats.regen;
  // Health can fill up during an earlier lesson, and the tutorial must then ignore the event.
  Observer::DispatchCustomEvent(events::kHealthRegenComplete);
  EXPECT_EQ(Tutorial().currentState, Movement_Start);
  EXPECT_EQ(Plane().stats.regen, regen);
}

TEST(Tutorial, AFlightAfterAResetForgetsTheLastGameTypeAndDifficulty) {
  for (GameType type : {GameType::Arena, GameType::Survival}) {
    ScreenGame game({.mission = 0, .start = false});
    // Left as another kind of run would leave them. Entering the scene again must bring back
    // training at medium difficulty.
    globals.gameType = type;
    globals.gameModeType = GamePlayMode::Hard;
    game.EnterScene(kGameplayScene);
    EXPECT_EQ(globals.gameType, GameType::Training);
    EXPECT_EQ(globals.gameModeType, GamePlayMode::Medium);
  }
}

TEST(Tutorial, AFingerCanFireTheSpecial) {
  FirstFlight game(Device::kTouch);
  game.PinPlane({0, 4});
  Tutorial().ChangeState(Enter_Special_Ability_Mode);
  ASSERT_TRUE(game.WaitUntil([] { return Tutorial().currentState == Activate_Special_Ability_Mode; }, 40));
  game.Wait(0.7f);
  game.Tap(game.Middle(InputController::instance->specialImage));
  // The tap has to count at once, so no time passes before this check.
  EXPECT_EQ(Tutorial().currentState, Exit_Special_Ability_Mode);
  game.Wait(1);
  EXPECT_EQ(TimeScale(), 1) << "the lesson's slow motion was still to come";
}

TEST(Tutorial, AnEmptyGunFreezesTheGameAndThenGivesTheHintBack) {
  FirstFlight game;
  game.Wait(1);
  Observer::DispatchCustomEvent(events::kGunCoolDown);
  game.Wait(1.5f);
  // Time stands still for the hint and has to start again without any input, within the next 5.5
  // seconds.
  EXPECT_EQ(TimeScale(), 0);
  EXPECT_TRUE(game.ShowsHint("shootingEnergy"));
  game.Wait(5.5f);
  EXPECT_EQ(TimeScale(), 1);
  EXPECT_TRUE(globals.unlockTapShoot);
  // The hint about the gun stood in for the one of the current lesson, which must return.
  EXPECT_TRUE(game.ShowsHint("blueStick"));
}

TEST(Tutorial, EscapeOnABossLineOnlyClosesThatLine) {
  FirstFlight game;
  // The lessons are already skipped, so the next cancel would end the flight if the dialogue did
  // not take it.
  game.Skip();
  Observer::DispatchCustomEvent(events::kSpawnZadavaRezFtueDialogues);
  game.Wait(0.5f);
  game.Cancel();
  game.Wait(0.5f);
  EXPECT_FALSE(globals.skipFTUX);
  EXPECT_TRUE(game.Shows("Pip"));
}

}  // namespace
}  // namespace ww
