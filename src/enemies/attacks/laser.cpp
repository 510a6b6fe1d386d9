/*
 * Runs a beam whose hit shape comes from its skeleton. Init stores the settings and leaves it off;
 * switching the object on or off starts or stops the hum. While it is on, Update tests the plane
 * against the shape, burns it and, if allowed, cuts the beam to the plane's distance.
 */
#include "enemies/attacks/laser.h"

#include "core/audio_manager.h"
#include "core/globals.h"
#include "enemies/attacks/enemy_fire.h"
#include "enemies/steering.h"

namespace ww {
namespace {
constexpr std::string_view kHum = "laserLooped";
constexpr int kSortingOrder = 10;

/// The x scale at which a beam ends on something that far away.
float ScaleToReach(float distance) { return std::max(1.5f * distance - 0.8f, 0.0f); }
}  // namespace

Laser& Laser::Create(ObjectRef parent, float gauge) {
  Assembly assembly;
  Laser& beam = NewObject("Laser", parent).Add<Laser>();
  beam.laser = &beam.object.Add<Skeleton>("enemy_laser", "idle");
  beam.laser->SetSorting(SortingLayer::kEnemies, kSortingOrder);
  beam.beamShape = &beam.object.Add<SlotCollider>(*beam.laser, "box");
  beam.beamBone = beam.laser->FindBone("laser");
  beam.gauge = gauge;
  beam.SetActive(false);
  return beam;
}

void Laser::Init(const Settings& settings) {
  damage = settings.damage;
  allowShrink = settings.shrinks;
  allowSound = settings.hums;
  SetLaserScale(settings.scale.x, settings.scale.y);
  SetIsActive(false);
}

void Laser::OnEnable() {
  if (allowSound) PlaySound(AudioType::Loop, kHum);
}

void Laser::OnDisable() {
  if (allowSound && AudioManager::instance) StopSound(kHum);
}

void Laser::SetLaserScale(float x, float y) {
  // Remembered because Update overwrites the bone's x scale while the beam is cut short.
  fullLength = x;
  const float thickness = y * gauge;
  beamBone.SetScale({x, thickness});
  for (std::string_view flare : {"laserImpact", "laserImpact2"})
    laser->FindBone(flare).SetScale({thickness, thickness});
}

void Laser::SetLaserRotation(float rotation) {
  beamBone.SetRotation(rotation);
  GetImpactBone().SetRotation(rotation);
}

void Laser::Update() {
  // Damage is per frame and not scaled by time, so a paused frame has to be left out.
  if (DeltaTime() == 0) return;
  const bool touches = beamShape->Contains(PlayerPosition());
  if (touches && Globals::allowPlayerHit) BurnPlayer(damage);
  // For a plane 10 units away the scale is 1.5 * 10 - 0.8 = 14.2. Contact alone decides this, so a
  // plane that cannot be hurt still stops the beam.
  if (allowShrink) beamBone.SetScaleX(touches ? ScaleToReach(Distance(PlayerPosition(), Position())) : fullLength);
}

}  // namespace ww
