#pragma once

#include <string>

#include "engine/engine.h"

namespace ww {

/// Plays a hover animation on a button that is drawn as a skeleton. Add it after the button's pointer target.
class SkeletonButton : public Component {
 public:
  SkeletonButton(Skeleton& skeleton, std::string animationName, std::string noneAnimationName)
      : skeleton(skeleton), animationName(std::move(animationName)), noneAnimationName(std::move(noneAnimationName)) {}

 private:
  void OnCreate() override;

  Skeleton& skeleton;
  std::string animationName;
  std::string noneAnimationName;
};

/// A mark that a layout may carry. It has no behaviour.
class ScrollHandler : public Component {};

}  // namespace ww
