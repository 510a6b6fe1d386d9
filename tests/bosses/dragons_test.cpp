/*
 * Tests the fight against two dragons, where the second joins once the first has been hurt. The
 * fixture holds the manager and both dragons from the start, and `CallSister` brings in the second
 * before a test uses her. Attacks are recognised by damage, with the plane either pinned or flown
 * onto the bullet that carries it. The other tests cover the burning river, changes of station and
 * deaths at awkward moments.
 */
#include <gtest/gtest.h>

#include "bosses/boss_fight.h"
#include "bosses/dragons/dragon.h"
#include "bosses/dragons/dragon_manager.h"
#include "core/mission/game_shared_data.h"
#include "enemies/health_bar.h"
#include "enemies/surface/boundary_spiders.h"
#include "player/bullet.h"
#include "stage/bullet_child_effect.h"

namespace ww {
namespace {

class Dragons : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(fight.Begin()); }

  void CallSister() {
    fight.WearDown(green, 0.69f);
    // Her `initialized` flag is the sign that she has joined; waiting for it keeps later hits from
    // coming too early.
    ASSERT_TRUE(fight.TalkUntil([this] { return blue.initialized; }, 3));
  }

  /// Keeps the plane on whichever enemy bullet carries that damage.
  bool CanBeHitFor(float damage, int limitSeconds) {
    TweenId chase;
    Sequence(chase).Loop().Call([damage] {
      const auto& shots = Pools().enemyBulletInUse;
      const auto shot = std::ranges::find(shots, damage, [](const Bullet* bullet) { return bullet->damage; });
      // With no such bullet in flight the plane waits at a fixed spot, so it doesn't linger where
      // the last one was.
      Plane().SetPosition(shot == shots.end() ? Vec3{-5, 11} : (*shot)->Position());
    });
    return fight.TakesHitOf(damage, limitSeconds);
  }

  BossFight fight{29};
  // The dragons below are reached through the manager, and the manager through the fight, so the
  // order of these members matters.
  DragonManager& manager = *fight.Find<DragonManager>();
  Dragon& green = *manager._dragon1;
  Dragon& blue = *manager._dragon2;
};

TEST_F(Dragons, TheFightGoesThroughEveryAttackToTheEndScreen) {
  EXPECT_TRUE(CanBeHitFor(200, 10)) << "the breath";

  CallSister();
  fight.Wait(0.5f);
  EXPECT_NEAR(blue.Position().x - green.Position().x, 3000_pt, 0.01f);
  EXPECT_EQ(manager.Stage(), DragonManagerStates::State2);

  fight.WearDown(blue, 0.7f);
  EXPECT_TRUE(CanBeHitFor(800, 4)) << "the shot at the sky";
  EXPECT_TRUE(CanBeHitFor(100, 8)) << "the rain";

  fight.Kill(green);
  fight.Wait(0.5f);
  // The list has to equal this one entry, so a dead sister or a leftover spider would fail it.
  EXPECT_EQ(Pools().enemyList, std::vector<Handle<Enemy>>{&blue}) << "no dead dragon and no spiders";
  EXPECT_FALSE(globals.isMissionComplete);

  fight.PinPlane({blue.Position().x - 25, 8});
  EXPECT_TRUE(fight.TakesHitOf(300, 6)) << "the hunter's aimed shot";
  // She has closed in from 25 units to 700 points and keeps that distance to the plane.
  EXPECT_NEAR(blue.Position().x - Plane().Position().x, 700_pt, 0.5f);

  fight.Kill(blue);
  EXPECT_TRUE(fight.ReachesEndScreen());
}

TEST_F(Dragons, TheRiverBurnsOnlyALowPlane) {
  // The two heights lie 0.3 above and 0.3 below the top of the flames, so the pair pins down the
  // limit itself.
  fight.PinPlane({-10, Globals::LOWERBOUNDARY + DragonManager::kFlameHeight + 0.3f});
  EXPECT_FALSE(fight.TakesHitOf(25, 1));
  fight.PinPlane({-10, Globals::LOWERBOUNDARY + DragonManager::kFlameHeight - 0.3f});
  EXPECT_TRUE(fight.TakesHitOf(25, 1));
}

TEST_F(Dragons, SheBlastsAPlaneThatComesCloseAndChangesEndsWhenItGetsBehindHer) {
  fight.PinPlane({green.Position().x - 2, 10});
  EXPECT_TRUE(fight.TakesHitOf(200, 5));

  const float rightStation = green.Position().x;
  // Half a unit to the right of her station is already behind her, so she crosses to the other
  // one, 3000 points to the left.
  fight.PinPlane({rightStation + 0.5f, 10});
  fight.Wait(5.5f);
  EXPECT_NEAR(green.Position().x, rightStation - 3000_pt, 0.01f);
  EXPECT_GT(green.enemySprite->FindBone("fire").WorldPosition().x, green.Position().x) << "she faces right";
}

TEST_F(Dragons, KillingBothAtOnceWins) {
  CallSister();
  fight.Kill(green);
  fight.Kill(blue);
  EXPECT_TRUE(fight.ReachesEndScreen());
}

TEST_F(Dragons, WithoutAFreeFlameNoBulletIsTaken) {
  // With every flame marked as taken, a shot can't get the effect it needs.
  for (BulletChildEffect* flame : Pools().fireballEffectList) flame->isInUse = true;
  CallSister();
  fight.WearDown(blue, 0.7f);
  fight.PinPlane({-3, 11});
  // Here the full 12 seconds have to pass: success means that the first bullet of the pool was
  // never taken.
  EXPECT_FALSE(fight.TalkUntil([] { return Pools().enemyBulletPool.begin()->Get()->isInUse; }, 12));
}

TEST_F(Dragons, OneKilledAsSheCrossesTheRiverStaysDown) {
  green.MoveLeft();
  fight.Wait(1.5f);
  fight.Kill(green);
  // She is already dead, so this extra hit must not wake her or bring back her health bar, even
  // once the crossing would have ended.
  Hits().Damage(green, 1);
  fight.Wait(0.8f);
  EXPECT_EQ(green.enemySprite->CurrentAnimation(), "death");
  EXPECT_FALSE(green.healthBar->IsActive());
}

TEST_F(Dragons, SheKeepsToHerEndIfHerSisterIsCalledAsTheRiverCatchesFire) {
  CallSister();
  fight.Wait(0.5f);
  const float leftStation = green.Position().x;
  fight.PinPlane({leftStation - 1, 10});
  fight.Wait(3);
  // The comparison is exact, since even the start of a crossing would shift her.
  EXPECT_EQ(green.Position().x, leftStation);
}

}  // namespace
}  // namespace ww
