/*
 * Covers what enemies have in common: health and its bar, scaling by difficulty, leaving the list
 * of live enemies, and the wreck that falls afterwards. The tests spawn an enemy by its template
 * name, act on it directly and then read the pool and the global enemy count. Destroying takes
 * effect at the end of a frame, so a Step comes before those checks.
 */
#include "core/data/game_data.h"
#include "enemies/enemy_fall.h"
#include "enemies/firing_range.h"
#include "enemies/health_bar.h"

namespace ww {
namespace {

TEST(Enemy, DiesOnlyBelowZeroAndShowsItsBarUntilThreeSecondsAfterTheLastHit) {
  FiringRange game;
  Enemy& enemy = game.Spawn("DRANVIK1", {12, 3});
  enemy.stats.SetFullHealth(100);
  EXPECT_FALSE(enemy.healthBar->IsActive());

  EXPECT_FALSE(enemy.TakeHit(50));
  EXPECT_NEAR(enemy.healthBar->bar->object.Scale().x, 0.49f, 1e-5f);
  EXPECT_EQ(enemy.enemySprite->tint, kRed);
  game.Wait(2);
  // Two hits of 50 leave exactly 0 of 100, which is still alive. This hit also restarts the bar's
  // three seconds, so the bar shows 4.9 s after the first one.
  EXPECT_FALSE(enemy.TakeHit(50));
  game.Wait(2.9f);
  EXPECT_TRUE(enemy.healthBar->IsActive());
  EXPECT_EQ(enemy.enemySprite->tint, kWhite);
  game.Wait(0.2f);
  EXPECT_FALSE(enemy.healthBar->IsActive());
  EXPECT_TRUE(enemy.TakeHit(1));
}

TEST(Enemy, DifficultyScalesTheLevelledStatsWithoutCompounding) {
  using enum GamePlayMode;
  for (auto [mission, difficulty, factor] :
       {std::tuple{1, Easy, 0.275f}, {1, Medium, 1.0f}, {1, Hard, 2.0f}, {25, Easy, 0.075f}, {25, Hard, 2.0f}}) {
    FiringRange game(mission, difficulty);
    Enemy& enemy = game.Spawn("DRANVIK1", {12, 3});
    enemy.SetEnemyLevel(10, "DRANVIK");

    const PList& health = Design().GetEnemy("DRANVIK")["Stats"]["health"];
    EXPECT_NEAR(enemy.baseStats.health, health.Float("value") + 10 * health.Float("multiplier"),
                health.Float("random"));
    // Measured against the unscaled base stats, so a factor applied at spawning and again with the
    // level would show: Hard would give 4 times the health instead of 2.
    EXPECT_FLOAT_EQ(enemy.stats.maxHealth, enemy.baseStats.health * factor) << "mission " << mission;
    EXPECT_FLOAT_EQ(enemy.stats.bulletDamage, enemy.baseStats.bulletDamage * factor) << "mission " << mission;
  }
}

TEST(Enemy, IsRemovedOnceAtTheEndOfTheFrameEvenWhileInactive) {
  FiringRange game;
  const Handle<Enemy> enemy = &game.Spawn("HOLLISK", {12, 3});
  int removals = 0;
  enemy->additionalOnDestroy.Listen(SceneOwner(), [&] { ++removals; });
  enemy->isAFillerEnemy();
  enemy->isAFillerEnemy();
  EXPECT_EQ(globals.numberOfEnemies, 1);

  enemy->Destroy();
  enemy->SetActive(false);
  // Neither the second call nor being inactive may change the outcome: the enemy stays listed
  // until the step, then goes with a single notification.
  enemy->Destroy();
  EXPECT_TRUE(game.IsListed(enemy));
  game.Step();
  EXPECT_FALSE(enemy);
  EXPECT_EQ(removals, 1);
  EXPECT_EQ(globals.numberOfEnemies, 0);
}

TEST(Enemy, LeavesTheListWhenItsParentIsDestroyed) {
  FiringRange game;
  Object& parent = NewObject("Tower");
  game.Spawn("HOLLISK", {12, 3}).object.SetParent(parent);
  parent.Destroy();
  game.Step();
  EXPECT_TRUE(Pools().enemyList.empty());
}

TEST(Enemy, ComesBackWhenLeftFarBehind) {
  FiringRange game;
  const Enemy& enemy = game.Spawn("DRANVIK3", {200, 3});
  game.Wait(1.1f);
  EXPECT_NEAR(std::abs(enemy.Position().x), Enemy::ENEMY_RELOCATE_DISTANCE, 1);
}

TEST(Wreck, KeepsItsPlanesCourseAndFallsWithoutHoldingUpTheQueue) {
  FiringRange game;
  Enemy& plane = game.Spawn("DRANVIK3", {8, 6});
  game.Step();
  // Facing right, the plane hands the wreck a course along which x must grow from 8.
  plane.enemySprite->object.SetRotation(0);
  const Handle<EnemyFall> wreck = &EnemyFall::Create();
  wreck->InitFallEnemy(plane, 3);
  plane.object.Destroy();

  game.Wait(1);
  EXPECT_EQ(wreck->enemySprite->SkinName(), "enemyPlaneLevel3");
  EXPECT_GT(wreck->Position().x, 10);
  EXPECT_LT(wreck->Position().y, 5.5f);
  EXPECT_EQ(globals.numberOfEnemies, 1);
  EXPECT_TRUE(game.WaitUntil([&] { return !wreck; }));
  EXPECT_EQ(globals.numberOfEnemies, 0);
  EXPECT_EQ(Director().killsThisRun, 0);
}

}  // namespace
}  // namespace ww
