#pragma once

#include <algorithm>

#include "engine/engine.h"

namespace ww {

/// The largest screen that the end screens' backdrop covers unscaled, in canvas units.
inline constexpr Vec2 kEndScenerySize{1900, 980};

/// Grows the backdrop of an end screen to leave no bare edge on the screen as it is now.
inline void CoverTheScreen(Object& backdrop) {
  const Vec2 screen = Canvas::Size();
  backdrop.SetScale(std::max({1.0f, screen.x / kEndScenerySize.x, screen.y / kEndScenerySize.y}));
}

}  // namespace ww
