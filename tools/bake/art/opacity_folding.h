#pragma once

#include <pugixml.hpp>

namespace ww::bake {

/// Rewrites `opacity` as `fill-opacity` or `stroke-opacity` on the shapes where that looks the same. The first costs
/// the SVG renderer a whole extra surface for each shape, which was most of the time taken to bake large scenery.
void FoldOpacity(pugi::xml_document& document);

}  // namespace ww::bake
