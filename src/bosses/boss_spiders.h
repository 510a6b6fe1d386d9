#pragma once

#include "enemies/surface/boundary_spiders.h"
#include "enemies/surface/little_spiders.h"

// The spiders that bosses call to their aid.
namespace ww {

LittleSpiders* SendSpider(LittleSpiders::SpiderType type);
/// It is told its side only after it has entered, so it always has a wall's wide beam and never a marker.
BoundarySpiders* PostBoundarySpider(float x, BoundarySpiders::Side side);

}  // namespace ww
