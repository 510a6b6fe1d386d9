#pragma once

#include <optional>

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
  /// Freezes all that lies beneath it when it is next drawn, interface included, in place of any earlier still.
  void Capture(const BlurSettings& settings);
  /// True from the step after `Capture` until `Release`, with or without a window.
  bool HasCapture() const;
  void Release();

  Rect LocalBounds() const override;
  void Draw(DrawList& list) const override;

  const BlurSettings& Blur() const { return blur; }
  /// Names the present still, and dies with it.
  Lifeline Still() const { return still.Life(); }

 private:
  BlurSettings blur;
  TweenId still;
  std::optional<int> capturedAtStep;
};

}  // namespace ww
