#pragma once

#include <string>

#include "engine/engine.h"
#include "stage/explosion_type.h"

namespace ww {

class Explosion;

/// Plays every explosion of a mission from the pools of `GameSharedData`.
class Explosions : public Component {
 public:
  static Explosions& Create(ObjectRef parent);

  /// Bursts are scattered over a square `varDistance` wide. When a pool runs out, the rest of the request is dropped.
  /// The kind alone decides about debris: `rubble` changes nothing.
  void GenerateParticlesAt(ExplosionType expType, Vec3 point, bool rubble, int numberOfExplosions, float scale,
                           float varDistance);

 private:
  struct Request {
    ExplosionType type;
    Vec3 point;
    int count;
    float scale;
    float spread;
  };
  struct SurfaceBlast;

  void Generate(const Request& request);
  void PlayFireballs(const Request& request);
  void PlayAirBursts(const Request& request);
  void PlayPlayerBurst(const Request& request);
  void PlaySurfaceBlast(const Request& request, const SurfaceBlast& blast);
  void PlayCollapse(const Request& request);
  void PlayBossChain(const Request& request);
  void PlayEnemyFall(const Request& request);
  void PlayShipBlast(const Request& request);
  void PlayAreaRing(const Request& request);

  // False when the pool is empty.
  bool PlaySplash(const Request& request, const SurfaceBlast& blast);
  bool PlayLowBurst(const Request& request, const SurfaceBlast& blast);
  void PlayColumn(const Request& request, Vec2 foot, int bursts);

  Routine PlayExplosion(Explosion* explosion, std::string animationName, float startDelay, float endDelay,
                        ExplosionType explosionType);
  Routine CreateWithExplosion(float delay, Request request, Callback onComplete = {});
  Routine CreateDebris(int loopCount, int particleCount, float force, float interval, Vec2 point);
};

}  // namespace ww
