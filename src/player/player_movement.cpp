/*
 * Flies the plane. Each frame Update reads the movement input, adds thrust to the velocity, which
 * is held in acceleration, then limits, rebounds and damps it, turns the nose and moves the
 * object. Heading and velocity are separate, so the plane can drift one way while it faces
 * another. The dash and the death fall run as routines beside Update and steer it through that
 * same velocity and through flags such as inDash and the player's Mode. Start has to run first, as
 * it sets the speeds and ratings.
 */
#include "player/player_movement.h"

#include "core/audio_manager.h"
#include "core/data/game_data.h"
#include "core/data/store_keys.h"
#include "core/extention_methods.h"
#include "core/globals.h"
#include "core/mission/game_manager.h"
#include "core/mission/game_shared_data.h"
#include "enemies/enemy.h"
#include "player/input/floating_joystick.h"
#include "player/input/input_device_change_manager.h"
#include "player/player_controller.h"
#include "player/player_states.h"

namespace ww {
namespace {

using Animation = PlayerController::PlayerAnimation;

// Per second, for a plane whose ratings are 1.
constexpr float kThrustRate = 7.5f;
constexpr float kTurnRate = 500;
constexpr float kSpeedLimitRate = 7.5f;
constexpr float kDrag = 2;
constexpr float kSpeedDivisor = 1.25f;

constexpr float kAssistRange = 11;
constexpr float kAssistCone = 30;

/// Of `dashSpeed`.
constexpr float kDashBurstShare = 0.2f;
constexpr float kDashBurstSeconds = 0.1f;
constexpr float kDashGlideSeconds = 0.4f;
constexpr float kDashRecoverySeconds = 1;

constexpr float kWaterLine = Globals::LOWERBOUNDARY + 0.2f;
constexpr float kStrongestSplash = 0.12f;
constexpr float kLandingHeight = -0.5f;

/// How the edge of the play area turns the plane back: the speed is first kept within a range, then pushed.
struct Rebound {
  float least;
  float most;
  float gravities;
  float push;

