/*
 * Spawns helper spiders for bosses and tells each its type, or its wall and side. Both functions
 * return null if no spider could be made.
 */
#include "bosses/boss_spiders.h"

#include "core/mission/game_manager.h"

namespace ww {

LittleSpiders* SendSpider(LittleSpiders::SpiderType type) {
  auto* spider = Director().SpawnUninitialized<LittleSpiders>("LITTLESPIDERS");
  if (spider) spider->CreateWithType(type);
  return spider;
}

BoundarySpiders* PostBoundarySpider(float x, BoundarySpiders::Side side) {
  auto* spider = Director().Spawn<BoundarySpiders>("BOUNDARYSPIDERS");
  if (!spider) return nullptr;
  spider->boundaryPosX = x;
  spider->side = side;
  return spider;
}

}  // namespace ww
