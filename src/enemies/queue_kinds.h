#pragma once

#include <string>
#include <string_view>

namespace ww {

class Enemy;
class PList;

/// Spawns one enemy of a queue entry's "EnemyType", placed and scaled as that kind is. Gives null for a boss, whose
/// reward the queue leaves alone, and for an unknown type, which serves as a pause or carries an event.
Enemy* SpawnFromQueue(const PList& entry);

/// Whether that "EnemyType" names something to spawn.
bool IsQueueKind(std::string_view enemyType);

/// The enemy template that an entry spawns, as built before it is placed; empty for one that has none of its own.
std::string TemplateOfEntry(const PList& entry);

}  // namespace ww
