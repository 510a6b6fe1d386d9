/*
 * Loads an SVG and paints single groups of it, chosen by id, through librsvg into cairo pixels.
 * The constructor parses the file, readies its root, folds opacities and indexes the ids. A render
 * then goes through VariantFor, which turns the document into recoloured text without the unwanted
 * groups and keeps it for later calls. Measure asks that variant for the group's outline, and
 * Paint parses the same text again with the wanted box as its window. Complaints leave as a
 * SourceError that starts with the file name.
 */
#include "art/drawing.h"

#include <algorithm>
#include <cctype>
#include <sstream>

#include <fmt/format.h>
#include <glm/common.hpp>
#include <glm/vector_relational.hpp>
#include <librsvg/rsvg.h>

#include "art/hex_color.h"
#include "art/opacity_folding.h"
#include "files.h"
#include "job.h"

namespace ww::bake {
namespace {

/// Larger art is baked at a lower density, so that it fits a 4096-pixel texture with its rim.
constexpr float kLongestSide = 4000;
/// Pixels rendered round a group's measured outline at first. Blurs reach further, and get more.
constexpr int kFirstAllowance = 4;
// Reached from the first allowance by steps of 4, 16, 64, 256, 1024. It ends the search for art
// that touches the edge at whatever size.
constexpr int kLastAllowance = 1024;
/// Starts the id of the <use> that shows a group which lies in <defs>.
constexpr std::string_view kStandInPrefix = "stand-in-for-";

// `end` lies one past the last painted column and row.
struct PixelBounds {
  glm::ivec2 min;
  glm::ivec2 end;
};

// The bounds start inside out, so a wholly clear bitmap gives an `end` of (0, 0), which
// RenderTrimmed tests for. One painted stretch, columns 3 to 6 of row 5, gives min (3, 5) and end
// (7, 6).
PixelBounds PaintedBounds(const Bitmap& bitmap) {
  PixelBounds bounds{{bitmap.width, bitmap.height}, {0, 0}};
  for (int y = 0; y < bitmap.height; ++y) {
    int first = 0;
    int end = bitmap.width;
    while (first < end && bitmap.At(first, y) == 0) ++first;
    while (first < end && bitmap.At(end - 1, y) == 0) --end;
    if (first < end) bounds = {glm::min(bounds.min, {first, y}), glm::max(bounds.end, {end, y + 1})};
  }
  return bounds;
}

// The margin is never written and stays clear: 10 by 6 pixels with a margin of 2 become 14 by 10.
Bitmap Crop(const Bitmap& source, const PixelBounds& bounds, int margin) {
  const glm::ivec2 size = bounds.end - bounds.min;
  Bitmap cropped(size.x + 2 * margin, size.y + 2 * margin);
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) cropped.At(x + margin, y + margin) = source.At(bounds.min.x + x, bounds.min.y + y);
  }
  return cropped;
}

// A box 2000 units long at 3 pixels per unit would need 6000 pixels, so its density drops to 4000
// / 2000 = 2.
float FittingDensity(const Art& art, const Box& box) {
  return std::min(art.pixelsPerUnit, kLongestSide / std::max(box.size.x, box.size.y));
}

// Works on the text, so it reaches colours in attributes and styles alike. `copied` marks how far
// the source has been carried over; a match that is skipped is simply copied along with the next
// piece.
std::string Recolor(const std::string& svg, const Recoloring& recoloring) {
  const auto isNamePart = [](unsigned char letter) { return std::isalnum(letter) || letter == '-' || letter == '_'; };
  std::string result;
  size_t copied = 0;
  for (size_t hash = svg.find('#'); hash != std::string::npos; hash = svg.find('#', hash + 1)) {
    const size_t end = std::find_if_not(svg.begin() + hash + 1, svg.end(), isNamePart) - svg.begin();
    const std::string_view before(svg.data(), hash);
    const auto color = ParseHexColor(std::string_view(svg).substr(hash, end - hash));
    // An id can look like a colour, as in url(#add), and swapping it would break the reference.
    if (!color || !recoloring.contains(*color) || before.ends_with("url(") || before.ends_with("href=\"")) continue;
    result.append(svg, copied, hash - copied).append(fmt::format("#{:08x}", recoloring.at(*color)));
    copied = end;
  }
  return result.append(svg, copied);
}

// The node itself is not tested, so a group does not count as lying inside itself.
bool HasAncestor(pugi::xml_node node, const auto& matches) {
  while ((node = node.parent())) {
    if (matches(node)) return true;
  }
  return false;
}

bool IsDefinition(pugi::xml_node node) {
  return HasAncestor(node, [](pugi::xml_node ancestor) { return std::string_view(ancestor.name()) == "defs"; });
}

