#pragma once

#include "engine/engine.h"

namespace ww {

/// The picture on the mission panel: Pip, flying at what the mission is about.
class MissionPicture : public Component {
 public:
  static constexpr Vec2 kSize{320, 240};

  static MissionPicture& Create(ObjectRef parent);

  void Show(int missionNumber);

 private:
  Skeleton* scene = nullptr;
  Skeleton* boss = nullptr;
};

}  // namespace ww
