/*
 * Sets off explosions, debris, bubbles, blur and light rays in a small test world and checks that
 * each one ends as it should. Most of the effects are borrowed from fixed sets, so the checks
 * count what is in use, let time run and expect it all to be given back. Several tests set the
 * time scale to 0 to tell effects that stop in a pause from those that must carry on.
 */
#include <gtest/gtest.h>

#include "core/mission/game_shared_data.h"
#include "scenery_fixture.h"
#include "stage/blur_handler_custom.h"
#include "stage/blur_stills.h"
#include "stage/bubble_creator.h"
#include "stage/bullet_child_effect.h"
#include "stage/bullet_effect.h"
#include "stage/explosion.h"
#include "stage/explosions.h"
#include "stage/gibs.h"
#include "stage/scenery/ambient.h"
#include "support/test_game.h"

namespace ww {
namespace {

template <class T>
int InUse(const Pool<T>& pool) {
  return static_cast<int>(std::ranges::count_if(pool, [](const T* element) { return element->isInUse; }));
}

// Debris has no column in the table of kinds below, but it must be back as well before the pools
// count as empty.
int ExplosionsAndDebrisInUse() {
  return InUse(Pools().explosionsList) + InUse(Pools().waterExplosionsList) + InUse(Pools().specialExplosionsList) +
         InUse(Pools().debrisList);
}

void Explode(ExplosionType type, int count = 3) {
  Pools().explosions->GenerateParticlesAt(type, {2, 4}, false, count, 1, 1);
}

TEST(Explosions, EachKindTakesItsShareOfThePoolsAndGivesItBack) {
  struct Case {
    ExplosionType type;
    int bursts;
    int splashes;
    int rings;
  };
  // One game serves all the kinds, so leftovers from one would spoil the next one's counts. That
  // is why the wait for empty pools is an assertion that ends the test.
  TestGame game({.mission = 4, .quiet = true, .preset = 1});
  game.PinPlane({0, 5});
  // The count of 3 passed to each explosion is not binding: both air kinds use 3 bursts, the
  // player's uses 1, and a boss takes 16 and 5 rings.
  for (const Case& kind : {Case{ExplosionTypeAboveWater, 0, 0, 0},
                           {ExplosionTypeAir1, 3, 0, 0},
                           {ExplosionTypeAir2, 3, 0, 0},
                           {ExplosionTypePlayer, 1, 0, 0},
                           {ExplosionTypeBuildingWithoutWater, 1, 1, 0},
                           {ExplosionTypeBuilding, 1, 1, 0},
                           {ExplosionTypeBuildingMission, 1, 1, 0},
                           {ExplosionTypeBoss, 16, 0, 5},
                           {ExplosionTypeEnemyFall, 2, 0, 0},
                           {ExplosionTypeShip, 3, 0, 0},
                           {ExplosionTypeAoe, 1, 0, 0}}) {
    SCOPED_TRACE(kind.type);
    Explode(kind.type);
    EXPECT_EQ(InUse(Pools().explosionsList), kind.bursts);
    EXPECT_EQ(InUse(Pools().waterExplosionsList), kind.splashes);
    EXPECT_EQ(InUse(Pools().specialExplosionsList), kind.rings);
    // Without this wait, a kind with nothing in use at first would pass at once, before anything
    // that starts late could show.
    game.Wait(3);
    ASSERT_TRUE(game.WaitUntil([] { return ExplosionsAndDebrisInUse() == 0; }, 25));
  }
  EXPECT_EQ(game.Misses(), std::vector<std::string>{});
}

TEST(Explosions, PoolsThatRunDryInALongFightComeBackWhole) {
  TestGame game({.mission = 4, .quiet = true, .preset = 1});
  game.PinPlane({0, 5});
  bool ranDry = false;
  for (int round = 0; round < 300; ++round) {
    // The remainder walks through the kinds numbered below ExplosionTypeRandom again and again and
    // never gives that value itself.
    Explode(static_cast<ExplosionType>(round % ExplosionTypeRandom));
    for (auto* impacts :
         {&Pools().playerBulletSplashList, &Pools().enemyBulletSplashList, &Pools().blueBlastEffectList}) {
      if (BulletEffect* impact = impacts->FindFree()) impact->EnableEffect({0, 0});
    }
    // No free element means that the pool is used up. If this never happened in the 300 rounds,
    // the test would not have tried what it is about, so it is checked at the end.
    ranDry |= !Pools().explosionsList.FindFree();
    game.Step(6);
  }
  EXPECT_TRUE(ranDry);
  game.Wait(27);
  EXPECT_EQ(ExplosionsAndDebrisInUse(), 0);
  EXPECT_EQ(
      InUse(Pools().playerBulletSplashList) + InUse(Pools().enemyBulletSplashList) + InUse(Pools().blueBlastEffectList),
      0);
}

TEST(Debris, APlanePartWaitsOutAPauseAndBobsAtTheWaterLine) {
  TestWorld game;
  Gibs& part = Gibs::Create(nullptr);
  part.isInUse = true;
  part.CreateWithData(400, 4, true, true);
  part.SetPosition({0, 2});
  SetTimeScale(0);
  // Thirty seconds pass with time stopped. The part may not move at all, and the pause may not
  // count against its life, so it is still in use after 20 more seconds.
  game.Wait(30);
  EXPECT_EQ(part.Position(), Vec3(0, 2));

  SetTimeScale(1);
  game.Wait(20);
  EXPECT_TRUE(part.isInUse);
  // The part bobs, so any height from -4.37 to -3.17 will do.
  EXPECT_NEAR(part.Position().y, -3.77f, 0.6f);
}

// The world is declared first because members are built in order and the objects need it. The
// container is the effect's home, and the other two stand in for projectiles.
struct AttachedEffect : testing::Test {
  TestWorld game;
  Object& container = NewObject("Container");
  Object& first = NewObject("First");
  Object& second = NewObject("Second");
  BulletChildEffect& effect = BulletChildEffect::Create(container, BulletChildEffect::Kind::kElectricBall);
};

TEST_F(AttachedEffect, GoesHomeWhenItsProjectileIsSwitchedOffEvenInAPause) {
  effect.SetChildOf(first);
  SetTimeScale(0);
  first.SetActive(false);
  // The effect is free the moment its projectile is switched off, but it moves back to the
  // container a little later. That move has to run even though the time scale is 0.
  EXPECT_FALSE(effect.isInUse);
  game.Wait(0.2f);
  EXPECT_EQ(effect.object.Parent(), &container);
  EXPECT_FALSE(effect.IsActive());
}

TEST_F(AttachedEffect, TakenAgainAtOnceItStaysOnItsNewProjectile) {
  effect.SetChildOf(first);
  first.SetActive(false);
  // Taken again before the move home has run. If that move were still carried out, it would pull
  // the effect off its new projectile during the wait.
  effect.SetChildOf(second);
  game.Wait(0.5f);
  EXPECT_EQ(effect.object.Parent(), &second);
  EXPECT_TRUE(effect.isInUse && effect.IsActive());

  // The effect is a child of the projectile and is destroyed with it. The handle turns empty then,
  // whereas the reference could no longer be used.
  const Handle<BulletChildEffect> handle = &effect;
  second.Destroy();
  game.Wait(0.5f);
  EXPECT_FALSE(handle);
}

TEST(Bubbles, KeepComingFromAFixedSetAndGoWithTheirCreator) {
  TestWorld game;
  const auto rising = [&] {
    // Bubbles are looked for among the world's top-level objects, not under their creator, so
    // destroying the creator does not remove them by parentage alone.
    return std::ranges::count_if(game.world.Root().Children(),
                                 [](const auto& root) { return root->name == "Bubble" && root->IsActive(); });
  };
  BubbleCreator& creator = BubbleCreator::Create(nullptr);
  creator.SpawnBubble();
  game.Wait(60);
  EXPECT_GE(rising(), 14);
  // Stops new bubbles, and those already rising get seven seconds to finish.
  creator.CancelSpawn();
  game.Wait(7);
  EXPECT_EQ(rising(), 0);

  creator.CreateBubble();
  creator.object.Destroy();
  game.Step(2);
  EXPECT_EQ(rising(), 0);
}

TEST(Blur, SurvivesAnyOrderOfCallsAndGrowsInAPause) {
  TestWorld game;
  BlurHandlerCustom& blur = BlurHandlerCustom::Create(Canvas::Create("PopUp"));
  const Backdrop& layer = *blur.object.Get<Backdrop>();
  SetTimeScale(0);
  // The calls are unbalanced on purpose: an end without a start, two starts in a row, and later
  // two ends in a row. After each batch the state must match the last call.
  blur.DisableBlur();
  blur.BeginBlur();
  blur.BeginBlur();
  game.Wait(0.3f);
  EXPECT_TRUE(blur.capturedScreenshot);
  // Full opacity is reached while the time scale is 0, so the blur cannot depend on scaled time.
  EXPECT_EQ(layer.color.a, 1);

  blur.BeginBlur();
  blur.DisableBlur();
  blur.DisableBlur();
  game.Wait(0.3f);
  EXPECT_FALSE(blur.capturedScreenshot || layer.HasCapture());
}

TEST(Blur, AStillIsShownUntilItsManagerIsDisabled) {
  TestWorld game;
  Box box = Box("Still").In(Canvas::Create("PopUp")).Stretch().With<Backdrop>();
  Backdrop& image = box.Get<Backdrop>();
  BlurManager& manager = image.object.Add<BlurManager>(image);
  manager.Run(manager.CaptureRoutine());
  // Four steps are enough for the capture to finish. Disabling the manager must then hide the
  // picture and drop its capture at once, with no further step.
  game.Step(4);
  EXPECT_TRUE(image.visible && image.HasCapture());
  manager.SetEnabled(false);
  EXPECT_FALSE(image.visible || image.HasCapture());
}

TEST(Ambient, AGodRayKeepsFadingFullyInAndOut) {
  TestWorld game;
  Sprite& ray = NewObject("Ray").Add<Sprite>(Picture::Solid());
  ray.object.Add<GodrayAnimationHandler>(ray);
  // The exact comparison needs the fade to land on its two ends, 0 and 0.6. The second 0 shows
  // that the ray turns round and does not stop after one rise.
  for (const float alpha : {0.0f, 0.6f, 0.0f}) EXPECT_TRUE(game.WaitUntil([&] { return ray.color.a == alpha; }, 16));
}

}  // namespace
}  // namespace ww
