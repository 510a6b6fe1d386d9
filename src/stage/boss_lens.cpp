#include "stage/boss_lens.h"

#include "bosses/boss.h"
#include "core/globals.h"
#include "core/mission/game_shared_data.h"

namespace ww {
namespace {

constexpr float kNormalAngle = 60;
constexpr float kWidestAngle = 78;
/// Half the height of the largest view in which the plane and the shots are still easy to read.
constexpr float kLargestHalfHeight = 11;

constexpr float kPlaneMargin = 1.5f;
/// The gauges take the rest of the screen's upper half.
constexpr float kShareBelowGauges = 0.85f;

// Shares of the remaining way, a second. It closes slowly, so that it does not pump with every pass of the boss.
constexpr float kOpeningRate = 2.5f;
constexpr float kClosingRate = 0.4f;
constexpr float kCloseUpRate = 10;

/// Half the height of the smallest view round `eye` that holds `area`. What lies under the water line needs no room.
float HalfHeightToHold(const Rect& area, Vec2 eye, float aspect) {
  return std::max({(eye.x - area.min.x) / aspect, (area.max.x - eye.x) / aspect,
                   eye.y - std::max(area.min.y, Globals::LOWERBOUNDARY), (area.max.y - eye.y) / kShareBelowGauges});
}

Enemy* NearestBoss(Vec2 plane) {
  Enemy* nearest = nullptr;
  ForEachLive(Pools().enemyList, [&](Enemy& enemy) {
    // Of a pair of bosses, neither has the flag until the other is dead.
    if (!enemy.isBoss && !(globals.isBossMode && dynamic_cast<Boss*>(&enemy))) return;
    if (!nearest || Distance(enemy.Position(), plane) < Distance(nearest->Position(), plane)) nearest = &enemy;
  });
  return nearest;
}

}  // namespace

void BossLens::Adjust(Camera& camera, Vec2 plane, bool isCloseUp) {
  if (Enemy* nearest = NearestBoss(plane)) boss = nearest;
  const float wanted = isCloseUp ? kNormalAngle : WantedAngle(camera, plane);
  const float rate = isCloseUp ? kCloseUpRate : wanted > camera.fieldOfView ? kOpeningRate : kClosingRate;
  camera.fieldOfView = Lerp(camera.fieldOfView, wanted, rate * UnscaledDeltaTime());
}

float BossLens::WantedAngle(const Camera& camera, Vec2 plane) const {
  if (!boss || !boss->enemySprite || !boss->IsActive()) return kNormalAngle;
  const Vec3 eye = camera.Position();
  const float aspect = camera.Aspect();
  const float most = std::min(-eye.z * std::tan(kWidestAngle / 2 * kRadiansPerDegree), kLargestHalfHeight);
  const Rect body = boss->enemySprite->WorldBounds();

  // A boss that has left on purpose, or has been left behind, is let go.
  const Vec2 reach{most * aspect, most};
  if (!globals.bossShouldStayOnScreen && !body.Overlaps({eye.xy() - reach, eye.xy() + reach})) return kNormalAngle;

  const float needed = std::max(HalfHeightToHold(body, eye, aspect),
                                HalfHeightToHold(Rect{plane, plane}.Grown(kPlaneMargin), eye, aspect));
  return std::max(2 * Heading({-eye.z, std::min(most, needed)}), kNormalAngle);
}

}  // namespace ww
