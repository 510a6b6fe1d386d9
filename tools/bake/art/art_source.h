#pragma once

#include <filesystem>
#include <string>

#include "art/drawing.h"
#include "art/source_node.h"

namespace ww::bake {

/// What rig files and picture files have in common: a drawing, its size and its density.
struct ArtSource {
  ArtSource(const std::filesystem::path& path, const std::string& name);

  /// Fails at `where` unless the drawing has the group.
  void Require(const std::string& id, const Node& where) const;

  Node root;
  Drawing drawing;
  float unit;     ///< The length in the game of one unit of the drawing.
  float density;  ///< Baked pixels to one unit of the drawing.
};

/// The drawing that the source `root`, read from `path`, describes.
std::filesystem::path DrawingPath(const Node& root, const std::filesystem::path& path, const std::string& name);

/// Reads a "recolor" object, which may be absent.
Recoloring ReadRecoloring(const Node& node);

/// Reads [x, y, width, height].
Box ReadBox(const Node& node);

}  // namespace ww::bake
