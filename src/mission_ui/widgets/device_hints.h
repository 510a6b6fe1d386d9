#pragma once

#include <string_view>

#include "engine/engine.h"

// Pictures of what to press, which follow the device in use.
namespace ww::kit {

/// Whether the pad in use marks its buttons with shapes instead of letters.
bool PadHasShapes();

/// Shows one of the three. An empty `Box("None")` stands for nothing.
Box ByDevice(Box keyboard, Box pad, Box touch);
/// One button of the pad, as that pad marks it: `PadGlyph("kit/padA", "kit/padCross")`.
Box PadGlyph(Picture lettered, Picture shaped, float size = 36);
/// W, A, S and D in a row, 142 wide.
Box MovementKeys();
/// What stands for Submit: the Enter key, the pad's south button or a tapping paw.
Box SubmitGlyph();

}  // namespace ww::kit
