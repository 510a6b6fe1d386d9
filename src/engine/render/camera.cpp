/*
 * Tracks cameras by handle and converts between world, viewport and screen points, all through the
 * half height seen at a depth, so the conversions agree.
 */
#include "engine/render/camera.h"

#include "engine/scene/services.h"

namespace ww {
namespace {

std::vector<Handle<Camera>> cameras;

unsigned BitOf(ObjectLayer layer) { return 1u << static_cast<unsigned>(layer); }

}  // namespace

Camera::Camera() {
  // `Main` trims dead handles from the end only, so those in between are dropped here.
  std::erase_if(cameras, [](const Handle<Camera>& camera) { return !camera; });
  cameras.emplace_back(this);
}

Camera* Camera::Main() {
  while (!cameras.empty() && !cameras.back()) cameras.pop_back();
  return cameras.empty() ? nullptr : cameras.back().Get();
}

void Camera::SetLayerShown(ObjectLayer layer, bool shown) {
  hiddenLayers = shown ? hiddenLayers & ~BitOf(layer) : hiddenLayers | BitOf(layer);
}

bool Camera::IsLayerShown(ObjectLayer layer) const { return (hiddenLayers & BitOf(layer)) == 0; }

float Camera::Aspect() const { return Fraction(ScreenSize().x, ScreenSize().y); }

float Camera::HalfHeightAt(float z) const {
  // With size 5, `leastAspect` 2 and a square screen, this gives 10: the width seen is 20, twice
  // the usual height of 10.
  if (orthographic) return orthographicSize * std::max(1.0f, Fraction(leastAspect, Aspect()));
  // Clamping keeps the height above zero for points level with or behind the eye.
  return std::max(z - Position().z, kNearPlane) * std::tan(fieldOfView / 2 * kRadiansPerDegree);
}

Rect Camera::ViewAt(float z) const { return Rect::Around(Position(), Vec2{Aspect(), 1} * (2 * HalfHeightAt(z))); }

Vec2 Camera::WorldToViewport(Vec3 point) const {
  const Vec2 offset = point - Position();
  const float height = 2 * HalfHeightAt(point.z);
  return {0.5f + Fraction(offset.x, height * Aspect()), 0.5f + Fraction(offset.y, height)};
}

Vec2 Camera::WorldToScreen(Vec3 point) const { return WorldToViewport(point) * ScreenSize(); }

Vec3 Camera::ScreenToWorld(Vec2 pixel, float z) const {
  // One scale serves both axes.
  const float unitsPerPixel = Fraction(2 * HalfHeightAt(z), ScreenSize().y);
  return {Position().xy() + (pixel - ScreenSize() / 2) * unitsPerPixel, z};
}

}  // namespace ww
