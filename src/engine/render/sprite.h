#pragma once

#include <optional>
#include <vector>

#include "engine/render/draw_list.h"

namespace ww {

/// A picture at its own size, with its pivot on the object's origin.
class Sprite : public Graphic {
 public:
  explicit Sprite(Picture picture = {}) : picture(picture) {}

  Rect LocalBounds() const override;
  void Draw(DrawList& list) const override;
  void ForEachPicture(const PictureVisitor& visit) const override;

  /// May be none.
  Picture picture;
  bool flipX = false;
  bool flipY = false;
  /// When set, the picture repeats along x to this width, keeping its pivot's share: for beams.
  std::optional<float> tiledWidth;
  /// How far a tiled picture has moved left, in widths.
  float scroll = 0;
  /// Shown in part when below 1.
  float fillAmount = 1;
  FillDirection fillDirection = FillDirection::kRight;
};

/// A band whose ribs, in the object's own coordinates, are written by code: the water's surface.
class Strip : public Graphic {
 public:
  explicit Strip(Picture picture = Picture::Solid()) : picture(picture) {}

  Rect LocalBounds() const override;
  void Draw(DrawList& list) const override;

  Picture picture;
  std::vector<StripRib> ribs;
};

}  // namespace ww
