#pragma once

#include <string_view>

#include "core/mission/pool.h"
#include "engine/engine.h"
#include "player/bullet.h"

namespace ww {

class BulletChildEffect;
class PList;
class PlayerController;

/// A straight flight of one bullet of the player's pool.
struct PlayerShot {
  BulletType type = BulletType::FrontMachineGun;
  float damage = 0;
  Vec2 from;
  float heading = 0;
  float range = 1250_pt;
  float seconds = 2;
  /// It shrinks away at the end of its range, instead of bursting.
  bool shrinks = false;
  float scale = 1;
  /// It points against its flight.
  bool flipped = false;
  /// It has no sprite, and is seen only by an effect from this pool.
  Pool<BulletChildEffect>* seenAs = nullptr;
};

/// The design data of the shop item with that "Name"; null if the category has none.
const PList* FindShopItem(std::string_view category, std::string_view name);

/// Launches it, looking like a tracer unless told otherwise. Null when the pool has no free bullet.
Bullet* Fire(const PlayerShot& shot);

/// Puts a free effect of the pool on the bullet, if there is one.
void Attach(Pool<BulletChildEffect>& effects, Bullet& bullet);

/// Where bullet `index` (0 to 4) of a parallel volley starts: the first ahead, the rest in pairs to its sides.
Vec2 VolleyPlace(Vec2 centre, float heading, int index);

/// A parallel volley astern. False when the pool ran dry.
bool FireAstern(const PlayerController& player, int bullets, BulletType type, float damage);

}  // namespace ww
