/*
 * Turns a PlayerShot into a bullet in flight, and gives the guns their shared helpers for shop
 * data, effects and volleys. Fire takes the bullet from the pool, sets it up and starts its
 * flight; callers then adjust the bullet it returns, and must expect null.
 */
#include "player/weapons/player_shot.h"

#include <array>

#include "core/data/game_data.h"
#include "core/mission/game_shared_data.h"
#include "player/player_controller.h"
#include "stage/bullet_child_effect.h"

namespace ww {

const PList* FindShopItem(std::string_view category, std::string_view name) {
  for (int index = 0; index < Design().GetShop()[category].Int("Total"); ++index) {
    const PList& item = Design().GetShopItem(category, index);
    if (item.Text("Name") == name) return &item;
  }
  return nullptr;
}

Bullet* Fire(const PlayerShot& shot) {
  Bullet* bullet = Pools().TakePlayerBullet();
  if (!bullet) return nullptr;
  bullet->bulletType = shot.type;
  bullet->damage = shot.damage;
  bullet->isFlipped = shot.flipped;
  bullet->SetPosition(shot.from);
  // Only the picture is turned round; the flight below still follows the heading. A flipped shot
  // with heading 90 is drawn at 270.
  bullet->object.SetRotation(shot.heading + (shot.flipped ? 180 : 0));
  bullet->object.SetScale(shot.scale);
  bullet->PlayBulletAnim(shot.seconds, Direction(shot.heading) * shot.range, shot.shrinks);
  // The sprite is emptied first, so the bullet shows nothing of its own if the effect pool has
  // none free.
  if (shot.seenAs) {
    bullet->SetSpriteFrame({});
    Attach(*shot.seenAs, *bullet);
  }
  return bullet;
}

void Attach(Pool<BulletChildEffect>& effects, Bullet& bullet) {
  if (BulletChildEffect* effect = effects.FindFree()) effect->SetChildOf(bullet);
}

Vec2 VolleyPlace(Vec2 centre, float heading, int index) {
  // Offsets from the heading, for the starting place alone. With heading 180, bullet 3 starts 60
  // points out at 150 degrees. An index above 4 throws.
  static constexpr std::array<float, 5> kAngles = {0, -10, 10, -30, 30};
  return centre + Direction(heading + kAngles.at(static_cast<size_t>(index))) * (index == 0 ? 80_pt : 60_pt);
}

// Takes at most five bullets, the number of places in a volley. On false, those already fired fly
// on.
bool FireAstern(const PlayerController& player, int bullets, BulletType type, float damage) {
  const float astern = player.RotationInDegrees() + 180;
  for (int index = 0; index < bullets; ++index) {
    if (!Fire({.type = type,
               .damage = damage,
               .from = VolleyPlace(player.Position(), astern, index),
               .heading = astern,
               .shrinks = true,
               .scale = 2,
               .flipped = true,
               .seenAs = &Pools().rearBulletEffectList})) {
      return false;
    }
  }
  return true;
}

}  // namespace ww
