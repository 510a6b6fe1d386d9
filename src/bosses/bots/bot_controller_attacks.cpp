// What the swarm's formations shoot.

#include "bosses/bots/bot_controller.h"
#include "core/mission/game_manager.h"
#include "core/mission/game_shared_data.h"
#include "enemies/attacks/enemy_fire.h"
#include "enemies/attacks/fireball.h"
#include "enemies/enemy.h"

namespace ww {
namespace {
// Turn 0 leaves after 1.5 seconds and each later turn 0.05 seconds after the one before. The
// star's last, turn 24, leaves at 2.7 seconds, and the wall's last, turn 19, at 2.45.
constexpr float kVolleyDelay = 1.5f;
constexpr float kVolleyInterval = 0.05f;
constexpr int kStarSlashes = 25;
constexpr int kWallShots = 20;
constexpr float kWallHalfWidth = 1560_pt;

constexpr float kCannonChargeSeconds = 2;
constexpr float kCannonBallScale = 4;
constexpr float kCannonEmberSeconds = 0.3f;

/// A shot that looks like a bot, thrown head first.
void ThrowBot(EnemyShot shot) {
  // The shot is a copy, so these settings replace whatever the caller gave for them and do not
  // reach the caller's own.
  shot.radius = 100_pt;
  shot.picture = {};
  shot.impact = BulletType::EnemyBulletBlueExplosion;
  shot.effect = &Pools().tinyBotEffectList;
  if (Bullet* bullet = FireEnemyBullet(shot)) bullet->object.SetRotation(shot.heading);
}

/// The bullet is not taken before its turn, so nothing unseen can be flown into.
void ThrowInVolley(const TweenId& id, int turn, const EnemyShot& shot) {
  // Captured by value, because the caller's shot is gone long before its turn comes.
  After(id, kVolleyDelay + kVolleyInterval * static_cast<float>(turn), [shot] { ThrowBot(shot); });
}
}  // namespace

void BotController::SpawnSlashForStar() {
  // Read once, so the whole volley leaves from where the root was at the call, even if the
  // formation moves meanwhile.
  const Vec2 centre = rootBone.WorldPosition();
  for (int turn = 0; turn < kStarSlashes; ++turn) {
    ThrowInVolley(attackId, turn,
                  {.from = centre, .heading = RandomRange(0, 360), .range = 2000_pt, .seconds = 1.5f, .damage = 125});
  }
}

void BotController::WallShoot() {
  const Vec2 foot = rootBone.WorldPosition();
  for (int turn = 0; turn < kWallShots; ++turn) {
    // Each shot picks its side anew and flies inwards, at 180 degrees from the right and at 0 from
    // the left.
    const bool fromTheRight = RandomValue() >= 0.5f;
    const Vec2 place{fromTheRight ? kWallHalfWidth : -kWallHalfWidth, RandomRange(-200_pt, 1800_pt)};
    ThrowInVolley(
        attackId, turn,
        {.from = foot + place, .heading = fromTheRight ? 180.0f : 0, .range = 3000_pt, .seconds = 1.5f, .damage = 100});
  }
}

void BotController::CannonAttack() {
  _botParent->Play("tankShoot");
  // The same values serve twice, to place the ball now and to launch it after the charge. It
  // starts at scale 0 and grows while it waits.
  const EnemyShot shot{.from = _botParent->FindBone("tankShoot").WorldPosition(),
                       .heading = 180,
                       .range = 6000_pt,
                       .seconds = 3,
                       .damage = 500,
                       .radius = 400_pt,
                       .picture = {},
                       .scale = 0,
                       .impact = BulletType::EnemyBulletFireballBlue};
  Bullet* ball = PlaceEnemyBullet(shot);
  if (!ball) return;
  // On attackId and not on the ball, so the bots are let go and the camera shakes even if the ball
  // ends before its launch.
  After(attackId, kCannonChargeSeconds, [this] { TankSplash(); });
  ScaleTo(ball, kCannonBallScale, kCannonChargeSeconds).Play();
  Fireball* fireball = DressAsFireball(ball, FireColor::kBlue);
  if (fireball) {
    fireball->blueTrail->settings.lifetime = {kCannonEmberSeconds};
    // Held back while the ball charges in place, and switched on at the launch.
    fireball->blueTrail->SetActive(false);
  }
  // On the bullet's own id, which ends with it if the plane flies into the charge.
  After(ball->schedulerId, kCannonChargeSeconds, [ball, fireball, shot] {
    LaunchEnemyBullet(*ball, shot);
    if (fireball) fireball->blueTrail->SetActive(true);
  });
}

void BotController::TankSplash() {
  // Undoes the sticking that CloseRanksAndAttack set before the cannon fired.
  stick = false;
  Director().ShakeCamera(10, 5);
}

void BotController::CircleShoot() const {
  const auto& enemies = Pools().enemyList;
  Vec2 from;
  if (!enemies.empty()) from = enemies[static_cast<size_t>(RandomInt(0, static_cast<int>(enemies.size())))]->Position();
  // The heading runs from the chosen enemy to the formation's own position, so a bot thrown from
  // the ring flies across its middle.
  ThrowBot(
      {.from = from, .heading = Heading(_botParent->Position() - from), .range = 2000_pt, .seconds = 4, .damage = 100});
}

}  // namespace ww
