/*
 * Moves the tripod about and fires its weapons. Tick compares its place with the plane's and
 * answers with a jump or a step back, while events in the rig's animations call the attack
 * methods, so the animation that is playing decides what is fired and how often. Both sides depend
 * on currentState, and the order of its values matters: comparisons with Shoot2 separate the gun
 * phases from the later ones. The flags checkDistance, checkBelow and allowShoot keep footwork,
 * shooting and the change of phases from cutting across each other.
 */
#include "bosses/zadava_rez/zadava_rez.h"

#include "core/audio_manager.h"
#include "core/data/game_data.h"
#include "core/globals.h"
#include "core/mission/game_manager.h"
#include "enemies/attacks/enemy_fire.h"
#include "enemies/attacks/laser.h"
#include "enemies/health_bar.h"
#include "enemies/steering.h"
#include "player/player_controller.h"

namespace ww {
namespace {
using enum TripodStates;

constexpr int kBossNumber = 7;
constexpr float kTutorialHealthFactor = 0.2f;
constexpr float kBodyHeight = 525_pt;
constexpr float kHitReach = 400_pt;

constexpr float kStandOff = 800_pt;
constexpr float kWallClearance = 600_pt;
constexpr float kJumpDistance = 2000_pt;
constexpr float kJumpSeconds = 2;
constexpr float kStepLength = 1400_pt;
// Longer than kStepLength, so even a step taken with just enough room ends at least 100pt inside
// the boundary.
constexpr float kRoomToStep = 1500_pt;
constexpr float kStepBackSeconds = 0.45f;
// It stands its ground while the plane lies between these clockwise angles.
constexpr float kLeastFacingAngle = 300;
constexpr float kMostFacingAngle = 410;

constexpr int kBulletOrder = 6;
constexpr float kBulletSeconds = 6.5f;
constexpr float kBulletRadius = 75_pt;
constexpr float kSpiralStep = 10;
/// So many waves, then as many heavy shots.
constexpr int kVolleysOfAKind = 5;
constexpr int kWaveRows = 10;
// Row 5 stays empty. The others end (row - 5) * 200pt from the gun's height, from -1000pt for row
// 0 to 800pt for row 9, so the gap lies level with the gun and is 400pt from shot to shot.
constexpr int kWaveGap = 5;
constexpr float kWaveSpacing = 200_pt;
constexpr float kWaveRange = 30;
constexpr float kHeavyShotWait = 1.5f;

/// Keeps the beam in proportion to the art that fires it.
constexpr float kBeamGauge = 0.5f;
constexpr float kSweepDegreesPerSecond = 30;
constexpr float kSweepLimit = 70;

// Sets the picture on its own copy of the shot. A null bullet is passed on, and the callers then
// break off their volley.
Bullet* PlaceBullet(EnemyShot shot) {
  shot.picture = "zadava_rez_shots/eyeball";
  Bullet* bullet = PlaceEnemyBullet(shot);
  if (bullet) bullet->SetSortingLayer(SortingLayer::kEnemies, kBulletOrder);
  return bullet;
}
}  // namespace

// The body comes first, because the three hit boxes and the laser are attached to its skeleton.
// CheckCollision follows the shape pointers without testing them, so all three must be set here.
ZadavaRez& ZadavaRez::Create() {
  Assembly assembly;
  ZadavaRez& tripod = NewObject("ZadavaRez").Add<ZadavaRez>();
  tripod.BuildBody({.rig = "zadava_rez", .healthBarAt = Vec2{0, -50_pt - kBodyHeight}, .healthBarScale = 2});
  Skeleton& body = *tripod.enemySprite;
  tripod.gun1.shape = &body.object.Add<SlotCollider>(body, "gun1Box");
  tripod.gun2.shape = &body.object.Add<SlotCollider>(body, "gun2Box");
  tripod.head.shape = &body.object.Add<SlotCollider>(body, "headBox");
  tripod.laser = &Laser::Create(body, kBeamGauge);
  return tripod;
}

void ZadavaRez::SetUp() {
  InitBossStats(kBossNumber);
  isTripodBoss = true;
  isFtueBoss = IsFirstFlight();
  if (isFtueBoss) {
    stats.SetFullHealth(stats.maxHealth * kTutorialHealthFactor);
    RemoveWalls();
  }

  PlaySound(AudioType::Enemy, "ZadavaRezIntro");
  InitMixes();
  enemySprite->PlayThenLoop("entry2", "shootLvl1");
  laser->Init({.damage = 5, .scale = {55, 2}});
  SetPosition({0, kBodyHeight});
  StandBesidePlayer(player->GetPlaneScale() > 0);
  ReportPosition();
  ListenToRig();
  // Comes last, because Tick does nothing while this is false.
  scheduleUpdate = true;
}

void ZadavaRez::InitMixes() {
  enemySprite->defaultMix = 0.1f;
  enemySprite->SetMix("shootLvl1", "lvl2", 0.2f);
  enemySprite->SetMix("entry2", "shootLvl1", 0.2f);
  for (std::string_view next : {"shootLvl1", "shootLvl2", "idle"}) enemySprite->SetMix("entry", next, 0.05f);
}

void ZadavaRez::ListenToRig() {
  OnAnimationEvent("land", [this] { SplashDown(); });
  OnAnimationEvent("shoot1", [this] { Shoot(); });
  OnAnimationEvent("shoot2", [this] { Shoot2(); });
  OnAnimationEvent("laserOn", [this] { SetLaser(true); });
  OnAnimationEvent("explosion", [this] { Explosion(); });
  OnAnimationEvent("stepEnd", [this] {
    // In the gun phases firing resumes and another step is allowed. The later phases keep what
    // QueueAttack has lined up.
    if (currentState > TripodStates::Shoot2) return;
    enemySprite->Play(currentState == Shoot1 ? "shootLvl1" : "shootLvl2", kLoop);
    checkBelow = true;
  });
}

void ZadavaRez::Tick() {
  if (!scheduleUpdate) return;
  ReportPosition(AdditionalPosition);
  KeepInFront();
  if (laserOn) SweepLaser();
  offset = currentState > TripodStates::Shoot2 ? Vec2{} : BonePosition(currentState == Shoot1 ? "gun1" : "gun2");
}

// Laser2 holds its ground altogether, and Final may jump but not step. Jump clears checkDistance
// and StepBack clears checkBelow, so a move under way does not start another.
void ZadavaRez::KeepInFront() {
  if (!checkDistance || !checkBelow || currentState == Laser2) return;
  const Vec2 at = Position();
  if (std::abs(PlayerPosition().x - at.x) > kJumpDistance) return Jump();
  if (currentState == Final) return;

  const bool onTheRight = enemySprite->object.Scale().x > 0;
  const float angle = onTheRight ? Globals::CalcAngle(PlayerPosition(), at) : Globals::CalcAngle(at, PlayerPosition());
  // Measured to the boundary on its own side, towards which it would step. Without enough room it
  // stays where it is until the plane is far enough away for a jump.
  const float room = onTheRight ? globals.RIGHTBOUNDARY - at.x : at.x - globals.LEFTBOUNDARY;
  if ((angle < kLeastFacingAngle || angle > kMostFacingAngle) && room > kRoomToStep) StepBack(onTheRight ? 1 : -1);
}

void ZadavaRez::StepBack(float direction) {
  enemySprite->Play("stepBack");
  QueueAttack();
  // allowShoot stays false until a gun fires again, which keeps AdvancePhase from taking the first
  // gun in mid-step. checkBelow comes back when the move ends, or sooner if the rig sends stepEnd
  // first.
  allowShoot = checkBelow = false;
  MoveBy(object, {direction * kStepLength, 0}, kStepBackSeconds).Play().Call([this] { checkBelow = true; });
}

// While isInAir is set, TakeHit ignores every shot. Land clears it and restores checkDistance, but
// allowShoot waits for the next shot from a gun.
void ZadavaRez::Jump() {
  SetLaser(false);
  checkDistance = allowShoot = false;
  isInAir = true;
  enemySprite->Play("jump");
  healthBar->SetActive(false);
  PlaySound(AudioType::Enemy, "ZadavaRezJump");
  After(tweenId, kJumpSeconds, [this] { Land(); });
}

// Ends a jump, and also the absence during a spider phase, so it restores the flags that Jump and
// LeaveToSpiders clear, isDestructable among them.
void ZadavaRez::Land() {
  isInAir = false;
  checkDistance = checkBelow = isDestructable = true;
  enemySprite->Play("entry", kOnce, {.mix = 0});
  QueueAttack();

  const bool onTheRight = player->Acceleration().x > 0;
  StandBesidePlayer(onTheRight);
  // KeepInFront does not move it in Laser2, so this place lasts for the phase: on the left it is
  // the wall, however far off the plane may be.
  if (!onTheRight && currentState == Laser2 && !isFtueBoss) object.SetLocalX(globals.LEFTBOUNDARY + kWallClearance);
}

// The wall clearance wins over the distance from the plane. With the plane 1000pt from the right
// boundary, it stands 600pt from that boundary and so only 400pt from the plane, not 800pt.
void ZadavaRez::StandBesidePlayer(bool onTheRight) {
  enemySprite->object.SetScaleX(onTheRight ? 1 : -1);
  object.SetLocalX(onTheRight ? std::min(PlayerPosition().x + kStandOff, globals.RIGHTBOUNDARY - kWallClearance)
                              : std::max(PlayerPosition().x - kStandOff, globals.LEFTBOUNDARY + kWallClearance));
}

void ZadavaRez::QueueAttack() {
  if (currentState <= TripodStates::Shoot2) {
    enemySprite->Queue(currentState == Shoot1 ? "shootLvl1" : "shootLvl2", kLoop);
  } else {
    // Its last stand too: with nothing queued it would land from a jump without its laser, and stand idle.
    enemySprite->Queue("idleLaser");
    enemySprite->Queue("laserShoot", kLoop);
  }
}

void ZadavaRez::SplashDown() const {
  Director().ShakeCamera(2, 10);
  for (const auto& [foot, size] : {std::pair{"15", 3.5f}, {"8", 3.0f}, {"4", 3.0f}, {"12", 2.0f}}) {
    Director().SpawnSplash(BonePosition(foot), size);
  }
}

/// Of the gun that it has just lost.
void ZadavaRez::Explosion() const {
  // The phase has already moved on when the gun blows up, so Shoot2 here means that the first gun
  // is gone, and Spider1 the second.
  if (currentState == TripodStates::Shoot2) Explode(ExplosionTypeAir1, BonePosition("gunBB1"), 5);
  if (currentState == Spider1) Explode(ExplosionTypeAir1, BonePosition("gunBB2"), 5);
}

// Besides giving the muzzle, it records how far that lies from the body, which Tick adds to the
// reported position.
Vec2 ZadavaRez::AimFrom(std::string_view gun) {
  const Vec2 muzzle = BonePosition(gun);
  AdditionalPosition = muzzle - Position().xy();
  return muzzle;
}

/// Two shots back to back, which turn with each volley into a double spiral.
void ZadavaRez::Shoot() {
  allowShoot = true;
  // The first volley goes out at 90 and 270 degrees, the next at 100 and 280. After 18 volleys the
  // arms have changed places. If no bullet is to be had, the angle stays, and the spiral goes on
  // from there at the next event.
  for (const float arm : {90.0f, 270.0f}) {
    const EnemyShot shot{.from = AimFrom("gun1"),
                         .heading = Pattern1Angle + arm,
                         .range = 5000_pt,
                         .seconds = kBulletSeconds,
                         .damage = stats.bulletDamage,
                         .radius = kBulletRadius,
                         .pushBack = isFtueBoss ? 0.25f : 0};
    Bullet* bullet = PlaceBullet(shot);
    if (!bullet) return;
    LaunchEnemyBullet(*bullet, shot);
  }
  PlaySound(AudioType::Enemy, "zadavaRezBullet2");
  Pattern1Angle += kSpiralStep;
}

void ZadavaRez::Shoot2() {
  allowShoot = true;
  // Volleys 0 to 4 are waves, 5 to 9 heavy shots, and 10 starts the waves again. A volley that
  // fails is not counted, so the next event tries the same kind.
  const bool isWave = numberOfFires % (2 * kVolleysOfAKind) < kVolleysOfAKind;
  if (!(isWave ? FireWave(SideOfPlayer()) : FireHeavyShot(SideOfPlayer()))) return;
  PlaySound(AudioType::Enemy, "zadavaRezBullet2");
  ++numberOfFires;
}

/// The shots leave the gun, spread into a wall with one gap, and then advance.
bool ZadavaRez::FireWave(float direction) {
  for (int row = 0; row < kWaveRows; ++row) {
    if (row == kWaveGap) continue;
    Bullet* bullet =
        PlaceBullet({.from = AimFrom("gun2"), .heading = 180, .damage = stats.bulletDamage, .radius = kBulletRadius});
    if (!bullet) return false;
    // The three moves below take 0.5, 1 and 5 seconds, which add up to this duration. Change one
    // and the other must follow.
    bullet->duration = kBulletSeconds;
    bullet->ResetWithDelay();
    Sequence(bullet->tweenId)
        .Then(MoveBy(bullet, {direction * 100_pt, 0}, 0.5f))
        .Then(MoveBy(bullet, {0, static_cast<float>(row - kWaveGap) * kWaveSpacing}, 1))
        .Then(MoveBy(bullet, {direction * kWaveRange, 0}, 5));
  }
  return true;
}

// The bullet hangs where it was placed for 1.5 seconds before it flies. Its start and heading are
// fixed at that moment, so a plane that changes sides meanwhile does not turn it. True means
// placed, not yet launched.
bool ZadavaRez::FireHeavyShot(float direction) {
  const EnemyShot shot{.from = AimFrom("gun2"),
                       .heading = direction < 0 ? 180.0f : 0,
                       .range = 3000_pt,
                       .seconds = 5,
                       .damage = 2 * stats.bulletDamage,
                       .radius = 120_pt,
                       .scale = 2};
  Bullet* bullet = PlaceBullet(shot);
  // Timed by the bullet, so that one that has gone back to its pool is left alone.
  if (bullet) After(bullet->schedulerId, kHeavyShotWait, [bullet, shot] { LaunchEnemyBullet(*bullet, shot); });
  return bullet != nullptr;
}

void ZadavaRez::SetLaser(bool on) {
  laserOn = on;
  // Puts the beam in its place before it is switched on.
  if (on) SweepLaser();
  laser->SetIsActive(on);
}

void ZadavaRez::SweepLaser() {
  Bone neck = enemySprite->FindBone("head");
  // In its last stand the head keeps turning one way, past the limit, at a full circle in 12
  // seconds.
  const bool down = laserMovingDown || currentState == Final;
  const float angle = neck.Rotation() + (down ? kSweepDegreesPerSecond : -kSweepDegreesPerSecond) * DeltaTime();
  // The sign of the angle picks the way back, rather than a flip of the flag, so a head still
  // beyond 70 degrees on the next frame does not turn outwards again.
  if (std::abs(angle) > kSweepLimit) laserMovingDown = angle < 0;
  neck.SetRotation(angle);
  laser->SetPosition(BonePosition("laserOn"));
  laser->SetLaserRotation(180 + angle);
}

// A hit must lie both within 400pt of the body and inside the box of the current target.
// AdvancePhase moves that target from gun to gun to head.
bool ZadavaRez::CheckCollision(Vec2 point) {
  return currentState != Spider1 && currentState != Spider2 && Distance(point, Position()) < kHitReach &&
         currentTarget->shape->Contains(point);
}

void ZadavaRez::Destroy() {
  constexpr float kDamageToSpiders = 200000;
  constexpr float kSecondsToLastWords = 3;

  // These hold the tutorial script, a landing or spiders still to come, and the check for its
  // return. The killing blow may itself have started a spider phase, so they must not run on.
  schedulerId.Kill();
  tweenId.Kill();
  reEntryTimer.Kill();
  scheduleUpdate = checkDistance = false;
  if (IsSurvivalGame()) RemoveWalls();
  globals.allDamage = kDamageToSpiders;
  SetLaser(false);
  enemySprite->Play("death2");
  Explode(ExplosionTypeBoss, Position().xy() + kBurstOffset, 2);
  PlaySound(AudioType::Explosion, "ZadavaRezFall");
  LeaveListAtEndOfFrame();
  if (!isFtueBoss) return;

  // Reported without the offset to the gun, since Tick has stopped and would not correct it.
  ReportPosition();
  globals.zoomToBossForSec = 4;
  After(*this, kSecondsToLastWords, [] {
    globals.endFtue = true;
    Director().SpawnEndingDialogues();
  });
}

}  // namespace ww
