/*
 * Paints each member of "pictures" into one shared atlas and lists it in a sheet. A node passes
 * through Render, then atlas.Add, then Describe, which takes size and pivot from the box that
 * Render reports. A mistake in one picture does not keep the others from being read, but a single
 * one is enough to stop the atlas and sheet from being made.
 */
#include "art/sheet_baker.h"

#include "art/atlas_builder.h"
#include "engine/assets/baked_archive.h"

namespace ww::bake {
namespace {

/// Enough to keep a turned picture's edge smooth, without making it look smaller than its box.
constexpr int kPictureMargin = 1;

bool IsTiled(const Node& node) { return node["tiled"].FlagOr(false); }

Cutout Render(ArtSource& source, const Node& node) {
  const Art art{.id = node["art"].TextOr(node.Key()),
                .pixelsPerUnit = source.density * node["density"].PositiveOr(1),
                .recoloring = ReadRecoloring(node["recolor"]),
                .without = {}};
  source.Require(art.id, node);
  // A given rect sets the box itself, so neither the margin nor the check for an empty bitmap
  // applies.
  if (node["rect"]) return source.drawing.RenderBox(art, ReadBox(node["rect"]));
  const bool fillsItsBox = node["border"] || IsTiled(node);
  Cutout cutout = source.drawing.RenderTrimmed(art, fillsItsBox ? 0 : kPictureMargin);
  if (cutout.bitmap.Empty()) node.Fail("its group paints nothing");
  return cutout;
}

std::array<float, 4> ReadBorder(const Node& node, float unit) {
  const auto sides = node.IsList() ? node.Numbers(4) : std::vector(4, node.NumberOr(0));
  return {sides[0] * unit, sides[1] * unit, sides[2] * unit, sides[3] * unit};
}

// The pivot is written in the drawing's coordinates and kept as a share of the box, with y turned
// over. In a box at (10, 20) of size (40, 80), the point (30, 100) becomes (0.5, 1) and is kept as
// (0.5, 0).
baked::Picture Describe(const Node& node, const baked::Image& image, const Box& box, float unit) {
  const glm::vec2 pivot = (node["pivot"].PointOr(box.corner + box.size / 2.0f) - box.corner) / box.size;
  return {.name = node.Key(),
          .image = image,
          .size = {box.size.x * unit, box.size.y * unit},
          .pivot = {pivot.x, 1 - pivot.y},
          .border = ReadBorder(node["border"], unit),
          .tiled = IsTiled(node)};
}

}  // namespace

Outputs BakeSheet(ArtSource& source, const std::string& stem) {
  baked::Sheet sheet;
  AtlasBuilder atlas;
  Mistakes mistakes;
  mistakes.Try([&] { source.root.Allow({"drawing", "size", "space", "shownAt", "density", "pictures"}); });
  mistakes.TryEach(source.root["pictures"], [&](const Node& node) {
    node.Allow({"art", "pivot", "rect", "density", "border", "tiled", "recolor"});
    Cutout cutout = Render(source, node);
    const baked::Image image = atlas.Add(std::move(cutout.bitmap), IsTiled(node) ? Edge::kTiled : Edge::kExtended);
    // Only the bitmap was moved away above, so the box can still be read.
    sheet.pictures.push_back(Describe(node, image, cutout.box, source.unit));
  });
  mistakes.ThrowIfAny();
  return {atlas.Finish(stem), {stem + std::string(baked::kSheetExtension), baked::Encode(sheet)}};
}

}  // namespace ww::bake
