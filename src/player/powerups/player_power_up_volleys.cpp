/*
 * Fires the volleys of the running power-up. The firing loop calls Shoot, which reads the kind
 * from the save record and hands over to one method per weapon. Most of these pass a description
 * of the bullet to Fire, with damage taken from the stored attack or the player's level. Crazy
 * rockets are queued on a timer instead, and proton shots go to the orbit that Update turns.
 */
#include <array>

#include "core/audio_manager.h"
#include "core/data/game_data.h"
#include "core/mission/game_shared_data.h"
#include "player/player_controller.h"
#include "player/powerups/player_power_up.h"
#include "player/weapons/gun_effects.h"
#include "player/weapons/player_missile.h"
#include "player/weapons/player_shot.h"

namespace ww {
namespace {

constexpr float kMuzzleDistance = 80_pt;
constexpr int kVolleyBullets = 5;
constexpr int kBarrageBullets = 6;
constexpr int kCrazyRockets = 30;
constexpr float kCrazyRocketPeriod = 0.05f;

// Ordered middle, inner pair, outer pair; ShootFan relies on this to find the scale.
constexpr std::array<float, kVolleyBullets> kFanAngles = {0, -15, 15, -30, 30};
/// By the level of the player's own multi-cannon, from 0: the middle bullet, the inner pair and the outer pair.
constexpr std::array<std::array<float, 3>, 6> kFanScales = {{
    {1, 1, 1},
    {1, 0.5f, 1},
    {1, 0.5f, 0.3f},
    {1.5f, 1, 0.3f},
    {1.5f, 1.25f, 0.65f},
    {3, 1.25f, 1},
}};

/// The stored attack divided as a whole number.
float AttackOver(int divisor) { return WholeQuotient(Save().PlayerAttack, divisor); }

float Level() { return static_cast<float>(Save().playerLevel); }

}  // namespace

void PlayerPowerUp::Shoot() {
  // Skips this volley only; the loop keeps running and fires again once the plane flies.
  if (!player.IsFlying()) return;
  switch (Running()) {
    case Kind::MultiCanon: return ShootFan();
    case Kind::MachineGun: return ShootSpread();
    case Kind::Plasma:
      PlaySound(AudioType::Player, "deatomizerSound");
      return ShootPlasma(player.RotationInDegrees(), Level() * 0.1f);
    case Kind::FrontRocket: return ShootRocket();
    case Kind::CrazyRockets:
    case Kind::CrazyRockets2: return ShootCrazyRockets();
    case Kind::BackFire: return ShootBackfire();
    case Kind::FlameThrower: return ShootFlame();
    case Kind::ProtonCanon: orbit.Add(Position(), AttackOver(1)); return;
    case Kind::PlasmaBarrage: return ShootBarrage();
    // Reached by the laser, which works each frame in LaserLogic, and by sidekick power-ups,
    // during which no kind is running.
    default: return;
  }
}

void PlayerPowerUp::ShootFan() {
  PlaySound(AudioType::Player, "looseCannon");
  // `(index + 1) / 2` maps the indices 0 to 4 to the columns 0, 1, 1, 2, 2. At multi-cannon level
  // 3 the middle bullet has scale 1.5, those at 15 degrees 1 and those at 30 degrees 0.3. A level
  // above 5 makes `at` throw.
  for (size_t index = 0; index < kFanAngles.size(); ++index) {
    const float heading = player.RotationInDegrees() + kFanAngles[index];
    Fire({.type = BulletType::FrontMultiCanon,
          .damage = WholeQuotient(Save().playerLevel, 2),
          .from = Position() + Direction(heading) * kMuzzleDistance,
          .heading = heading,
          .seconds = index == 0 ? 0.7f : 1,
          .scale = kFanScales.at(static_cast<size_t>(Save().multiCanonLevel))[(index + 1) / 2]});
  }
}

void PlayerPowerUp::ShootSpread() {
  PlaySound(AudioType::Player, "warMachine");
  const float heading = player.RotationInDegrees();
  for (int index = 0; index < kVolleyBullets; ++index) {
    const Vec2 from = VolleyPlace(Position(), heading, index);
    // Once Fire gives no bullet the rest of the volley is dropped, so no flash shows without a
    // shot.
    if (!Fire({.damage = AttackOver(2), .from = from, .heading = heading, .seconds = 1})) return;
    bulletFlash->Show(from, index == 2 || index == 3);
  }
}

void PlayerPowerUp::ShootPlasma(float heading, float damage) {
  Fire({.type = BulletType::FrontPlasma,
        .damage = damage,
        .from = Position() + Direction(heading) * kMuzzleDistance,
        .heading = heading,
        .seenAs = &Pools().plasmaBulletEffectList});
}

void PlayerPowerUp::ShootBarrage() {
  PlaySound(AudioType::Player, "deatomizerSound");
  for (int index = 0; index < kBarrageBullets; ++index) {
    // The headings are 90, 30, -30, -90, -150 and -210: a full ring in steps of 60 degrees,
    // whichever way the plane faces. At level 20 each bullet does 2 + 5 = 7 damage, against 2 for
    // the single plasma shot.
    ShootPlasma(90 - static_cast<float>(index) * 360 / kBarrageBullets, Level() * 0.1f + 5);
  }
}

void PlayerPowerUp::ShootRocket() {
  PlaySound(AudioType::Player, "hairball");
  const float heading = player.RotationInDegrees();
  // Limited by distance flown, where the other volleys here that set a limit give seconds.
  Fire({.type = BulletType::FrontRocket,
        .damage = AttackOver(1) + 25,
        .from = Position() + Direction(heading) * kMuzzleDistance,
        .heading = heading,
        .range = 2500_pt,
        .scale = 0.75f,
        .seenAs = &Pools().missileEffectList});
}

void PlayerPowerUp::ShootCrazyRockets() {
  for (int index = 0; index < kCrazyRockets; ++index) {
    // One call queues 30 rockets, the last after 29 * 0.05 = 1.45 s. That is longer than the
    // power-up's own second, so they share `tweenID`, which EndPowerUp does not kill.
    After(tweenID, static_cast<float>(index) * kCrazyRocketPeriod, [this] { FireMissile(); });
  }
}

void PlayerPowerUp::FireMissile() {
  // The sound depends on the launch, so a rocket that could not be launched stays silent.
  if (PlayerMissile::Launch(Position(), Level() + 12)) PlaySound(AudioType::Player, "rocketeerShoot");
}

void PlayerPowerUp::ShootBackfire() {
  PlaySound(AudioType::Player, "backFireSound");
  backfireAnim->Play("Main");
  FireAstern(player, kVolleyBullets, BulletType::FrontMachineGun, AttackOver(1));
}

void PlayerPowerUp::ShootFlame() {
  PlaySound(AudioType::Player, "flameThrowerShoot");
  const float heading = player.RotationInDegrees();
  // This bullet does the damage and the jet is what is seen. It starts 300 points ahead at three
  // times the size, to cover the flame rather than the muzzle.
  Bullet* bullet = Fire({.type = BulletType::RearFlameThrower,
                         .damage = AttackOver(4),
                         .from = Position() + Direction(heading) * 300_pt,
                         .heading = heading,
                         .seconds = 3,
                         .scale = 3});
  // Without a bullet there is no jet either, so no flame appears that cannot hit.
  if (!bullet) return;
  bullet->SetSpriteFrame({});
  flameJet->Fire(heading);
}

}  // namespace ww
