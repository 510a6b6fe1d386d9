/*
 * Shows an animated cursor or crosshair at the mouse position and plays its click animations. The
 * first `Create` builds the one instance on a canvas that persists, and later calls return it.
 */
#include "player/input/desktop_pointer.h"

#include "core/audio_manager.h"

namespace ww {
namespace {

constexpr int kAboveEverything = 1000;

}  // namespace

DesktopPointer& DesktopPointer::Create() {
  if (Instance) return *Instance;
  Assembly assembly;
  Canvas& canvas = Canvas::Create("DesktopPointer", kAboveEverything);
  canvas.object.Persist();
  Instance = &canvas.object.Add<DesktopPointer>();
  Box("Pointer")
      .In(canvas)
      .As(Instance->pointerParent)
      .Hidden()
      .Children({
          Box("Cursor").Rig("pointer_cursor").As(Instance->cursorSG),
          Box("CrossHair").Rig("pointer_crosshair").As(Instance->crossHairSG).Hidden(),
      });
  // Keeps both rigs moving while the game's time is stopped.
  Instance->cursorSG->unscaledTime = Instance->crossHairSG->unscaledTime = true;
  return *Instance;
}

void DesktopPointer::SetCursorEnabled(bool val) {
  SetPointer(val);
  cursorSG->SetActive(val);
  crossHairSG->SetActive(!val);
}

void DesktopPointer::SetCrossHairEnabled(bool val) {
  SetCursorEnabled(!val);
  // Must come second: `SetCursorEnabled(!val)` has picked the rig but passed the opposite value to
  // `SetPointer`.
  SetPointer(val);
}

void DesktopPointer::Update() {
  // While the pointer is hidden, a click plays no animation or sound here.
  if (!pointerParent->IsActive()) return;
  const Input& input = GetInput();
  pointerParent->SetPosition(input.MousePosition());

  const bool isCursor = cursorSG->IsActive();
  if (input.WasPressed(Key::kMouseLeft)) isCursor ? cursorSG->Play("clickDown") : crossHairSG->Play("shoot");
  if (input.WasReleased(Key::kMouseLeft)) {
    isCursor ? cursorSG->Play("clickUp") : crossHairSG->Play("idle");
    if (isCursor) PlaySound(AudioType::Menu, "cursorClick", 0.5f);
  }
}

}  // namespace ww
