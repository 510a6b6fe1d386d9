#pragma once

#include <string_view>

#include "engine/engine.h"

namespace ww {

/// One pooled burst, splash or ring. Free and inactive until it is played.
class Explosion : public Component {
 public:
  enum class Kind {
    kBurst,    ///< "explosion1" to "explosion8".
    kSplash,   ///< "bg1" to "bg7", by the colour of the sea.
    kSpecial,  ///< "powerUp3".
  };

  static Explosion& Create(ObjectRef parent, Kind kind);

  /// Marks it in use, shows it and plays the animation once. The taker hands it back with `Reset`.
  void PlayAnimation(std::string_view name);
  void Reset();

  Skeleton* skeletonAnimation = nullptr;
  int defaultOrderInLayer = 0;
  bool isInUse = false;
};

}  // namespace ww
