/*
 * Sets the different kinds of enemy against a pinned plane and checks that they reach it, hurt it,
 * can be hit and pay their reward. SpawnAsTheQueueDoes takes the route of a real queue entry,
 * while Spawn on the range takes a template's name. The tests then wait for a sign in the pools of
 * bullets and missiles or in the damage taken, and the later ones cover rules of a single kind.
 */
#include "core/data/game_data.h"
#include "core/mission/mission_manager.h"
#include "core/mission/physics_manager.h"
#include "enemies/attacks/enemy_fire.h"
#include "enemies/attacks/wind_up.h"
#include "enemies/firing_range.h"
#include "enemies/flyers/bomber_kitty.h"
#include "enemies/flyers/bug_bot.h"
#include "enemies/queue_kinds.h"
#include "enemies/surface/boundary_spiders.h"
#include "enemies/surface/hollisk.h"

namespace ww {
namespace {
constexpr Vec2 kPlane = FiringRange::kPlane;

// Builds an entry with just the kind, the plane number and level 1. The number tells the DRANVIK
// planes apart; the other kinds are given 0.
Enemy* SpawnAsTheQueueDoes(std::string_view type, int plane) {
  return SpawnFromQueue(PList::FromText(
      "entry", Format("<plist><dict><key>EnemyType</key><string>{}</string><key>Type</key><integer>{}</integer>"
                      "<key>Level</key><integer>1</integer></dict></plist>",
                      type, plane)));
}

TEST(EnemyKinds, EachComesToHurtThePlaneAndPaysOnceWhenShotDown) {
  for (auto [type, plane] : {std::pair{"DRANVIK", 1},
                             {"DRANVIK", 2},
                             {"DRANVIK", 3},
                             {"DRANVIK", 4},
                             {"DRANVIK", 5},
                             {"DEATHWING", 0},
                             {"DEATHBIRD", 0},
                             {"BOMBERKITTY", 0},
                             {"HOLLISK", 0},
                             {"TURRET", 0},
                             {"FLYINGTURRETS", 0},
                             {"SPIDERLASER", 0},
                             {"SPIDERBULLET", 0}}) {
    SCOPED_TRACE(Numbered(type, plane));
    FiringRange game;
    // A handle reads as empty once its enemy is gone, so it can still be tested after the kill,
    // where a plain pointer would dangle.
    const Handle<Enemy> enemy = SpawnAsTheQueueDoes(type, plane);
    EXPECT_TRUE(game.WaitUntil([&] { return game.DamageTaken() > 0; }, 120));
    // The hit area lies around the picture, which need not be where the enemy itself is, so the
    // picture's place is tested and then a point 2.5 above it.
    const Vec2 body = enemy->enemySprite->Position();
    EXPECT_TRUE(enemy->CheckCollision(body));
    EXPECT_FALSE(enemy->CheckCollision(body + Vec2{0, 2.5f}));

    const int reward = static_cast<int>(enemy->stats.xp);
    const auto xp = Save().totalXP;
    game.Kill(*enemy);
    // The dead enemy has not been removed yet, so this further hit can still reach it. It must add
    // neither a kill nor experience.
    Hits().Damage(*enemy, 1);
    game.Step(4);
    EXPECT_FALSE(enemy);
    EXPECT_EQ(Director().killsThisRun, 1);
    EXPECT_EQ(Save().totalXP, xp + reward);
    EXPECT_TRUE(game.WaitUntil([] { return Pools().enemyList.empty(); }));
  }
}

TEST(EnemyKinds, NoneMovesOrSpeedsUpWhileTheGameIsPaused) {
  for (const char* name : {"BUGBOT", "BOMBERKITTY", "DEATHWING", "FLYINGTURRETS"}) {
    Vec2 places[2];
    // Both runs play the same 30 frames, the second after 100 paused ones. The places must match
    // exactly, so movement or speed gathered during the pause would show.
    for (const int pausedSteps : {0, 100}) {
      FiringRange game;
      const Enemy& enemy = game.Spawn(name, {25, 6});
      SetTimeScale(0);
      game.Step(pausedSteps);
      SetTimeScale(1);
      game.Step(30);
      places[pausedSteps > 0] = enemy.Position();
    }
    EXPECT_EQ(places[0], places[1]) << name;
  }
}

TEST(EnemyKinds, ThoseThatFireOnATimerWindUpFirst) {
  for (const char* type : {"HOLLISK", "SPIDERBULLET"}) {
    SCOPED_TRACE(type);
    FiringRange game;
    const auto hasFired = [] { return !Pools().enemyBulletInUse.empty() || !Pools().enemyMissilesInUse.empty(); };
    SpawnAsTheQueueDoes(type, 0);
    const WindUp& windUp = *game.Find<WindUp>();
    ASSERT_TRUE(game.WaitUntil([&] { return windUp.IsActive(); }));
    // Here the wait is expected to run out, which proves that nothing was fired for 0.6 s. The
    // next one must succeed, so the shot comes between 0.6 and 1.2 s after the wind-up was seen.
    EXPECT_FALSE(game.WaitUntil(hasFired, 0.6f));
    EXPECT_TRUE(game.WaitUntil(hasFired, 0.6f));
    EXPECT_FALSE(windUp.IsActive());
  }
}

TEST(Blastor, WindsUpBeforeItLaysATorpedo) {
  FiringRange game;
  const auto hasLaid = [] { return !Pools().enemyMissilesInUse.empty(); };
  game.Spawn("DRANVIK4", {22, 3});
  const WindUp& windUp = *game.Find<WindUp>();
  ASSERT_TRUE(game.WaitUntil([&] { return windUp.IsActive(); }));
  EXPECT_FALSE(game.WaitUntil(hasLaid, 0.6f));
  EXPECT_TRUE(game.WaitUntil(hasLaid, 0.2f));
  EXPECT_FALSE(windUp.IsActive());
}

TEST(EnemyPlane, HoldsItsFireUntilThePlaneIsAheadAndNear) {
  FiringRange game;
  const Enemy& enemy = game.Spawn("DRANVIK2", {22, 3});
  // The wait ends in the frame in which the first bullet appears, so the checks below see the
  // enemy where it fired.
  ASSERT_TRUE(game.WaitUntil([] { return !Pools().enemyBulletInUse.empty(); }));
  EXPECT_LT(DistanceSquared(enemy.Position(), kPlane), 10000_pt);
  EXPECT_LT(enemy.enemySprite->object.Scale().y, 0) << "flying left, it is mirrored to stay upright";
}

TEST(BomberKitty, TheBossDropsItsFirstBombLateAndItBurstsOnTheWater) {
  FiringRange game;
  BomberKitty::Create().CreateAsBoss();
  game.Wait(0.3f);
  EXPECT_TRUE(Pools().enemyMissilesInUse.empty());
  game.Wait(0.1f);
  ASSERT_EQ(Pools().enemyMissilesInUse.size(), 1u);
  // Taken from the list now, because the bomb drops out of it once it has burst, while the object
  // itself can still be asked for its place.
  const EnemyMissile* bomb = Pools().enemyMissilesInUse[0];
  ASSERT_TRUE(game.WaitUntil([&] { return !bomb->isInUse; }));
  EXPECT_NEAR(bomb->Position().y, Globals::LOWERBOUNDARY, 1.5f);
}

TEST(BugBot, DetonatesOnceOnThePlaneWhateverHitsItAfterwards) {
  FiringRange game;
  const Handle<Enemy> bot = &game.Spawn("BUGBOT2", {10, 3});
  ASSERT_TRUE(game.WaitUntil([&] { return game.DamageTaken() > 0; }));
  // The detonation is already under way, and a deadly hit must not set off another: the damage
  // stays at a single 50 and the bullets at six.
  bot->TakeHit(10000);
  EXPECT_TRUE(game.WaitUntil([&] { return !bot; }, 0.6f));
  EXPECT_EQ(game.DamageTaken(), 50);
  EXPECT_EQ(Pools().enemyBulletInUse.size(), 6u);
}

TEST(BugBot, DiesUnderSteadyFireBeforeItArrivesAndPaysNothing) {
  FiringRange game;
  const Handle<Enemy> bot = &game.Spawn("BUGBOT", {12, 3});
  EXPECT_TRUE(game.WaitUntil(
      [&] {
        // The handle empties in the middle of the wait, so it is checked before each hit.
        if (bot) Hits().Damage(*bot, 1000);
        return !bot;
      },
      2));
  EXPECT_EQ(game.DamageTaken(), 0);
  EXPECT_EQ(Director().killsThisRun, 0);
}

TEST(BugBot, DroidsOfEitherColumnFireAtThePlaneOnlyAfterCharging) {
  for (const bool left : {true, false}) {
    FiringRange game;
    BugBot& droid = BugBot::Create();
    droid.SetPosition({15, 9});
    droid.InitAsLaserDroids({left ? -9.0f : 9.0f, kPlane.y}, left);
    // Even this hit must not stop a droid, which still has to charge and fire as ordered below.
    droid.TakeHit(10000);
    droid.TurnOnLaserFor(2, 3);
    game.Wait(4.9f);
    EXPECT_EQ(game.DamageTaken(), 0);
    game.Wait(4);
    // Two seconds of laser are 120 frames of 10 damage, so 1200 in all, with four frames of
    // leeway.
    EXPECT_NEAR(game.DamageTaken(), 120 * 10, 40) << (left ? "left" : "right");
  }
}

TEST(Hollisk, FiresBulletsOfItsOwnDamageAndIsAPointInAMissionToSinkShips) {
  FiringRange game(23);
  Enemy& boat = *SpawnAsTheQueueDoes("HOLLISK", 0);
  ASSERT_TRUE(game.WaitUntil([] { return !Pools().enemyBulletInUse.empty(); }));
  EXPECT_EQ(Pools().enemyBulletInUse[0]->damage, boat.stats.bulletDamage);
  game.Kill(boat);
  EXPECT_EQ(Mission().totalPoints, 1);
}

TEST(BoundarySpiders, APairBurnsAndClosesTheArenaToItsNarrowest) {
  FiringRange game;
  // Opens the arena to a width of 120, so that the pair has room to push both boundaries inwards
  // before they stop 4000_pt apart.
  globals.LEFTBOUNDARY = -60;
  globals.RIGHTBOUNDARY = 60;
  for (auto [x, side] : {std::pair{-30.0f, BoundarySpiders::Side::kLeft}, {30.0f, BoundarySpiders::Side::kRight}}) {
    BoundarySpiders& spider = BoundarySpiders::Create();
    spider.CreateWithPosition(x, side);
    spider.allowBoundaryChange = true;
  }
  game.Wait(40);
  EXPECT_NEAR(globals.RIGHTBOUNDARY - globals.LEFTBOUNDARY, 4000_pt, 0.2f);
  EXPECT_EQ(game.DamageTaken(), 0);

  // Until now the plane hung unhurt between the two. The right spider set out from x = 30, so
  // 2500_pt further in the plane meets its fire: ten frames of 30 make 300, give or take one.
  game.PinPlane({30 - 2500_pt, 9});
  game.Step(10);
  EXPECT_NEAR(game.DamageTaken(), 10 * 30, 30);
}

}  // namespace
}  // namespace ww
