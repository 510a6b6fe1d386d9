#pragma once

#include "engine/base/math.h"

namespace ww {

struct PictureData;

/// A picture that a scene expects to show before long, and about how many pixels it will cover when first seen.
struct ForeseenPicture {
  const PictureData* picture;
  Vec2 pixels;
};

}  // namespace ww
