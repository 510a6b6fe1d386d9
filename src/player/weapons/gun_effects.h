#pragma once

#include <string_view>
#include <vector>

#include "core/enums.h"
#include "engine/engine.h"

// How guns look on a plane (a skeleton of the rig "hero_plane"), in a mission or in the shop. Effects are children of
// the plane, so they grow with it, and are sorted just above or below it: set its sorting first.
namespace ww {

/// Pictures and rigs of the player's shots. Rockets point towards -x, the rest towards +x.
namespace shot_art {
inline constexpr std::string_view kTracer = "player_shots/tracer";
inline constexpr std::string_view kPlasma = "player_shots/plasma";
inline constexpr std::string_view kPlasmaRig = "plasma_ball";
inline constexpr std::string_view kRocket = "player_shots/rocket";
inline constexpr std::string_view kProton = "player_shots/proton";
}  // namespace shot_art

// Fitting a gun leaves any other in place.
void FitGun(Skeleton& plane, FrontGunType gun);
void FitGun(Skeleton& plane, RearGunType gun);
void RemoveFrontGuns(Skeleton& plane);
void RemoveRearGuns(Skeleton& plane);

/// A rig on the plane, at a bone's rest position. `order` is relative to the plane's.
Skeleton& AddPlaneEffect(Skeleton& plane, std::string_view rig, std::string_view bone, float scale, int order = 1);
/// The flash of the multi-cannon, plasma gun or rocket launcher; null for other guns. Unseen until "Main" is played.
Skeleton* AddMuzzleEffect(Skeleton& plane, FrontGunType gun);
/// Likewise for the backfire gun.
Skeleton& AddBackfireEffect(Skeleton& plane);

/// One shower of sparks at each `Play`.
ParticleSettings RepairSparks();

/// One bullet of a multi-cannon volley.
struct FanShot {
  float angle;
  float scale;
};
std::vector<FanShot> CannonFan(int level);
float CannonRange(int level);

/// A few machine-gun flashes, which hide themselves.
class MuzzleFlashes : public Component {
 public:
  static MuzzleFlashes& Create(Skeleton& plane);

  /// At a point of the world, in front of the plane or behind it. Skipped while all are showing.
  void Show(Vec2 position, bool inFront);

 private:
  std::vector<Skeleton*> flashes;
  int planeOrder = 0;
};

/// The flame thrower's jet and the flare at its nozzle.
class FlameJet : public Component {
 public:
  static FlameJet& Create(Skeleton& plane);

  /// The jet stays where it was fired, however the plane moves on.
  void Fire(float heading);

 private:
  void OnDestroy() override;

  Skeleton* plane = nullptr;
  Skeleton* burst = nullptr;
  Handle<Skeleton> jet;
};

}  // namespace ww
