#include "frontend/common/skeleton_button.h"

namespace ww {

void SkeletonButton::OnCreate() {
  PointerTarget& target = *object.Get<PointerTarget>();
  target.onEnter = [this, own = target.onEnter](const PointerEvent& event) {
    if (own) own(event);
    skeleton.Play(animationName, kLoop);
  };
  target.onExit = [this, &target, own = target.onExit](const PointerEvent& event) {
    if (own) own(event);
    // Ends a press that is dragged off the button.
    if (target.onUp) target.onUp(event);
    skeleton.Play(noneAnimationName);
  };
}

}  // namespace ww
