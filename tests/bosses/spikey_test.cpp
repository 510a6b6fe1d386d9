/*
 * Checks a boss's two weapons, its fall as a wreck, the dash lesson that interrupts its fight, and
 * its speed while time is slowed. A saved flag decides whether the lesson is due, and the lesson
 * slows time until someone answers it.
 */
#include "bosses/spikey/spikey.h"

#include <gtest/gtest.h>

#include "bosses/boss_fight.h"
#include "core/data/store_keys.h"
#include "core/events.h"
#include "core/mission/game_shared_data.h"
#include "core/observer.h"
#include "enemies/enemy_fall.h"
#include "player/bullet.h"

namespace ww {
namespace {

// With 1 stored the lesson is due and comes three times in the fight; with 0 it does not come.
TestSetup SpikeysMission(int dashLessonIsDue = 0) {
  return {.mission = 2, .stored = {{keys::kDashTutorial, dashLessonIsDue}}};
}

// Ordinary bullets share this list, so charge shots are told apart by their effect radius.
int ChargeShotsInFlight() {
  return static_cast<int>(std::ranges::count(Pools().enemyBulletInUse, 120_pt, &Bullet::radiusEffect));
}

TEST(Spikey, HurtsWithBothWeaponsAndFallsAsAWreck) {
  BossFight fight(SpikeysMission());
  ASSERT_TRUE(fight.Begin());
  Spikey& spikey = *fight.Find<Spikey>();
  fight.PinPlane({0, 3});
  EXPECT_TRUE(fight.TakesHitOf(spikey.stats.bulletDamage, 5));

  // Free bullets keep their last user's damage.
  ASSERT_TRUE(fight.WaitUntil([&] { return spikey.enemySprite->CurrentAnimation() == "Charge"; }));
  // Changed after the charge has begun and before the shots appear, so a loss of 777 proves that
  // they carry his present damage.
  spikey.stats.bulletDamage = 777;
  ASSERT_TRUE(fight.WaitUntil([] { return ChargeShotsInFlight() == 3; }));
  const Object& shot = Pools().enemyBulletInUse.back()->object;
  // Two units along the shot's own y axis, turned into world space, puts the plane right in its
  // path.
  fight.PinPlane(shot.ToWorld({0, 2}));
  EXPECT_TRUE(fight.WaitUntil([] { return Plane().stats.health <= BossFight::kPlaneHealth - 777; }, 0.2f));

  fight.Kill(spikey);
  fight.Step();
  EXPECT_NE(fight.Find<EnemyFall>(), nullptr);
  EXPECT_TRUE(fight.ReachesEndScreen());
  EXPECT_EQ(fight.Misses(), std::vector<std::string>{});
}

TEST(Spikey, TeachesANewcomerTheDashThreeTimes) {
  for (auto [due, expected] : {std::pair{1, 3}, {0, 0}}) {
    BossFight fight(SpikeysMission(due));
    ASSERT_TRUE(fight.Begin());
    int lessons = 0;
    // Answers each lesson at once as a player would, clearing the second flag and restoring normal
    // time so that the fight can go on.
    Observer::RegisterCustomEvent(SceneOwner(), events::kDashTutorial, [&] {
      ++lessons;
      Saved().SetInt(keys::kDashTutorial2, 0);
      SetTimeScale(1);
    });
    fight.Wait(28);
    EXPECT_EQ(lessons, expected);
    EXPECT_EQ(Saved().GetInt(keys::kDashTutorial), 0);
  }
}

TEST(Spikey, ShootsDownANewcomerWhoNeverDashes) {
  BossFight fight(SpikeysMission(1));
  ASSERT_TRUE(fight.Begin());
  // Time this slow shows that the lesson is waiting for a dash, which this player does not make.
  ASSERT_TRUE(fight.WaitUntil([] { return TimeScale() < 0.02f; }));
  Plane().stats.health = 1;
  ASSERT_TRUE(fight.WaitUntil([] { return globals.isMissionFailed; }, 300));
  EXPECT_TRUE(fight.WaitUntil([&] { return fight.Find<GameOverMobile>()->IsActive(); }, 15)) << "time still crawls";
}

TEST(Spikey, GathersNoSpeedWhileTimeStandsStillOrCrawls) {
  for (float timeScale : {0.0f, 0.01f}) {
    BossFight fight(SpikeysMission());
    ASSERT_TRUE(fight.Begin());
    Spikey& spikey = *fight.Find<Spikey>();
    spikey.SetPosition(Plane().Position() + Vec2{20, 0});
    const float speed = spikey.stats.speed;
    SetTimeScale(timeScale);
    fight.Wait(10);
    EXPECT_NEAR(spikey.stats.speed, speed, 2);
  }
}

}  // namespace
}  // namespace ww
