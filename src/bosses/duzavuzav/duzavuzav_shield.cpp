/*
 * Runs the ward's two answers to the plane's distance: the arc turns faint when the plane is far
 * and blasts it when it is close. Update only spots the close plane and dispatches kStuckPlayer;
 * the handler set up in InitShield does the damage and starts the timers that clear the flags.
 * Nothing happens until SetParentEnemy has named an owner.
 */
#include "bosses/duzavuzav/duzavuzav_shield.h"

#include "core/audio_manager.h"
#include "core/events.h"
#include "core/mission/game_manager.h"
#include "core/observer.h"
#include "enemies/steering.h"
#include "player/player_controller.h"

namespace ww {
namespace {
constexpr float kArcScale = 0.8f;
constexpr int kSortingOrder = 5;

constexpr float kFadeDistanceSquared = 24500_pt;
constexpr float kFadedAlpha = 120 / 255.0f;
constexpr float kFadeSeconds = 0.1f;

constexpr float kBlastDistanceSquared = 13.501193f;
constexpr float kBlastPush = 2;
constexpr float kBlastDamage = 100;
constexpr float kRestSeconds = 1.5f;
}  // namespace

DuzavuzavShield& DuzavuzavShield::Create(ObjectRef parent) {
  Assembly assembly;
  DuzavuzavShield& ward = NewObject("DuzavuzavShield", parent).Add<DuzavuzavShield>();
  ward.shield = &ward.object.AddChild<Skeleton>("Arc", "duzavuzav_shield");
  ward.shield->SetSorting(SortingLayer::kEnemies, kSortingOrder);
  return ward;
}

void DuzavuzavShield::InitShield() {
  shield->Play("Shield", kLoop);
  shield->object.SetScale(kArcScale);
  // Both delays count from the blast: isAttacking drops after 0.2 seconds, and canAttack returns
  // after 1.7, which is the least time between two blasts from Update.
  Observer::RegisterCustomEvent(*this, events::kStuckPlayer, [this] {
    AttackPlayer();
    After(*this, TOTAL_ATTACK_TIME, [this] { isAttacking = false; });
    After(*this, TOTAL_ATTACK_TIME + kRestSeconds, [this] { canAttack = true; });
  });
}

void DuzavuzavShield::Update() {
  if (!isActivate || !parentEnemy) return;
  const float distanceSquared = DistanceSquared(Position(), PlayerPosition());
  // A fade starts only when the plane crosses the limit, not on each frame beyond it.
  if (const bool isFar = distanceSquared >= kFadeDistanceSquared; isFar != isFaded) {
    isFaded = isFar;
    FadeTo(shield, isFaded ? kFadedAlpha : 1, kFadeSeconds).Play();
  }
  if (distanceSquared < kBlastDistanceSquared && !isAttacking && canAttack) {
    isAttacking = true;
    canAttack = false;
    Observer::DispatchCustomEvent(events::kStuckPlayer);
  }
}

void DuzavuzavShield::Collapse() {
  // With Update stopped and the running fade killed, nothing brings the arc back while it fades
  // out.
  isActivate = false;
  KillTweens(*shield);
  FadeTo(shield, 0, TOTAL_ATTACK_TIME).Play();
}

void DuzavuzavShield::AttackPlayer() {
  if (!parentEnemy) return;
  CreateBlast();
  Plane().Knockback(AimAtPlayer(parentEnemy->Position()), kBlastPush, kBlastDamage);
  TintTo(Plane().skeletonAnimation, kWhite, 1).Play();
}

void DuzavuzavShield::CreateBlast() {
  Skeleton& blast = NewObject("BlueBlast").Add<Skeleton>("duzavuzav_blast");
  blast.SetSorting(SortingLayer::kPlayer, kSortingOrder);
  blast.SetPosition(PlayerPosition());
  blast.Play("BlueBlastAnim", kOnce, {.speed = 1.5f, .progress = 0.5f});
  blast.object.DestroyAfter(TOTAL_ATTACK_TIME);
  PlaySound(AudioType::Enemy, "LightningSpell1");
}

}  // namespace ww