/// Moves a group into <defs> where it stands: it is no longer painted, but can still be referred to.
void LeaveOut(pugi::xml_document& document, const std::string& id) {
  pugi::xml_node group = document.find_node([&](pugi::xml_node node) { return node.attribute("id").value() == id; });
  group.parent().insert_child_before("defs", group).append_move(group);
}

}  // namespace

void Drawing::Unref::operator()(RsvgHandle* handle) const { g_object_unref(handle); }

Drawing::Drawing(const std::filesystem::path& path) : fileName(path.filename().string()) {
  const std::string text = ReadFile(path);
  // pugixml drops text that is only whitespace unless told otherwise, and with it the space
  // between two <tspan> elements.
  if (const auto parsed = document.load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_ws_pcdata);
      !parsed) {
    const auto before = std::string_view(text).substr(0, parsed.offset);
    Fail(fmt::format("line {}: {}", 1 + std::ranges::count(before, '\n'), parsed.description()));
  }
  ReadViewBox();
  FoldOpacity(document);
  // A repeated id is no mistake yet: Selector complains once that group is asked for.
  for (const auto& match : document.select_nodes("//*[@id]")) {
    const std::string id = match.node().attribute("id").value();
    if (!elements.emplace(id, match.node()).second) repeatedIds.insert(id);
  }
  for (const auto& [id, element] : elements) {
    if (!IsDefinition(element)) continue;
    // Measuring and painting a group by id never looks inside <defs>.
    pugi::xml_node standIn = document.document_element().append_child("use");
    standIn.append_attribute("id") = fmt::format("{}{}", kStandInPrefix, id).c_str();
    standIn.append_attribute("href") = ('#' + id).c_str();
  }
}

// Commas count as spaces, so "0,0,300 200" reads as four numbers. If any is missing or unreadable,
// a size stays 0 and the drawing is refused.
void Drawing::ReadViewBox() {
  pugi::xml_node root = document.document_element();
  std::string numbers = root.attribute("viewBox").value();
  std::ranges::replace(numbers, ',', ' ');
  std::istringstream(numbers) >> viewBox.corner.x >> viewBox.corner.y >> viewBox.size.x >> viewBox.size.y;
  if (viewBox.size.x <= 0 || viewBox.size.y <= 0) Fail("needs a viewBox");

  // Set up to lie in an outer <svg> at its own coordinates, with the pieces outside the viewBox too.
  const auto set = [&](const char* name, auto value) {
    // Appending alone would leave two attributes of the same name.
    root.remove_attribute(name);
    root.append_attribute(name) = value;
  };
  set("x", viewBox.corner.x);
  set("y", viewBox.corner.y);
  set("width", viewBox.size.x);
  set("height", viewBox.size.y);
  set("overflow", "visible");
}

// Every id given must be in the drawing, or `at` throws.
std::set<std::string> Drawing::Inside(const std::string& outer, const std::set<std::string>& ids) const {
  const auto isOuter = [group = elements.at(outer)](pugi::xml_node node) { return node == group; };
  std::set<std::string> inside;
  for (const std::string& id : ids) {
    if (HasAncestor(elements.at(id), isOuter)) inside.insert(id);
  }
  return inside;
}

Cutout Drawing::RenderTrimmed(const Art& art, int margin) {
  const Box outline = Measure(art);
  // An outline that is flat in just one direction, as a straight line may be, is still painted.
  if (outline.size.x <= 0 && outline.size.y <= 0) return {};
  const float density = FittingDensity(art, outline);
  for (int allowance = kFirstAllowance;; allowance *= 4) {
    // The corner falls on a whole pixel, so a larger allowance does not shift the art against the
    // pixel grid. An outline from 10.3 at density 2 starts at 20.6, is floored to 20, and with an
    // allowance of 4 the painting starts at pixel 16, or 8 units.
    const glm::vec2 corner = glm::floor(outline.corner * density) - static_cast<float>(allowance);
    const glm::ivec2 pixels = glm::ivec2(glm::ceil(outline.size * density)) + 2 * allowance;
    const Bitmap bitmap = Paint(art, {corner / density, glm::vec2(pixels) / density}, pixels);
    const PixelBounds painted = PaintedBounds(bitmap);
    if (painted.end.x == 0) return {};
    // Paint in the outermost pixels may go on beyond them, so the art is painted again with more
    // room.
    const bool cutOff = painted.min.x == 0 || painted.min.y == 0 || glm::any(glm::equal(painted.end, pixels));
    if (cutOff && allowance < kLastAllowance) continue;
    return {Crop(bitmap, painted, margin),
            {(corner + glm::vec2(painted.min - margin)) / density,
             glm::vec2(painted.end - painted.min + 2 * margin) / density}};
  }
}

