#pragma once

#include "engine/engine.h"

namespace ww {

/// A beam from its object's origin that hurts the plane in every frame in which it touches it.
class Laser : public Component {
 public:
  /// World units for each unit of x scale.
  static constexpr float kLengthPerScale = 0.75f;

  struct Settings {
    /// Per frame.
    float damage = 1;
    Vec2 scale{1, 1};
    /// It ends on the plane instead of passing through.
    bool shrinks = false;
    /// Of beams that are on together only one should, since only the last hum can be stopped.
    bool hums = true;
  };

  /// Hidden until it is switched on. It is drawn, and hurts, `gauge` units thick for each unit of y scale.
  static Laser& Create(ObjectRef parent, float gauge = 1);

  /// Sets it up, switched off.
  void Init(const Settings& settings);
  /// On, it shows, hums and hurts. Does nothing when that is unchanged.
  void SetIsActive(bool value) { SetActive(value); }
  bool IsOn() const { return object.IsActiveSelf(); }

  void SetLaserScale(float x, float y);
  /// As it is now, so shorter while it ends on the plane.
  Vec2 GetLaserScale() const { return {beamBone.Scale().x, beamBone.Scale().y / gauge}; }
  /// Degrees from its object's +x.
  void SetLaserRotation(float rotation);
  float GetLaserRotation() const { return beamBone.Rotation(); }
  Bone GetLaserBone() const { return beamBone; }
  Bone GetImpactBone() const { return laser->FindBone("laserImpact"); }

  float damage = 1;
  Skeleton* laser = nullptr;

 private:
  void Update() override;
  void OnEnable() override;
  void OnDisable() override;

  const Collider* beamShape = nullptr;
  Bone beamBone;
  float gauge = 1;
  float fullLength = 0;
  bool allowShrink = false;
  bool allowSound = true;
};

}  // namespace ww
