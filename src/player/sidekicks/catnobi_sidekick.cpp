/*
 * Hunts enemy bullets near the plane and answers a catch with a shot of the player's. Update
 * searches unless a swing is under way; FindBullets hands the first bullet in range to Deflect,
 * which jumps there, advances the combo, fires the copy and only then spends the original.
 * currentState holds the place in the combo, while waitCheckBetweenAttack blocks new searches
 * until IdleAnimation clears it.
 */
#include "player/sidekicks/catnobi_sidekick.h"

#include "core/audio_manager.h"
#include "core/data/plist.h"
#include "core/globals.h"
#include "core/mission/game_shared_data.h"
#include "player/player_controller.h"
#include "player/weapons/player_shot.h"

namespace ww {
namespace {

constexpr float kCatchRange = 304_pt;
constexpr float kFollowSeconds = 1.2f;
constexpr float kSwingSeconds = 0.1f;
constexpr float kTrailSeconds = 0.2f;
constexpr int kComboSearches = 60;
constexpr int kAttackPoses = 4;

TrailSettings LeapTrail() {
  return {.blend = Blend::kAdd,
          .seconds = 0.25f,
          .headWidth = 0.5f,
          .headColor = Color::Hex(0xbff4ff, 0.8f),
          .tailColor = Color::Hex(0x3fe0c5, 0)};
}

}  // namespace

CatnobiSidekick::CatnobiSidekick() : Sidekick(SidekickType::Katlando), trail(object.Add<Trail>(LeapTrail())) {
  trail.SetSorting(SortingLayer::kPlayer, sidekickSkeleton->sortingOrder - 1);
  trail.emitting = false;
}

void CatnobiSidekick::Init() {
  // The base class guards only its own part, so without this test a second call would set the
  // timer below again.
  if (isInitialized) return;
  Sidekick::Init();
  // From then on he gets about by his leaps alone.
  After(*this, kFollowSeconds, [this] { UnscheduleUpdate(); });
}

void CatnobiSidekick::Update() {
  SidekicksUpdate();
  if (globals.resetControls || DeltaTime() == 0) return;
  if (!waitCheckBetweenAttack) FindBullets();
  if (currentState != CatnobiState::Idle) return;
  SetSideKickScale();
  // At rest he closes on his slot twice as fast.
  SidekicksUpdate();
}

void CatnobiSidekick::FindBullets() {
  ++followCounter;
  for (Bullet* bullet : Pools().enemyBulletInUse) {
    if (!bullet || bullet->hasHit) continue;
    // Leaves the loop at once, so a search takes one bullet at most and does not walk on through a
    // list that Deflect may have changed.
    if (Distance(bullet->Position(), player->Position()) < kCatchRange) return Deflect(*bullet);
  }
  // Reached only when no bullet was in range. Searches with a catch count too, so the combo falls
  // back to Idle at the first empty search from the 61st on.
  if (followCounter > kComboSearches) {
    currentState = CatnobiState::Idle;
    followCounter = 0;
  }
}

void CatnobiSidekick::Deflect(Bullet& enemyBullet) {
  trail.emitting = true;
  trailTimer.Kill();
  After(trailTimer, kTrailSeconds, [this] { trail.emitting = false; });
  SetPosition(enemyBullet.Position().xy());

  ManageState();
  SpawnBullet(enemyBullet);
  PlaySound(AudioType::Player, "catsWalkerAttack");
  enemyBullet.HasHit();
}

void CatnobiSidekick::ManageState() {
  // The enum value selects the pose: from Idle (0) attack1 plays, from Attack3 (3) attack4, from
  // Attack4 (4) attack1 again. Attack7 plays attack4 and wraps round to Attack1, as no later state
  // exists.
  const bool comboEnds = currentState == CatnobiState::Attack7;
  const int swings = static_cast<int>(currentState);
  sidekickSkeleton->Play(Numbered("attack", swings % kAttackPoses + 1));
  currentState = comboEnds ? CatnobiState::Attack1 : static_cast<CatnobiState>(swings + 1);

  waitCheckBetweenAttack = true;
  After(*this, kSwingSeconds, [this] { IdleAnimation(); });
}

void CatnobiSidekick::IdleAnimation() {
  waitCheckBetweenAttack = false;
  sidekickSkeleton->Play("idle", kLoop, {.mix = kSwingSeconds});
}

void CatnobiSidekick::SetSideKickScale() { Face(player->Position().x <= Position().x); }

void CatnobiSidekick::SpawnBullet(const Bullet& enemyBullet) {
  // Enemy bullets fly along their own +y.
  const float facing = enemyBullet.object.Rotation();
  // Twice the harm, sent back the way it came: at a rotation of 0 the enemy's bullet flies at 90
  // degrees, and the new one heads for -90.
  Bullet* bullet = Fire({.type = enemyBullet.bulletType,
                         .damage = 2 * enemyBullet.damage,
                         .from = enemyBullet.Position(),
                         .heading = facing - 90});
  if (!bullet) return;
  bullet->CopyLook(enemyBullet);
  bullet->object.SetRotation(facing + 180);
}

}  // namespace ww
