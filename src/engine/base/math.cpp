/*
 * Holds the longer geometry routines: wrapping angles, boxes round points, the polygon test, and
 * building and undoing placements.
 */
#include "engine/base/math.h"

#include <array>

namespace ww {

float WrapDegrees(float degrees) {
  if (degrees >= 0 && degrees < 360) return degrees;
  const float wrapped = degrees - 360 * std::floor(degrees / 360);
  // A tiny negative angle rounds up to a whole turn.
  return wrapped >= 0 && wrapped < 360 ? wrapped : 0;
}

float AngleBetween(float from, float to) {
  // From 350 to 10 the difference of -340 wraps to 20; from 10 to 350 it is 340, which becomes
  // -20.
  const float turn = WrapDegrees(to - from);
  return turn > 180 ? turn - 360 : turn;
}

Rect Rect::Enclosing(std::span<const Vec2> points) {
  if (points.empty()) return {};
  Rect box{points[0], points[0]};
  for (Vec2 point : points) {
    box.min = {std::min(box.min.x, point.x), std::min(box.min.y, point.y)};
    box.max = {std::max(box.max.x, point.x), std::max(box.max.y, point.y)};
  }
  return box;
}

bool PolygonContains(std::span<const Vec2> polygon, Vec2 point) {
  if (polygon.empty()) return false;
  bool inside = false;
  Vec2 from = polygon.back();
  for (Vec2 to : polygon) {
    // Counts edges crossed to the right of the point. With one end strict and the other not, a
    // corner at the point's height is not counted twice, and level edges, which would divide by
    // zero, are skipped.
    const bool straddles = (from.y > point.y) != (to.y > point.y);
    if (straddles && point.x < Lerp(from.x, to.x, (point.y - from.y) / (to.y - from.y))) inside = !inside;
    from = to;
  }
  return inside;
}

Placement Placement::Of(Vec3 position, float degrees, Vec2 scale) {
  const Vec2 right = degrees == 0 ? Vec2{1, 0} : Direction(degrees);
  return {right * scale.x, Vec2{-right.y, right.x} * scale.y, position};
}

Rect Placement::ApplyToRect(const Rect& box) const {
  const std::array<Vec2, 4> corners{Apply(box.min), Apply({box.max.x, box.min.y}), Apply(box.max),
                                    Apply({box.min.x, box.max.y})};
  return Rect::Enclosing(corners);
}

Vec3 Placement::Unapply(Vec3 point) const {
  const float determinant = Determinant();
  const Vec3 offset = point - origin;
  if (!std::isnormal(determinant)) return {0, 0, offset.z};
  // Cramer's rule in the plane; the depth that the tilted axes added is then taken off.
  const Vec2 local = Vec2{Cross(offset, yAxis), Cross(xAxis, offset)} / determinant;
  return {local, offset.z - xAxis.z * local.x - yAxis.z * local.y};
}

}  // namespace ww
