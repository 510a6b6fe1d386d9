#pragma once

#include <string_view>

#include "core/enums.h"
#include "engine/engine.h"

namespace ww {

class PlayerController;

/// A companion that flies in a slot beside the plane. It rests ("menuIdle") until `StartSidekick`.
class Sidekick : public Component {
 public:
  static constexpr float kScale = 0.22f;

  /// A sidekick of the running mission's plane.
  static Sidekick& Create(SidekickType type, ObjectRef parent = nullptr);
  /// Its rig, for menus.
  static std::string_view RigOf(SidekickType type);

  /// Joins the mission and takes the next slot. Runs before the first frame, unless called earlier.
  virtual void Init();
  virtual void StartSidekick() {}
  /// For one that was only just made: `StartSidekick`, as soon as it has joined.
  void StartWhenReady() { startsWhenReady = true; }

  void SetStartingPosition();
  void UnscheduleUpdate() { scheduleUpdate = false; }

  Skeleton* sidekickSkeleton = nullptr;
  /// The share of the way to its slot that it covers in a second.
  float speed = 1.5f;
  /// It follows its slot.
  bool scheduleUpdate = false;
  bool isInitialized = false;

 protected:
  explicit Sidekick(SidekickType type);

  void Start() override;
  void Update() override { SidekicksUpdate(); }
  void SidekicksUpdate();
  void Face(bool left) { object.SetScale({left ? -kScale : kScale, kScale}); }
  static bool MayShoot();

  Handle<PlayerController> player;

 private:
  void OnDestroy() override;
  Vec2 SlotPosition() const;

  int sidekickNumber = 0;
  bool startsWhenReady = false;
};

}  // namespace ww
