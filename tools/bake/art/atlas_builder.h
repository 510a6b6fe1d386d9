#pragma once

#include <string>
#include <vector>

#include "art/bitmap.h"
#include "engine/assets/baked_format.h"
#include "job.h"

namespace ww::bake {

/// What fills the rim to the left and right of an image, which filtering reads at its edge.
enum class Edge { kExtended, kTiled };

/// Gathers the images of one asset, each at all its sizes, into one file.
class AtlasBuilder {
 public:
  /// Equal images are stored once.
  baked::Image Add(Bitmap bitmap, Edge edge = Edge::kExtended);
  /// The file, named after `stem`.
  Output Finish(const std::string& stem);

 private:
  struct Entry {
    Bitmap bitmap;
    Edge edge;
    baked::Image image;
  };

  std::vector<Entry> entries;
  std::string bytes;
};

}  // namespace ww::bake
