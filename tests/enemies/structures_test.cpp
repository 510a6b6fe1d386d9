/*
 * Tests towers, generators, geysers, turrets and laser posts against the pinned plane.
 * PlaceObjective has the mission set up its own target, so a tower comes with the generator or
 * geysers that belong to it, while the smaller pieces are spawned alone. Turrets and laser posts
 * are switched by observer events, as in play. Where the game must run on after a tower falls, the
 * mission type is changed to Boss before the kill, since losing its objective would win the
 * mission.
 */
#include "core/data/game_data.h"
#include "core/events.h"
#include "core/mission/mission_manager.h"
#include "core/mission/physics_manager.h"
#include "core/observer.h"
#include "enemies/attacks/enemy_fire.h"
#include "enemies/firing_range.h"
#include "enemies/structures/control_tower.h"
#include "enemies/structures/electric_tower.h"
#include "enemies/structures/generator.h"
#include "enemies/structures/geysers.h"
#include "enemies/structures/shielded_tower.h"
#include "enemies/structures/stone_tower.h"
#include "enemies/structures/turrets.h"
#include "stage/bullet_effect.h"

namespace ww {
namespace {

/// What a mission of that type sets up, on the firing range.
Enemy& PlaceObjective(MissionType type) {
  Mission().missionType = type;
  // Only the first of the enemies set up is returned, so the mission must have picked at least
  // one.
  return *Mission().PickMission(*Director().eFactory, type).front();
}

TEST(Towers, EachHurtsThePlanePaysOnceAndWinsItsMission) {
  struct Case {
    MissionType type;
    Vec2 planeFromFoot;
  };
  for (const auto& [type, planeFromFoot] : {Case{MissionType::EnemyBuilding, {-3.6f, 4}},
                                            {MissionType::LaserTower, {-4, 6}},
                                            {MissionType::BulletTower, {-6, 8}},
                                            {MissionType::ElectricTower, {-8, 3}},
                                            {MissionType::ElectricTower2, {-12, 6}},
                                            {MissionType::StoneTower, {-8, 6}},
                                            {MissionType::StoneTower2, {-6, 4}},
                                            {MissionType::KillBalloons, {5, 0}}}) {
    SCOPED_TRACE(static_cast<int>(type));
    FiringRange game;
    const Handle<Enemy> target = &PlaceObjective(type);
    // The plane stays at (0, 3) and the tower is moved to suit. For {-3.6, 4} its foot goes to
    // (3.6, -1), which leaves the plane 3.6 to the left and 4 above.
    target->SetPosition(FiringRange::kPlane - planeFromFoot);
    // A shielded tower takes no damage while its generator lives, so that has to die first. For
    // the other towers the cast gives null.
    if (auto* shielded = dynamic_cast<ShieldedTower*>(target.Get())) game.Kill(*shielded->generator);
    // The generator's experience may bring a level, and with it new health.
    const float before = game.DamageTaken();
    EXPECT_TRUE(game.WaitUntil([&] { return game.DamageTaken() > before; }, 30));
    // Here offset is used as a point in the world and not added to the tower's position.
    EXPECT_TRUE(target->CheckCollision(target->offset)) << "the aim assist must lead to a hit";
    EXPECT_FALSE(target->CheckCollision(target->offset + Vec2{2.5f, 0}));

    // Read after the generator's death, so its experience is already in the total and only the
    // tower's own is added.
    const auto xp = Save().totalXP + static_cast<int>(target->stats.xp);
    game.Kill(*target);
    Hits().Damage(*target, 1);
    EXPECT_EQ(Save().totalXP, xp);
    game.Step(4);
    EXPECT_FALSE(target);
    EXPECT_TRUE(globals.isMissionComplete);
  }
}

TEST(Towers, AShieldSwallowsShotsUntilItsGeneratorDies) {
  for (const MissionType type : {MissionType::LaserTower, MissionType::BulletTower}) {
    FiringRange game;
    auto& tower = dynamic_cast<ShieldedTower&>(PlaceObjective(type));
    const Vec2 onTheShield = tower.Position() + Vec2{2.8f, 5};
    game.Wait(6);
    EXPECT_TRUE(tower.CheckCollision(onTheShield));
    // The shield must leave the generator uncovered, or shots meant for the generator would be
    // swallowed too.
    EXPECT_FALSE(tower.CheckCollision(tower.generator->offset));
    EXPECT_FALSE(Hits().Damage(tower, 50000));
    EXPECT_EQ(tower.stats.health, 10000);
    EXPECT_TRUE(Pools().enemyBulletInUse.empty());

    game.Kill(*tower.generator);
    game.Wait(1);
    EXPECT_FALSE(tower.generator);
    EXPECT_FALSE(tower.CheckCollision(onTheShield));
    Hits().Damage(tower, 100);
    EXPECT_EQ(tower.stats.health, 9900);
  }
}

TEST(ElectricTower, AnOrbImplodesOnThePlaneEvenAfterItsTowerHasFallen) {
  FiringRange game;
  Enemy& tower = PlaceObjective(MissionType::ElectricTower2);
  Mission().missionType = MissionType::Boss;
  ASSERT_TRUE(game.WaitUntil([] { return !Pools().enemyMissilesInUse.empty(); }));
  game.Kill(tower);
  game.Wait(1);
  // Looked up before the impact, because this free effect is the one the implosion will take.
  // Afterwards it would no longer be found as free.
  const BulletEffect& blast = *Pools().blastEffectList.FindFree();
  ASSERT_TRUE(game.WaitUntil([] { return Pools().enemyMissilesInUse.empty(); }, 30));
  EXPECT_TRUE(blast.IsActive());
  EXPECT_LT(Distance(blast.Position(), FiringRange::kPlane), 1.5f);
}

TEST(StoneTower, LetsGoOfABallThatHitAndEndsTheRestWhenItFalls) {
  FiringRange game;
  Enemy& tower = PlaceObjective(MissionType::StoneTower);
  game.Wait(0.6f);
  ASSERT_EQ(Pools().enemyBulletInUse.size(), 1u);
  Bullet* ball = Pools().enemyBulletInUse.front();
  // Ends the ball as a hit would, and a step later the same bullet is handed out for another use.
  // If the tower still held on to it, it would drag the bullet away from its new place.
  ball->ResetBullet();
  game.Step(1);
  const Vec2 elsewhere{-20, 5};
  ASSERT_EQ(PlaceEnemyBullet({.from = elsewhere}), ball);

  game.Wait(3);
  // The tower's eight balls and the bullet placed by hand. After the tower's fall only the latter
  // may be left.
  EXPECT_EQ(Pools().enemyBulletInUse.size(), 9u);
  EXPECT_EQ(ball->Position().xy(), elsewhere);
  Mission().missionType = MissionType::Boss;
  game.Kill(tower);
  game.Step(6);
  EXPECT_EQ(Pools().enemyBulletInUse.size(), 1u);
}

TEST(Geysers, AStoneTowersGoWithItAndAnElectricTowersFightOn) {
  // The numbers are the geysers raised besides the tower and the enemies left 25 s after its fall:
  // seven down to none for the stone tower, three down to two for the electric one.
  for (const auto& [type, raised, left] :
       {std::tuple{MissionType::StoneTower2, 6u, 0u}, {MissionType::ElectricTower2, 2u, 2u}}) {
    FiringRange game;
    Enemy& tower = PlaceObjective(type);
    Mission().missionType = MissionType::Boss;
    game.Wait(2);
    EXPECT_EQ(Pools().enemyList.size(), raised + 1);
    game.Kill(tower);
    game.Wait(25);
    EXPECT_EQ(Pools().enemyList.size(), left);
  }
}

TEST(Geysers, ASuperGeyserWakesNearThePlaneAndItsColumnBurstsIntoARing) {
  FiringRange game;
  SuperGeyser& geyser = SuperGeyser::Create(nullptr);
  geyser.SetPosition({9, 0});
  geyser.Init();
  game.Wait(5);
  EXPECT_TRUE(Pools().enemyBulletInUse.empty());
  // At x = 9 the geyser slept for five seconds. Three units nearer it must wake and burst into
  // twelve bullets.
  geyser.object.Translate({-3, 0});
  EXPECT_TRUE(game.WaitUntil([] { return Pools().enemyBulletInUse.size() == 12; }, 6));
}

TEST(Turrets, ParkedOnesWaitToBeCalledUpAndGroundOnesDieDownWithTheGenerator) {
  for (const bool flies : {false, true}) {
    FiringRange game;
    auto& turret = dynamic_cast<GunTurret&>(game.Spawn(flies ? "FLYINGTURRETS" : "TURRET", {-5, 0}));
    // A flying turret needs a place to fly to before it is called up.
    if (flies) dynamic_cast<FlyingTurret&>(turret).pointToMove = {6, 6};
    turret.Disable();
    EXPECT_FALSE(game.WaitUntil([] { return !Pools().enemyBulletInUse.empty(); }));
    Observer::DispatchCustomEvent(events::kActivateTurret);
    // Their shots are so fast that some slip through between two hit tests.
    EXPECT_TRUE(game.WaitUntil([] {
      return std::ranges::any_of(Pools().enemyBulletInUse, [](const Bullet* shot) {
        return Distance(shot->Position(), FiringRange::kPlane) < shot->radiusEffect;
      });
    }));

    Observer::DispatchCustomEvent(events::kGeneratorDestroyed);
    game.Wait(2);
    // After two seconds for shots still in the air to run out, only the flying turret may fire
    // again.
    EXPECT_EQ(game.WaitUntil([] { return !Pools().enemyBulletInUse.empty(); }), flies);
  }
}

TEST(LaserBoundary, BurnsByNearnessOnlyWhileOnAndNotBehindThePauseMenu) {
  FiringRange game;
  Enemy& post = game.Spawn("LASERBOUNDRY", {0, -20});
  // Moves the post sideways at its own height and returns the damage of a single frame, so each
  // call measures one distance.
  const auto damageInAStep = [&](float x) {
    post.SetPosition({x, post.Position().y});
    const float before = game.DamageTaken();
    game.Step();
    return game.DamageTaken() - before;
  };
  EXPECT_EQ(damageInAStep(0), 0);
  Observer::DispatchCustomEvent(events::kActiveLaser);
  game.Wait(1);
  EXPECT_EQ(damageInAStep(3.5f), 0);
  const float glow = damageInAStep(3);
  EXPECT_GT(glow, 0);
  // This fits a glow that falls evenly to nothing at 3.25: at 0.5 the plane is 2.75 inside that
  // reach, at 3 only 0.25, which is 11 to 1.
  EXPECT_NEAR(damageInAStep(0.5f), 11 * glow, 0.5f);
  SetTimeScale(0);
  EXPECT_EQ(damageInAStep(0), 0);
  SetTimeScale(1);

  // Switched off while it is still rising, it must not light afterwards.
  Observer::DispatchCustomEvent(events::kActiveLaser);
  Observer::DispatchCustomEvent(events::kDeactiveLaser);
  game.Wait(1);
  EXPECT_EQ(damageInAStep(0), 0);
}

TEST(EnemyBase, IsWonThroughItsThreeTowers) {
  for (const auto& [difficulty, side, middle] :
       {std::tuple{GamePlayMode::Medium, 1200.0f, 3000.0f}, {GamePlayMode::Easy, 412.5f, 412.5f}}) {
    FiringRange game(13, difficulty);
    game.Wait(1);
    for (const float health : {side, middle, side}) {
      EXPECT_FALSE(globals.isMissionComplete);
      // Searched for anew in each round, since the tower of the round before has been destroyed.
      // The steps after a kill give it time to go before the next search.
      ControlTower& tower = *game.Find<ControlTower>();
      EXPECT_FLOAT_EQ(tower.stats.health, health);
      game.Kill(tower);
      game.Step(4);
    }
    EXPECT_TRUE(globals.isMissionComplete);
  }
}

}  // namespace
}  // namespace ww
