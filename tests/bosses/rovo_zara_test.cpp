/*
 * Leads the queen through her four phases and identifies each attack by the damage it does to the
 * plane. HitFor takes shares of her full health, so the shares within a test add up to a place on
 * her health bar, and Reaches then waits for the state that this should bring. The plane is held
 * either by PinPlane at a fixed spot or by the Escort tween relative to her. Further tests cover
 * her landings, her block, the camera, and the bullets, missiles and jellyfish that may outlast
 * their shooter.
 */
#include "bosses/rovo_zara/rovo_zara.h"

#include <gtest/gtest.h>

#include "bosses/boss_fight.h"
#include "bosses/rovo_zara/jelly_fish.h"
#include "bosses/rovo_zara/rovo_zara_states.h"
#include "core/mission/game_shared_data.h"
#include "enemies/attacks/enemy_fire.h"

namespace ww {
namespace {

using Phase = RovoZara::Phase;

struct RovoZaraFight : testing::Test {
  void SetUp() override {
    // A fatal failure in SetUp keeps the test body from running, so the tests may use queen
    // without checking it for null.
    ASSERT_TRUE(fight.Begin());
    queen = fight.Find<RovoZara>();
    ASSERT_TRUE(queen);
    // The test deals all the damage.
    globals.allowSidekickShoot = false;
  }

  template <class S>
  bool Reaches() {
    return fight.TalkUntil([this] { return queen->GetStateMachine().IsIn<S>(); }, 120);
  }
  void HitFor(float share) {
    // Waits out her block, during which a hit is refused. The assertion leaves just this helper
    // when it fails, and the calling test goes on.
    ASSERT_TRUE(fight.TalkUntil([this] { return !queen->allowDamageBlock; }));
    // The share is of maxHealth and not of what is left: 0.04, 0.17 and 0.11 together take 0.32 of
    // the bar.
    Hits().Damage(*queen, share * queen->stats.maxHealth);
  }
  /// Holds the plane at that offset from her origin, with x the way she faces.
  void Escort(Vec2 offset) {
    escort.Kill();
    Sequence(escort)
        .Call([=, this] {
          // Facing multiplies x alone, so {9, 6} lies nine units ahead of her whichever way she
          // looks, and {-5, 1.5f} lies behind her.
          Plane().SetPosition(queen->Position() + offset * Vec2{queen->Facing(), 1});
        })
        .Loop();
  }
  static int Count(auto matches) { return static_cast<int>(std::ranges::count_if(Pools().enemyList, matches)); }
  static int JellyFishCount() {
    return Count([](const Enemy* enemy) { return dynamic_cast<const JellyFish*>(enemy) != nullptr; });
  }

