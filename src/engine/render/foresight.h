#pragma once

#include <string_view>

namespace ww {

class Object;

/// Has the next pictures unpack the art that `object` and all it holds would draw as they stand, in the world through
/// the main camera or in their canvas, so that the frame that first shows it need not. For art that a scene knows it
/// will show, said while the scene loads; what is built from it later may be drawn at other sizes, or not at all.
void ForeseeDrawing(const Object& object);

/// Names a rig that the scene may read in mid-play, said while it loads, so that it is read then and kept through the
/// scene; said at other times, it does nothing. What builds things later in a scene names their rigs as it is made.
void ForeseeRig(std::string_view name);

}  // namespace ww
