/*
 * Follows a boss through bombing, a spell inside her bubble and a faster return, and checks what
 * her sugar bombs do to her, where her arena lies and how her escort behaves. The fixture starts
 * the mission, holds back the level's sidekick if there is one, and pins the plane at the centre.
 */
#include "bosses/sugar_puff/sugar_puff.h"

#include <gtest/gtest.h>

#include "bosses/boss_fight.h"
#include "bosses/sugar_puff/minion_side_kick.h"
#include "core/mission/game_shared_data.h"
#include "enemies/attacks/enemy_missile.h"

namespace ww {
namespace {

using enum SugarPuff::STATES;

class SugarPuffFight : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(fight.Begin());
    boss = fight.Find<SugarPuff>();
    if (Director().levelSidekick) globals.allowSidekickShoot = false;
    fight.PinPlane({0, 0});
  }

  // Lets a bomb that is already out go first, so that it is not taken for the next one. Sugar
  // bombs are recognised by isDestructable on the newest missile, and null means that none came in
  // time.
  EnemyMissile* NextSugarBomb() {
    const auto& bombs = Pools().enemyMissilesInUse;
    const auto isOut = [&] { return !bombs.empty() && bombs.back()->isDestructable; };
    fight.WaitUntil([&] { return !isOut(); });
    return fight.WaitUntil(isOut) ? bombs.back().Get() : nullptr;
  }

  BossFight fight{8};
  Handle<SugarPuff> boss;
};

TEST_F(SugarPuffFight, BombsHidesInHerBubbleAndComesBackFaster) {
  boss->stats.SetFullHealth(1e6f);
  const float speed = boss->stats.speed;
  EXPECT_TRUE(fight.TakesHitOf(boss->stats.bulletDamage)) << "bomb";
  EXPECT_TRUE(fight.TakesHitOf(30, 60)) << "a sugar bomb's fan";

  fight.WearDown(*boss, 0.44f);
  ASSERT_EQ(boss->CurrentState(), STATE2);
  const float health = boss->stats.health;
  const float height = boss->Position().y;
  // In STATE2 the bubble must swallow even a killing hit, so her health stays as it was.
  fight.Kill(*boss);
  EXPECT_EQ(boss->stats.health, health);
  EXPECT_TRUE(fight.TakesHitOf(200, 20)) << "homing bomb";

  ASSERT_TRUE(fight.WaitUntil([&] { return boss->CurrentState() == STATE3; }, 30));
  EXPECT_NEAR(boss->Position().y, height, 0.05f);
  EXPECT_FLOAT_EQ(boss->stats.speed, speed + 2);
  fight.PinPlane(boss->Position());
  EXPECT_TRUE(fight.TakesHitOf(1.5f, 1)) << "contact";

  fight.Kill(*boss);
  EXPECT_TRUE(fight.ReachesEndScreen());
  EXPECT_EQ(fight.Misses(), std::vector<std::string>{});
}

TEST_F(SugarPuffFight, ASugarBombHurtsHerOnlyIfItIsShotDownNearHer) {
  // Each row gives the distance below her, whether the bomb was shot down, and her loss. Only the
  // near bomb that was shot down costs her 100.
  for (auto [distance, shotDown, loss] : {std::tuple{3.0f, true, 100.0f}, {8.0f, true, 0.0f}, {3.0f, false, 0.0f}}) {
    EnemyMissile* bomb = NextSugarBomb();
    ASSERT_NE(bomb, nullptr);
    const float health = boss->stats.health;
    bomb->SetPosition(boss->Position() - Vec2{0, distance});
    bomb->hasHit = shotDown;
    bomb->RemoveMissile();
    // The second removal must change nothing: a blast that counted twice would cost her 200.
    bomb->RemoveMissile();
    EXPECT_FLOAT_EQ(health - boss->stats.health, loss) << distance << " away, shot down: " << shotDown;
  }
}

TEST_F(SugarPuffFight, AHitThatRaisesTheShieldAndKillsHerEndsHerAttacks) {
  // From full health, one hit passes both the shield's threshold and zero, and death has to win.
  // The wait then leaves time for any bomb still to come.
  fight.Kill(*boss);
  fight.Wait(5.2f);
  EXPECT_EQ(Pools().enemyMissilesInUse.size(), 0u);
}

TEST_F(SugarPuffFight, HerArenaIsWhereSheEntersAfterALostFightElsewhere) {
  // A position left over from a fight elsewhere. Walls built around it would not lie evenly at
  // 1050_pt on either side of zero.
  globals.bossPosition = {400, 0};
  fight.EnterMission(8);
  fight.StartMission();
  EXPECT_FLOAT_EQ(globals.LEFTBOUNDARY, -1050_pt);
  EXPECT_FLOAT_EQ(globals.RIGHTBOUNDARY, 1050_pt);
}

TEST_F(SugarPuffFight, AnEscortFollowsHerAndShootsAtThePlane) {
  MinionSideKick& escort = *Director().minionSidekick;
  escort.SetFollowMode(*boss);
  fight.Wait(2);
  EXPECT_LT(Distance(escort.Position(), boss->Position()), 3);
  // SetUp may have switched this off, and the escort needs it to shoot.
  globals.allowSidekickShoot = true;
  escort.Shoot();
  const float health = Plane().stats.health;
  EXPECT_TRUE(fight.WaitUntil([&] { return Plane().stats.health <= health - 23; }, 3));
}

}  // namespace
}  // namespace ww
