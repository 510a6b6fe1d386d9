#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <span>

namespace ww {

constexpr float kPi = 3.14159265358979f;
constexpr float kDegreesPerRadian = 180 / kPi;
constexpr float kRadiansPerDegree = kPi / 180;
constexpr float kPointsPerUnit = 103.632965f;

/// A design length in points, as world units.
constexpr float operator""_pt(long double points) { return static_cast<float>(points) / kPointsPerUnit; }
constexpr float operator""_pt(unsigned long long points) { return static_cast<float>(points) / kPointsPerUnit; }

struct Vec2 {
  float x = 0;
  float y = 0;
  bool operator==(const Vec2&) const = default;
};

/// A point with depth. Play happens in the plane z = 0, so it converts freely to and from `Vec2`.
struct Vec3 {
  float x = 0;
  float y = 0;
  float z = 0;

  constexpr Vec3() = default;
  constexpr Vec3(float x, float y, float z = 0) : x(x), y(y), z(z) {}
  constexpr Vec3(Vec2 planar, float z = 0) : x(planar.x), y(planar.y), z(z) {}
  constexpr operator Vec2() const { return {x, y}; }
  constexpr Vec2 xy() const { return {x, y}; }
  bool operator==(const Vec3&) const = default;
};

constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
constexpr Vec2 operator-(Vec2 a) { return {-a.x, -a.y}; }
constexpr Vec2 operator*(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
constexpr Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
constexpr Vec2 operator*(float s, Vec2 a) { return a * s; }
constexpr Vec2 operator/(Vec2 a, float s) { return {a.x / s, a.y / s}; }
constexpr Vec2& operator+=(Vec2& a, Vec2 b) { return a = a + b; }
constexpr Vec2& operator-=(Vec2& a, Vec2 b) { return a = a - b; }
constexpr Vec2& operator*=(Vec2& a, float s) { return a = a * s; }

constexpr Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
constexpr Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
constexpr Vec3 operator+(Vec3 a, Vec2 b) { return a + Vec3(b); }
constexpr Vec3 operator-(Vec3 a, Vec2 b) { return a - Vec3(b); }
constexpr Vec3 operator+(Vec2 a, Vec3 b) { return Vec3(a) + b; }
constexpr Vec3 operator-(Vec2 a, Vec3 b) { return Vec3(a) - b; }
constexpr Vec3 operator-(Vec3 a) { return {-a.x, -a.y, -a.z}; }
constexpr Vec3 operator*(Vec3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
constexpr Vec3 operator*(float s, Vec3 a) { return a * s; }
constexpr Vec3 operator/(Vec3 a, float s) { return {a.x / s, a.y / s, a.z / s}; }
constexpr Vec3& operator+=(Vec3& a, Vec3 b) { return a = a + b; }
constexpr Vec3& operator-=(Vec3& a, Vec3 b) { return a = a - b; }

constexpr float Square(float value) { return value * value; }
constexpr float Clamp01(float value) { return value > 0 ? std::min(value, 1.0f) : 0; }
/// `part / whole`, or 0 when there is no whole.
constexpr float Fraction(float part, float whole) { return whole == 0 ? 0 : part / whole; }
/// Rules that divide counts as whole numbers and then go on in fractions: 7 / 2 is 3.
constexpr float WholeQuotient(int dividend, int divisor) {
  const int quotient = dividend / divisor;
  return static_cast<float>(quotient);
}
/// Not clamped: `t` outside 0 to 1 overshoots.
template <class T>
constexpr T Lerp(T from, T to, float t) {
  return from + (to - from) * t;
}
constexpr float MoveTowards(float from, float to, float maxStep) {
  return from + std::clamp(to - from, -maxStep, maxStep);
}

// Lengths and distances are planar: they ignore depth.
constexpr float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
constexpr float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
constexpr float LengthSquared(Vec2 v) { return Dot(v, v); }
constexpr float DistanceSquared(Vec2 a, Vec2 b) { return LengthSquared(a - b); }
inline float Length(Vec2 v) { return std::sqrt(LengthSquared(v)); }
inline float Distance(Vec2 a, Vec2 b) { return Length(a - b); }
/// Zero stays zero.
inline Vec2 Normalized(Vec2 v) { return v * Fraction(1, Length(v)); }
inline Vec2 ClampLength(Vec2 v, float most) { return Length(v) > most ? Normalized(v) * most : v; }

// Angles are degrees, anticlockwise from +x.
inline float SinDegrees(float degrees) { return std::sin(degrees * kRadiansPerDegree); }
inline float CosDegrees(float degrees) { return std::cos(degrees * kRadiansPerDegree); }
inline Vec2 Direction(float degrees) { return {CosDegrees(degrees), SinDegrees(degrees)}; }
/// From -180 to 180.
inline float Heading(Vec2 v) { return std::atan2(v.y, v.x) * kDegreesPerRadian; }
inline Vec2 Rotated(Vec2 v, float degrees) {
  const Vec2 turn = Direction(degrees);
  return {v.x * turn.x - v.y * turn.y, v.x * turn.y + v.y * turn.x};
}
/// The same angle within [0, 360).
float WrapDegrees(float degrees);
/// The shortest turn from one angle to another, within (-180, 180].
float AngleBetween(float from, float to);

/// Straight (not premultiplied) colour. Channels above 1 are kept, and clamped when drawn.
struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  /// `Color::Hex(0xffd23f)`.
  static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
    return Bytes(static_cast<float>(rgb >> 16 & 255), static_cast<float>(rgb >> 8 & 255), static_cast<float>(rgb & 255))
        .WithAlpha(alpha);
  }
  static constexpr Color Bytes(float r, float g, float b, float a = 255) {
    return {r / 255, g / 255, b / 255, a / 255};
  }
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  bool operator==(const Color&) const = default;
};

constexpr Color operator*(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }
constexpr Color Lerp(Color a, Color b, float t) {
  return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}

/// A channel from 0 to 1, rounded to a byte.
constexpr std::uint8_t ToByte(float share) {
  return static_cast<std::uint8_t>(share * 255 + 0.5f);  // NOLINT(bugprone-incorrect-roundings): never negative.
}

constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kBlack{0, 0, 0, 1};
constexpr Color kRed{1, 0, 0, 1};
constexpr Color kClear{1, 1, 1, 0};

/// An axis-aligned box. The default one is empty and contains nothing.
struct Rect {
  Vec2 min;
  Vec2 max;

