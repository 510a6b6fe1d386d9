/*
 * Aims and fires the ship's arrows, blades and lightning. The aim lives in the archers' right arm
 * bones: `AimArchers` writes it there and `ShootArrow` reads it back, so arrows follow the last
 * pose set rather than a fresh aim. `ChangeCaptainStates` picks a state whose gesture, through its
 * animation event, leads to blades or lightning.
 */
#include "bosses/blade_rack.h"
#include "bosses/cuteus/cuteus_ship.h"
#include "core/mission/game_shared_data.h"
#include "enemies/attacks/enemy_fire.h"
#include "enemies/attacks/lightning_attack.h"
#include "stage/bullet_child_effect.h"

namespace ww {
namespace {
constexpr float kUp = 90;
constexpr float kArrowDamageFactor = 10;
constexpr float kArrowRangePerSpeed = 1000_pt;
constexpr float kArrowScatter = 5;

constexpr float kAttackSeconds = 2;
constexpr int kBladesPerThrow = 3;
constexpr float kBladeSpacing = 85;
constexpr float kBladeRange = 3000_pt;
constexpr float kBladeDamagePerFrame = 15;
constexpr float kLightningInterval = 0.15f;
}  // namespace

void CuteusShip::AimArchers() {
  for (Skeleton* archer : archersList) {
    const float facing = PlayerPosition().x < archer->Position().x ? -1.0f : 1.0f;
    // The mirrored x scale flips rotations, so the angle is kept relative to upright and
    // multiplied by facing. For a plane at heading 150, to the left, facing is -1 and the arm gets
    // -60; `ShootArrow` undoes this with 90 + -1 * -60 = 150.
    const float fromUpright = facing * (AimAtPlayer(archer->Position()) - kUp);
    archer->object.SetScaleX(facing);
    archer->FindBone("rightArm").SetRotation(fromUpright);
    archer->FindBone("leftArm").SetRotation(fromUpright + 180);
  }
}

void CuteusShip::ShootArrow() {
  for (Skeleton* archer : archersList) {
    const float aim = kUp + archer->object.Scale().x * archer->FindBone("rightArm").Rotation();
    const float loft = SideOfPlayer() * RandomRange(3, 9);
    Bullet* arrow = FireEnemyBullet({.from = archer->FindBone("arrow").WorldPosition(),
                                     .heading = aim + loft + RandomRange(-kArrowScatter, kArrowScatter),
                                     .range = stats.speed * kArrowRangePerSpeed,
                                     .seconds = stats.bulletSpeed + stats.speed / 4,
                                     .damage = stats.bulletDamage * kArrowDamageFactor,
                                     .radius = 0.4f,
                                     .picture = "cuteus_shots/arrow",
                                     .scale = 0.6f});
    // A missing bullet ends the volley for the archers further down the list; a missing flame just
    // leaves the arrow bare.
    if (!arrow) return;
    if (BulletChildEffect* fire = AttachEffect(arrow, Pools().flameEffectList)) fire->object.SetScale(2.5f);
  }
}

void CuteusShip::ChangeCaptainStates() {
  // The machine begins in no state, so nothing is chosen here until idle has been set.
  if (!shipStateMachine->IsIn<CapStateIdle>()) return;
  if (RandomValue() < 0.5f) {
    shipStateMachine->SetState<CapStateBlue>();
  } else {
    shipStateMachine->SetState<CapStateRed>();
  }
  After(schedulerId, kAttackSeconds, [this] { shipStateMachine->SetState<CapStateIdle>(); });
}

void CuteusShip::CreateBlades() {
  // Headings 5, 90 and 175 degrees: a fan about straight up.
  blades->Throw({.from = captain->Position(),
                 .firstHeading = kUp - kBladeSpacing,
                 .step = kBladeSpacing,
                 .most = kBladesPerThrow,
                 .range = kBladeRange,
                 .seconds = stats.bulletSpeed});
}

void CuteusShip::CheckPlayerCollisions() { blades->CutPlayer(kBladeDamagePerFrame); }

Routine CuteusShip::CreateLightning() {
  for (LightningAttack* strike : lightning) {
    strike->PlayLightningAnim();
    // Staggers the strikes: a fourth would start 0.45 seconds after the first.
    co_await Seconds{kLightningInterval};
  }
}

}  // namespace ww
