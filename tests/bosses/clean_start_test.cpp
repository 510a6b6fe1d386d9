/*
 * Checks that a boss mission leaves no trace in the one that follows, whether it was lost,
 * abandoned or won. `TakeSurvey` turns globals, camera, pools and playing loops into named
 * numbers; surveys of fresh games are the measure, and `ExpectClean` compares a later start with
 * them. In between, `FightUntil` wears the bosses down at a set pace, and `StartAgain` presses a
 * retry button and waits for the new mission.
 */
#include <map>

#include <gtest/gtest.h>

#include "bosses/boss_fight.h"
#include "core/audio_manager.h"
#include "core/data/store_keys.h"
#include "core/mission/game_shared_data.h"
#include "mission_ui/menus/pause_menu.h"
#include "mission_ui/widgets/custom_button.h"

namespace ww {
namespace {

constexpr int kLastMission = 33;

using Survey = std::map<std::string, float>;

/// The loops that are playing, apart from the music.
std::vector<std::string> Hums() {
  // A clip that plays on two sources is listed twice, so the survey counts it as 2 and a doubled
  // loop shows up.
  std::vector<std::string> clips;
  for (const auto& component : Audio().object.Components()) {
    const auto* source = dynamic_cast<const AudioSource*>(component.get());
    const bool isMusic = source == &Audio().MusicSource() || source == &Audio().JingleSource();
    if (source && !isMusic && source->IsPlaying() && !source->Clip().empty()) clips.push_back(source->Clip());
  }
  return clips;
}

/// Whatever a fight could leave behind.
Survey TakeSurvey() {
  Survey survey = {{"left wall", globals.LEFTBOUNDARY},
                   {"right wall", globals.RIGHTBOUNDARY},
                   {"ceiling", globals.UPPERBOUNDARY},
                   {"zoom", globals.zoomValueWhileGame},
                   {"furthest zoom", globals.maxCameraZoom},
                   {"camera distance", Camera::Main()->Position().z},
                   {"keeps the boss on screen", globals.bossShouldStayOnScreen},
                   {"time scale", TimeScale()},
                   {"boss mode", globals.isBossMode},
                   {"play has begun", globals.gameplayStarted},
                   {"over", globals.isMissionComplete || globals.isMissionFailed},
                   {"controls are locked", globals.resetControls || globals.disableShooting},
                   {"sidekicks may shoot", globals.allowSidekickShoot},
                   {"awaits a dash", Saved().GetInt(keys::kDashTutorial2)},
                   {"plane's health", Plane().stats.health / Plane().stats.maxHealth},
                   {"enemies", Pools().enemyList.size()},
                   {"enemy shots", Pools().enemyBulletInUse.size() + Pools().enemyMissilesInUse.size()}};
  // The entry appears as soon as one enemy is visited; those that aren't bosses add 0.
  ForEachLive(Pools().enemyList,
              [&](Enemy& enemy) { survey["bosses' health"] += enemy.isBoss ? enemy.stats.health : 0; });
  for (const std::string& clip : Hums()) ++survey["hum " + clip];
  return survey;
}

void ExpectClean(const Survey& fresh, std::string_view when) {
  Survey found = TakeSurvey();
  for (const auto& [what, value] : fresh) {
    // Looking up a name that is missing from `found` adds it as 0, so something that should be
    // there but isn't fails against its fresh value. Each name is then erased, and what remains,
    // such as a hum that no fresh start has, fails below.
    EXPECT_NEAR(found[what], value, 0.05f) << what << ", " << when;
    found.erase(what);
  }
  EXPECT_EQ(found, Survey{}) << when;
}

Survey FreshStartOf(int mission) {
  const TestGame game({.mission = mission});
  return TakeSurvey();
}

/// Lets the fight run on, taking that share of every boss's health a second, until the condition holds.
bool FightUntil(BossFight& fight, float sharePerSecond, const std::function<bool()>& condition, int limitSeconds) {
  // The constructor of `BossFight` toughened only its first plane, and a retry replaces that one.
  Plane().stats.SetFullHealth(BossFight::kPlaneHealth);
  return fight.TalkUntil(
      [&] {
        ForEachLive(Pools().enemyList, [&](Enemy& enemy) {
          // Lesser enemies lose ten times the share: at 0.02 a boss loses 2% a second and the
          // others 20%, while at 0.1 one hit takes all the health of the others.
          const float share = enemy.isBoss ? sharePerSecond : 10 * sharePerSecond;
          // The condition runs at every step, so the frame count is what limits the damage to one
          // hit a second.
          if (!enemy.isDestroyed && FrameCount() % kStepsPerSecond == 0)
            Hits().Damage(enemy, share * enemy.stats.maxHealth);
        });
        return condition();
      },
      limitSeconds);
}

/// The worst moment for a fight to end is under a beam, or in the dash lesson; failing those, in a late phase.
void FightToTheWorstMoment(BossFight& fight) {
  ASSERT_TRUE(fight.Begin());
  // The result is ignored, since running out of time is fine too: 35 seconds at 2% take about 70%
  // of a boss's health, which leaves it alive in a late phase.
  FightUntil(
      fight, 0.02f, [] { return !Hums().empty() || Saved().GetInt(keys::kDashTutorial2) != 0; }, 35);
  ASSERT_FALSE(globals.isMissionComplete);
}

void StartAgain(BossFight& fight, const std::function<void()>& pressRetry) {
  // The handle is taken before the press and turns null once the old plane is gone, which shows
  // that the old mission has been torn down.
  const Handle<PlayerController> lastPlane = &Plane();
  pressRetry();
  ASSERT_TRUE(fight.WaitUntil([&] { return !lastPlane; }));
  fight.Step();
  fight.StartMission();
}

class BossMission : public testing::TestWithParam<int> {};

TEST_P(BossMission, LeavesNothingBehindWhenLostAbandonedOrWon) {
  const int mission = GetParam();
  // Wraps round at the end: 32 gives 33, and 33 gives 0 + 1 = 1.
  const int next = mission % kLastMission + 1;
  // Both fresh surveys come before the fight is made, because they read the same globals and pools
  // that a running game uses.
  const Survey freshRetry = FreshStartOf(mission);
  const Survey freshNext = FreshStartOf(next);
  BossFight fight({.mission = mission, .hearts = 3});

  // A failed ASSERT in a helper leaves only that helper; the macro is what ends the test here as
  // well.
  ASSERT_NO_FATAL_FAILURE(FightToTheWorstMoment(fight));
  fight.LoseMission();
  GameOverMobile& screen = *fight.Find<GameOverMobile>();
  ASSERT_TRUE(fight.TalkUntil([&] { return screen.retryButton->IsActive(); }));
  StartAgain(fight, [&] { screen.PlayCallback(); });
  ExpectClean(freshRetry, "after a loss");

  ASSERT_NO_FATAL_FAILURE(FightToTheWorstMoment(fight));
  StartAgain(fight, [] { Director().pauseMenu->RetryButtonCallBack(); });
  ExpectClean(freshRetry, "after leaving in mid-fight");

  ASSERT_TRUE(fight.Begin());
  ASSERT_TRUE(FightUntil(
      fight, 0.1f, [] { return globals.isMissionComplete; }, 240));
  ASSERT_TRUE(fight.ReachesEndScreen());
  // The survey has to wait until the next mission has started, so that it is taken at the same
  // point as the fresh one.
  fight.EnterMission(next);
  fight.StartMission();
  ExpectClean(freshNext, "in the next mission");
  EXPECT_EQ(fight.Misses(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(All, BossMission, testing::Values(2, 5, 8, 11, 14, 17, 20, 26, 29, 30, 32, 33),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace ww
