/*
 * Builds the laser's look on the plane's skeleton, at its laser muzzle: a tiled sprite that
 * scrolls, a flare at each end, and a separate glow that grows and shrinks. Thickness follows the
 * gun's level, while length may change each frame. Sizes come in world units and are converted for
 * the scale that the plane passes on to its children.
 */
#include "player/weapons/laser_beam.h"

#include "player/weapons/gun_effects.h"

namespace ww {
namespace {

/// In picture widths a second; negative runs away from the gun.
constexpr float kScrollSpeed = -5;

Object& AddFlare(const Skeleton& plane, Object& beam) {
  Skeleton& flare = beam.AddChild<Skeleton>("Flare", "beam_flare", "idle");
  flare.SetSorting(plane.sortingLayer, plane.sortingOrder + 2);
  return flare.object;
}

template <class T>
T& AddAtMuzzle(Skeleton& plane, std::string_view name) {
  T& part = plane.object.AddChild<T>(name);
  part.object.SetLocalPosition(plane.FindBone("laserGun2").SkeletonPosition());
  return part;
}

}  // namespace

void MaterialMovement::Update() {
  if (updateMovement) OffsetUpdate();
}

// The remainder keeps the offset within one picture width, where a tiled picture repeats. With a
// negative speed it runs from 0 towards -1: -0.95 less 0.1 gives -1.05, which becomes -0.05.
void MaterialMovement::OffsetUpdate() {
  offsetX = std::fmod(offsetX + speed * DeltaTime(), 1.0f);
  sprite.scroll = offsetX;
}

LaserStartGlow& LaserStartGlow::Create(Skeleton& plane) {
  LaserStartGlow& glow = AddAtMuzzle<LaserStartGlow>(plane, "LaserStartGlow");
  Sprite& sprite = glow.object.Add<Sprite>("player_shots/glow");
  sprite.SetSorting(plane.sortingLayer, plane.sortingOrder + 1);
  sprite.blend = Blend::kAdd;
  sprite.color = Color::Hex(0x8ff0ff);
  glow.SetScaleZero();
  return glow;
}

// A glow caught halfway takes a proportional time: at scale 3.5 of 7 the tween lasts 0.375 s. From
// scale 0 the share would leave no time at all, so the full 0.75 s is used.
void LaserStartGlow::AnimateGlow(bool doScaleUp) {
  const float share = object.Scale().x / kMaxScale;
  KillTweens(object);
  ScaleTo(object, doScaleUp ? kMaxScale : 0, kAnimationDuration * (share > 0 ? share : 1)).Play();
}

void LaserStartGlow::SetScaleZero() {
  KillTweens(object);
  object.SetScale(0);
}

LaserBeam& LaserBeam::Create(Skeleton& plane) {
  Assembly assembly;
  LaserBeam& laser = AddAtMuzzle<LaserBeam>(plane, "LaserBeam");
  laser.beam = &laser.object.AddChild<Sprite>("Beam", "player_shots/beam");
  laser.beam->SetSorting(plane.sortingLayer, plane.sortingOrder + 1);
  laser.scroller = &laser.object.Add<MaterialMovement>(*laser.beam, kScrollSpeed);
  laser.scroller->updateMovement = true;
  laser.startImpact = &AddFlare(plane, laser.object);
  laser.endImpact = &AddFlare(plane, laser.object);
  // Gives the tiled width a value, which Length() reads. The beam and the end flare must exist by
  // now.
  laser.SetLength(0);
  laser.SetActive(false);
  return laser;
}

// A mirrored plane has a negative scale, and a size must stay positive.
float LaserBeam::UnitsPerWorldUnit() const { return Fraction(1, std::abs(object.WorldScale().x)); }

// Only the flares' second axis grows: 1.25 at level 1, 3.05 at level 5.
void LaserBeam::SetLevel(int level) {
  SetLook(ThicknessAtLevel(level), {1, static_cast<float>(level - 1) * 0.45f + 1.25f});
}

void LaserBeam::SetLook(float thickness, Vec2 flareScale) {
  beam->object.SetScaleY(Fraction(thickness, beam->picture.Size().y) * UnitsPerWorldUnit());
  startImpact->SetScale(flareScale);
  endImpact->SetScale(flareScale);
}

// The sprite's own scale cancels the plane's, so its width stays in world units. The flare's place
// is local and needs converting: at plane scale 0.5, length 10 puts it at 20.
void LaserBeam::SetLength(float length) {
  beam->object.SetScaleX(UnitsPerWorldUnit());
  beam->tiledWidth = length;
  endImpact->SetLocalX(length * UnitsPerWorldUnit());
}

}  // namespace ww
