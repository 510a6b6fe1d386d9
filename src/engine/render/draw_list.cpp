#include "engine/render/draw_list.h"

#include <algorithm>
#include <limits>

#include "engine/assets/picture_data.h"
#include "engine/render/atlas.h"
#include "engine/render/backdrop.h"
#include "engine/render/camera.h"

namespace ww {
namespace {

constexpr Rect kWhole{{0, 0}, {1, 1}};
constexpr float kFaintest = 0.5f / 255;
constexpr float kMostTiles = 1000;
constexpr std::uint8_t kOpaqueByte = 255;
/// A picture is drawn as the bands that hold its ink only where it is large on the screen: each band costs a quad or
/// more, which the software rasteriser sets up in 1 to 2 µs, as long as it takes to fill 700 to 1,300 pixels. A quad
/// is counted as 2,000, to be safe.
constexpr float kLeastCutPixels = 128 * 128;
constexpr float kPixelsPerExtraQuad = 2000;
/// As a size on the screen, asks for a picture at its best.
constexpr Vec2 kAnySize{std::numeric_limits<float>::infinity(), std::numeric_limits<float>::infinity()};

/// A vertex that lacks only its position and texture coordinates.
DrawList::Vertex Painted(Color color, const Paint& paint) {
  const float alpha = Clamp01(color.a);
  return {
      .color = {ToByte(Clamp01(color.r) * alpha), ToByte(Clamp01(color.g) * alpha), ToByte(Clamp01(color.b) * alpha),
                ToByte(paint.blend == Blend::kAdd || paint.blend == Blend::kScreen ? 0 : alpha)},
      .modes = {ToByte(Clamp01(paint.greyscale)), ToByte(paint.blend == Blend::kScreen ? 1 : 0)}};
}

/// `share` is a point of the picture, from (0, 0) at its bottom left to (1, 1).
DrawList::Vertex Placed(DrawList::Vertex vertex, Vec3 position, const AtlasRegion& region, Vec2 share) {
  vertex.position = position;
  vertex.uv = region.origin + region.span * share;
  return vertex;
}

std::array<Vec2, 4> CornersOf(const Rect& box) {
  return {box.min, {box.max.x, box.min.y}, box.max, {box.min.x, box.max.y}};
}

/// False when all corners lie beyond one edge of the screen, or are not numbers.
bool MayBeSeen(const std::array<Vec3, 4>& corners) {
  unsigned sidesReached = 0;
  for (const Vec3 corner : corners) {
    sidesReached |=
        (corner.x > -corner.z) | (corner.x < corner.z) << 1 | (corner.y > -corner.z) << 2 | (corner.y < corner.z) << 3;
  }
  return sidesReached == 0b1111;
}

/// Whether the quad, which is convex, holds all four corners of the screen.
bool CoversTheScreen(const std::array<DrawList::Vertex, 4>& quad) {
  std::array<Vec2, 4> points;
  for (size_t index = 0; index < points.size(); ++index) {
    const Vec3 position = quad[index].position;
    if (position.z <= 0) return false;
    points[index] = position.xy() / position.z;
  }
  const auto cross = [](Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; };
  const float turning = cross(points[1] - points[0], points[2] - points[0]);
  return std::ranges::all_of(std::array<Vec2, 4>{{{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}}, [&](Vec2 corner) {
    for (size_t index = 0; index < points.size(); ++index) {
      const Vec2 from = points[index];
      if (cross(points[(index + 1) % points.size()] - from, corner - from) * turning < 0) return false;
    }
    return true;
  });
}

/// The share of the screen that a quad covers, near enough: its share of the box round it, times the part of that box
/// on the screen.
float ScreenShare(const std::array<DrawList::Vertex, 4>& quad) {
  std::array<Vec2, 4> points;
  for (size_t index = 0; index < points.size(); ++index) {
    const Vec3 position = quad[index].position;
    // Reaching behind the eye, it may cover anything up to the whole screen.
    if (position.z <= 0) return 1;
    points[index] = position.xy() / position.z;
  }
  const Rect box = Rect::Enclosing(points);
  const Vec2 size = box.Size();
  if (size.x <= 0 || size.y <= 0) return 0;
  float area = 0;
  for (size_t index = 0; index < points.size(); ++index) {
    const Vec2 from = points[index];
    const Vec2 to = points[(index + 1) % points.size()];
    area += from.x * to.y - to.x * from.y;
  }
  const Vec2 seen = box.Overlap({{-1, -1}, {1, 1}}).Size();
  return std::abs(area) / 2 / (size.x * size.y) * std::max(seen.x, 0.0f) * std::max(seen.y, 0.0f) / 4;
}

Rect PartOf(const Rect& area, const Rect& shares) {
  return {area.min + area.Size() * shares.min, area.min + area.Size() * shares.max};
}

/// One third of a nine-sliced picture along one axis, in shares of the drawn area and of the picture.
struct Slice {
  float from;
  float to;
  float pictureFrom;
  float pictureTo;
};

/// Each border is given twice: as a share of the area, then of the picture. Only what lies in the shown range is kept.
std::array<Slice, 3> SlicesOf(Vec2 drawnBorders, Vec2 pictureBorders, float shownFrom, float shownTo) {
  const float drawn[] = {0, drawnBorders.x, 1 - drawnBorders.y, 1};
  const float picture[] = {0, pictureBorders.x, 1 - pictureBorders.y, 1};
  std::array<Slice, 3> slices{};
  for (size_t index = 0; index < slices.size(); ++index) {
    const auto inPicture = [&](float share) {
      return Lerp(picture[index], picture[index + 1], Fraction(share - drawn[index], drawn[index + 1] - drawn[index]));
    };
    const float from = std::max(drawn[index], shownFrom);
    const float to = std::min(drawn[index + 1], shownTo);
    slices[index] = {from, to, inPicture(from), inPicture(to)};
  }
  return slices;
}

/// A tint falls on a picture like coloured light, which leaves some of every colour. Multiplied by pure red, a boss
/// under steady fire would be a dark blot for the whole fight.
Color AsLight(Color tint) {
  const float least = 0.64f * std::max({tint.r, tint.g, tint.b});
  return {std::max(tint.r, least), std::max(tint.g, least), std::max(tint.b, least), tint.a};
}

}  // namespace

Rect BoundsOf(std::span<const StripRib> ribs) {
  std::vector<Vec2> ends;
  for (const StripRib& rib : ribs) ends.insert(ends.end(), {rib.upper, rib.lower});
  return ends.empty() ? Rect{} : Rect::Enclosing(ends);
}

void DrawList::Begin(Vec2 screenSize) {
  vertices.clear();
  batches.clear();
  halfScreen = screenSize / 2;
  inInterface = false;
  firstInterfaceQuad = -1;
  worldScreens = 0;
  interfaceScreens = 0;
}

int DrawList::FirstInterfaceQuad() const {
  return firstInterfaceQuad < 0 ? static_cast<int>(vertices.size() / 4) : firstInterfaceQuad;
}

void DrawList::LookThrough(const Camera& camera) {
  eye = camera.Position();
  const Vec2 view = camera.ViewAt(eye.z + 1).Size();
  zoom = {Fraction(2, view.x), Fraction(2, view.y)};
  perspective = !camera.orthographic;
  inInterface = false;
  groupColor = kWhite;
  groupGreyscale = 0;
}

void DrawList::EnterInterface(Color color, float greyscale) {
  if (firstInterfaceQuad < 0) firstInterfaceQuad = static_cast<int>(vertices.size() / 4);
  eye = halfScreen;
  zoom = {1 / halfScreen.x, 1 / halfScreen.y};
  perspective = false;
  inInterface = true;
  groupColor = color;
  groupGreyscale = greyscale;
}

Paint DrawList::PaintOf(const Graphic& graphic) const {
  return {graphic.color * AsLight(graphic.tint) * groupColor, graphic.blend,
          std::max(graphic.greyscale, groupGreyscale)};
}

Vec3 DrawList::Project(Vec3 point) const {
  const Vec3 offset = point - eye;
  return {offset.xy() * zoom, perspective ? offset.z : 1};
}

DrawList::Corners DrawList::Project(const Rect& area, const Placement& placement) const {
  Corners corners;
  std::ranges::transform(CornersOf(area), corners.begin(), [&](Vec2 at) { return Project(placement.Apply(at)); });
  return corners;
}

Vec2 DrawList::PixelsPerUnit(const Placement& placement) const {
  const float depth = std::max(Project(placement.origin).z, Camera::kNearPlane);
  return Vec2{Length(placement.xAxis), Length(placement.yAxis)} * (zoom.y * halfScreen.y / depth);
}

const AtlasRegion* DrawList::Prepare(Picture picture, const Rect& area, Vec2 drawnSize, const Placement& placement,
                                     const Paint& paint) {
  if (!picture || paint.color.a < kFaintest || !MayBeSeen(Project(area, placement))) return nullptr;
  // Part of a picture that reaches into the depth may be much nearer than its origin.
  const bool recedes = perspective && (placement.xAxis.z != 0 || placement.yAxis.z != 0);
  const Vec2 pixels =
      recedes ? kAnySize : PixelsPerUnit(placement) * Vec2{std::abs(drawnSize.x), std::abs(drawnSize.y)};
  return pixels.x > 0 && pixels.y > 0 ? &atlas.RegionOf(*picture.Data(), pixels) : nullptr;
}

void DrawList::Add(Picture picture, const Placement& placement, const Paint& paint) {
  const Rect area = picture.Bounds();
  if (const AtlasRegion* region = Prepare(picture, area, area.Size(), placement, paint)) {
    AddPart(*region, kWhole, Project(area, placement), paint, picture.Data());
  }
}

void DrawList::AddStretched(Picture picture, const Rect& area, const Placement& placement, const Paint& paint) {
  AddClipped(picture, area, kWhole, placement, paint);
}

void DrawList::AddFilled(Picture picture, const Rect& area, FillDirection direction, float amount,
                         const Placement& placement, const Paint& paint) {
  if (!(amount > 0)) return;
  if (amount >= 1) return AddClipped(picture, area, kWhole, placement, paint);
  Rect shown = kWhole;
  switch (direction) {
    case FillDirection::kRight: shown.max.x = amount; break;
    case FillDirection::kLeft: shown.min.x = 1 - amount; break;
    case FillDirection::kUp: shown.max.y = amount; break;
    case FillDirection::kDown: shown.min.y = 1 - amount; break;
    case FillDirection::kAround: return AddSector(picture, area, amount, placement, paint);
  }
  AddClipped(picture, area, shown, placement, paint);
}

void DrawList::AddClipped(Picture picture, const Rect& area, const Rect& shown, const Placement& placement,
                          const Paint& paint) {
  if (!picture) return;
  const auto [left, top, right, bottom] = picture.Data()->border;
  const Vec2 borders{left + right, top + bottom};
  const bool sliced = borders != Vec2{};
  const Vec2 own = picture.Size();
  const AtlasRegion* region = Prepare(picture, area, sliced ? own : area.Size(), placement, paint);
  if (!region) return;
  if (!sliced) return AddPart(*region, shown, Project(PartOf(area, shown), placement), paint, picture.Data());
  if (area.IsEmpty()) return;

  // Borders that do not fit shrink alike on both axes, so that corners stay round.
  const Vec2 size = area.Size();
  const float squeeze = 1 / std::max({1.0f, borders.x / size.x, borders.y / size.y});
  const Vec2 across{left, right};
  const Vec2 upwards{bottom, top};
  const auto columns = SlicesOf(across * (squeeze / size.x), across / own.x, shown.min.x, shown.max.x);
  for (const Slice& row : SlicesOf(upwards * (squeeze / size.y), upwards / own.y, shown.min.y, shown.max.y)) {
    for (const Slice& column : columns) {
      const Rect cell{{column.from, row.from}, {column.to, row.to}};
      if (cell.IsEmpty()) continue;
      AddPart(*region, {{column.pictureFrom, row.pictureFrom}, {column.pictureTo, row.pictureTo}},
              Project(PartOf(area, cell), placement), paint, picture.Data());
    }
  }
}

void DrawList::AddSector(Picture picture, const Rect& area, float turns, const Placement& placement,
                         const Paint& paint) {
  const AtlasRegion* region = Prepare(picture, area, area.Size(), placement, paint);
  if (!region) return;
  const Vertex painted = Painted(paint.color, paint);
  const auto vertexAt = [&](Vec2 share) {
    return Placed(painted, Project(placement.Apply(area.min + area.Size() * share)), *region, share);
  };
  const Vec2 centre = kWhole.Centre();
  const auto onEdge = [&](float turn) {
    const Vec2 ray = Direction(90 - 360 * std::min(turn, turns));
    return vertexAt(centre + ray / (2 * std::max(std::abs(ray.x), std::abs(ray.y))));
  };
  for (int quarter = 0; quarter < std::ceil(4 * turns); ++quarter) {
    const float from = static_cast<float>(quarter) / 4;
    Push({vertexAt(centre), onEdge(from), onEdge(from + 0.125f), onEdge(from + 0.25f)}, region->texture);
  }
}

void DrawList::AddTiled(Picture picture, const Rect& area, float scroll, const Placement& placement,
                        const Paint& paint) {
  const float width = picture.Size().x;
  const AtlasRegion* region = Prepare(picture, area, {width, area.Size().y}, placement, paint);
  if (!region) return;
  // Measured in widths of the picture.
  const float start = scroll - std::floor(scroll);
  const float end = start + std::min(Fraction(area.Size().x, width), kMostTiles);
  for (int index = 0; index < std::ceil(end); ++index) {
    const auto tile = static_cast<float>(index);
    const float from = std::max(tile, start);
    const float to = std::min(tile + 1, end);
    const Rect piece{{area.min.x + (from - start) * width, area.min.y},
                     {area.min.x + (to - start) * width, area.max.y}};
    AddPart(*region, {{from - tile, 0}, {to - tile, 1}}, Project(piece, placement), paint, picture.Data());
  }
}

void DrawList::AddStrip(Picture picture, std::span<const StripRib> ribs, const Paint& paint,
                        const Placement& placement) {
  if (!picture || ribs.size() < 2 || paint.color.a < kFaintest) return;
  const AtlasRegion& region = atlas.RegionOf(*picture.Data(), kAnySize);
  const auto vertexAt = [&](Vec3 point, Color color, Vec2 share) {
    return Placed(Painted(color * paint.color, paint), Project(placement.Apply(point)), region, share);
  };
  Quad quad{};
  for (const StripRib& rib : ribs) {
    const float along = Clamp01(rib.along);
    quad = {quad[1], vertexAt(rib.lower, rib.lowerColor, {along, 0}), vertexAt(rib.upper, rib.upperColor, {along, 1}),
            quad[2]};
    if (&rib != ribs.data()) Push(quad, region.texture);
  }
}

void DrawList::AddGlyph(const GlyphKey& key, const Placement& placement, const Paint& paint) {
  const auto size = static_cast<float>(key.size);
  if (!MayBeSeen(Project(Rect{{}, {size, size}}.Grown(size), placement))) return;
  const Atlas::Glyph glyph = atlas.GlyphOf(key);
  AddPart(glyph.region, kWhole, Project(glyph.bounds, placement), paint);
}

void DrawList::AddBackdrop(const Backdrop& backdrop) {
  batches.push_back({.backdrop = &backdrop, .firstQuad = static_cast<int>(vertices.size() / 4)});
  AddPart({.span = {1, 1}}, kWhole, Project(backdrop.LocalBounds(), backdrop.object.WorldPlacement()),
          PaintOf(backdrop));
}

void DrawList::AddPart(const AtlasRegion& region, const Rect& part, const Corners& corners, const Paint& paint,
                       const PictureData* picture) {
  const Vertex painted = Painted(paint.color, paint);
  const bool blended = paint.blend != Blend::kOpaque || painted.color[3] != kOpaqueByte;
  const std::span<const baked::InkBand> bands =
      picture ? picture->image.InkOf(region.level) : std::span<const baked::InkBand>();
  const Vec2 texels = picture ? picture->PixelSize() : Vec2{};
  if (!IsWorthCutting(bands, texels, part, corners)) {
    const std::array<Vec2, 4> shares = CornersOf(part);
    Quad quad;
    for (size_t index = 0; index < quad.size(); ++index) {
      quad[index] = Placed(painted, corners[index], region, shares[index]);
    }
    return Push(quad, region.texture, blended);
  }

  // Corners in clip space are an affine map of the part, so any point of it is found along two of its edges.
  const Vec3 across = corners[1] - corners[0];
  const Vec3 upwards = corners[3] - corners[0];
  const auto vertexAt = [&](Vec2 share) {
    const Vec2 offset = share - part.min;
    return Placed(painted, corners[0] + across * (offset.x / part.Size().x) + upwards * (offset.y / part.Size().y),
                  region, share);
  };
  inkShapes.clear();
  for (const baked::InkBand& band : bands) {
    const float bottom = band.bottom / texels.y;
    const float top = band.top / texels.y;
    std::array<Vec2, 4> shape{Vec2{band.bottomLeft / texels.x, bottom}, Vec2{band.bottomRight / texels.x, bottom},
                              Vec2{band.topRight / texels.x, top}, Vec2{band.topLeft / texels.x, top}};
    if (part != kWhole) {
      // Only part of the picture is drawn: what of the band's box lies in it.
      const Rect box{{std::min(shape[0].x, shape[3].x), bottom}, {std::max(shape[1].x, shape[2].x), top}};
      const Rect shown = box.Overlap(part);
      if (shown.IsEmpty()) continue;
      shape = CornersOf(shown);
    }
    inkShapes.push_back(shape);
  }
  for (const auto& shape : inkShapes) PushInkShape(shape, vertexAt, region.texture, blended);
}

template <class VertexAt>
void DrawList::PushInkShape(const std::array<Vec2, 4>& shape, const VertexAt& vertexAt, unsigned texture,
                            bool blended) {
  // Where a band meets the next, each of their edges passes through the other's corners: edges that met corners halfway
  // along them would leave specks of the screen that neither covers.
  const auto chainOf = [&](Vec2 from, Vec2 to, size_t facing, std::vector<Vec2>& chain) {
    chain.assign({from});
    for (const auto& other : inkShapes) {
      if (other[facing].y != from.y) continue;
      for (const Vec2 corner : {other[facing], other[facing ^ 1]}) {
        if (corner.x > from.x && corner.x < to.x) chain.push_back({corner.x, from.y});
      }
    }
    std::sort(chain.begin() + 1, chain.end(), [](Vec2 a, Vec2 b) { return a.x < b.x; });
    chain.push_back(to);
  };
  // The corners of the band above lie along its bottom: its top left (3) and top right (2), and likewise below.
  chainOf(shape[0], shape[1], 3, lowerChain);
  chainOf(shape[3], shape[2], 0, upperChain);
  const size_t length = std::max(lowerChain.size(), upperChain.size());
  lowerChain.resize(length, lowerChain.back());
  upperChain.resize(length, upperChain.back());
  for (size_t index = 0; index + 1 < length; ++index) {
    Push({vertexAt(lowerChain[index]), vertexAt(lowerChain[index + 1]), vertexAt(upperChain[index + 1]),
          vertexAt(upperChain[index])},
         texture, blended);
  }
}

bool DrawList::IsWorthCutting(std::span<const baked::InkBand> bands, Vec2 texels, const Rect& part,
                              const Corners& corners) const {
  if (bands.empty() || part.IsEmpty()) return false;
  // A piece that reaches behind the eye has no area on the screen to weigh.
  if (std::ranges::any_of(corners, [](Vec3 corner) { return corner.z <= 0; })) return false;
  float doubleArea = 0;
  for (size_t index = 0; index < corners.size(); ++index) {
    const Vec3 from = corners[index];
    const Vec3 to = corners[(index + 1) % corners.size()];
    doubleArea += from.x / from.z * to.y / to.z - to.x / to.z * from.y / from.z;
  }
  const float pixels = std::abs(doubleArea) / 2 * halfScreen.x * halfScreen.y;
  if (pixels < kLeastCutPixels) return false;
  float inked = 0;
  for (const baked::InkBand& band : bands) inked += band.Area();
  const float saved = pixels * (1 - inked / (texels.x * texels.y));
  return saved > kPixelsPerExtraQuad * static_cast<float>(bands.size() - 1);
}

void DrawList::Push(const Quad& quad, unsigned texture, bool blended) {
  if (!MayBeSeen({quad[0].position, quad[1].position, quad[2].position, quad[3].position})) return;
  // Nothing before an opaque quad over the whole screen would be seen, such as the world under an opaque backdrop.
  if (!blended && CoversTheScreen(quad)) {
    vertices.clear();
    batches.clear();
    worldScreens = 0;
    interfaceScreens = 0;
    if (inInterface) firstInterfaceQuad = 0;
  }
  if (batches.empty() || batches.back().texture != texture || batches.back().blended != blended) {
    batches.push_back({.texture = texture, .blended = blended, .firstQuad = static_cast<int>(vertices.size() / 4)});
  }
  ++batches.back().quadCount;
  (inInterface ? interfaceScreens : worldScreens) += ScreenShare(quad);
  vertices.insert(vertices.end(), quad.begin(), quad.end());
}

}  // namespace ww
