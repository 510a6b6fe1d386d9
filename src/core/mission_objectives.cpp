/*
 * Keeps the factory's address in `queue` and returns empty objectives whatever the type.
 */
#include "core/mission_manager.h"
#include "enemies/enemy_factory.h"

namespace ww {

MissionManager::Objectives MissionManager::PickMission(EnemyFactory& eFactory, MissionType) {
  queue = &eFactory;
  return {};
}

}  // namespace ww
