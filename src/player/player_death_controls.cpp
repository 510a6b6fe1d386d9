/*
 * Takes over the plane once and lets it drift under a velocity of its own. Init starts the slow
 * motion, the zoom and the sound fade, and sets the timer for FocusOnStar; from then on Update
 * moves the plane each frame. The white screen event, not a fixed time, starts the last wait
 * before the video scene.
 */
#include "player/player_death_controls.h"

#include "core/audio_manager.h"
#include "core/events.h"
#include "core/extention_methods.h"
#include "core/globals.h"
#include "core/mission/game_manager.h"
#include "core/mission/game_shared_data.h"
#include "core/observer.h"
#include "player/player_controller.h"
#include "player/player_movement.h"
#include "stage/explosions.h"

namespace ww {
namespace {

constexpr float kSlowMotion = 0.75f;
constexpr float kCloseUpZoom = 0.2f;
constexpr float kOpenWalls = 10000_pt;
constexpr float kTumbleSpeed = 10;
constexpr float kTumbleFactor = 0.6f;
constexpr float kTumbleGravity = 0.03f;
constexpr float kTumbleDrag = 0.99999f;
constexpr float kNoseDownSeconds = 10;
constexpr float kStarDelay = 2.5f;
constexpr float kWhiteScreenSeconds = 1.05f;

}  // namespace

PlayerDeathControls& PlayerDeathControls::Create(ObjectRef parent) {
  return NewObject("PlayerDeathControls", parent).Add<PlayerDeathControls>();
}

void PlayerDeathControls::Init() {
  if (player) return;
  player = &Plane();
  player->playerMovement->enableRotation = false;
  Pools().explosions->GenerateParticlesAt(ExplosionType::ExplosionTypeAir1, player->Position(), false, 4, 0.35f, 0);
  Observer::DispatchCustomEvent(events::kDeathControlsInit);

  // Needs the unscaled clock, since it is the time scale itself that changes.
  Interpolate(1, kSlowMotion, 1, SetTimeScale).Play(*this).Unscaled();
  ValueTo(globals.zoomValueWhileGame, kCloseUpZoom, 1).Play(*this);
  ValueTo(globals.g_SoundVolume, 0, 0.25f).Play(*this);
  // Moves the shared side walls far out, or PlayerMovement::CheckSideWall would push the tumbling
  // plane back.
  globals.LEFTBOUNDARY = -kOpenWalls;
  globals.RIGHTBOUNDARY = kOpenWalls;
  KnockSkywards();

  After(*this, kStarDelay, [this] { FocusOnStar(); }).Unscaled();
  Observer::RegisterCustomEvent(*this, events::kWhiteScreen, [this] {
    // Runs on game time, unlike the star's delay: at a time scale of 0.75 it takes 1.4 real
    // seconds.
    After(*this, kWhiteScreenSeconds, [] {
      if (globals.introComplete) LoadScene(kVideoScene);
    });
  });
}

void PlayerDeathControls::KnockSkywards() {
  PlayerMovement& movement = *player->playerMovement;
  // Near the floor this picks the side first: 120 counts as left below and ends at 150, 80 counts
  // as right and ends at 30.
  if (player->Position().y - Globals::LOWERBOUNDARY < 300_pt) {
    movement.SetPlayerRotation(player->object.Scale().x < 0 ? 120 : 80);
  }
  const bool headsRight = movement.playerDir < 90 || movement.playerDir > 270;
  movement.SetPlayerRotation(headsRight ? 30 : 150);

  const float heading = movement.playerDir;
  // Sine and cosine are swapped and the left side is negated, so both sides climb: 30 gives about
  // (5, 8.7) and 150 gives about (-5, 8.7).
  acceleration = Vec2{SinDegrees(heading), CosDegrees(heading)} * (headsRight ? kTumbleSpeed : -kTumbleSpeed);
  Interpolate(heading, heading < 90 ? 0 : 180, kNoseDownSeconds, [&movement](float dir) {
    movement.RotatePlayer(dir);
  }).Play(movement);
}

void PlayerDeathControls::FocusOnStar() {
  Observer::DispatchCustomEvent(events::kKatStarFocus);
  SetOpacity(*Director().backgroundFadeLayer, 0);
  PlaySound(AudioType::Menu, "SFX - Energy 29 Electricity Charge Hit");
  Interpolate(0.25f, 0, 0.1f, [](float volume) { Audio().SetMusicVolume(volume); }).Play(*this);
}

void PlayerDeathControls::Update() {
  if (!player || DeltaTime() == 0) return;
  const float seconds = DeltaTime() * kTumbleFactor;
  player->object.Translate(acceleration * seconds);
  acceleration.x *= kTumbleDrag;
  // Takes just 0.018 off per second, so a climb of 8.7 hardly slows.
  acceleration.y -= kTumbleGravity * seconds;
}

}  // namespace ww
