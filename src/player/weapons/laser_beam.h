#pragma once

#include "engine/engine.h"

namespace ww {

/// Scrolls a tiled sprite.
class MaterialMovement : public Component {
 public:
  MaterialMovement(Sprite& sprite, float speed) : sprite(sprite), speed(speed) {}

  /// Only until the next `OffsetUpdate`, which goes on from where the last one was.
  void ResetOffset() { sprite.scroll = 0; }
  void OffsetUpdate();

  /// Scrolls by itself each frame.
  bool updateMovement = false;

 private:
  void Update() override;

  Sprite& sprite;
  float speed;
  float offsetX = 0;
};

/// The glow that gathers at the laser's muzzle.
class LaserStartGlow : public Component {
 public:
  /// On the plane's laser muzzle, at scale 0.
  static LaserStartGlow& Create(Skeleton& plane);

  void AnimateGlow(bool doScaleUp);
  void SetScaleZero();

 private:
  static constexpr float kMaxScale = 7;
  static constexpr float kAnimationDuration = 0.75f;
};

/// The look of a beam from the plane's laser muzzle, with a flare at each end. It turns with the plane, scrolls by
/// itself, and starts inactive.
class LaserBeam : public Component {
 public:
  static LaserBeam& Create(Skeleton& plane);

  /// In world units.
  static float ThicknessAtLevel(int level) { return static_cast<float>(level - 1) * 0.5f + 1; }
  /// Sizes beam and flares as the front gun's at that level.
  void SetLevel(int level);
  void SetLook(float thickness, Vec2 flareScale);
  void SetLength(float length);
  float Length() const { return *beam->tiledWidth; }

 private:
  void OnEnable() override { scroller->ResetOffset(); }
  float UnitsPerWorldUnit() const;

  Sprite* beam = nullptr;
  MaterialMovement* scroller = nullptr;
  Object* startImpact = nullptr;
  Object* endImpact = nullptr;
};

}  // namespace ww
