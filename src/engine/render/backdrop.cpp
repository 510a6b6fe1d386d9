/*
 * Records the step of a capture and kills the previous still; drawing only queues this object on
 * the list.
 */
#include "engine/render/backdrop.h"

#include "engine/render/draw_list.h"
#include "engine/scene/services.h"

namespace ww {

void Backdrop::Capture(const BlurSettings& settings) {
  still.Kill();
  blur = settings;
  capturedAtStep = FrameCount();
}

// Captured at step 10, it turns true at 11.
bool Backdrop::HasCapture() const { return capturedAtStep && FrameCount() > *capturedAtStep; }

void Backdrop::Release() {
  still.Kill();
  capturedAtStep.reset();
}

Rect Backdrop::LocalBounds() const { return object.LocalRect(); }

void Backdrop::Draw(DrawList& list) const {
  if (capturedAtStep) list.AddBackdrop(*this);
}

}  // namespace ww
