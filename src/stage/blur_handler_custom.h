#pragma once

#include "engine/engine.h"

namespace ww {

/// Freezes and blurs the screen behind a pop-up. Both calls are safe at any moment and in any order.
class BlurHandlerCustom : public Component {
 public:
  /// Stretched over `parent`, an interface object that covers the screen. Make it before the pop-up's own panel.
  static BlurHandlerCustom& Create(ObjectRef parent);

  /// Takes the next finished frame, so a pop-up that shows itself at once is part of it.
  void BeginBlur();
  void DisableBlur();

  /// A frame is held.
  bool capturedScreenshot = false;

 private:
  Routine CaptureRoutine();
  void RenderImage();

  Backdrop* blurLayer = nullptr;
  float blurSize = 0;
};

}  // namespace ww
