#pragma once

#include "engine/engine.h"

namespace ww {

/// The picture on the mission panel: Pip over the mission's own scenery, flying at what the mission is about.
class MissionPicture : public Component {
 public:
  static constexpr Vec2 kSize{700, 240};

  static MissionPicture& Create(ObjectRef parent);

  void Show(int missionNumber);

 private:
  Object* window = nullptr;
  Handle<Object> scene;
};

}  // namespace ww
