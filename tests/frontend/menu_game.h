#pragma once

#include <initializer_list>
#include <string_view>

#include "support/test_game.h"

namespace ww {

/// The game in one of its menu scenes, worked as a player would.
class MenuGame : public TestGame {
 public:
  /// Waits until the scene has settled.
  MenuGame(SceneIndex scene, const TestSetup& setup);

  /// The control of that name that is in use: active, and in no closed screen. Throws if there is none.
  static Object& Control(std::string_view name);
  /// Where it is on the screen, be it in the interface or in the world.
  static Vec2 PixelOf(std::string_view name);

  // Each leaves time for what it opens or closes.
  void ClickOn(std::initializer_list<std::string_view> names);
  void TapOn(std::initializer_list<std::string_view> names);
  void Type(std::initializer_list<Key> keys);

  /// Moves a finger in even steps, and leaves it down.
  void Drag(Vec2 from, Vec2 to);
};

}  // namespace ww
