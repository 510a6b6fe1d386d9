// What is seen and heard where a bullet ends.

#include "player/weapons/bullet_impacts.h"

#include "core/audio_manager.h"
#include "core/data/game_data.h"
#include "core/data/store_keys.h"
#include "core/mission/game_shared_data.h"
#include "core/mission/physics_manager.h"
#include "enemies/enemy.h"
#include "player/bullet.h"
#include "player/player_controller.h"
#include "stage/bullet_effect.h"
#include "stage/explosions.h"

namespace ww {
namespace {

// Squared distances from the plane, beyond which a bullet ends unseen.
constexpr float kPlayerImpactReach = 120;
// About 8.4 units, the root of 70; the limit above comes to about 11.
constexpr float kEnemyImpactReach = 70;

constexpr float kFireballSeconds = 0.8f;
constexpr float kPlasmaShrinkSeconds = 0.5f;
constexpr float kBorrowedRocketBlast = 7.5f;
constexpr float kImplosionScale = 6;
constexpr int kMostSplashHits = 4;

/// Null when the pool has none free.
BulletEffect* Show(Pool<BulletEffect>& effects, Vec2 position, float scale = 1, float rotation = 0) {
  BulletEffect* effect = effects.FindFree();
  if (!effect) return nullptr;
  effect->object.SetScale(scale);
  effect->object.SetRotation(rotation);
  effect->EnableEffect(position);
  return effect;
}

// Takes a blast from the pool, brings it to endScale in 0.2 seconds while it fades over 0.3, then
// ends it with RemoveEffect. False means that none was free and nothing is shown.
bool ShowBlast(Vec2 position, std::string_view animation, float endScale, float startScale = 1) {
  BulletEffect* blast = Show(Pools().blastEffectList, position, startScale);
  if (!blast) return false;
  blast->skeleton->Play(animation, kLoop);
  Sequence(blast->tweenId)
      .Then(FadeTintTo(blast->skeleton, 0, 0.3f).Ease(kLinear))
      .With(ScaleTo(blast, endScale, 0.2f))
      .Call([blast] { blast->RemoveEffect(); });
  return true;
}

bool ShowFireball(Pool<BulletEffect>& effects, Vec2 position, float scale) {
  BulletEffect* blast = Show(effects, position, scale);
  if (blast) After(blast->tweenId, kFireballSeconds, [blast] { blast->RemoveEffect(); });
  return blast;
}

// The turn fits the splash to the gun: 0 for the front guns, 90 for the backfire. A bullet that
// ends without a hit gets neither sound nor splash.
void ShowGunHit(const Bullet& bullet, float turn) {
  if (!bullet.hasHit) return;
  PlaySoundAt("enemyBeingHit", bullet.Position());
  Show(Pools().playerBulletSplashList, bullet.Position(), 1, bullet.object.Rotation() + turn);
}

void ShowProtonHit(Vec2 position) {
  Show(Pools().blueBlastEffectList, position, 2);
  ShowBlast(position, "plasmaBlast", 2);
  Show(Pools().playerBulletSplashList, position);
  PlaySoundAt("enemyHit", position);
}

/// Each hit deals less than the last. A kill starts the search again, so those nearby are hit twice.
void DealSplashDamage(Vec2 centre, float reachSquared, float damage) {
  const auto& enemies = Pools().enemyList;
  int hits = 0;
  for (size_t index = 0; index < enemies.size() && hits < kMostSplashHits;) {
    Enemy* enemy = enemies[index++];
    if (!enemy || DistanceSquared(enemy->Position(), centre) >= reachSquared) continue;
    // The divisor grows with each hit: damage 12 deals 12, 6, 4 and 3, and then the limit of four
    // ends the loop. After a kill the index returns to 0, as the list may have changed under it,
    // but hits keeps its count, so the restarts cannot go on without end.
    if (Hits().Damage(*enemy, damage / static_cast<float>(++hits))) index = 0;
  }
}

void ExplodeRocket(const Bullet& rocket) {
  // The level counts only when the saved front gun is the rocket launcher; other rockets use the
  // fixed size. Level 3 gives 3 * 1.25 + 0.5 = 4.25.
  const bool ownGun = Saved().GetInt(keys::kCategory1) == static_cast<int>(FrontGunType::Rocket);
  const float size = ownGun ? static_cast<float>(Save().rocketLevel) * 1.25f + 0.5f : kBorrowedRocketBlast;
  Pools().explosions->GenerateParticlesAt(ExplosionType::ExplosionTypeAir2, rocket.Position(), false, 1, 2.5f, 150_pt);
  ShowBlast(rocket.Position(), "rocketBlast", size);
  // The reach is passed as a squared distance: a size of 4.25 gives 1.0625, a radius of about 1.03
  // units.
  DealSplashDamage(rocket.Position(), size / 4, rocket.damage);
}

/// It does no more harm while it shrinks.
void DissolvePlasma(Bullet& plasma) {
  // Off the list first, so that whatever walks the bullets in use no longer meets it. Then the old
  // tween is stopped, which frees tweenId for the shrinking, and HasHit waits until that is done.
  RemoveFrom(Pools().playerBulletInUse, plasma);
  plasma.tweenId.Kill();
  ScaleTo(plasma, 0, kPlasmaShrinkSeconds).Play(plasma.tweenId).Call([&plasma] { plasma.HasHit(); });
}

/// False when the type has no effect of its own, or none is free.
bool ShowOwnEnemyImpact(Bullet& bullet) {
  const Vec2 at = bullet.Position();
  const float scale = bullet.object.Scale().x;
  switch (bullet.bulletType) {
    case BulletType::EnemyBulletBlueExplosion:
      bullet.Hide();
      // The plasma blast is a fallback, tried only when the blue pool has none free.
      return Show(Pools().blueBlastEffectList, at, 2 * scale) || ShowBlast(at, "plasmaBlast", 2);
    case BulletType::EnemyBulletFireballTrail: return ShowFireball(Pools().enemyBulletFireballBlastList, at, 1);
    case BulletType::EnemyBulletFireballRed: return ShowFireball(Pools().enemyBulletFireballBlastList, at, 3 * scale);
    case BulletType::EnemyBulletFireballBlue:
      return ShowFireball(Pools().enemyBulletFireballBlastBlueList, at, 3 * scale);
    case BulletType::EnemyBulletExplosive:
      // Adds its explosion but reports false, so that the caller goes on to the common splash as
      // well.
      Pools().explosions->GenerateParticlesAt(ExplosionType::ExplosionTypeAir2, at, false, 1, 1.3f, 0);
      return false;
    default: return false;
  }
}

}  // namespace

void ShowImplosion(Vec2 position) {
  // Here the blast starts at 6 and shrinks to 2, where the one in ShowProtonHit grows from 1 to 2.
  if (Show(Pools().blueBlastEffectList, position, 2)) ShowBlast(position, "plasmaBlast", 2, kImplosionScale);
}

void GameSharedData::RemovePlayerBullet(Bullet& bullet) {
  // Beyond the reach a bullet just ends, and a rocket then deals no splash damage either.
  if (DistanceSquared(Plane().Position(), bullet.Position()) > kPlayerImpactReach) return bullet.HasHit();
  switch (bullet.bulletType) {
    // Returns past the HasHit at the end, which would not wait for the shrinking; DissolvePlasma
    // calls it later itself.
    case BulletType::FrontPlasma: return DissolvePlasma(bullet);
    case BulletType::FrontMachineGun:
    case BulletType::FrontMultiCanon: ShowGunHit(bullet, 0); break;
    case BulletType::RearBackFire: ShowGunHit(bullet, 90); break;
    case BulletType::ProtonCanon: ShowProtonHit(bullet.Position()); break;
    case BulletType::FrontRocket: ExplodeRocket(bullet); break;
    default: break;
  }
  bullet.HasHit();
}

void GameSharedData::RemoveEnemyBulletFromScene(Bullet& bullet) {
  // Stops the bullet's own tween first, before its position is read for the effect.
  bullet.tweenId.Kill();
  if (DistanceSquared(Plane().Position(), bullet.Position()) >= kEnemyImpactReach) return bullet.HasHit();
  if (ShowOwnEnemyImpact(bullet)) return;
  const Object& shot = bullet.object;
  if (!Show(enemyBulletSplashList, shot.Position(), 2 * shot.Scale().x, shot.Rotation() + 180)) bullet.HasHit();
}

void GameSharedData::DisplayFireballBlastEffect(Object& fireball, Vec3 position) {
  if (!ShowFireball(enemyBulletFireballBlastList, position, 3)) return;
  After(fireball, kFireballSeconds, [&fireball] { fireball.SetActive(false); });
}

}  // namespace ww
