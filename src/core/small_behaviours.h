#pragma once

#include <chrono>
#include <vector>

#include "engine/engine.h"

namespace ww {

/// Shows the frame rate in a corner for the rest of the run. A second one removes itself.
class FrameCounter : public Component {
 public:
  static inline Handle<FrameCounter> instance;

  static FrameCounter& Create();

 private:
  void Start() override;
  void Update() override;

  Label* fpsLabel = nullptr;
  std::chrono::steady_clock::time_point lastFrame = std::chrono::steady_clock::now();
  int frameCount = 0;
  float dt = 0;
  float fps = 0;
};

/// Flips a sprite through some pictures, for ever. A delay of 0 means one picture a frame.
class MaterialSpriteAnimation : public Component {
 public:
  MaterialSpriteAnimation(Sprite& sprite, std::vector<Picture> textures, float frameDelay)
      : sprite(&sprite), textures(std::move(textures)), frameDelay(frameDelay) {}

 private:
  void Start() override;
  void Update() override;
  void Show(size_t frame);

  Handle<Sprite> sprite;
  std::vector<Picture> textures;
  float frameDelay;
  float frameTimer = 0;
  size_t currentFrame = 0;
};

/// Spins its object by `RotateAmount` times `speed` degrees a second, about each of its axes.
class RotateObject : public Component {
 public:
  explicit RotateObject(Vec3 amount, float speed = 2) : RotateAmount(amount), speed(speed) {}

  Vec3 RotateAmount;
  float speed;

 private:
  void Update() override;
};

/// Hides its object when the skeleton on it fires the event "DisableSelf".
class AnimEventAction : public Component {
 public:
  void DisableSelf() { SetActive(false); }

 private:
  void OnCreate() override;
};

/// A developer's aid: logs each frame whether an object lies inside a shape.
class CheckBounds : public Component {
 public:
  CheckBounds(Collider& shape, ObjectRef probe) : shape(&shape), probe(probe.Get()) {}

 private:
  void Update() override;

  Handle<Collider> shape;
  Handle<Object> probe;
};

/// A developer's aid: shrinks an emitter's new particles by one unit a second, logging their size.
class ParticleController : public Component {
 public:
  explicit ParticleController(Particles& particles) : particles(&particles) {}

 private:
  void Start() override { Run(Shrink()); }
  Routine Shrink();

  Handle<Particles> particles;
};

/// A developer's aid: logs the "PlayerData" of the list "Test", to check the reader by eye.
class TestScene : public Component {
 public:
  void LoadData();
};

// Marks, with no behaviour.
class TrailObject : public Component {};
class ValueMap : public Component {};

}  // namespace ww
