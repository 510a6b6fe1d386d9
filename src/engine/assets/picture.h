#pragma once

#include <string>
#include <string_view>

#include "engine/base/math.h"

namespace ww {

struct PictureData;

/// A baked still picture, named "sheet/group", or none. Cheap to copy and compare. An unknown name is a miss and
/// gives none; the empty name gives none.
class Picture {
 public:
  Picture() = default;
  Picture(std::string_view name);
  Picture(const char* name) : Picture(std::string_view(name)) {}
  Picture(const std::string& name) : Picture(std::string_view(name)) {}
  explicit Picture(const PictureData* data) : data(data) {}

  static Picture IfPresent(std::string_view name);
  /// One white unit square, pivot in the middle: for dimmers, fades and plain fills.
  static Picture Solid();

  explicit operator bool() const { return data != nullptr; }
  bool operator==(const Picture&) const = default;

  std::string_view Name() const;
  /// In units at scale 1, about its pivot. Empty for none.
  Rect Bounds() const;
  Vec2 Size() const { return Bounds().Size(); }
  const PictureData* Data() const { return data; }

 private:
  const PictureData* data = nullptr;
};

}  // namespace ww
