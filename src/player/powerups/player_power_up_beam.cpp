#include "core/data/game_data.h"
#include "core/globals.h"
#include "core/mission/game_shared_data.h"
#include "core/mission/physics_manager.h"
#include "enemies/attacks/enemy_missile.h"
#include "enemies/enemy.h"
#include "player/player_controller.h"
#include "player/powerups/player_power_up.h"
#include "player/weapons/laser_beam.h"
#include "stage/explosions.h"

namespace ww {
namespace {

constexpr float kThickness = 3;
constexpr Vec2 kFlareScale{2.5f, 2.5f};
constexpr float kSampleStep = 25_pt;
constexpr int kSamples = 52;
constexpr float kRange = kSamples * kSampleStep;
/// Samples start at the plane's middle, and the beam at its muzzle.
constexpr float kMuzzleLead = 50_pt;
constexpr float kShortestBeam = 5_pt;
constexpr float kQuenchDepth = 100_pt;
constexpr float kQuenchedLength = 150_pt;
constexpr float kMissileCone = 10;

/// A beam from above the water ends on it.
float CutAtWater(Vec2 start, float heading, float length) {
  const float height = start.y - Globals::LOWERBOUNDARY;
  const float drop = -SinDegrees(heading) * length;
  return height > 0 && drop > height ? length * height / drop : length;
}

}  // namespace

void PlayerPowerUp::InitLaser() {
  beam = &LaserBeam::Create(*player.skeletonAnimation);
  beam->SetLook(kThickness, kFlareScale);
}

void PlayerPowerUp::LaserLogic() {
  beam->SetActive(player.IsFlying());
  if (!player.IsFlying()) return SetRunning(Kind::None);
  if (DeltaTime() == 0 || TimeScale() == 0) return;
  if (Position().y < Globals::LOWERBOUNDARY - kQuenchDepth) return beam->SetLength(kQuenchedLength);

  const BeamHit hit = FindEnemyOnBeam();
  // A kill by the beam pays and counts for the mission like any other.
  const bool killed = hit.enemy && Hits().Damage(*hit.enemy, WholeQuotient(Save().PlayerAttack, 4));
  if (!killed) ShootDownMissile();

  const float length = hit.enemy ? std::max(hit.distance - kMuzzleLead, kShortestBeam) : kRange;
  beam->SetLength(CutAtWater(beam->Position(), player.RotationInDegrees(), length));
}

PlayerPowerUp::BeamHit PlayerPowerUp::FindEnemyOnBeam() const {
  const Vec2 origin = Position();
  const Vec2 step = Direction(player.RotationInDegrees()) * kSampleStep;
  Enemy* nearest = nullptr;
  int samples = kSamples;
  ForEachLive(Pools().enemyList, [&](Enemy& enemy) {
    for (int sample = 1; sample < samples; ++sample) {
      if (!enemy.CheckCollision(origin + step * static_cast<float>(sample))) continue;
      nearest = &enemy;
      samples = sample;
    }
  });
  return {nearest, static_cast<float>(samples) * kSampleStep};
}

void PlayerPowerUp::ShootDownMissile() {
  for (EnemyMissile* missile : Pools().enemyMissilesInUse) {
    if (!missile || !missile->isDestructable || missile->hasHit) continue;
    const Vec2 at = missile->Position();
    // Its bearing from the plane, not that of its place from the world's origin, which would pick missiles off the
    // beam and spare those on it.
    const float offCourse = AngleBetween(player.RotationInDegrees(), Heading(at - Position()));
    if (std::abs(offCourse) >= kMissileCone || Distance(beam->Position(), at) >= kRange) continue;

    Pools().explosions->GenerateParticlesAt(ExplosionType::ExplosionTypeAir1, at, false, 3, 0.5f, 150_pt);
    // In points: a shake of 50 units would throw the whole arena out of view.
    Director().ShakeCamera(50_pt, 8);
    missile->hasHit = true;
    return missile->RemoveMissile();
  }
}

}  // namespace ww
