#pragma once

#include <span>

#include "enemies/enemy.h"

namespace ww {

struct AnimationMix {
  std::string_view from;
  std::string_view to;
  float seconds;
};
void SetMixes(Skeleton& skeleton, std::span<const AnimationMix> mixes);

/// What the bosses share. The staging, not the boss, applies the difficulty and makes the banner and the health bar.
///
/// A boss's `SetUp` begins with `InitBossStats` and ends by setting `scheduleUpdate`; its `Tick` does nothing without
/// that flag, and calls `ReportPosition`. Its `Destroy` plays the death, and then calls `Enemy::Destroy`.
class Boss : public Enemy {
 protected:
  struct ExplosionChain {
    ExplosionType type = ExplosionTypeAir2;
    int count = 1;
    /// Seconds before each, the first included unless it comes at once.
    float interval = 0;
    bool firstAtOnce = false;
    /// From wherever the boss then is.
    Vec2 offset = {};
    float scale = 1;
    float spread = 0;
  };

  /// Where the explosions of a death are centred, from the root.
  static constexpr Vec2 kBurstOffset{25_pt, 25_pt};
  /// The three with which a large machine begins to break up.
  static const ExplosionChain kOpeningBursts;
  /// The one that ends a slow death.
  static const ExplosionChain kLastBurst;

  /// Makes it a boss, with the record of the mission's boss number; outside boss missions, with that of its own.
  void InitBossStats(int defaultBossNumber);
  /// Replaces the health of its record, before the difficulty.
  void SetBaseHealth(float health);
  /// Tells the camera where to look.
  void ReportPosition(Vec2 fromRoot = {}) const;
  /// Tells the boss's health bar that a new phase has begun.
  static void AnnouncePhase();
  /// Opens the arena on both sides.
  static void RemoveWalls();

  bool IsPlayerOnTheLeft() const;
  /// -1 when the plane is to the left, else 1.
  float SideOfPlayer() const { return IsPlayerOnTheLeft() ? -1.0f : 1.0f; }
  /// Mirrors the drawing through its "root" bone: 1 as drawn, -1 the other way.
  void SetRootScaleX(float x);

  /// For a death that takes time: shots and the aim assist leave it alone from the end of this frame.
  void LeaveListAtEndOfFrame();
  Routine PlayExplosions(ExplosionChain chain);
};

}  // namespace ww
