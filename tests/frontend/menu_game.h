#pragma once

#include <initializer_list>
#include <string_view>

#include "driving/search.h"
#include "support/test_game.h"

namespace ww {

/// The game in one of its menu scenes, worked as a player would.
class MenuGame : public TestGame {
 public:
  /// Waits until the scene has settled.
  MenuGame(SceneIndex scene, const TestSetup& setup);

  // Each leaves time for what it opens or closes.
  void ClickOn(std::initializer_list<std::string_view> names);
  void TapOn(std::initializer_list<std::string_view> names);
  void Type(std::initializer_list<Key> keys);

  /// Moves a finger in even steps, and leaves it down.
  void Drag(Vec2 from, Vec2 to);
};

}  // namespace ww
