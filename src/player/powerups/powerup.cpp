/*
 * Runs a pickup from its drop to its removal. Create assembles the crate with both its looks;
 * Init, run by Start, picks the spot and sets going one fall and one repeating overlap test. Both
 * hang on tweenID, so that a single Kill in Collected ends them together. EndPowerUp destroys the
 * crate on either way out: at the end of the fall, or of the burst after a pickup.
 */
#include "player/powerups/powerup.h"

#include "core/audio_manager.h"
#include "core/extention_methods.h"
#include "core/globals.h"
#include "core/mission/game_manager.h"
#include "player/player_controller.h"
#include "player/player_ping.h"
#include "player/powerups/player_power_up.h"

namespace ww {
namespace {

/// Generous, since the plane flies several units between two tests.
constexpr Vec2 kPickupArea{3.5f, 3.5f};
constexpr float kTestPeriod = 0.33f;
constexpr float kScatter = 750_pt;
constexpr float kHeightOverCeiling = 250_pt;
constexpr float kWallMargin = 200_pt;
constexpr float kFall = Globals::LOWERBOUNDARY - 5;
constexpr float kFallSeconds = 20;
constexpr float kBurstSeconds = 0.75f;

Skeleton& AddLook(Object& parent, std::string_view rig, Playback playback, float scale) {
  Skeleton& look = parent.AddChild<Skeleton>(rig, rig, "powerUp", playback);
  look.SetSorting(SortingLayer::kPlayer, -30);
  look.object.SetScale(scale);
  return look;
}

}  // namespace

Powerup& Powerup::Create(ObjectRef parent) {
  Assembly assembly;
  Powerup& pickup = NewObject("Powerup", parent).Add<Powerup>();
  pickup.SetPosition({0, globals.UPPERBOUNDARY + kHeightOverCeiling});
  pickup.boundsCollider = &pickup.object.Add<BoxCollider>(kPickupArea);
  pickup.powerUpSkeleton = &AddLook(pickup.object, "powerup_crate", kLoop, 0.34f);
  pickup.effectSkeleton = &AddLook(pickup.object, "powerup_burst", kOnce, 2);
  // Kept off until the pickup, as its animation plays only once.
  pickup.effectSkeleton->SetActive(false);
  return pickup;
}

void Powerup::Init() {
  // The draw serves twice, as the start and as the sideways part of the fall. With RIGHTBOUNDARY
  // at 40 and a draw of 43, the crate starts kWallMargin inside 40 but is still moved by 43, and
  // KeepWithinWalls holds it at the wall.
  const float drawn = Plane().Position().x + RandomRange(-kScatter, kScatter);
  float x = drawn;
  if (x < globals.LEFTBOUNDARY) x = globals.LEFTBOUNDARY + kWallMargin;
  if (x > globals.RIGHTBOUNDARY) x = globals.RIGHTBOUNDARY - kWallMargin;
  SetPosition({x, globals.UPPERBOUNDARY + kHeightOverCeiling});

  // It drifts away from the middle of the arena, the faster the farther out it starts.
  MoveBy(this, {drawn, kFall}, kFallSeconds).OnUpdate([this] { KeepWithinWalls(); }).Play(tweenID).Call([this] {
    EndPowerUp();
  });
  PlayerPing::Spawn(this, true, PlayerPing::Type::Powerup);
  Every(tweenID, kTestPeriod, kTestPeriod, [this] { PowerupUpdate(); });
}

void Powerup::KeepWithinWalls() {
  SetWorldPositionX(this, std::min(std::max(Position().x, globals.LEFTBOUNDARY), globals.RIGHTBOUNDARY));
}

void Powerup::PowerupUpdate() {
  if (!boundsCollider->Contains(Plane().Position())) return;
  Collected();
  Plane().playerPowerUp->Collected();
}

void Powerup::Collected() {
  // Must come before the burst: a fall still running could destroy the crate in the middle of it,
  // and a test still running could collect it again.
  tweenID.Kill();
  powerUpSkeleton->SetActive(false);
  effectSkeleton->SetActive(true);
  if (globals.zoomInForSec != 0) effectSkeleton->timeScale = 3;
  PlaySound(AudioType::Menu, "powerUpCollected");
  After(*this, kBurstSeconds, [this] { EndPowerUp(); });
}

}  // namespace ww
