#pragma once

#include "engine/render/graphic.h"

namespace ww {

struct BlurSettings {
  /// Times the picture is halved first.
  int downsample = 1;
  /// Pairs of vertical and horizontal passes.
  int iterations = 2;
  /// Reach of a pass, in pixels of the halved picture.
  float size = 3;
};

/// A blurred still of the screen, stretched over its object's rectangle. Draws nothing while it holds none.
class Backdrop : public Graphic {
 public:
  /// Takes the next finished frame, interface included, in place of any earlier one.
  void Capture(const BlurSettings& blur);
  /// True from the step after `Capture` until `Release`, with or without a window.
  bool HasCapture() const;
  void Release();

  Rect LocalBounds() const override;
  void Draw(DrawList& list) const override;
};

}  // namespace ww
