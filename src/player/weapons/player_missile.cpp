/*
 * Flies a pooled missile on a timed schedule: it steers towards a fixed point, then goes straight,
 * then explodes and returns to the pool. Launch takes a missile and calls Init, which starts the
 * schedule, while Update moves it each frame and turns it only as long as isHoming is set.
 */
#include "player/weapons/player_missile.h"

#include "core/globals.h"
#include "core/mission/game_shared_data.h"
#include "stage/explosions.h"

namespace ww {
namespace {

// Per second.
constexpr float kSpeed = 9;
constexpr float kTurnRate = 180;

constexpr float kHomingSeconds = 1.2f;
constexpr float kStraightSeconds = 2;
/// The picture's nose is to the left.
constexpr Vec2 kScale{-1.25f, 1.25f};

}  // namespace

PlayerMissile& PlayerMissile::Create(ObjectRef parent) {
  Assembly assembly;
  PlayerMissile& missile = NewObject("PlayerMissile", parent).Add<PlayerMissile>();
  missile.object.Add<Sprite>("player_shots/missile").SetSorting(SortingLayer::kPlayer, -4);
  const TrailSettings smoke{.seconds = 0.3f, .headWidth = 0.11f, .headColor = Color::Hex(0xfff7e0, 0.75f)};
  missile.object.Add<Trail>(smoke).SetSorting(SortingLayer::kPlayer, -5);
  missile.SetActive(false);
  return missile;
}

PlayerMissile* PlayerMissile::Launch(Vec2 position, float damage) {
  PlayerMissile* missile = Pools().TakePlayerMissile();
  if (!missile) return nullptr;
  missile->damage = damage;
  missile->SetPosition(position);
  missile->Init();
  return missile;
}

void PlayerMissile::Init() {
  // Copies a point, so the missile does not follow an enemy that moves on.
  enemyPosition = globals.nearestAliveEnemy;
  myAngle = RandomValue() * 360;
  isHoming = true;
  object.SetRotation(myAngle);
  object.SetScale(kScale);
  SetActive(true);
  // A schedule left from an earlier flight would otherwise end this one too soon.
  StopRoutines();
  Run(MissileSchedule());
}

// Without a hit the flight lasts 1.2 + 2 = 3.2 s.
Routine PlayerMissile::MissileSchedule() {
  co_await Seconds{kHomingSeconds};
  isHoming = false;
  co_await Seconds{kStraightSeconds};
  Pools().explosions->GenerateParticlesAt(ExplosionType::ExplosionTypeAir2, Position(), false, 1, 0.5f, 1.5f);
  ResetMissile();
}

// Call it after Init, which stops routines and sets isHoming. Keep the delay below kHomingSeconds,
// or homing would come back on after the schedule has ended it.
void PlayerMissile::DelayHoming(float seconds) { Run(StartHomingAfter(seconds)); }

Routine PlayerMissile::StartHomingAfter(float seconds) {
  isHoming = false;
  co_await Seconds{seconds};
  isHoming = true;
}

void PlayerMissile::Update() {
  if (isHoming) {
    const float bearing = WrapDegrees(Heading(enemyPosition - Position()));
    // Limits the turn to 180 degrees a second, so 3 degrees in a frame of 1/60 s.
    myAngle = Globals::MoveAngleTowards(myAngle, bearing, kTurnRate * DeltaTime());
  }
  object.SetRotation(myAngle);
  object.Translate(Direction(myAngle) * (kSpeed * DeltaTime()));
}

void PlayerMissile::ResetMissile() { IsActive() ? Run(ResetValues()) : Reset(); }

Routine PlayerMissile::ResetValues() {
  co_await EndOfFrame{};
  Reset();
}

void PlayerMissile::Reset() {
  // The pools are reached through the mission's shared data, which may already be gone when a
  // missile is reset.
  if (GameSharedData::Instance) RemoveFrom(Pools().playerMissilesInUse, *this);
  isInUse = false;
  SetActive(false);
}

}  // namespace ww
