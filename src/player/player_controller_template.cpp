/*
 * Builds the player's plane in code. Create makes the root object, its skeleton and its
 * components, then numbers the order in which they run. AddEngineEffects and AddStatusEffects hang
 * flames, smoke, bars and auras on it and keep pointers through which the controller's modes
 * switch them later. Whether a part hangs on the root or on the skeleton's object matters, because
 * PlayerMovement turns only the latter.
 */
#include "enemies/health_bar.h"
#include "player/input/player_input.h"
#include "player/player_controller.h"
#include "player/player_movement.h"
#include "player/powerups/player_power_up.h"
#include "player/weapons/gun_effects.h"
#include "player/weapons/secondary_weapon.h"
#include "player/weapons/weapon.h"

namespace ww {
namespace {

constexpr Vec2 kStartPosition{0, 1};
constexpr float kBerserkAuraScale = 4;
constexpr int kDryShotSmokes = 3;
constexpr int kLowHealthCanvasOrder = -1;

// In the plane's own units.
constexpr Vec2 kExhaust{-3.4f, -0.1f};
constexpr Vec2 kHealthBarPlace{0, 5};
constexpr float kHealthBarScale = 3;

// Within the player's layer, where the plane is 0.
constexpr int kFarBehind = -10;
constexpr int kBehind = -2;
constexpr int kInFront = 3;

// Emits nothing per second, just six puffs when ShowBoost calls Play. Headings of 150 to 210
// spread 30 degrees to either side of 180, backwards for a plane that faces right.
ParticleSettings ExhaustBurst() {
  return {.picture = "player_shots/smoke",
          .perSecond = 0,
          .burst = 6,
          .lifetime = {0.25f, 0.45f},
          .size = {0.15f, 0.3f},
          .growth = 2,
          .speed = {1, 3},
          .heading = {150, 210},
          .playOnEnable = false};
}

ParticleSettings VapourTrail() {
  return {.picture = "player_shots/smoke",
          .perSecond = 26,
          .lifetime = {0.4f, 0.6f},
          .size = {0.12f, 0.2f},
          .growth = 2.2f,
          .speed = {0, 0.4f},
          .startColor = kWhite.WithAlpha(0.55f)};
}

// The upward gravity makes the smoke rise, and the end colour has no opacity, so puffs fade out
// instead of popping away.
ParticleSettings DamageSmoke() {
  return {.picture = "player_shots/smoke",
          .perSecond = 22,
          .lifetime = {0.7f, 1.1f},
          .size = {0.25f, 0.4f},
          .growth = 2.4f,
          .speed = {0.2f, 0.6f},
          .spin = {-60, 60},
          .gravity = {0, 1.4f},
          .startColor = Color::Hex(0x3b2b4d, 0.9f),
          .endColor = Color::Hex(0x7a7090, 0),
          .playOnEnable = false};
}

// Headings of 55 to 125 spread 35 degrees to either side of straight up.
ParticleSettings MusicNotes() {
  return {.picture = "player_shots/note",
          .perSecond = 4,
          .lifetime = {1, 1.3f},
          .size = {0.22f, 0.32f},
          .speed = {0.8f, 1.3f},
          .heading = {55, 125},
          .rotation = {-20, 20},
          .area = {0.5f, 0.2f},
          .startColor = Color::Hex(0xffb3cb),
          .endColor = Color::Hex(0xffe27a, 0)};
}

// Returns its argument with its own type, so a part can be created, sorted, hidden and stored in
// one expression.
template <class T>
T& Sorted(T& graphic, int order) {
  graphic.SetSorting(SortingLayer::kPlayer, order);
  return graphic;
}

template <class T>
T& Hidden(T& component) {
  component.SetActive(false);
  return component;
}

// Sits on a canvas of its own, so it neither moves nor scales with the plane. The pulse is set up
// here once: half a second one way and half a second back. Showing the warning then takes no more
// than activating the returned object.
Object& CreateLowHealthOverlay() {
  Image* vignette = nullptr;
  Box("LowHealth")
      .In(Canvas::Create("LowHealthCanvas", kLowHealthCanvasOrder))
      .Stretch()
      .Image("player_shots/vignette")
      .As(vignette)
      .Hidden();
  FadeTo(vignette, 0.4f, 0.5f).Ease(kInOutSine).Play().Yoyo();
  return vignette->object;
}

}  // namespace

PlayerController& PlayerController::Create(ObjectRef parent) {
  Assembly assembly;
  Object& root = NewObject("Player", parent);
  root.SetScale(kPlaneScale);
  root.SetPosition(kStartPosition);

  PlayerController& player = root.Add<PlayerController>();
  // Must exist before AddEngineEffects, which hangs the flame on this skeleton's object.
  player.skeletonAnimation = &Sorted(root.AddChild<Skeleton>("Plane", "hero_plane"), 0);
  player.AddEngineEffects();
  player.AddStatusEffects();

  PlayerInput& input = root.Add<PlayerInput>(player);
  player.playerMovement = &root.Add<PlayerMovement>(player);
  player.weapon = &root.Add<Weapon>(player);
  player.secondaryWeapon = &root.Add<SecondaryWeapon>(player);
  player.playerPowerUp = &root.Add<PlayerPowerUp>(player);

  // All after the director, which sets the assist mode and the first flight's rules.
  int order = 0;
  for (Component* component : std::initializer_list<Component*>{&input, player.playerMovement, &player, player.weapon,
                                                                player.secondaryWeapon, player.playerPowerUp}) {
    // Input gets 1, movement 2, the controller 3, and so on up to 6 for the power-ups. A component
    // inserted into the list shifts all those behind it.
    component->executionOrder = ++order;
  }
  return player;
}

void PlayerController::AddEngineEffects() {
  Object& body = skeletonAnimation->object;

  boostTransform = &Hidden(Sorted(body.AddChild<Skeleton>("Boost", "thrust_flame", "idle"), kBehind)).object;
  boostTransform->SetLocalPosition(kExhaust);
  // ShowBoost grows the flame from whatever scale it has, so it starts from nothing.
  boostTransform->SetScale(0);
  // Hangs on the flame's object, so it is switched on and off together with the boost.
  Sorted(boostTransform->Add<Particles>(VapourTrail()), kFarBehind);
  boostStartingParticle = &Sorted(body.AddChild<Particles>("BoostBurst", ExhaustBurst()), kFarBehind);
  boostStartingParticle->object.SetLocalPosition(kExhaust);

  // Hangs on the root, which does not turn with the nose; that is why PlayerDash sets the streak's
  // rotation itself.
  dashAnimator = &Sorted(object.AddChild<Skeleton>("Dash", "dash_streak"), kBehind);
  dashSmall = &Hidden(Sorted(object.AddChild<Skeleton>("DashSmall", "victory_streak", "idle"), kBehind)).object;
  dashSmall->SetScale(0);

  // Puffs stay where they were coughed out, so they are not the plane's children.
  Object& smokes = NewObject("DryShotSmokes");
  for (int i = 0; i < kDryShotSmokes; ++i) {
    dryShotSmokes.push_back(&Hidden(Sorted(smokes.AddChild<Skeleton>("Smoke", "dry_puff", "Main", kOnce), kInFront)));
  }
}

void PlayerController::AddStatusEffects() {
  // A child of the root and not of the skeleton, so the bar stays level while the plane turns.
  healthBar = &Hidden(HealthBar::Create(object, kHealthBarPlace, kHealthBarScale, HealthBar::kFriendColor));
  lowHealthSmoke = &Sorted(object.AddChild<Particles>("LowHealthSmoke", DamageSmoke()), kFarBehind);
  lowHealthSprite = &CreateLowHealthOverlay();
  healthRegenAnimator = &Sorted(object.AddChild<Skeleton>("Heal", "heal_flash"), kInFront);
  mechParticle = &Sorted(object.AddChild<Particles>("RepairSparks", RepairSparks()), kInFront);
  musicParticle = &Hidden(Sorted(object.AddChild<Particles>("MusicNotes", MusicNotes()), kInFront)).object;

  shopGlowSkeleton = &Hidden(Sorted(object.AddChild<Skeleton>("LevelUpGlow", "upgrade_glow"), kBehind));
  effectsSkeleton = &Hidden(Sorted(object.AddChild<Skeleton>("LevelUpBurst", "level_up_burst"), kInFront));

  berserkSkeleton = &Hidden(Sorted(object.AddChild<Skeleton>("Berserk", "berserk_aura"), kFarBehind));
  // The root is already scaled by kPlaneScale, so dividing by it leaves the aura at 4 in the
  // world. With a plane scale of 0.5 the local scale is 8, and 8 * 0.5 = 4. The sky inside it
  // takes 1/4 and so ends at 1.
  berserkSkeleton->object.SetScale(kBerserkAuraScale / kPlaneScale);
  Skeleton& sky = berserkSkeleton->object.AddChild<Skeleton>("Sky", "berserk_sky", "idle");
  // Drawn in the background layer although it belongs to the aura, since it stands in for the
  // background that ShowBerserk hides.
  sky.SetSorting(SortingLayer::kBackground);
  sky.object.SetScale(1 / kBerserkAuraScale);
  const TrailSettings blaze{.blend = Blend::kAdd,
                            .seconds = 0.5f,
                            .headWidth = 0.9f,
                            .headColor = Color::Hex(0xffc23f, 0.8f),
                            .tailColor = Color::Hex(0xf0482f, 0)};
  // One step below the aura, which is therefore drawn over the trail.
  berzerkTrail = &Sorted(object.AddChild<Trail>("BerserkTrail", blaze), kFarBehind - 1);
  // The trail stays active and merely stops emitting, so its half-second tail can fade when
  // berserk ends.
  berzerkTrail->emitting = false;
}

}  // namespace ww
