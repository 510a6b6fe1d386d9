#pragma once

#include <functional>

#include "core/data/store_keys.h"
#include "core/globals.h"
#include "core/mission/physics_manager.h"
#include "enemies/enemy.h"
#include "mission_ui/dialogue/dialogue.h"
#include "mission_ui/ending/game_over_mobile.h"
#include "player/player_controller.h"
#include "support/test_game.h"

namespace ww {

/// A boss mission with its boss staged, and a plane too tough to be shot down, with no sidekick to shield or mend it.
///
///     BossFight fight(2);
///     ASSERT_TRUE(fight.Begin());
///     fight.WearDown(*fight.Find<Spikey>(), 0.5f);
class BossFight : public TestGame {
 public:
  static constexpr float kPlaneHealth = 1e6f;

  explicit BossFight(int mission, GamePlayMode difficulty = GamePlayMode::Medium)
      : BossFight(TestSetup{.mission = mission, .difficulty = difficulty}) {}
  explicit BossFight(const TestSetup& setup) : TestGame(Alone(setup)) { Plane().stats.SetFullHealth(kPlaneHealth); }

  /// Like `WaitUntil`, but clicks through any dialogue.
  bool TalkUntil(const std::function<bool()>& condition, int limitSeconds = 60) {
    for (int step = 0; step < limitSeconds * kStepsPerSecond && !condition(); ++step) {
      const Dialogue* dialogue = Find<Dialogue>();
      if (dialogue && dialogue->IsOpen()) Click(ScreenSize() / 2);
      Step();
    }
    return condition();
  }

  /// Sits through the entry and the opening dialogue.
  bool Begin() {
    return TalkUntil([] { return globals.gameplayStarted; });
  }

  /// Sits through the death and the closing dialogue.
  bool ReachesEndScreen() {
    return TalkUntil([this] {
      const GameOverMobile* screen = Find<GameOverMobile>();
      return screen && screen->IsActive() && globals.isMissionComplete;
    });
  }

  /// One hit that leaves it that share of its health.
  static void WearDown(Enemy& enemy, float share) {
    Hits().Damage(enemy, enemy.stats.health - share * enemy.stats.maxHealth);
  }

  /// Whether the plane loses exactly that much in one step within the limit, which tells the attacks apart.
  bool TakesHitOf(float damage, int limitSeconds = 30) {
    for (int step = 0; step < limitSeconds * kStepsPerSecond; ++step) {
      Plane().stats.health = kPlaneHealth;
      Step();
      if (std::abs(kPlaneHealth - Plane().stats.health - damage) < 0.1f) return true;
    }
    return false;
  }

 private:
  static TestSetup Alone(TestSetup setup) {
    for (std::string_view sidekick : keys::kSidekicks) setup.stored.emplace(setup.stored.begin(), sidekick, 0);
    return setup;
  }
};

}  // namespace ww
