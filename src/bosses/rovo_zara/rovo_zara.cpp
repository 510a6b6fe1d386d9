/*
 * Turns hits, animation events and passing time into the boss's attacks, guards and changes of
 * phase. SetUp links events to weapons and starts the state machine; from then on a state picks an
 * animation, its events fire the weapons, and TakeHit breaks in when enough damage has gathered.
 * Tick lets the state move her first, then fits the shadow, walls and rebounding bullets to the
 * result. Her jumps, sinking and salvos run under the shared tweenId, which Destroy kills.
 */
#include "bosses/rovo_zara/rovo_zara.h"

#include "bosses/blade_rack.h"
#include "bosses/rovo_zara/rovo_zara_states.h"
#include "core/audio_manager.h"
#include "core/data/plist.h"
#include "core/globals.h"
#include "core/mission/game_manager.h"
#include "enemies/health_bar.h"
#include "enemies/steering.h"
#include "player/player_controller.h"
#include "stage/bubble_creator.h"

namespace ww {
namespace {
constexpr int kBossNumber = 12;
constexpr float kShareOfRecordedHealth = 1 / 3.0f;
constexpr float kLeadOnPlayer = 1400_pt;
constexpr float ENEMY_SCALE = 2;
constexpr int kShadowOrder = -5;
/// The camera stays midway between her and the plane, and she leaps the width of the arena: any nearer, and the plane
/// would be left off the screen.
constexpr float kFurthestCamera = 2400_pt;

// Shares of her full health.
constexpr float kWalkingBlockDamage = 0.035f;
constexpr float kSwimmingBlockDamage = 0.1f;
constexpr float kTentacleDamage = 0.05f;
constexpr float kSwimmingHealth = 0.8f;
constexpr float kSpreadHealth = 0.5f;

constexpr int kTentaclePairs = 4;
// Apart from tracks 0 to 2, which the states use, so that a new body animation does not replace
// the wound.
constexpr int kWoundTrack = 10;
/// The share of the way that the walls make in a second.
constexpr float kWallRate = 2_pt;
constexpr float kArmRate = 5;
constexpr float kTentacleDegreesPerSecond = 720;
constexpr float kTentacleReach = 250_pt;
constexpr float kTentaclePush = 200_pt;
constexpr float kTentacleDamagePerFrame = 60_pt;
constexpr float kDamageToMinions = 200000;

constexpr std::string_view kHeavyStep = "Monster Big Walking Distant 1_02";
constexpr std::string_view kSoundEvents[] = {"Complex Interface 5",
                                             "creature demonic (1)",
                                             "Device 2 Stop",
                                             "Door 1 Close 1",
                                             "Door 3 Close 1",
                                             "Door 8 Close 2",
                                             "Door 9 Open",
                                             "Entry",
                                             "footstep 9 (2)",
                                             "gunAttack",
                                             "gunAttack1",
                                             "MediumExplosion15",
                                             "phase3Attack",
                                             "tranisiton",
                                             "Weapon 10 Shoot 1",
                                             "Weapon 14 Shoot 3 (Flamethrower)",
                                             kHeavyStep};

/// Whether the event is named after a sound that it plays.
bool IsSound(const SkeletonEvent& event) {
  return event.value == 1 || event.name.starts_with("Underwater ") ||
         std::ranges::find(kSoundEvents, event.name) != std::end(kSoundEvents);
}

/// Degrees clockwise from straight up.
float BearingOfPlayer(Vec2 from) { return WrapDegrees(90 - AimAtPlayer(from)); }
}  // namespace

// Defined here, where RovoZaraStateMachine is complete: the header only declares it, and a
// unique_ptr cannot delete an incomplete type.
RovoZara::RovoZara() = default;
RovoZara::~RovoZara() = default;

RovoZara& RovoZara::Create() {
  Assembly assembly;
  RovoZara& okto = NewObject("RovoZara").Add<RovoZara>();
  okto.BuildBody({.rig = "rovo_zara", .healthBarAt = Vec2{0, -3.8f}, .healthBarScale = 2});
  okto.UseHitShape("boundingBox", HitTest::kBounds);
  okto.shadow = &okto.object.AddChild<Sprite>("Shadow", "rovo_zara_shadow/shadow");
  okto.shadow->SetSorting(SortingLayer::kEnemies, kShadowOrder);
  okto.blades = &BladeRack::Create(okto, "rovo_zara_blade");
  for (BubbleCreator*& bubbles : okto.bubbleCreator) bubbles = &BubbleCreator::Create(okto);
  return okto;
}

void RovoZara::SetUp() {
  // Once freed from her body, the shadow can stay at floor level while she rises; PlaceShadow
  // gives it its place in the world.
  shadow->object.SetParent(nullptr);
  InitStats();
  isOktoBoss = true;
  globals.bossShouldStayOnScreen = true;
  globals.maxCameraZoom = kFurthestCamera;
  SetPosition({PlayerPosition().x + kLeadOnPlayer, Globals::LOWERBOUNDARY - kStandingDepth});
  SetShadowEnabled(false);
  InitEventListeners();
  InitBubbles();
  // Her facing is read from this bone's scale, so it must be found before a state asks for it.
  root = enemySprite->FindBone("root");
  stateMachine = RovoZaraStateMachine::Create(*this);
  stateMachine->EnterState<OktoStateEntry>();
  scheduleUpdate = true;
}

void RovoZara::InitStats() {
  InitBossStats(kBossNumber);
  SetBaseHealth(stats.health * kShareOfRecordedHealth);
  stats.bulletSpeed = baseStats.bulletSpeed = 6.5f;
}

void RovoZara::InitEventListeners() {
  enemySprite->OnEvent(*this, [](const SkeletonEvent& event) {
    if (IsSound(event)) PlaySound(AudioType::Enemy, event.name);
  });
  OnAnimationEvent(kHeavyStep, [] { Director().ShakeCamera(1, 5); });
  OnAnimationEvent("EnableShadow", [this] { SetShadowEnabled(true); });
  OnAnimationEvent("ScaleXCheck", [this] { ScaleXCheck(); });
  OnAnimationEvent("Jump", [this] {
    Log("normjump");
    MoveBy(object, {0, 500_pt}, 0.5f).Play(tweenId);
  });
  OnAnimationEvent("Phase4Jump", [this] { Leap(); });
  OnAnimationEvent("Explosion", [this] { Explode(ExplosionTypeAir2, MainPosition(), 4); });

  OnAnimationEvent("ShootPhase1", [this] { ShootPhase1(); });
  OnAnimationEvent("Mine", [this] { DeployMine(); });
  OnAnimationEvent("MissileAttack", [this] { FireMissileVolley(); });
  OnAnimationEvent("DoubleRocket", [this] { DoubleRocket(); });
  OnAnimationEvent("SpawnJellyFish", [this] { SpawnJellyFish(); });
  OnAnimationEvent("Phase3Attack", [this] { Phase3Attack(); });
  OnAnimationEvent("BigSonicBlast", [this] { CreateBlades(); });
}

void RovoZara::InitBubbles() {
  float height = 200_pt;
  for (BubbleCreator* bubbles : bubbleCreator) {
    bubbles->SetFollowObject(object);
    bubbles->scaleMultiplier = bubbles->distanceMultiplier = ENEMY_SCALE;
    bubbles->SpawnBubble();
    bubbles->object.SetLocalY(height);
    height += 100_pt;
  }
}

void RovoZara::Tick() {
  stateMachine->UpdateWithDeltaTime();
  // Outside a strike the tentacle swings back to rest at 0 degrees. The test follows the state's
  // update, so a strike that begins on this tick is not pulled back.
  if (!stateMachine->IsIn<OktoStateTentacleAttack>()) TurnTentacle(0);
  if (allowShadow) PlaceShadow();
  CheckBladeContact();
  DrawWallsIn();
  BulletReboundSeq();
}

void RovoZara::SetShadowEnabled(bool val) {
  allowShadow = val;
  shadow->SetActive(val);
  PlaceShadow();
}

// It widens and pales as she rises.
void RovoZara::PlaceShadow() {
  // At standing height the clamp gives 0: spread 12, scale 18 by 3, alpha 0.83. At its upper limit
  // of 6 the spread is 18: scale 27 by 4.5, alpha 0.56.
  const float spread = 12 + std::clamp(Position().y - Globals::LOWERBOUNDARY - 61_pt, 0.0f, 6.0f);
  shadow->SetPosition({Position().x, Globals::LOWERBOUNDARY - 35_pt});
  shadow->object.SetScale(Vec2{1.5f, 0.25f} * spread);
  shadow->color.a = 10 / spread;
}

void RovoZara::DrawWallsIn() {
  // Each tick closes a share of the gap that is left, so the walls slow down as they near their
  // goals. With her at 30 and boundaryDistance 19 the goals are 11 and 49, and they shift as she
  // moves.
  const float share = kWallRate * DeltaTime();
  globals.LEFTBOUNDARY = Lerp(globals.LEFTBOUNDARY, Position().x - boundaryDistance, share);
  globals.RIGHTBOUNDARY = Lerp(globals.RIGHTBOUNDARY, Position().x + boundaryDistance, share);
}

void RovoZara::ScaleXCheck() { SetRootScaleX(PlayerPosition().x > Position().x ? -ROOT_SCALE : ROOT_SCALE); }

void RovoZara::ArmTracking() {
  const float heading = AimAtPlayer(Position());
  // A negative root scale mirrors the arm, so the angle is mirrored too: a plane at heading 30 on
  // her right needs 150, the same pose as for a plane at 150 on her left.
  const float target = GetRootScaleX() < 0 ? 180 - heading : heading;
  for (const std::string_view name : {"Right_Arm2", "Left_Arm2"}) {
    Bone arm = enemySprite->FindBone(name);
    arm.SetRotation(arm.Rotation() + AngleBetween(arm.Rotation(), target) * kArmRate * DeltaTime());
  }
}

// The tentacle is on her mirrored side, where a bone's rotation runs clockwise as a bearing does.
void RovoZara::TentacleAttackTracking() { TurnTentacle(BearingOfPlayer(BonePosition("Tentacle_36")) * -Facing()); }

// Turns at a capped rate, 12 degrees a frame at 60 frames a second, so a quarter turn takes an
// eighth of a second. The strike passes in the plane's bearing, and Tick passes 0.
void RovoZara::TurnTentacle(float rotation) {
  Bone tentacle = enemySprite->FindBone("Tentacle_36");
  const float most = kTentacleDegreesPerSecond * DeltaTime();
  tentacle.SetRotation(tentacle.Rotation() + std::clamp(AngleBetween(tentacle.Rotation(), rotation), -most, most));
}

void RovoZara::TentacleAttackCollision() {
  const Vec2 pincher = BonePosition("Pincher8");
  if (Distance(pincher, PlayerPosition()) < kTentacleReach) {
    player->Knockback(BearingOfPlayer(pincher), kTentaclePush, kTentacleDamagePerFrame);
  }
}

// Counts the damage towards a block or a cut, applies it to her health, and then looks for a
// change of phase. The hit that sets off a block still costs health, because the guard is tested
// only at the top.
bool RovoZara::TakeHit(float damage) {
  if (allowDamageBlock) return false;
  damageBlockedInTime += damage;
  // The total must exceed the share, and the surplus is dropped: with 1000 health a cut needs more
  // than 50, so hits of 30 and 25 cut a pair and the count restarts at 0, not 5.
  const auto hasHadEnough = [this](Phase phase, float share) {
    if (currentState != phase || damageBlockedInTime <= share * stats.maxHealth) return false;
    damageBlockedInTime = 0;
    return true;
  };
  if (hasHadEnough(Phase::kWalking, kWalkingBlockDamage)) stateMachine->EnterState<OktoStateBlock>();
  if (hasHadEnough(Phase::kSwimming, kSwimmingBlockDamage)) stateMachine->EnterState<OktoStateBlockPhase2>();
  if (hasHadEnough(Phase::kSpread, kTentacleDamage)) DestroyTentacles();

  const bool dead = Enemy::TakeHit(damage);
  if (currentState == Phase::kWalking && HealthFraction() < kSwimmingHealth) {
    stateMachine->EnterState<OktoStateEntryPhase2>();
    BeginPhase(Phase::kSwimming);
  }
  // Deliberately no else: one hit that takes her from above 80% to below 50% passes through both
  // changes, announces both and ends in kSpread.
  if (currentState == Phase::kSwimming && HealthFraction() < kSpreadHealth) {
    stateMachine->EnterState<OktoStateEntryPhase3>();
    BeginPhase(Phase::kSpread);
  }
  return dead;
}

void RovoZara::BeginPhase(Phase phase) {
  currentState = phase;
  // Damage gathered in the old phase must not count towards the first block or cut of the new one.
  damageBlockedInTime = 0;
  AnnouncePhase();
}

void RovoZara::DestroyTentacles() {
  // Cut n takes pinchers 2n - 1 and 2n, so the third takes 5 and 6. Her body also runs faster
  // after each cut: 1.1, 1.45, 1.8, then 2.15 until the next state sets it back to 1.
  const int cuts = ++destroyTentacleState;
  enemySprite->timeScale = 0.75f + 0.35f * static_cast<float>(cuts);
  for (const int pincher : {2 * cuts - 1, 2 * cuts}) {
    Explode(ExplosionTypeAir2, BonePosition(Numbered("Pincher", pincher)), 5);
  }
  enemySprite->Play(Numbered("tentacleOff", cuts), kOnce, {.track = kWoundTrack, .mix = 0});
  // Health plays no part in leaving kSpread for kLeaping: the fourth cut decides it.
  if (cuts < kTentaclePairs) return;

  Explode(ExplosionTypeBoss, Position(), 0.5f);
  stateMachine->EnterState<OktoStateEntryPhase4>();
  BeginPhase(Phase::kLeaping);
}

void RovoZara::Destroy() {
  scheduleUpdate = false;
  if (IsSurvivalGame()) RemoveWalls();
  globals.allDamage = kDamageToMinions;
  // Must come before the death state, which starts her sinking under the same tweenId; killed
  // afterwards, the sinking would stop and leave her where she was hit.
  tweenId.Kill();
  healthBar->SetActive(false);
  stateMachine->EnterState<OktoStateDeath>();
  LeaveListAtEndOfFrame();
}

}  // namespace ww
