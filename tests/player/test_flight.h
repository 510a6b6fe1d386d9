#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/data/game_data.h"
#include "core/data/store_keys.h"
#include "core/globals.h"
#include "core/mission/game_manager.h"
#include "core/mission/game_shared_data.h"
#include "enemies/enemy.h"
#include "player/player_controller.h"
#include "player/player_movement.h"
#include "support/test_game.h"

namespace ww {

/// An enemy that stays where it is put and takes whatever comes.
class Target : public Enemy {
 public:
  static constexpr float kSturdy = 100'000;

  static Target& At(Vec2 position, float health = kSturdy) {
    Target& target = NewObject("Target").Add<Target>();
    target.BuildBody({.rig = "aim_target", .healthBarAt = Vec2{0, 1}});
    target.InitWithPosition(position);
    target.SetStats({.health = health, .xp = 1});
    return target;
  }

  float DamageTaken() const { return stats.maxHealth - stats.health; }
};

/// An empty sky, and a pilot who may dash but has no rear gun or sidekick unless `stored` gives him one.
class TestFlight : public TestGame {
 public:
  using Stored = decltype(TestSetup::stored);
  static constexpr Vec2 kStart{0, 3};

  explicit TestFlight(Stored stored = {}) : TestGame(Setup(std::move(stored))) {
    Plane().SetPosition(kStart);
    AimMouse(0);
    Wait(1);
  }

  /// Far enough out that the camera's drift hardly changes the bearing.
  void AimMouse(float heading) { Send(MouseMoveEvent{ScreenSize() / 2 + Direction(heading) * 1e6f}); }
  void Finger(int finger, TouchPhase phase, Vec2 pixel) { Send(TouchEvent{finger, phase, pixel}); }
  static int BulletsInFlight() { return static_cast<int>(Pools().playerBulletInUse.size()); }

 private:
  static TestSetup Setup(Stored stored) {
    stored.insert(stored.begin(), {keys::Item(SidekickType::ZidEdaru), 0});
    return {.mission = 1, .quiet = true, .preset = 3, .stored = std::move(stored)};
  }
};

inline TestFlight::Stored With(FrontGunType gun, int level = 1) {
  return {{keys::kCategory1, static_cast<int>(gun)}, {keys::Item(gun), level}};
}
inline TestFlight::Stored With(RearGunType gun, int level = 1) {
  return {{keys::kCategory2, static_cast<int>(gun)}, {keys::Item(gun), level}};
}
inline TestFlight::Stored With(SidekickType sidekick) {
  return {{keys::kCategory5, static_cast<int>(sidekick)}, {keys::Item(sidekick), 1}};
}

inline float OffHeading(float heading) { return std::abs(AngleBetween(Plane().RotationInDegrees(), heading)); }

}  // namespace ww
