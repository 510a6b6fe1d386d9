/*
 * Reads what rig and picture sources share: the drawing they refer to, the scale between drawing,
 * game and baked pixels, and small values such as boxes and colour swaps. Malformed values fail at
 * the node that holds them.
 */
#include "art/art_source.h"

#include <fmt/format.h>

#include "art/hex_color.h"
#include "files.h"

namespace ww::bake {
namespace {

constexpr std::array<std::string_view, 2> kSpaces = {"world", "ui"};
constexpr std::array<float, 2> kDensityInSpace = {180, 1.8f};

float PixelsPerGameUnit(const Node& root) {
  const int space = root["space"] ? root["space"].Choice(kSpaces) : 0;
  // A written density replaces the default of the space, while shownAt multiplies either: a "ui"
  // source shown at 2 gets 2 * 1.8 = 3.6.
  return root["shownAt"].PositiveOr(1) * root["density"].PositiveOr(kDensityInSpace[space]);
}

}  // namespace

// The members are initialised in the order of their declaration, and each needs those before it. A
// size of 2 for a drawing 100 wide gives a unit of 0.02, and at 180 pixels a density of 3.6.
ArtSource::ArtSource(const std::filesystem::path& path, const std::string& name)
    : root(Node::Parse(ReadFile(path))),
      drawing(DrawingPath(root, path, name)),
      unit(root["size"].Positive() / drawing.ViewBox().size.x),
      density(unit * PixelsPerGameUnit(root)) {}

void ArtSource::Require(const std::string& id, const Node& where) const {
  if (!drawing.Has(id)) where.Fail(fmt::format("{} has no group \"{}\"", drawing.FileName(), id));
}

std::filesystem::path DrawingPath(const Node& root, const std::filesystem::path& path, const std::string& name) {
  // The path is relative to the folder of the source file.
  return path.parent_path() / root["drawing"].TextOr(name + ".svg");
}

Recoloring ReadRecoloring(const Node& node) {
  Recoloring recoloring;
  for (const Node& swap : node.Members()) {
    const auto from = ParseHexColor(swap.Key());
    const auto to = ParseHexColor(swap.Text());
    if (!from || !to) swap.Fail("expected two colours such as \"#ffd23f\"");
    recoloring[*from] = *to;
  }
  return recoloring;
}

Box ReadBox(const Node& node) {
  const auto numbers = node.Numbers(4);
  // The corner may be negative; only an empty or inverted box is refused.
  if (numbers[2] <= 0 || numbers[3] <= 0) node.Fail("its width and height must be above 0");
  return {{numbers[0], numbers[1]}, {numbers[2], numbers[3]}};
}

}  // namespace ww::bake
