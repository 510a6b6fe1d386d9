/*
 * Turns an explosion request into a timed set of pooled bursts, splashes, rings and debris.
 * `GenerateParticlesAt` packs its arguments into a `Request`, and `Generate` picks the method for
 * its type. That method takes free pieces, places and sizes them at once, and starts a
 * `PlayExplosion` routine for each, which waits, plays and hands the piece back. The largest kind
 * also feeds smaller requests back into `Generate` through `CreateWithExplosion` after a delay.
 */
#include "stage/explosions.h"

#include "core/audio_manager.h"
#include "core/data/game_data.h"
#include "core/globals.h"
#include "core/mission/game_manager.h"
#include "core/mission/game_shared_data.h"
#include "stage/cosmetic.h"
#include "stage/explosion.h"
#include "stage/gibs.h"

namespace ww {

/// A splash and a low burst at the water line. Sizes, and the values named so, are per unit of the request's scale.
struct Explosions::SurfaceBlast {
  // Shift and depth do not grow with the scale; the `PerScale` fields do.
  float splashShift;
  float splashSize;
  float splashDepth;
  float splashDepthPerScale;
  int splashOrder;
  float burstSize;
  float burstHeightPerScale;
  float burstSpeed;
};

namespace {

constexpr float kWaterLine = Globals::LOWERBOUNDARY;
constexpr float kBurstSeconds = 1.5f;
constexpr float kAirInterval = 0.2f;
constexpr float kChainInterval = 0.15f;
constexpr int kBossBursts = 16;
constexpr int kBossRings = 5;

float Draw() { return Cosmetic().Value(); }

const char* EitherAirBurst() { return Draw() < 0.5f ? "explosion4" : "explosion5"; }

/// A burst of that size, turned at random, somewhere in the square round the point. Null when the pool is empty.
Explosion* ScatterBurst(Vec2 point, float spread, float size) {
  Explosion* burst = Pools().explosionsList.FindFree();
  if (!burst) return nullptr;
  // Each axis is off by at most half the spread: 4 gives -2 to 2.
  burst->SetPosition(point + Vec2{Draw() - 0.5f, Draw() - 0.5f} * spread);
  burst->object.SetScale(size);
  burst->object.SetRotation(360 * Draw());
  return burst;
}

bool ThrowDebris(Vec3 point, int particleCount, float force, bool onlyUp, bool planePart) {
  Gibs* piece = Pools().debrisList.Take();
  if (!piece) return false;
  piece->CreateWithData(particleCount, force, onlyUp, planePart);
  piece->SetPosition(point);
  return true;
}

/// Seven colours of splash serve the fourteen backgrounds.
std::string SplashAnimation(ExplosionType type) {
  constexpr int kLooks = 7;
  if (IsFirstFlight()) return "bg4";
  const int background = globals.g_bgType;
  // Background 9 is halved to look 4. Background 7 turns into "bg2" for all types, 14 only for a
  // mission building; for the others it gives "bg7".
  const int look = background > kLooks ? background / 2 : background;
  const bool isDark = (type == ExplosionTypeBuildingMission ? look : background) == kLooks;
  return Format("bg{}", isDark ? 2 : look);
}

}  // namespace

Explosions& Explosions::Create(ObjectRef parent) { return NewObject("Explosions", parent).Add<Explosions>(); }

void Explosions::GenerateParticlesAt(ExplosionType expType, Vec3 point, bool /*rubble*/, int numberOfExplosions,
                                     float scale, float varDistance) {
  Generate({expType, point, numberOfExplosions, scale, varDistance});
}

void Explosions::Generate(const Request& request) {
  static constexpr SurfaceBlast kSmallBlast{10_pt, 5, 5_pt, 100_pt, 0, 3.5f, 60_pt, 0.6f};
  // At scale 2 the splash has size 14 and sits 1.9 below the water line, and the burst has size 10
  // and sits 1.2 above it.
  static constexpr SurfaceBlast kLargeBlast{0.1f, 7, 0.5f, 0.7f, -1, 5, 0.6f, 0.75f};
  switch (request.type) {
    case ExplosionTypeAir1: return PlayFireballs(request);
    case ExplosionTypeAir2: return PlayAirBursts(request);
    case ExplosionTypePlayer: return PlayPlayerBurst(request);
    case ExplosionTypeBuildingWithoutWater: return PlaySurfaceBlast(request, kSmallBlast);
    case ExplosionTypeBuilding: return PlaySurfaceBlast(request, kLargeBlast);
    case ExplosionTypeBuildingMission: return PlayCollapse(request);
    case ExplosionTypeBoss: return PlayBossChain(request);
    case ExplosionTypeEnemyFall: return PlayEnemyFall(request);
    case ExplosionTypeShip: return PlayShipBlast(request);
    case ExplosionTypeAoe: return PlayAreaRing(request);
    default: return;
  }
}

void Explosions::PlayFireballs(const Request& request) {
  for (int i = 0; i < request.count; ++i) {
    Explosion* burst = ScatterBurst(request.point, request.spread, request.scale + 0.5f * Draw());
    if (!burst) return;
    Director().ShakeCamera(1, 3);
    Run(PlayExplosion(burst, Draw() < 0.5f ? "explosion1" : "explosion2", kAirInterval * i, kBurstSeconds,
                      request.type));
  }
}

void Explosions::PlayAirBursts(const Request& request) {
  // All pieces are taken now, though they start 0.2 s apart: with 3, the last starts at 0.4 s and
  // is freed at 1.9 s.
  for (int i = 0; i < request.count; ++i) {
    Explosion* burst = ScatterBurst(request.point, request.spread, 0.5f * request.scale + Draw());
    if (!burst) return;
    Run(PlayExplosion(burst, EitherAirBurst(), kAirInterval * i, kBurstSeconds, request.type));
  }
}

void Explosions::PlayPlayerBurst(const Request& request) {
  if (Explosion* burst = ScatterBurst(request.point, request.spread, request.scale)) {
    Run(PlayExplosion(burst, EitherAirBurst(), 0, 1, request.type));
  }
}

void Explosions::PlaySurfaceBlast(const Request& request, const SurfaceBlast& blast) {
  if (PlaySplash(request, blast)) PlayLowBurst(request, blast);
}

void Explosions::PlayCollapse(const Request& request) {
  static constexpr SurfaceBlast kCollapse{10_pt, 14, 5_pt, 70_pt, 0, 5, 60_pt, 0.75f};
  const float scale = request.scale;
  if (!PlaySplash(request, kCollapse)) return;
  PlayColumn(request, {request.point.x, kWaterLine + 180_pt * scale}, 7);
  // An empty burst pool also cancels the aftershocks and debris below.
  if (!PlayLowBurst(request, kCollapse)) return;

  Request aftershock = request;
  // A plain surface blast makes no further requests. With the mission type kept, each aftershock
  // would be another full collapse, without end.
  aftershock.type = ExplosionTypeBuildingWithoutWater;
  aftershock.scale = 1.35f * scale;
  // The request is taken by value, because this local is changed below and gone before the delay
  // ends; the lambda copies its own for the same reason.
  Run(CreateWithExplosion(0.4f, aftershock, [this, request, scale] {
    for (const float side : {-500_pt, 500_pt}) {
      // Right on the water line, where the middle column starts three 60-point steps up.
      PlayColumn(request, {request.point.x + side * scale, kWaterLine + 60_pt * 3_pt * scale}, 4);
    }
  }));
  aftershock.scale = (scale < 1 ? 2 : 1.5f) * scale;
  Run(CreateWithExplosion(0.55f, aftershock));
  // Routine i throws its three pieces at 0.1i, 0.2i and 0.3i seconds, so the last of the fifteen
  // flies at 1.2 s.
  for (int i = 0; i < 5; ++i) Run(CreateDebris(3, 600, 7, 0.1f * i, request.point));
}

void Explosions::PlayBossChain(const Request& request) {
  // This stays until something else sets it; a new `CameraMovement` restores the default.
  globals.zoomValueWhileGame = 800_pt;
  for (int i = 0; i < kBossBursts; ++i) {
    // The request's count and spread play no part here. The last of the 16 bursts starts at 2.25 s
    // and is freed at 3.75 s.
    Explosion* burst = ScatterBurst(request.point, 300_pt, 2.5f * request.scale + Draw());
    if (!burst) return;
    const float pick = Draw();
    const char* fireball = pick < 0.33f ? "explosion2" : pick < 0.66f ? "explosion1" : "explosion6";
    Run(PlayExplosion(burst, fireball, kChainInterval * i, kBurstSeconds, request.type));
  }
  for (int i = 0; i < kBossRings; ++i) {
    // The rings start along with the first bursts, not after them.
    Explosion* ring = Pools().specialExplosionsList.FindFree();
    if (!ring) return;
    ring->SetPosition(request.point);
    ring->object.SetScale(Cosmetic().Range(5, 8));
    Run(PlayExplosion(ring, "powerUp3", kChainInterval * i, kBurstSeconds, request.type));
  }
  Run(CreateDebris(8, 600, 7, 0.2f, request.point));
}

void Explosions::PlayEnemyFall(const Request& request) {
  for (const float delay : {0.0f, 0.4f}) {
    Explosion* burst = ScatterBurst(request.point, request.spread, 2 * request.scale + Draw());
    if (!burst) return;
    Run(PlayExplosion(burst, EitherAirBurst(), delay, kBurstSeconds, request.type));
  }
  Run(CreateDebris(3, 400, 5, 0, request.point));
  // The limit is drawn anew for each part, so every further one is less likely.
  for (int part = 0; part <= Cosmetic().Int(0, 3); ++part) {
    // `Int` excludes its upper end, so the limit is 0, 1 or 2: the first part is always tried, the
    // second has a chance of 2/3 and the third of 2/9.
    if (!ThrowDebris(request.point, 400, 4, false, true)) return;
  }
}

void Explosions::PlayShipBlast(const Request& request) {
  for (int i = 0; i < 3; ++i) ThrowDebris(request.point.xy() + Vec2{0, 0.5f}, 600, 6, true, false);
  for (int i = 0; i < request.count; ++i) {
    // Taken without `ScatterBurst`, so that the blasts stand upright and exactly on the point.
    Explosion* burst = Pools().explosionsList.FindFree();
    if (!burst) return;
    burst->SetPosition(request.point);
    burst->object.SetScale(2 * request.scale + Draw());
    Run(PlayExplosion(burst, "explosion7", kChainInterval * i, kBurstSeconds, request.type));
  }
}

void Explosions::PlayAreaRing(const Request& request) {
  if (Explosion* ring = ScatterBurst(request.point, request.spread, 1)) {
    // Undoes the random turn of `ScatterBurst`. The spread still applies, so a ring meant to be
    // exact needs a spread of 0.
    ring->object.SetRotation(0);
    // Has to end before the piece is freed, as `Reset` restores the scale but stops no tween.
    ScaleTo(ring, request.scale, 0.25f).Play();
    Run(PlayExplosion(ring, "explosion8", 0, kBurstSeconds, request.type));
  }
}

bool Explosions::PlaySplash(const Request& request, const SurfaceBlast& blast) {
  PlaySound(AudioType::Explosion, "splashFast", 0.5f);
  Explosion* splash = Pools().waterExplosionsList.FindFree();
  if (!splash) return false;
  splash->skeletonAnimation->timeScale = 0.8f;
  // Added to the default order, which `Reset` has restored: -501 becomes -502 for the large blast.
  // Without that it would sink lower with every use.
  splash->skeletonAnimation->sortingOrder += blast.splashOrder;
  splash->object.SetScale(blast.splashSize * request.scale);
  splash->SetPosition({request.point.x + blast.splashShift,
                       kWaterLine - blast.splashDepth - blast.splashDepthPerScale * request.scale});
  Run(PlayExplosion(splash, SplashAnimation(request.type), 0, 0.5f, request.type));
  return true;
}

bool Explosions::PlayLowBurst(const Request& request, const SurfaceBlast& blast) {
  Explosion* burst = Pools().explosionsList.FindFree();
  if (!burst) return false;
  burst->skeletonAnimation->timeScale = blast.burstSpeed;
  burst->object.SetScale(blast.burstSize * request.scale);
  burst->SetPosition({request.point.x, kWaterLine + blast.burstHeightPerScale * request.scale});
  // Starts just after the splash. It gets 3 s because it runs slowed: at speed 0.6, 1.5 s of
  // animation takes 2.5 s.
  Run(PlayExplosion(burst, "explosion3", 0.15f, 3, request.type));
  return true;
}

void Explosions::PlayColumn(const Request& request, Vec2 foot, int bursts) {
  for (int i = 0; i < bursts; ++i) {
    const Vec2 point = foot + Vec2{0, 200_pt * request.scale * i};
    // Each step is a whole request of its own, so a column of 7 with a count of 2 makes 14 bursts,
    // the last pair asked for at 0.9 s.
    Run(CreateWithExplosion(kChainInterval * i,
                            {ExplosionTypeAir2, point, request.count, 5 * request.scale, request.spread}));
  }
}

// The pools last as long as the scene, and so outlast these routines.
Routine Explosions::PlayExplosion(Explosion* explosion, std::string animationName, float startDelay, float endDelay,
                                  ExplosionType explosionType) {
  // Reserves the piece before the wait, or another request could take it during the delay. The
  // name is held as a `std::string` because it has to outlive the caller's temporary.
  explosion->isInUse = true;
  co_await Seconds{startDelay};
  PlaySoundAt(Draw() < 0.5f ? "explosionEnemyPlane" : "explosionEnemyPlane2", explosion->Position());
  if (explosionType == ExplosionTypeAir2 || explosionType == ExplosionTypeEnemyFall) Director().ShakeCamera(0.5f, 3);
  if (explosionType == ExplosionTypeBoss) Director().ShakeCamera(1, 8);
  explosion->PlayAnimation(animationName);
  co_await Seconds{endDelay};
  explosion->Reset();
}

Routine Explosions::CreateWithExplosion(float delay, Request request, Callback onComplete) {
  co_await Seconds{delay};
  Generate(request);
  // Runs as soon as the request is made, not when its explosions are over.
  if (onComplete) onComplete();
}

Routine Explosions::CreateDebris(int loopCount, int particleCount, float force, float interval, Vec2 point) {
  for (int i = 0; i < loopCount; ++i) {
    co_await Seconds{interval};
    if (!ThrowDebris(point, particleCount, force, false, false)) co_return;
  }
}

}  // namespace ww
