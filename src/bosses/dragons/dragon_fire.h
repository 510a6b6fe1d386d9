#pragma once

#include "enemies/attacks/enemy_fire.h"

namespace ww {

/// The glare round a dragon's greater fireballs.
inline constexpr std::string_view kDragonFireHalo = "dragon_parts/halo";

/// Fires a bullet wrapped in red flames. Null, with no bullet taken, when there is no bullet or no flame to be had.
Bullet* FireDragonFireball(const EnemyShot& shot);

}  // namespace ww
