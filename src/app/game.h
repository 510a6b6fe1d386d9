#pragma once

#include <cstdint>
#include <string>

#include "app/build_info.h"
#include "engine/scene/world.h"

namespace ww {

struct GameOptions {
  std::string dataDir = DefaultDataDir();
  std::string bakedDir = DefaultBakedDir();
  std::uint64_t seed = 1;
  Vec2 screenSize{1280, 720};
  bool debug = false;
};

/// One run of the game: a world, with all game-wide state fresh and the objects that outlast scenes in place.
/// It starts in an empty scene; `world.EnterScene(0)` launches it. Throws `DataError` for bad data.
class Game {
 public:
  Game(const GameOptions& options, Store& store);
  /// Quits. A mission that was won counts, though its chest is still shut.
  ~Game();

  World world;
};

}  // namespace ww
