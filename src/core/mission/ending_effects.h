#pragma once

#include "engine/engine.h"

namespace ww {

/// The full-screen effects between a mission and its end screen. All start hidden, and none takes the pointer.
class EndingEffects : public Component {
 public:
  static EndingEffects& Create();

  /// Fades the speed lines in over a dimming screen, then hides both and calls back.
  void ShowSpeedLines(Callback onHidden);
  /// Shrinks the view to a hole, in which `endTimer` is full.
  void CloseIris();

  // Each of these wipes plays by itself when it is shown.
  Object* levelCompleteEnergyTransition = nullptr;
  Object* levelfailExplosionTransition = nullptr;
  Object* levelfailIris = nullptr;
  Image* endTimer = nullptr;

 private:
  Skeleton* speedLines = nullptr;
  Image* bg = nullptr;
};

}  // namespace ww
