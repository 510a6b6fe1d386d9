#pragma once

#include "engine/engine.h"

namespace ww {

/// The picture on the mission panel: Pip over the mission's own scenery, flying at what the mission is about.
class MissionPicture : public Component {
 public:
  static constexpr Vec2 kSize{700, 240};

  static MissionPicture& Create(ObjectRef parent);
  /// Names the rigs of that mission's picture while the map loads (`ForeseeRig`), for a panel opened later.
  static void Foresee(int missionNumber);

  void Show(int missionNumber);

 private:
  Object* window = nullptr;
  Handle<Object> scene;
};

}  // namespace ww
