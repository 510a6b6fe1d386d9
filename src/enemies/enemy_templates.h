#pragma once

#include <string_view>
#include <vector>

namespace ww {

class Enemy;

/// Builds the enemy or boss of that name as a root of the scene, not yet initialised. An unknown name is a miss and
/// gives null.
Enemy* CreateEnemy(std::string_view name);

/// Every name that `CreateEnemy` knows.
std::vector<std::string_view> EnemyTemplateNames();

}  // namespace ww
