#pragma once

#include "engine/engine.h"

// Simpler kin of `BlurHandlerCustom`, which show their still at once. Each draws on a `Backdrop` that outlives it.
namespace ww {

/// Takes a small, soft picture of the screen whenever it is enabled.
class BlurHandler : public Component {
 public:
  explicit BlurHandler(Backdrop& image) : image(image) {}

 private:
  void OnEnable() override { image.Capture({.downsample = 2}); }

  Backdrop& image;
};

/// Shows a blurred picture of the screen from its `CaptureRoutine` until it is disabled.
class BlurManager : public Component {
 public:
  explicit BlurManager(Backdrop& image) : image(image) {}

  Routine CaptureRoutine() {
    image.Capture({});
    while (!image.HasCapture()) co_await EndOfFrame{};
    image.visible = true;
  }

 private:
  void OnDisable() override {
    image.visible = false;
    image.Release();
  }

  Backdrop& image;
};

}  // namespace ww
