/*
 * Runs a flying boss from two sides: Tick steers, moves and confines him at each step, while a
 * repeating timer calls ChangeAnimation to pick his next attack. The attack only starts an
 * animation, and events in that animation fire the guns, the missiles and the beam. The barrage is
 * the exception, as a routine launches its rockets. The flag scheduleUpdate freezes Tick during a
 * barrage, and after death it keeps Tick running until the wreck comes down.
 */
#include "bosses/bark_meow/bark_meow.h"

#include "core/audio_manager.h"
#include "core/globals.h"
#include "core/mission/game_manager.h"
#include "enemies/attacks/enemy_effects.h"
#include "enemies/attacks/enemy_fire.h"
#include "enemies/attacks/laser.h"
#include "enemies/health_bar.h"
#include "enemies/steering.h"
#include "player/player_controller.h"

namespace ww {
namespace {
constexpr int kBossNumber = 4;

// Flight. Speeds are points per frame, and change every frame.
constexpr float THRUST_D = 0.35f;
constexpr float SPEEDLIMIT_D = 6;
constexpr float GRAVITY_D = 0.1f;
constexpr float DRAG_D = 0.99f;
constexpr float TURN_SPEED_D = 60;
constexpr float TURN_SPEED_WHILE_BOOST_D = 130;
constexpr float kBoostThrust = THRUST_D / 4;
// Comes to 14 points per frame, against 9 for the fall limit below.
constexpr float kBoostLimit = SPEEDLIMIT_D + 8;
constexpr float kFallLimit = 1.5f * SPEEDLIMIT_D;
constexpr float kCoastRangeSquared = 1444_pt;
constexpr float kLowestFlight = -1;
constexpr float kLeash = 1900_pt;
constexpr float kFiringArc = 210;

constexpr float kTurnSeconds = 8;
constexpr float kLaserReach = 12000_pt;
constexpr Vec2 kBeamScale{55, 2.5f};
/// Keeps the beam in proportion to the art that fires it.
constexpr float kBeamGauge = 0.32f;
constexpr std::string_view kLaserLoop = "barkMeowLaserLoop";

/// The share of his health below which each barrage is due.
constexpr std::array kBarrageThresholds = {0.75f, 0.25f};
// The rockets leave from 1 s to about 3.9 s after the barrage starts. The pause lasts 3.5 s, so he
// is flying again while the last few go.
constexpr int kBarrageRockets = 30;
constexpr float kBarrageWindUp = 1;
constexpr float kBarrageInterval = 0.1f;
constexpr float kBarragePause = 3.5f;
constexpr int kKennelTrack = 1;
constexpr int kDamageTrack = 2;

constexpr Vec2 kFall{8, -13};
constexpr float kFallSeconds = 15;
constexpr int kFallExplosions = 20;
/// The explosions of his fall come from a little above his middle, on the side of the plane.
constexpr float kFallBurstOffset = 0.025f;

// A plane that is not flying is out of reach, unless it is in the end-of-mission mode, where
// distance alone decides.
bool IsPlayerInReach(Vec2 from) {
  const bool isDown = !Plane().IsFlying() && Plane().Mode != PlayerController::PLAYER_MODE_ENDMISSION;
  return !isDown && Distance(from, PlayerPosition()) <= kLaserReach;
}
}  // namespace

BarkMeow& BarkMeow::Create() {
  Assembly assembly;
  BarkMeow& boss = NewObject("BarkMeow").Add<BarkMeow>();
  boss.BuildBody({.rig = "bark_meow", .animation = "idle", .healthBarAt = Vec2{0, -1.4f}});
  Skeleton& body = *boss.enemySprite;

  // His art faces -x.
  boss.laser = &Laser::Create(body, kBeamGauge);
  boss.laser->object.Add<BoneFollower>(body, "mouth");
  boss.laser->SetLaserRotation(180);
  // Positive x is his tail, since the art faces the other way.
  boss.boost = &AddThruster(body, {1.48f, 0}, 1.5f).object;
  boss.boost->SetLocalRotation(180);
  boss.flame = &AddFlame(body, {0.55f, 0.3f}, 0.9f).object;
  boss.flame->SetActive(false);
  boss.trail = &AddSmoke(boss.object, 0.6f, kWhite.WithAlpha(0.7f));
  // The smoke waits for MovementLogic to start it.
  boss.trail->settings.playOnEnable = false;
  boss.SetPosition({-10, 1});
  return boss;
}

void BarkMeow::SetUp() {
  InitBossStats(kBossNumber);
  stats = BossStats(kBossNumber);
  enemyCollisionRadius = 1.5f;
  explosionType = ExplosionTypeAir2;
  laser->Init({.damage = 2, .scale = kBeamScale, .shrinks = true});

  OnAnimationEvent("gunshoot1", [this] { Shoot("gun1"); });
  OnAnimationEvent("gunshoot2", [this] { Shoot("gun2"); });
  OnAnimationEvent("rocketshoot", [this] { ShootMissile(); });
  // The animation decides when the beam appears. Both flags change in this one callback, so
  // IsUsingLaser stays true from charge to beam and he does not move in between.
  OnAnimationEvent("laserShoot", [this] {
    chargingLaser = false;
    SetBeam(true);
  });

  // He starts with his nose turned away from the player and has to come about: half a turn takes 3
  // s at the normal rate, or about 1.4 s while boosting.
  targetAngle = WrapDegrees(AimAtPlayer(Position()) + 180);
  ReportPosition({0, -100_pt});
  Every(schedulerId, kTurnSeconds, kTurnSeconds, [this] { ChangeAnimation(); });
  PlaySound(AudioType::Enemy, "barkMeowIntro");
  scheduleUpdate = true;
}

void BarkMeow::Tick() {
  if (!scheduleUpdate) return;
  if (isDead) return CrashIfDown();

  MovementLogic();
  RotationLogic();
  BoostLogic();
  ReportPosition({0, -30_pt});
  // Keeps him upright. Heading left, at 180 degrees, the sprite is turned by a full circle and
  // needs no flip. Heading right, at 0, it is turned by 180 and would hang upside down, so the
  // root is mirrored in y.
  enemySprite->FindBone("root").SetScaleY(CosDegrees(targetAngle) < 0 ? 1.0f : -1.0f);
  // Comes last, because both MovementLogic and BoostLogic may have moved him.
  KeepWithinWalls();
}

// Keeps him on a horizontal leash. If he is 2000 points to the left of the plane, he is put 1900
// to the left, on the same side and at the same height. The smoke runs only while he is being
// dragged like this.
void BarkMeow::MovementLogic() {
  const float gap = Position().x - PlayerPosition().x;
  if (std::abs(gap) <= kLeash) return trail->Stop();

  SetPosition({PlayerPosition().x + std::copysign(kLeash, gap), Position().y});
  trail->object.SetLocalPosition({RandomRange(90_pt, 135_pt), RandomRange(-10_pt, 10_pt)});
  if (!trail->IsEmitting()) trail->Play();
}

// Turns the nose towards the player at a limited rate, then works out whether he may shoot. The
// nose goes on following the player during the laser, but the early return keeps the guns'
// animations from replacing the laser's.
void BarkMeow::RotationLogic() {
  const float toPlayer = AimAtPlayer(Position());
  const float rate = BoostOn ? TURN_SPEED_WHILE_BOOST_D : TURN_SPEED_D;
  targetAngle = Globals::MoveAngleTowards(targetAngle, toPlayer, rate * DeltaTime());
  enemySprite->object.SetRotation(targetAngle + 180);
  if (IsUsingLaser()) return;

  const bool facesPlayer = std::abs(enemySprite->object.Rotation() - toPlayer) < kFiringArc;
  // The exchange stores the new answer and yields the old one, so the animation changes only when
  // the answer does. Playing it at every step would keep restarting the loop.
  if (std::exchange(allowShooting, facesPlayer) != facesPlayer)
    enemySprite->Play(facesPlayer ? "shoot" : "idle", kLoop);
}

// Moves him by the velocity of the step before, then updates that velocity for the next one.
// During the laser only the move is skipped: the velocity still changes, and he sets off with it
// when the beam ends.
void BarkMeow::BoostLogic() {
  BoostOn = DistanceSquared(Position(), PlayerPosition()) > kCoastRangeSquared;
  boost->SetActive(BoostOn);
  if (!IsUsingLaser()) object.Translate(enemyAcceleration * (kPointsPerFrame * DeltaTime()));

  Vec2& velocity = enemyAcceleration;
  if (BoostOn) {
    velocity += Direction(targetAngle) * kBoostThrust;
    // Each axis is limited on its own, so a diagonal can reach about 19.8 points per frame.
    velocity = {std::clamp(velocity.x, -kBoostLimit, kBoostLimit), std::clamp(velocity.y, -kBoostLimit, kBoostLimit)};
  } else {
    // Drag slows only x, and gravity pulls only y. From level flight, 90 steps of 0.1 bring him to
    // the fall limit of 9.
    velocity = {velocity.x * DRAG_D, std::clamp(velocity.y - GRAVITY_D, -kFallLimit, kFallLimit)};
  }
}

// Taking the minimum first lets the left wall and the floor win if the bounds ever cross, a case
// that std::clamp leaves undefined. The velocity is not touched.
void BarkMeow::KeepWithinWalls() {
  SetPosition({std::max(std::min(Position().x, globals.RIGHTBOUNDARY), globals.LEFTBOUNDARY),
               std::max(std::min(Position().y, globals.UPPERBOUNDARY), kLowestFlight)});
}

// Called once a turn. With the beam off and the player in reach he charges the laser. Otherwise
// the beam is switched off, and he starts a barrage if one is due or goes back to his guns. A
// barrage can therefore also come without a laser before it, when the player is out of reach.
void BarkMeow::ChangeAnimation() {
  if (!isLaserActivated && IsPlayerInReach(Position())) return ChargeLaser();

  SetBeam(false);
  if (IsBarrageDue()) return StartBarrage();
  PlaySound(AudioType::Enemy, "backMeowLaserOff");
  enemySprite->PlayThenLoop("idle", "shoot");
}

void BarkMeow::ChargeLaser() {
  PlaySound(AudioType::Enemy, "barkMeowLaserOn");
  enemySprite->PlayThenLoop("laserShoot", "LaserOn");
  chargingLaser = true;
  enemyAcceleration = {};
}

// Keeps the flag, the laser and its looping sound in step, so switch the beam only through here.
void BarkMeow::SetBeam(bool on) {
  isLaserActivated = on;
  laser->SetIsActive(on);
  if (on) {
    PlaySound(AudioType::Loop, kLaserLoop);
  } else {
    StopSound(kLaserLoop);
  }
}

// The count of barrages fired is also the index of the next threshold, and testing it first keeps
// the read inside the array. If his health drops from 0.8 to 0.2 in one turn, only the first
// barrage is due; the second waits for a later turn.
bool BarkMeow::IsBarrageDue() const {
  return crazyRocketState < std::ssize(kBarrageThresholds) && HealthFraction() < kBarrageThresholds[crazyRocketState];
}

// The counter goes up before the damage animation is picked, so the first barrage shows the dents
// and the second the wreck. The wake-up sits on schedulerId, which Destroy kills.
void BarkMeow::StartBarrage() {
  ++crazyRocketState;
  scheduleUpdate = false;
  After(schedulerId, kBarragePause, [this] { ReturnToNormalStates(); });

  PlaySound(AudioType::Enemy, "barkMeowIntro");
  AnnouncePhase();
  enemySprite->Play("barrage", kOnce, {.track = kKennelTrack});
  enemySprite->Play(crazyRocketState == 1 ? "dented" : "wrecked", kLoop, {.track = kDamageTrack});
  Run(ShootCrazyRockets());
}

Routine BarkMeow::ShootCrazyRockets() {
  co_await Seconds{kBarrageWindUp};
  for (int rocket = 0; rocket < kBarrageRockets; ++rocket) {
    LaunchRocket(RandomRange(0, 360), 12, 3, 15);
    co_await Seconds{kBarrageInterval};
  }
}

void BarkMeow::Shoot(std::string_view muzzle) {
  if (!allowShooting) return;
  const Bullet* bullet = FireEnemyBullet({.from = BonePosition(muzzle),
                                          .heading = targetAngle,
                                          .range = 2500_pt,
                                          .seconds = 2,
                                          .damage = stats.bulletDamage,
                                          .picture = "enemy_shots/dartOrange"});
  if (bullet) PlaySound(AudioType::Enemy, "spikyShoot");
}

void BarkMeow::ShootMissile() {
  if (!allowShooting || isDead) return;
  // Out of the kennel on his back, whichever way up that is.
  const float heading = enemySprite->object.Rotation() + 90 * enemySprite->FindBone("root").Scale().y;
  LaunchRocket(heading, 18, 2.5f, EnemyMissile::kUsualDuration);
}

// The damage is a multiple of his bullet damage: 3 for a barrage rocket, 2.5 for a single missile.
// If no missile is handed out, there is no sound either.
void BarkMeow::LaunchRocket(float heading, float speed, float damageFactor, float lifetime) {
  const HomingMissile* rocket = LaunchHomingMissile({.from = Position(),
                                                     .heading = heading,
                                                     .damage = stats.bulletDamage * damageFactor,
                                                     .speed = speed,
                                                     .homingMultiplier = 3,
                                                     .lifetime = lifetime,
                                                     .radiusSQ = 90_pt,
                                                     .picture = "bark_meow_shots/boneRocket",
                                                     .smokes = true});
  if (rocket) PlaySound(AudioType::Enemy, "deatomizerSound", 0.85f);
}

void BarkMeow::Destroy() {
  // Death can come in mid-barrage with updates off, and Tick must run to notice the crash.
  isDead = scheduleUpdate = true;
  schedulerId.Kill();
  // Has to come before the death routines are started below, or it would stop them too.
  StopRoutines();
  SetBeam(false);
  healthBar->SetActive(false);
  boost->SetActive(false);
  trail->Stop();

  StartFalling();
  LeaveListAtEndOfFrame();
  // The first goes off at once and the twentieth after 6.65 s, so the big blast of DeathExplosion,
  // at 5 s, falls among them.
  Run(PlayExplosions({.count = kFallExplosions,
                      .interval = 0.35f,
                      .firstAtOnce = true,
                      .offset = Vec2{SideOfPlayer(), 1} * kFallBurstOffset,
                      .scale = 2}));
  Run(DeathExplosion());
}

void BarkMeow::OnDestroy() {
  // Loops outlast the scene, and the player may leave it under the beam.
  if (isLaserActivated && AudioManager::instance) StopSound(kLaserLoop);
  Boss::OnDestroy();
}

void BarkMeow::StartFalling() {
  const float side = SideOfPlayer();
  // The art faces left, so 1 suits a fall to the left and -1 one to the right. Setting y to 1 also
  // undoes the flip that Tick may have left.
  enemySprite->FindBone("root").SetScale({-side, 1});
  enemySprite->object.SetRotation(10 * side);
  enemySprite->ClearTrack(kKennelTrack);
  enemySprite->Play("deathStart2", kLoop);
  flame->SetActive(true);
  flame->SetRotation(-20 * side);
  MoveBy(object, {kFall.x * side, kFall.y}, kFallSeconds).Play(tweenId);
}

// Tick calls this at each step after death. Clearing scheduleUpdate makes the crash happen only
// once.
void BarkMeow::CrashIfDown() {
  if (Position().y >= Globals::LOWERBOUNDARY + 0.1f) return;
  Explode(ExplosionTypeBuildingMission, Position(), 0.5f);
  enemySprite->SetActive(false);
  scheduleUpdate = false;
}

Routine BarkMeow::DeathExplosion() {
  co_await Seconds{5};
  Explode(ExplosionTypeBoss, Position().xy() + Vec2{kFallBurstOffset, kFallBurstOffset}, 2);
}

}  // namespace ww
