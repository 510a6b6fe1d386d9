#pragma once

#include "engine/engine.h"

namespace ww {

/// A drawn cursor or crosshair at the mouse, for the whole run. It starts switched off.
class DesktopPointer : public Component {
 public:
  static inline Handle<DesktopPointer> Instance;

  /// The one that exists, or else a new one.
  static DesktopPointer& Create();

  void SetPointer(bool val) { pointerParent->SetActive(val); }
  void SetCursorEnabled(bool val);
  void SetCrossHairEnabled(bool val);

 private:
  void Update() override;

  Object* pointerParent = nullptr;
  Skeleton* cursorSG = nullptr;
  Skeleton* crossHairSG = nullptr;
};

}  // namespace ww
