#pragma once

#include <array>

#include "art/drawing.h"

namespace ww::bake {

/// A line of light round a character, which parts it from any scenery.
struct Rim {
  float width = 0;  ///< In units of the drawing.
  std::array<float, 4> color{1, 1, 1, 1};
};

/// The solid part of `piece`, spread by the rim's width and filled with its colour. Glows have no rim.
Cutout RimOf(const Cutout& piece, const Rim& rim);

}  // namespace ww::bake
