/*
 * Plays the witch's fight spell by spell, recognising each one by the damage it does to the plane,
 * and checks what becomes of her ring of bullets. The fixture spawns her straight into mission 32,
 * and a looping tween holds the plane at an offset from her that lets the wanted spell reach it.
 * Tests then wear her health down to a share of the full bar and wait for the phase or hit that
 * has to follow.
 */
#include "bosses/duzavuzav/duzavuzav.h"

#include <gtest/gtest.h>

#include "bosses/boss_fight.h"
#include "core/mission/game_shared_data.h"
#include "core/mission/mission_manager.h"
#include "enemies/attacks/enemy_fire.h"

namespace ww {
namespace {

using Phase = Duzavuzav::ATTACK_PHASES;

struct DuzavuzavFight : testing::Test {
  DuzavuzavFight() { globals.allowSidekickShoot = false; }

  /// Holds the plane at that offset from her.
  void Escort(Vec2 offset) {
    // The previous loop has to end first, or two tweens would each set the plane to a different
    // offset.
    escort.Kill();
    Sequence(escort).Call([=, this] { Plane().SetPosition(witch.Position() + offset); }).Loop();
  }
  bool Reaches(Phase phase) {
    return fight.TalkUntil([&] { return witch.Phase() == phase; });
  }
  /// Until the whole ring hangs in the air.
  bool ConjuresRing() {
    Escort({-11, 0});
    return fight.TalkUntil([] { return Pools().enemyBulletInUse.size() == 7; });
  }

  BossFight fight{TestSetup{.mission = 32, .quiet = true}};
  // Declared after fight because members are built in order, and the spawn needs the mission to be
  // set up.
  Duzavuzav& witch = *Director().Spawn<Duzavuzav>("MEWOTHENA");
  TweenId escort;
};

TEST_F(DuzavuzavFight, EverySpellOfEveryPhaseHurtsAndHerDeathScoresTheLastPoint) {
  fight.Wait(2);
  EXPECT_FALSE(globals.isBossMode) << "she waits for the plane";
  Escort({-10, 0});
  EXPECT_TRUE(fight.TakesHitOf(witch.stats.bulletDamage)) << "ring";
  EXPECT_TRUE(globals.isBossMode);
  Escort({-2.5f, 0});
  EXPECT_TRUE(fight.TakesHitOf(100, 3)) << "shield";

  Escort({-10, 2});
  fight.WearDown(witch, 0.65f);
  ASSERT_TRUE(Reaches(Phase::PHASE2));
  Escort({-1.5f, -5});
  EXPECT_TRUE(fight.TakesHitOf(100, 7)) << "thunderbolt";
  EXPECT_LT(Length(Plane().Acceleration()), 1) << "pushed, not flung out of the world";
  Escort({-12, 2});
  EXPECT_TRUE(fight.TakesHitOf(witch.stats.bulletDamage, 4)) << "waves";
  // The drop to 0.35 comes while a spell is running, so the phase may change only after the fan
  // has been cast.
  fight.WearDown(witch, 0.35f);
  EXPECT_TRUE(fight.TakesHitOf(7.5f, 9)) << "fan";
  EXPECT_EQ(witch.Phase(), Phase::PHASE2) << "the spell is finished first";

  ASSERT_TRUE(Reaches(Phase::PHASE3));
  EXPECT_TRUE(fight.TakesHitOf(10, 60)) << "mines";
  EXPECT_TRUE(fight.TakesHitOf(7.5f, 7)) << "fan";

  escort.Kill();
  // One point short of the total, so the end screen depends on her death adding the last one.
  Mission().SetPoint(Mission().totalPointsRequired - 1);
  fight.Kill(witch);
  EXPECT_TRUE(fight.ReachesEndScreen());
  EXPECT_EQ(fight.Misses(), std::vector<std::string>{});
}

TEST_F(DuzavuzavFight, HerRingEndsWithHer) {
  ASSERT_TRUE(ConjuresRing());
  fight.Kill(witch);
  fight.Wait(0.1f);
  EXPECT_TRUE(Pools().enemyBulletInUse.empty());
}

TEST_F(DuzavuzavFight, SheDoesNotThrowABallThatAnotherShooterHasSinceTaken) {
  ASSERT_TRUE(ConjuresRing());
  // Takes the seven balls from her while she still means to throw them. The seven bullets placed
  // below can then be the same pooled objects, and a throw through an old reference would move one
  // away from (0, 9).
  Pools().ClearEnemyBullets();
  fight.Step();
  std::vector<const Bullet*> others;
  others.reserve(7);
  for (int taken = 0; taken < 7; ++taken) others.push_back(PlaceEnemyBullet({.from = {0, 9}}));
  fight.Wait(1.5f);
  for (const Bullet* other : others) EXPECT_EQ(other->Position().xy(), (Vec2{0, 9}));
}

TEST_F(DuzavuzavFight, HerShieldBlastsThePlaneAwayFromHer) {
  fight.Wait(1);
  Plane().SetPosition(witch.Position() + Vec2{-2.5f, 0});
  ASSERT_TRUE(fight.TakesHitOf(100, 1));
  EXPECT_LT(Plane().Acceleration().x, 0);
}

TEST_F(DuzavuzavFight, AnEntryInTheSecondPhaseBringsNoRing) {
  // Wounded before the plane comes near, she enters the fight already below the 0.65 that brings
  // PHASE2 in the first test.
  fight.WearDown(witch, 0.6f);
  fight.Step();
  Escort({-11, 0});
  EXPECT_FALSE(fight.TalkUntil([] { return !Pools().enemyBulletInUse.empty(); }, 3));
  EXPECT_TRUE(globals.isBossMode);
}

}  // namespace
}  // namespace ww