  bool operator==(const Rect&) const = default;
  static constexpr Rect Around(Vec2 centre, Vec2 size) { return {centre - size / 2, centre + size / 2}; }
  static Rect Enclosing(std::span<const Vec2> points);
  constexpr Vec2 Size() const { return max - min; }
  constexpr Vec2 Centre() const { return (min + max) / 2; }
  constexpr bool IsEmpty() const { return !(min.x < max.x && min.y < max.y); }
  constexpr bool Contains(Vec2 p) const {
    return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y && !IsEmpty();
  }
  constexpr bool Overlaps(const Rect& other) const {
    return min.x <= other.max.x && other.min.x <= max.x && min.y <= other.max.y && other.min.y <= max.y;
  }
  constexpr Rect Grown(float margin) const { return {min - Vec2{margin, margin}, max + Vec2{margin, margin}}; }
  /// What lies in both; empty if they do not overlap.
  constexpr Rect Overlap(const Rect& other) const {
    return {{std::max(min.x, other.min.x), std::max(min.y, other.min.y)},
            {std::min(max.x, other.max.x), std::min(max.y, other.max.y)}};
  }
};

bool PolygonContains(std::span<const Vec2> polygon, Vec2 point);

/// Where a flat thing lies in space: its two axes and its origin. Depth is never scaled, it only adds up.
struct Placement {
  Vec3 xAxis{1, 0, 0};
  Vec3 yAxis{0, 1, 0};
  Vec3 origin;

  static Placement Of(Vec3 position, float degrees, Vec2 scale);

  constexpr Vec3 ApplyToVector(Vec3 v) const { return xAxis * v.x + yAxis * v.y + Vec3(0, 0, v.z); }
  constexpr Vec3 Apply(Vec3 point) const { return origin + ApplyToVector(point); }
  /// The planar box round a placed box.
  Rect ApplyToRect(const Rect& box) const;
  constexpr float Determinant() const { return Cross(xAxis, yAxis); }
  /// Undoes `Apply`. A flattened placement has no inverse, and then gives its own origin.
  Vec3 Unapply(Vec3 point) const;
};

constexpr Placement operator*(const Placement& parent, const Placement& child) {
  return {parent.ApplyToVector(child.xAxis), parent.ApplyToVector(child.yAxis), parent.Apply(child.origin)};
}

}  // namespace ww
