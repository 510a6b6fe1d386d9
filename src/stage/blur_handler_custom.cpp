/*
 * Holds one blurred frame over the screen and fades it in. BeginBlur clears the last state and
 * asks for a capture, and its routine waits for that before raising the opacity.
 */
#include "stage/blur_handler_custom.h"

namespace ww {
namespace {

constexpr float kFullBlur = 5;
// The fade takes about 0.16 s, 5 divided by 32.
constexpr float kBlurPerSecond = 32;
constexpr BlurSettings kBlur{.downsample = 1, .iterations = 2, .size = kFullBlur / 2};

}  // namespace

BlurHandlerCustom& BlurHandlerCustom::Create(ObjectRef parent) {
  Assembly assembly;
  Box box = Box("Blur").In(parent).Stretch().With<Backdrop>().With<BlurHandlerCustom>();
  BlurHandlerCustom& handler = box.Get<BlurHandlerCustom>();
  box.As(handler.blurLayer);
  return handler;
}

void BlurHandlerCustom::BeginBlur() {
  // Ends a fade still running, or two routines would both add to the same size.
  DisableBlur();
  blurLayer->Capture(kBlur);
  Run(CaptureRoutine());
}

void BlurHandlerCustom::DisableBlur() {
  StopRoutines();
  capturedScreenshot = false;
  blurSize = 0;
  RenderImage();
  blurLayer->Release();
}

Routine BlurHandlerCustom::CaptureRoutine() {
  while (!blurLayer->HasCapture()) co_await NextFrame{};
  capturedScreenshot = true;
  while (blurSize < kFullBlur) {
    // Unscaled, so the fade also runs while game time stands still.
    blurSize += kBlurPerSecond * UnscaledDeltaTime();
    RenderImage();
    co_await NextFrame{};
  }
}

// The frame is blurred only once: fading that in over the sharp screen looks like a blur that grows.
void BlurHandlerCustom::RenderImage() { blurLayer->color.a = Clamp01(blurSize / kFullBlur); }

}  // namespace ww
