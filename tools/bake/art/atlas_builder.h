#pragma once

#include <string>
#include <vector>

#include "art/bitmap.h"
#include "engine/assets/baked_format.h"
#include "job.h"

namespace ww::bake {

/// What fills the gutter round an image, which filtering reads at its edge.
enum class Edge { kClear, kExtended, kTiled };

/// Packs the images of one asset onto as few and as small pages as it can.
class AtlasBuilder {
 public:
  /// Returns the image's number; equal images share one. Unless the whole atlas is small, each `set` (a skin) gets
  /// pages of its own, so that art which is never shown is never loaded.
  int Add(Bitmap bitmap, Edge edge = Edge::kClear, int set = 0);

  /// Notes that `set` uses the image too. Art that several sets use goes on pages common to all.
  void Share(int image, int set);

  /// Appends the pages' files, named after `stem`, to `outputs`.
  std::vector<baked::Page> Pack(const std::string& stem, Outputs& outputs);

  /// Valid after Pack. An empty image is on no page.
  const baked::Region& RegionOf(int image) const { return images[image].region; }

 private:
  struct Image {
    Bitmap bitmap;
    Edge edge;
    int set;
    baked::Region region;
  };

  /// Takes from `waiting` what fits on one page, and returns that page.
  Bitmap FillPage(std::vector<Image*>& waiting, int page);

  std::vector<Image> images;
};

}  // namespace ww::bake
