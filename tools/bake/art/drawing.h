#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>

#include <glm/vec2.hpp>
#include <pugixml.hpp>

#include "art/bitmap.h"

using RsvgHandle = struct _RsvgHandle;

namespace ww::bake {

/// A box in drawing coordinates, y down.
struct Box {
  glm::vec2 corner{};
  glm::vec2 size{};
};

/// Pixels, and the part of the drawing that they cover.
struct Cutout {
  Bitmap bitmap;
  Box box;
};

/// New colours by old, as 0xRRGGBBAA.
using Recoloring = std::map<uint32_t, uint32_t>;

/// A group of a drawing, and how to paint it.
struct Art {
  std::string id;
  float pixelsPerUnit = 1;  ///< Per unit of the drawing.
  Recoloring recoloring;
  std::set<std::string> without;  ///< Groups inside it that are left out.

  auto operator<=>(const Art&) const = default;
};

/// An SVG file whose groups can be rendered one at a time.
class Drawing {
 public:
  explicit Drawing(const std::filesystem::path& path);

  const std::string& FileName() const { return fileName; }
  const Box& ViewBox() const { return viewBox; }
  bool Has(const std::string& id) const { return elements.contains(id); }
  /// Those of `ids` that lie inside the group `outer`.
  std::set<std::string> Inside(const std::string& outer, const std::set<std::string>& ids) const;

  /// All that the group paints, with `margin` clear pixels on each side. Empty if it paints nothing.
  Cutout RenderTrimmed(const Art& art, int margin);
  /// Exactly `box`.
  Cutout RenderBox(const Art& art, const Box& box);

 private:
  struct Unref {
    void operator()(RsvgHandle* handle) const;
  };

  using Parsed = std::unique_ptr<RsvgHandle, Unref>;

  /// The drawing with some colours swapped and some groups left out.
  struct Variant {
    std::string svg;
    Parsed whole;
  };

  void ReadViewBox();
  const Variant& VariantFor(const Art& art);
  Parsed Parse(const std::string& svg, const Box& window) const;
  std::string Selector(const Art& art) const;
  Box Measure(const Art& art);
  Bitmap Paint(const Art& art, const Box& box, glm::ivec2 pixels);
  [[noreturn]] void Fail(const std::string& complaint) const;

  std::string fileName;
  pugi::xml_document document;
  Box viewBox;
  std::map<std::string, pugi::xml_node> elements;
  std::set<std::string> repeatedIds;
  std::map<std::pair<Recoloring, std::set<std::string>>, Variant> variants;
};

}  // namespace ww::bake
