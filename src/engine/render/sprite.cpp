/*
 * Turns a picture, shown in part or tiled to a width, into quads of the draw list. Bounds and
 * drawing use the same area and flip helpers, so that they agree; a strip hands over its ribs
 * instead.
 */
#include "engine/render/sprite.h"

namespace ww {
namespace {

Rect UnflippedArea(const Sprite& sprite) {
  Rect area = sprite.picture.Bounds();
  if (sprite.tiledWidth) {
    // Scaling both edges about the origin keeps the pivot's share: an area from -1 to 3, tiled to
    // a width of 8, runs from -2 to 6.
    const Vec2 stretch{Fraction(*sprite.tiledWidth, area.Size().x), 1};
    area = {area.min * stretch, area.max * stretch};
  }
  return area;
}

Placement FlipOf(const Sprite& sprite) {
  return {.xAxis = {sprite.flipX ? -1.0f : 1.0f, 0}, .yAxis = {0, sprite.flipY ? -1.0f : 1.0f}};
}

}  // namespace

Rect Sprite::LocalBounds() const { return FlipOf(*this).ApplyToRect(UnflippedArea(*this)); }

void Sprite::Draw(DrawList& list) const {
  if (!picture) return;
  // The flip applies first, in the object's own space, so it mirrors about the pivot.
  const Placement placement = object.WorldPlacement() * FlipOf(*this);
  if (tiledWidth) {
    list.AddTiled(picture, UnflippedArea(*this), scroll, placement, list.PaintOf(*this));
  } else {
    list.AddFilled(picture, picture.Bounds(), fillDirection, fillAmount, placement, list.PaintOf(*this));
  }
}

void Sprite::ForEachPicture(const PictureVisitor& visit) const {
  // A tiled one is drawn in copies of the whole picture.
  if (picture) visit(*picture.Data(), object.WorldPlacement(), picture.Size());
}

Rect Strip::LocalBounds() const { return BoundsOf(ribs); }

void Strip::Draw(DrawList& list) const { list.AddStrip(picture, ribs, list.PaintOf(*this), object.WorldPlacement()); }

}  // namespace ww