  // towards is 1 or -1, the way back into the play area. The push is added after the clamp, so the
  // range does not cut it off in the same frame.
  float Apply(float speed, float towards) const {
    const float perSecond = Globals::GRAVITY * 5 * gravities + push * kStepsPerSecond;
    return std::clamp(speed, least, most) + towards * perSecond * DeltaTime();
  }
};
constexpr Rebound kBelow{-10_pt, 4.5_pt, 8, 1.1_pt};
constexpr Rebound kFarBelow{-3_pt, 6_pt, 10, 1.4_pt};
constexpr Rebound kAbove{-4.5_pt, 10_pt, 8, 1.4_pt};
constexpr Rebound kAside{-10_pt, 4.5_pt, 8, 1.4_pt};
constexpr Rebound kFarAside{-3_pt, 6_pt, 60, 1.4_pt};

bool SeeMouse() { return !globals.mobileControls && !globals.isJoystickConnected; }

// Besides skipping frozen frames, this keeps PushBack from dividing by zero frames.
bool IsPaused() { return TimeScale() == 0 || DeltaTime() == 0; }

// Velocities are per step, and this tells how many steps a frame covers. If there were 60 steps a
// second, a frame of 1/30 second would count as 2.
float Frames() { return DeltaTime() * kStepsPerSecond; }

float Bearing(Vec2 vector) { return WrapDegrees(Heading(vector)); }

}  // namespace

PlayerMovement::PlayerMovement(PlayerController& player) : player(player) {
  Skeleton& reticle = NewObject("AimTarget").Add<Skeleton>("aim_target", "idle");
  reticle.SetSorting(SortingLayer::kForeground);
  reticle.SetActive(false);
  aimTarget = &reticle.object;
}

void PlayerMovement::OnCreate() { globals.resetControls = false; }

void PlayerMovement::Start() {
  maxSpeed = Globals::PointsToUnits(globals.SPEEDLIMIT) / kSpeedDivisor;
  dashSpeed = Globals::PointsToUnits(globals.DASH_DISTANCE) * 2;

  const PList& plane = Design().GetShopItem(keys::kCategory3, Saved().GetInt(keys::kCategory3));
  // Halves a plane's distance from 1, so a stat of 1.5 flies as 1.25 and a stat of 1 stays 1.
  const auto rating = [&plane](int stat) { return (ItemStat(plane, stat, 1) + 1) / 2; };
  speedRating = rating(1);
  thrustRating = rating(2);
  turnRating = rating(3);

  ChooseAssist();
  InputDeviceChangeManager::Create().OnInputDeviceChanged.Listen(*this, [this](Device) {
    // The control that started the fire may no longer be able to stop it.
    if (!globals.isAssistMode) player.EndShooting();
    ChooseAssist();
  });
}

void PlayerMovement::ChooseAssist() {
  // Without a mouse or full assist the player aims with a stick, and the shoot button is not
  // needed.
  semiAssist = !globals.isAssistMode && !SeeMouse();
  Director().SetShootButton(!semiAssist);
}

void PlayerMovement::Update() {
  if (IsPaused()) return;

  movementVector = ReadMovement();
  gotMovementInput = movementVector != Vec2{};
  rotationDir = Bearing(movementVector);
  const std::optional<float> assist = GetAssistDirection();

  // During the burst of a dash no thrust is added, though the limit and the drag still act on it.
  if (gotMovementInput && !inDash) AddAcceleration(rotationDir, maxSpeed);
  LimitSpeed();
  CheckBoundaries();
  // Dividing never turns the velocity round, however long the frame: half a second leaves 1 / (1 +
  // 2 * 0.5) = 0.5 of it.
  if (player.IsFlying()) acceleration *= 1 / (1 + kDrag * DeltaTime());
  Turn(assist);

  const Vec2 step = acceleration * (Frames() * player.stats.speed);
  // One NaN added to the position would stay there, since every later sum would be NaN too.
  if (!std::isnan(step.x) && !std::isnan(step.y)) object.Translate(step);
  CheckWater();
}

Vec2 PlayerMovement::ReadMovement() const {
  if (globals.resetControls || globals.lockPlayerMovementForTutorial) return {};
  if (SeeMouse() || globals.isJoystickConnected) return actions.Player.Value(action::kMovement);
  return virtualJoystick ? virtualJoystick->Value() : Vec2{};
}

Vec2 PlayerMovement::ReadAimStick() const {
  if (globals.isJoystickConnected) return rightStickVector;
  return rightJoystick ? rightJoystick->Value() : Vec2{};
}

float PlayerMovement::MouseDirection() const {
  return Bearing(GetInput().MousePosition() - Camera::Main()->WorldToScreen(Position()));
}

// Returns the bearing of a target if there is one, else that of the aim stick, else nothing. It
// also works the trigger: with a connected joystick in semi-assist, pushing the stick starts the
// fire and letting go ends it.
std::optional<float> PlayerMovement::GetAssistDirection() {
  std::optional<float> direction;
  std::optional<Vec2> target;
  if (!SeeMouse() && !globals.resetControls) {
    const Vec2 stick = ReadAimStick();
    const bool held = LengthSquared(stick) >= 1e-10f;
    if (semiAssist && globals.isJoystickConnected && held != player.IsShooting()) {
      held ? player.StartShooting() : player.EndShooting();
    }
    if (player.IsShooting()) {
      if (held) direction = Bearing(stick);
      target = FindAssistTarget(direction.value_or(0));
    }
  }

  aimTarget->SetActive(target.has_value());
  if (!target) return direction;
  aimTarget->SetPosition(*target);
  return Bearing(*target - Position());
}

std::optional<Vec2> PlayerMovement::FindAssistTarget(float stickDirection) const {
  std::optional<Vec2> target;
  // Shrinks with each enemy accepted, so the last one kept is the closest, and none at 11 units or
  // beyond counts.
  float nearest = kAssistRange;
  ForEachLive(Pools().enemyList, [&](const Enemy& enemy) {
    if (!enemy.healthBar) return;
    // A non-zero offset is taken as the world point to aim at; it is not added to the position.
    const Vec2 point = enemy.offset != Vec2{} ? enemy.offset : enemy.Position().xy();
    const Vec2 way = point - Position();
    if (Length(way) >= nearest) return;
    // With the stick at 90, an enemy at 115 is a target but one at 125 is not.
    if (semiAssist && std::abs(AngleBetween(stickDirection, Heading(way))) > kAssistCone) return;
    nearest = Length(way);
    target = point;
  });
  return target;
}

// The first source that applies wins: mouse, assist, levelling out, then the direction of travel.
// PlayerDeathControls clears enableRotation, which stops the first two from working against its
// own turn.
void PlayerMovement::Turn(std::optional<float> assist) {
  if (SeeMouse() && enableRotation) {
    RotatePlayer(MouseDirection());
  } else if (assist) {
    if (enableRotation) RotatePlayer(*assist);
  } else if (globals.resetControls) {
    RotatePlayer(0);
  } else if (gotMovementInput && !SeeMouse()) {
    RotatePlayer(rotationDir);
  }
}

void PlayerMovement::RotatePlayer(float dir) {
  // With ratings of 1 a half turn takes 180 / 500 = 0.36 seconds; at the berserk turn speed of 1.5
  // it takes 0.24.
  const float turn = DeltaTime() * kTurnRate * player.stats.turnSpeed * turnRating;
  Face(Globals::MoveAngleTowards(playerDir, globals.resetControls ? 0 : dir, turn));
}

void PlayerMovement::SetPlayerRotation(float dir) { Face(globals.resetControls ? 0 : dir); }

// RotatePlayer and SetPlayerRotation both end here, so the two modes of the death fall freeze the
// heading for both.
void PlayerMovement::Face(float dir) {
  if (player.Mode == PlayerController::PLAYER_MODE_DEATHDROP) return;
  if (player.Mode == PlayerController::PLAYER_MODE_BEFORECHUTE) return;
  playerDir = dir;
  player.skeletonAnimation->object.SetRotation(dir);
  CheckRotation(dir);
}

// Keeps the plane from flying upside down when it heads left; exactly 90 and 270 count as left.
// The scale changes sign halfway through CompleteFlipAnimation, so until then each turn asks for
// the flip again.
void PlayerMovement::CheckRotation(float dir) {
  const bool headsRight = dir < 90 || dir > 270;
  if (headsRight != (player.GetPlaneScale() > 0)) player.SetState<PlayerFlip>();
}

void PlayerMovement::AddAcceleration(float dir, float speed) {
  if (globals.resetControls) {
    acceleration = {};
  } else {
    acceleration += Direction(dir) * (thrustRating * kThrustRate * speed * DeltaTime());
  }
}

void PlayerMovement::PushBack(float intensity) {
  if (globals.isGameInTutorialState || IsPaused()) return;
  // AddAcceleration multiplies by the frame time, and dividing by Frames cancels that, so a shot
  // kicks equally hard at any frame rate. Movement input halves the kick.
  AddAcceleration(playerDir + 180, intensity / Frames() * (gotMovementInput ? 0.5f : 1));
}

void PlayerMovement::LimitSpeed() {
  if (!gotMovementInput && !player.IsShooting()) return;
  // Without movement input the limit is 0, so firing brakes the plane.
  const float limit = maxSpeed * player.stats.speed * speedRating * Length(movementVector) / kSpeedDivisor;
  for (float* speed : {&acceleration.x, &acceleration.y}) {
    *speed = Lerp(*speed, std::clamp(*speed, -limit, limit), DeltaTime() * kSpeedLimitRate);
  }
}

void PlayerMovement::CheckBoundaries() {
  CheckFloorAndCeiling();
  CheckSideWall(globals.LEFTBOUNDARY, 1);
  CheckSideWall(globals.RIGHTBOUNDARY, -1);
}

void PlayerMovement::CheckFloorAndCeiling() {
  const float y = Position().y;
  float& speed = acceleration.y;
  // Positive below the floor. Measured once, before the plane may be lifted back, so the rebounds
  // still go by how deep it had sunk.
  const float depth = Globals::LOWERBOUNDARY - y;
  if (globals.GROUND_ENABLED && depth > 20_pt) {
    SetWorldPositionY(object, Globals::LOWERBOUNDARY - 20_pt);
    if (speed < 0) speed /= 2;
  }
  if (depth > 50_pt) speed = kBelow.Apply(speed, 1);
  // At this depth the rebound above has already run, so this one clamps a speed that was just
  // pushed.
  if (depth > 200_pt) speed = kFarBelow.Apply(speed, 1);

  const float height = y - globals.UPPERBOUNDARY;
  if (height > 100_pt) SetWorldPositionY(object, globals.UPPERBOUNDARY + 100_pt);
  if (height > 50_pt) speed = kAbove.Apply(speed, -1);
}

void PlayerMovement::CheckSideWall(float wall, float inwards) {
  // Positive outside either wall: with walls at -100 and 100, both x = -103 and x = 103 give 3.
  const float beyond = (wall - Position().x) * inwards;
  if (beyond > 250_pt) {
    SetWorldPositionX(object, wall - inwards * 250_pt);
    acceleration.x = kFarAside.Apply(acceleration.x, inwards);
  } else if (beyond > 225_pt) {
    acceleration.x = kAside.Apply(acceleration.x, inwards);
  }
}

void PlayerMovement::CheckWater() {
  if (Position().y > kWaterLine) {
    isInWater = false;
  } else if (!isInWater && acceleration.y < 0) {
    isInWater = true;
    // Both values are negative, so the strength is positive. With a maxSpeed of 1, a fall of -0.9
    // gives 0.06, while -3 would give 0.2 and is capped at 0.12.
    Director().HitWater(Position(), std::min(acceleration.y / (maxSpeed * -15), kStrongestSplash));
    const float speed = player.stats.speed;
    PlaySound(AudioType::Player, speed < 2 ? "splashSlow" : speed < 4 ? "splashMedium" : "splashFast");
  }
}

void PlayerMovement::PlayerDash() {
  if (!globals.resetControls && !globals.lockPlayerMovementForTutorial) Run(PerformDash(rotationDir));
}

// Thrust returns after 0.1 seconds, hits count again after 0.5, and the next dash is allowed after
// 1.5. The direction is passed by value, so later input does not bend the burst. If the player
// dies on the way, allowDash stays false.
Routine PlayerMovement::PerformDash(float dir) {
  inDash = true;
  allowDash = false;
  player.canHit = false;
  player.SetPlayerAnimation(Animation::Dash);
  acceleration = Direction(dir) * (dashSpeed * kDashBurstShare);
  co_await Seconds{kDashBurstSeconds};

  inDash = false;
  co_await Seconds{kDashGlideSeconds};

  player.canHit = true;
  if (player.isDead) co_return;
  const Animation cruising = gotMovementInput ? Animation::Flying : Animation::Idle;
  player.SetPlayerAnimation(player.IsShooting() ? Animation::Shoot : cruising);
  co_await Seconds{kDashRecoverySeconds};

  if (player.isDead) co_return;
  player.ResumeState();
  allowDash = true;
}

void PlayerMovement::StartPlayerDeathMovement(float initX, float initY) {
  acceleration = {initX, initY};
  Run(DeathMovementRoutine());
}

// Changes just the velocity, through Fall, and leaves the moving to Update. The first loop lasts
// while the body rises and is skipped if it already falls; the second waits until it falls below
// the landing height.
Routine PlayerMovement::DeathMovementRoutine() {
  Skeleton& pilot = *player.skeletonAnimation;
  player.Mode = PlayerController::PLAYER_MODE_BEFORECHUTE;
  Fall();
  while (acceleration.y >= 0) {
    co_await NextFrame{};
    Fall();
  }

  pilot.Play("freeFall", kLoop, {.mix = 0.15f});
  while (acceleration.y >= 0 || Position().y >= kLandingHeight) {
    co_await NextFrame{};
    Fall();
  }

  player.Mode = PlayerController::PLAYER_MODE_DEATHDROP;
  pilot.Play("sadKitty", kLoop, {.mix = 0.25f});
  co_await NextFrame{};
  Land();
}

void PlayerMovement::Fall() {
  if (IsPaused()) return;
  const float pull = Globals::GRAVITY * Frames() / 2;
  acceleration.x *= globals.DRAG;
  acceleration.y = std::clamp(acceleration.y - pull, -globals.SPEEDLIMIT, globals.SPEEDLIMIT);
  // Above the ceiling the pull counts twice, and this second part may go beyond the speed limit.
  if (Position().y > globals.UPPERBOUNDARY) acceleration.y -= pull;
}

void PlayerMovement::Land() {
  // Ends any slow motion before the lose sequence starts.
  SetTimeScale(1);
  acceleration.x *= globals.DRAG;
  acceleration.y = Position().y > globals.UPPERBOUNDARY ? -Globals::GRAVITY * Frames() : 0;
  Director().PlayPlayerLoseSequence();
}

}  // namespace ww