  BossFight fight{33};
  RovoZara* queen = nullptr;
  TweenId escort;
};

TEST_F(RovoZaraFight, EveryAttackOfEveryPhaseHurtsAndHerDeathWinsTheMission) {
  const float attack = queen->stats.bulletDamage;
  Escort({9, 6});
  EXPECT_TRUE(fight.TakesHitOf(attack)) << "sonic guns";
  Escort({-5, 1.5f});
  EXPECT_TRUE(fight.TakesHitOf(300)) << "mines";
  HitFor(0.04f);
  Escort({7, 7});
  EXPECT_TRUE(fight.TakesHitOf(3 * attack)) << "missiles from the shell";

  // Brings the loss to 0.21 of her health, which ends the first phase.
  HitFor(0.17f);
  EXPECT_EQ(queen->CurrentPhase(), Phase::kSwimming);
  ASSERT_TRUE(Reaches<OktoStateTentacleAttack>());
  Escort({9, 1});
  EXPECT_TRUE(fight.TakesHitOf(60_pt, 2)) << "tentacle";
  escort.Kill();
  ASSERT_TRUE(Reaches<OktoStateDoubleRocket>());
  EXPECT_TRUE(fight.TakesHitOf(250)) << "rockets";
  ASSERT_TRUE(Reaches<OktoStateSummonJellyFish>());
  EXPECT_TRUE(fight.TakesHitOf(150)) << "jellyfish";
  HitFor(0.11f);
  EXPECT_TRUE(Reaches<OktoStateBlockPhase2>());

  // The loss is now 0.51, enough for the third phase.
  HitFor(0.19f);
  ASSERT_TRUE(Reaches<OktoStateAttackPhase3>());
  Escort({10, 5});
  EXPECT_TRUE(fight.TakesHitOf(5 * attack)) << "pinchers";
  // The phase is checked before each hit, at losses of 0.51, 0.561, 0.612 and 0.663. The fourth
  // hit makes it 0.714, and that one has to set her leaping with the pinchers gone.
  for (int pair = 0; pair < 4; ++pair) {
    EXPECT_EQ(queen->CurrentPhase(), Phase::kSpread);
    HitFor(0.051f);
    fight.Wait(1);
  }
  EXPECT_EQ(queen->CurrentPhase(), Phase::kLeaping);
  EXPECT_EQ(queen->enemySprite->Attachment("pincher1"), "");

  escort.Kill();
  ASSERT_TRUE(Reaches<OktoStateIdlePhase4>());
  EXPECT_GT(JellyFishCount(), 0);
  // A full bar of damage kills her whatever she has left, and her jellyfish have to go with her.
  HitFor(1);
  fight.Wait(2);
  EXPECT_EQ(JellyFishCount(), 0);
  EXPECT_EQ(Count([this](const Enemy* enemy) { return enemy == queen; }), 0);
  EXPECT_TRUE(fight.ReachesEndScreen());
  EXPECT_EQ(fight.Misses(), std::vector<std::string>{});
}

TEST_F(RovoZaraFight, SheLandsWithinTheWallsAndHerBladesRiseFromEitherSide) {
  HitFor(0.51f);
  for (int pair = 0; pair < 4; ++pair) HitFor(0.051f);
  ASSERT_TRUE(Reaches<OktoStateAttackPhase4>());
  // Walls closer than usual make a leap that ignores them show up as a landing too far out.
  globals.LEFTBOUNDARY = -8;
  globals.RIGHTBOUNDARY = 8;
  for (const float side : {-1.0f, 1.0f}) {
    escort.Kill();
    ASSERT_TRUE(fight.TalkUntil([&] {
      Plane().SetPosition({0, 3});
      // For side -1 this asks for x below -7 and a Facing of 1, so she stands at the left and
      // looks back to the middle. The plane is put at the centre on each check to draw her across.
      return queen->Position().x * side > 7 && queen->Facing() == -side &&
             queen->enemySprite->CurrentAnimation(1) == "attack phase3b";
    }));
    EXPECT_LT(std::abs(queen->Position().x), 17);
    Escort({7, 7});
    EXPECT_TRUE(fight.TakesHitOf(22, 3)) << "side " << side;
  }
}

TEST_F(RovoZaraFight, SheBlocksOnceSheHasHadTooMuchAndThenRefusesHits) {
  // The loss of 0.03 is still tolerated; one more hundredth makes 0.04 and raises the block.
  HitFor(0.03f);
  EXPECT_FALSE(queen->GetStateMachine().IsIn<OktoStateBlock>());
  HitFor(0.01f);
  EXPECT_TRUE(queen->GetStateMachine().IsIn<OktoStateBlock>());
  const float health = queen->stats.health;
  EXPECT_FALSE(queen->TakeHit(1e9f));
  EXPECT_EQ(queen->stats.health, health);
}

TEST_F(RovoZaraFight, PincherBulletsBounceButNotOnceAnotherShooterHasThem) {
  HitFor(0.21f);
  HitFor(0.3f);
  ASSERT_TRUE(Reaches<OktoStateAttackPhase3>());
  fight.PinPlane({-20, 10});
  const auto& bullets = Pools().enemyBulletInUse;
  const auto volleyIsOut = [&] { return bullets.size() == 8; };
  ASSERT_TRUE(fight.TalkUntil(volleyIsOut));
  fight.Wait(1.5f);
  for (const Bullet* bullet : bullets) EXPECT_GT(bullet->Position().y, Globals::LOWERBOUNDARY);

  Pools().ClearEnemyBullets();
  fight.Step();
  ASSERT_TRUE(fight.TalkUntil(volleyIsOut));
  Pools().ClearEnemyBullets();
  fight.Step();
  // This bullet may reuse one from the volley just cleared. Falling from y = -2 by 8 units in 2
  // seconds, it should be near -6 after one second, so ending above -5 would mean that her bounce
  // had turned it.
  const Bullet* other = FireEnemyBullet({.from = {0, -2}, .heading = -90, .range = 8, .seconds = 2});
  fight.Wait(1);
  EXPECT_LT(other->Position().y, -5);
}

TEST_F(RovoZaraFight, AJellyFishBurstsIntoSixBulletsAndDiesEvenWithoutAny) {
  // The second pass drains the bullet pool first, so the burst finds nothing to fire, yet the
  // jellyfish still has to die.
  for (const bool poolIsEmpty : {false, true}) {
    JellyFish& jelly = JellyFish::Create();
    jelly.Init();
    while (poolIsEmpty && Pools().enemyBulletPool.Take()) continue;
    // Her own bullets may be in use as well, so the burst is measured as a difference.
    const size_t before = Pools().enemyBulletInUse.size();
    fight.Kill(jelly);
    EXPECT_EQ(Pools().enemyBulletInUse.size() - before, poolIsEmpty ? 0u : 6u);
    fight.Step();
    EXPECT_EQ(JellyFishCount(), 0);
  }
}

TEST_F(RovoZaraFight, ThePlaneStaysOnScreenWhenSheIsAcrossTheArena) {
  fight.PinPlane({-20, 3});
  // Here the tween holds the queen instead, 39 units from the plane.
  Sequence(escort).Call([this] { queen->SetPosition({19, queen->Position().y}); }).Loop();
  fight.Wait(6);
  EXPECT_TRUE(Camera::Main()->ViewAt().Contains(Plane().Position()));
}

TEST_F(RovoZaraFight, HerDeathEndsAVolleyOfMissiles) {
  HitFor(0.04f);
  ASSERT_TRUE(
      fight.TalkUntil([] { return std::ranges::any_of(Pools().enemyHomingMissilePool, &HomingMissile::isInUse); }));
  // The 0.04 hit has made her block, and the kill would be refused unless the flag is cleared
  // while the volley is still under way.
  queen->allowDamageBlock = false;
  fight.Kill(*queen);
  fight.Wait(0.6f);
  EXPECT_TRUE(std::ranges::none_of(Pools().enemyHomingMissilePool, &HomingMissile::isInUse));
}

}  // namespace
}  // namespace ww
