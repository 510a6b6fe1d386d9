#pragma once

namespace ww {

class Object;

/// Has the next pictures unpack the art that `object` and all it holds would draw as they stand, in the world through
/// the main camera or in their canvas, so that the frame that first shows it need not. For art that a scene knows it
/// will show, said while the scene loads; what is built from it later may be drawn at other sizes, or not at all.
void ForeseeDrawing(const Object& object);

}  // namespace ww
