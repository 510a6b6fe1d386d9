#pragma once

#include <vector>

#include "engine/engine.h"
#include "engine/scene/world.h"

namespace ww {

/// Steps the running world and sends it what a player would.
class Driver {
 public:
  void Step(int steps = 1);
  /// Real seconds.
  void Wait(float seconds);
  /// False if that has not come about within the limit.
  bool WaitUntil(const std::function<bool()>& condition, float limitSeconds = 10);

  // Each sends its events and takes the steps that deliver them.
  void Send(InputEvent event);
  void Hold(Key key) { Send(KeyEvent{key, true}); }
  void Release(Key key) { Send(KeyEvent{key, false}); }
  void Press(Key key);
  void Click(Vec2 pixel);
  void Tap(Vec2 pixel, int finger = 0);
};

/// The bare engine with the real baked assets and bindings, and no game in it.
class TestWorld : public Driver {
 public:
  explicit TestWorld(std::vector<SceneDefinition> scenes = {});

  Store store;
  World world;
};

}  // namespace ww
