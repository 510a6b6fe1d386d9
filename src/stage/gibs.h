#pragma once

#include <array>

#include "engine/engine.h"

namespace ww {

/// A pooled piece of debris: a smoking ember or a burning plane part, thrown out by an explosion.
class Gibs : public Component {
 public:
  /// Free and inactive.
  static Gibs& Create(ObjectRef parent);

  /// Launches a piece that the caller has marked in use; place it afterwards. A `particleCount` of 400, 600 or 700
  /// picks a trail, and also sets an ember's size and burning time.
  void CreateWithData(int particleCount, float force, bool onlyUp, bool planePart);
  /// Launches it with the values of its last launch.
  void Create() { Init(); }
  void Reset();

  bool isInUse = false;

 private:
  void Update() override;
  void Init();
  void EnterWater();
  Routine ResetRoutine(float startDelay, float endDelay);
  void DisableTrail();

  Sprite* renderer = nullptr;
  Object* fire = nullptr;
  Object* strobe = nullptr;
  std::array<Particles*, 3> trails{};
  Vec2 velocity;  ///< In 60 points a second.
  int particleCount = 500;
  float force = 8;
  float timeToLast = 0;
  bool onlyUp = false;
  bool isBodyPart = false;
  bool belowWater = false;
  bool scheduleUpdate = false;
};

}  // namespace ww
