#pragma once

#include <optional>
#include <vector>

#include "engine/render/draw_list.h"

namespace ww {

/// A value drawn at random for each particle.
struct Spread {
  float least = 0;
  float most = least;
};

/// Lengths are world units whatever the object's scale (canvas units under a canvas); angles are degrees.
struct ParticleSettings {
  Picture picture = {};
  Blend blend = Blend::kNormal;
  float perSecond = 20;
  /// Emitted at once by `Play`.
  int burst = 0;
  /// Seconds after which emission stops by itself; 0 is never.
  float duration = 0;
  Spread lifetime = {1};
  /// Width at birth, and the factor that it has reached at death.
  Spread size = {0.3f};
  float growth = 1;
  Spread speed = {0};
  /// From the object's +x.
  Spread heading = {0, 360};
  Spread rotation = {0, 360};
  Spread spin = {0};
  /// Half the size of the box in which they are born.
  Vec2 area = {};
  Vec2 gravity = {};
  Color startColor = kWhite;
  Color endColor = kClear;
  /// They move with the object instead of staying in the world.
  bool attached = false;
  bool playOnEnable = true;
};

/// An emitter on scaled time. Deactivating it clears its particles; it leaves no streak when moved just after.
class Particles : public Graphic {
 public:
  explicit Particles(const ParticleSettings& settings);

  void Play();
  /// Stops emitting; live particles fade out as usual.
  void Stop();
  void Clear();
  bool IsEmitting() const;

  Rect LocalBounds() const override;
  void Draw(DrawList& list) const override;

  ParticleSettings settings;

 private:
  struct Particle {
    Vec3 position;
    Vec2 velocity;
    float size;
    float rotation;
    float spin;
    float lifetime;
    float age = 0;
  };

  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;
  void Emit(Vec3 from);
  Placement PlacementOf(const Particle& particle) const;

  std::vector<Particle> particles;
  std::optional<Vec3> lastPosition;
  /// The world length of one unit of the settings.
  float unit = 1;
  float elapsed = 0;
  float owed = 0;
  int burstOwed = 0;
  bool emitting = false;
};

struct TrailSettings {
  /// Its right end is at the head; plain colour if none.
  Picture picture = {};
  Blend blend = Blend::kNormal;
  float seconds = 0.3f;
  /// World units.
  float headWidth = 0.3f;
  float tailWidth = 0;
  Color headColor = kWhite;
  Color tailColor = kClear;
};

/// A ribbon along the path that the object has lately taken. Deactivating it clears it.
class Trail : public Graphic {
 public:
  explicit Trail(const TrailSettings& settings);

  void Clear();

  Rect LocalBounds() const override;
  void Draw(DrawList& list) const override;

  TrailSettings settings;
  bool emitting = true;

 private:
  struct Point {
    Vec3 position;
    float age = 0;
  };

  void OnDisable() override { Clear(); }
  void LateUpdate() override;

  /// Oldest first.
  std::vector<Point> points;
  std::vector<StripRib> ribs;
};

}  // namespace ww
