/*
 * Runs the life of a power-up. Collected draws a kind and Begin starts it, either by spawning a
 * sidekick or by writing the kind to the save record, where Update and the firing loop look it up.
 * Begin also sets two timers, one that calls Shoot at each interval and one that calls EndPowerUp.
 * Init has to come first, because EndPowerUp uses the beam that it creates.
 */
#include "player/powerups/player_power_up.h"

#include <array>
#include <optional>

#include "core/data/game_data.h"
#include "core/data/store_keys.h"
#include "core/globals.h"
#include "core/mission/game_manager.h"
#include "player/player_controller.h"
#include "player/sidekicks/sidekick.h"
#include "player/weapons/gun_effects.h"
#include "player/weapons/laser_beam.h"

namespace ww {
namespace {

using Kind = PlayerPowerUp::Kind;

struct KindRules {
  std::string_view textKey;
  std::optional<SidekickType> sidekick = {};
  /// Seconds between volleys, and in all.
  float interval = 0.5f;
  float duration = 10;
};

// Indexed by the number of the Kind, so the rows must keep the order of the enum.
constexpr std::array<KindRules, static_cast<size_t>(Kind::Count)> kRules = {{
    {"PowerUpMechanic", SidekickType::Fixit},
    {"PowerUpZidEdaru", SidekickType::ZidEdaru},
    {"PowerUpJedi", SidekickType::Katlando},
    {"PowerupStrummel", SidekickType::Strummel},
    {"PowerUpShocker", SidekickType::Zapper},
    {"PowerUpLaser"},
    {.textKey = "PowerUpMulticanon", .interval = 0.14f},
    {.textKey = "PowerupMachineGun", .interval = 0.14f},
    {.textKey = "PowerupPlasma", .interval = 0.75f},
    {.textKey = "PowerupFrontRocket", .interval = 1},
    {.textKey = "PowerUpCrazyRockets", .duration = 1},
    {.textKey = "PowerUpCrazyRockets2", .duration = 1},
    {"PowerUpBackFire"},
    {.textKey = "PowerUpFlameThrower", .interval = 0.75f},
    {.textKey = "PowerUpProtonCannon", .interval = 1},
    {.textKey = "PowerUpPlasmaBarrage", .duration = 3},
}};

constexpr float kOrbitDegreesPerSecond = 360;
constexpr float kFarewellClimb = 2500_pt;
constexpr float kFarewellSeconds = 2;
/// The save record's `FrontGun` that keeps the laser's barrel on the plane.
constexpr int kLaserFrontGun = 4;

// Throws for Kind::None, whose 17 lies beyond the 16 rows.
const KindRules& RulesOf(Kind kind) { return kRules.at(static_cast<size_t>(kind)); }

bool IsAvailable(Kind kind) {
  const std::optional<SidekickType> sidekick = RulesOf(kind).sidekick;
  return !sidekick || IsFirstFlight() || Saved().GetInt(keys::Item(*sidekick)) == 1;
}

// Draws again until a kind is available. This ends because eleven of the kinds need no sidekick.
Kind DrawKind() {
  while (true) {
    const auto kind = static_cast<Kind>(RandomInt(0, static_cast<int>(Kind::Count)));
    if (IsAvailable(kind)) return kind;
  }
}

}  // namespace

PlayerPowerUp::PlayerPowerUp(PlayerController& player) : player(player) {}

std::vector<SidekickType> PlayerPowerUp::Sidekicks() {
  std::vector<SidekickType> sidekicks;
  for (const KindRules& rules : kRules) {
    if (rules.sidekick) sidekicks.push_back(*rules.sidekick);
  }
  return sidekicks;
}

PlayerPowerUp::Kind PlayerPowerUp::Running() { return static_cast<Kind>(Save().PowerUp); }

void PlayerPowerUp::SetRunning(Kind kind) { Save().PowerUp = static_cast<int>(kind); }

void PlayerPowerUp::Init() {
  Skeleton& plane = *player.skeletonAnimation;
  flameJet = &FlameJet::Create(plane);
  backfireAnim = &AddBackfireEffect(plane);
  bulletFlash = &MuzzleFlashes::Create(plane);
  InitLaser();
  // Clears a kind still standing in the save record, so that the plane starts without a power-up.
  EndPowerUp();
}

void PlayerPowerUp::Update() {
  if (Running() == Kind::Laser) LaserLogic();
  // A full turn takes one second, which is 6 degrees in a frame of 1/60 s.
  if (Running() == Kind::ProtonCanon) orbit.Step(Position(), kOrbitDegreesPerSecond * DeltaTime());
}

std::string PlayerPowerUp::Collected() { return isPowerupCollect ? "" : Begin(DrawKind()); }

std::string PlayerPowerUp::Begin(Kind kind) {
  const KindRules& rules = RulesOf(kind);
  isPowerupCollect = true;
  // A sidekick's kind is not written to the record, so Shoot finds nothing to fire, while the end
  // timer still blocks other crates for the duration.
  rules.sidekick ? JoinSidekick(*rules.sidekick, rules.duration) : SetRunning(kind);
  if (kind == Kind::Laser && player.IsFlying()) FitGun(*player.skeletonAnimation, FrontGunType::Laser);

  // Also drops crazy rockets still queued from the previous power-up, and must come before the new
  // end timer takes the same id.
  tweenID.Kill();
  Every(schedulerID, rules.interval, rules.interval, [this] { Shoot(); });
  After(tweenID, rules.duration, [this] { EndPowerUp(); });
  return std::string(Design().GetMenuData("PowerUps").FindText(rules.textKey));
}

// Leaves `tweenID` alone, so crazy rockets already queued still fire after the end.
void PlayerPowerUp::EndPowerUp() {
  schedulerID.Kill();
  isPowerupCollect = false;
  beam->SetActive(false);
  orbit.Burst();
  if (Save().FrontGun == kLaserFrontGun && player.IsFlying()) FitGun(*player.skeletonAnimation, FrontGunType::Laser);
  SetRunning(Kind::None);
}

void PlayerPowerUp::JoinSidekick(SidekickType type, float seconds) {
  Sidekick* sidekick = Director().SpawnSidekick(type);
  if (!sidekick) return;
  sidekick->SetPosition(Position());
  sidekick->StartWhenReady();
  // Hung on the sidekick and not on `tweenID`, so starting another power-up does not cancel its
  // departure.
  After(*sidekick, seconds, [sidekick] { EndSidekick(*sidekick); });
}

void PlayerPowerUp::EndSidekick(Sidekick& sender) {
  sender.UnscheduleUpdate();
  // The sidekick is destroyed and leaves the count only after the climb, so `sender` has to live
  // until then.
  MoveBy(sender, {0, kFarewellClimb}, kFarewellSeconds).Ease(kInExpo).Play().Call([&sender] {
    sender.object.Destroy();
    --globals.numberOfSideKicks;
  });
}

}  // namespace ww