// Sides are rounded to whole pixels, at least one, while the box stays as asked: 10.3 by 5 units
// at density 2 become 21 by 10 pixels, stretched slightly across.
Cutout Drawing::RenderBox(const Art& art, const Box& box) {
  return {Paint(art, box, glm::max(glm::round(box.size * FittingDensity(art, box)), 1.0f)), box};
}

const Drawing::Variant& Drawing::VariantFor(const Art& art) {
  Variant& variant = variants[{art.recoloring, art.without}];
  // `whole` is set last, so a variant that failed to parse is built anew. Entries of a std::map
  // stay put, so returned references outlast later additions.
  if (variant.whole) return variant;

  // The handles in `elements` point into `document`, so groups are moved in a copy.
  pugi::xml_document copy;
  copy.reset(document);
  for (const std::string& id : art.without) LeaveOut(copy, id);
  std::ostringstream text;
  // Printing from the root element omits the XML declaration, which may not stand inside the outer
  // <svg>. Raw format adds no whitespace to text.
  copy.document_element().print(text, "", pugi::format_raw);
  variant.svg = Recolor(text.str(), art.recoloring);
  variant.whole = Parse(variant.svg, viewBox);
  return variant;
}

/// Translucent, masked and filtered groups are painted on a surface that covers just the outermost viewBox. Making that
/// the window keeps such surfaces small, and cuts nothing off.
Drawing::Parsed Drawing::Parse(const std::string& svg, const Box& window) const {
  // Without preserveAspectRatio="none", a box whose proportions differ from its rounded pixel size
  // would be centred with gaps instead of filling it.
  const std::string framed = fmt::format(
      R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="{} {} {} {}" preserveAspectRatio="none">{}</svg>)",
      window.corner.x, window.corner.y, window.size.x, window.size.y, svg);
  g_autoptr(GError) error = nullptr;
  Parsed parsed(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(framed.data()), framed.size(), &error));
  if (!parsed) Fail(error->message);
  return parsed;
}

std::string Drawing::Selector(const Art& art) const {
  if (repeatedIds.contains(art.id)) Fail(fmt::format("more than one element has the id \"{}\"", art.id));
  return fmt::format("#{}{}", IsDefinition(elements.at(art.id)) ? kStandInPrefix : "", art.id);
}

Box Drawing::Measure(const Art& art) {
  // With a viewport as large as the viewBox, one unit of the result is one unit of the drawing. It
  // counts from the viewBox's corner, which is added back below.
  const RsvgRectangle viewport{0, 0, viewBox.size.x, viewBox.size.y};
  RsvgRectangle ink{};
  g_autoptr(GError) error = nullptr;
  if (!rsvg_handle_get_geometry_for_layer(VariantFor(art).whole.get(), Selector(art).c_str(), &viewport, &ink, nullptr,
                                          &error)) {
    Fail(fmt::format("\"{}\": {}", art.id, error->message));
  }
  return {viewBox.corner + glm::vec2(ink.x, ink.y), glm::vec2(ink.width, ink.height)};
}

Bitmap Drawing::Paint(const Art& art, const Box& box, glm::ivec2 pixels) {
  Bitmap bitmap(pixels.x, pixels.y);
  // Cairo draws straight into the bitmap's own pixels, so the stride must match its unpadded rows
  // and the vector must not be resized meanwhile.
  const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
      cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(bitmap.pixels.data()), CAIRO_FORMAT_ARGB32,
                                          pixels.x, pixels.y, pixels.x * static_cast<int>(sizeof(uint32_t))),
      cairo_surface_destroy);
  const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> canvas(cairo_create(surface.get()), cairo_destroy);

  // The window is part of the parsed text, so each box needs its own parse; the `whole` handle
  // would show the full viewBox.
  const Parsed window = Parse(VariantFor(art).svg, box);
  const RsvgRectangle viewport{0, 0, static_cast<double>(pixels.x), static_cast<double>(pixels.y)};
  g_autoptr(GError) error = nullptr;
  if (!rsvg_handle_render_layer(window.get(), canvas.get(), Selector(art).c_str(), &viewport, &error)) {
    Fail(fmt::format("\"{}\": {}", art.id, error->message));
  }
  cairo_surface_flush(surface.get());
  return bitmap;
}

void Drawing::Fail(const std::string& complaint) const {
  throw SourceError(fmt::format("{}: {}", fileName, complaint));
}

}  // namespace ww::bake
