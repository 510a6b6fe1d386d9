/*
 * Puts special targets on a firing range and checks how they end: besiegers and the tower they
 * attack, a friendly tower's lightning, a civilian freed by damage, and captives in cages. Each
 * test builds a FiringRange first, then lets game time pass and reads the outcome from state
 * shared by the whole game, such as globals, Mission() and Save().
 */
#include "core/data/game_data.h"
#include "core/mission/mission_manager.h"
#include "core/mission/physics_manager.h"
#include "core/pickups/coin.h"
#include "enemies/firing_range.h"
#include "enemies/structures/generator.h"
#include "enemies/targets/besiegers.h"
#include "enemies/targets/cages.h"
#include "enemies/targets/civilian.h"
#include "enemies/targets/rescue_timer.h"
#include "enemies/targets/tesla.h"
#include "player/sidekicks/sidekick.h"

namespace ww {
namespace {
constexpr int kDefenceMissions[] = {12, 16};

TEST(Besiegers, ShotDownInTimeTheyWinTheMission) {
  for (const int mission : kDefenceMissions) {
    FiringRange game(mission);
    game.Wait(1);
    Besieger& attacker = *game.Find<Besieger>();
    EXPECT_TRUE(attacker.CheckCollision(attacker.offset));
    game.Kill(attacker);
    EXPECT_TRUE(globals.isMissionComplete);
  }
}

TEST(Besiegers, LeftAloneTheyDestroyTheTowerAndNeverCountAsBeaten) {
  for (const int mission : kDefenceMissions) {
    FiringRange game(mission);
    const Handle<Besieger> attacker = game.Find<Besieger>();
    EXPECT_TRUE(game.WaitUntil([&] { return !FiringRange::IsListed(attacker); }, 90));
    EXPECT_TRUE(game.WaitUntil([&] { return !game.Find<Tesla>()->IsActive(); }, 20));
    EXPECT_TRUE(globals.isMissionFailed);
    // A besieger leaves the list before its handle empties. Waiting for that too lets its removal
    // run to the end, so a win counted that late would still be caught.
    game.WaitUntil([&] { return !attacker; }, 20);
    EXPECT_FALSE(globals.isMissionComplete);
  }
}

TEST(FriendlyTower, LightningLeapsOnSparesTheImmuneAndPaysOnceWithoutCoins) {
  FiringRange game;
  Tesla::Create().Init();
  const auto hang = [&game](float x) -> Enemy& {
    Enemy& enemy = game.Spawn("FLYINGTURRETS", {x, 4.5f});
    enemy.allowFollow = false;
    return enemy;
  };
  Enemy& near = hang(13);
  Enemy& chained = hang(18);
  Enemy& far = hang(25);
  Enemy& immune = hang(8);
  immune.Tag = Tesla::kImmune;
  game.Wait(1.05f);
  // Both have lost 30 of 2400: the lightning reaches x 13 and leaps on to 18, but not across the
  // next gap of 7 to 25.
  EXPECT_EQ(near.stats.health, 2370);
  EXPECT_EQ(chained.stats.health, 2370);
  EXPECT_EQ(far.stats.health, 2400);
  EXPECT_EQ(immune.stats.health, 2400);

  while (Pools().coinsPool.Take()) continue;
  const auto xp = Save().totalXP;
  near.stats.health = 1;
  // Somebody else's kill, awaiting removal.
  chained.stats.health = -1;
  chained.isDestroyed = true;
  // The enemy may be gone after the wait, when the reference `near` must no longer be read; the
  // handle can still be asked.
  const Handle<Enemy> killed = &near;
  game.Wait(0.5f);
  EXPECT_FALSE(killed);
  EXPECT_EQ(Save().totalXP, xp + 2400);
}

TEST(Civilian, IsFreedByHitsThatOutpaceTheDrainAndCountsOnce) {
  FiringRange game(6);
  Civilian& civilian = *game.Find<Civilian>();
  EXPECT_FALSE(Hits().Damage(civilian, 90));
  game.Wait(2);
  EXPECT_NEAR(civilian.timer->Progress(), 0.36f, 0.01f);
  EXPECT_EQ(Mission().totalPoints, 0);
  // The second volley hits a civilian who is already free, and the points must stay at 1.
  for (int volley = 0; volley < 2; ++volley) {
    EXPECT_FALSE(Hits().Damage(civilian, 500));
    game.Step(2);
    EXPECT_EQ(Mission().totalPoints, 1);
  }
}

TEST(Cages, TheCaptiveStaysInsideUntilFreedAndThenFliesToThePlane) {
  for (const int mission : {9, 21}) {
    FiringRange game(mission);
    const Captive& captive = *game.Find<Captive>();
    game.Wait(2);
    EXPECT_LT(Distance(captive.sidekick->Position(), captive.Position()), 0.01f);
    // The two missions differ in their cage: one is opened by damage to itself, the other by the
    // loss of its separate generator.
    if (auto* cage = game.Find<CagedSideKick>()) {
      Hits().Damage(*cage, 1400);
    } else {
      game.Kill(*game.Find<CagedZapper>()->generator);
    }
    game.Step(2);
    EXPECT_TRUE(globals.isMissionComplete);
    EXPECT_TRUE(game.WaitUntil([&] { return Distance(captive.sidekick->Position(), captive.Position()) > 5; }));
  }
}

}  // namespace
}  // namespace ww
