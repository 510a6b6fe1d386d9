/*
 * Plays the captain's leaps on the player's bullets. FindBullets chooses a bullet, Eat moves him
 * onto it and uses it up, and ManageState plays a blow and blocks the search until IdleAnimation
 * lifts the block 0.12 seconds later. He does not go back to his perch by himself; the caller has
 * to move him.
 */
#include "bosses/cuteus/cuteus_maximus.h"

#include "core/audio_manager.h"
#include "core/mission/game_shared_data.h"
#include "player/bullet.h"
#include "player/player_controller.h"

namespace ww {
namespace {
constexpr float kReachSquared = 250_pt;
constexpr float kBlowSeconds = 0.12f;
constexpr int kBlowsInRound = 7;
constexpr int kFramesToCoolOff = 60;
constexpr std::array<std::string_view, 3> kBlows = {"attack1", "attack2", "attack3"};
constexpr int kSortingOrder = 6;
}  // namespace

CuteusMaximus& CuteusMaximus::Create(ObjectRef perch) {
  Assembly assembly;
  CuteusMaximus& cuteus = NewObject("CuteusMaximus", perch).Add<CuteusMaximus>();
  cuteus.BuildBody({.rig = "cuteus_maximus", .animation = "idle", .sortingOrder = kSortingOrder});
  cuteus.SetActive(false);
  return cuteus;
}

void CuteusMaximus::SetUp() {
  SetStats(StockStats());
  enemyCollisionRadius = 0;
  for (std::string_view blow : kBlows) enemySprite->SetMix(blow, "idle", 0.1f);
  scheduleUpdate = true;
}

void CuteusMaximus::FindBullets() {
  ++followCounter;
  if (!waitCheckBetweenAttack) {
    for (Bullet* bullet : Pools().playerBulletInUse) {
      // Returning at once gives one bullet per blow, and leaves the loop before HasHit could
      // disturb the list being walked.
      if (bullet && DistanceSquared(bullet->Position(), Position()) < kReachSquared) return Eat(*bullet);
    }
  }
  if (followCounter > kFramesToCoolOff) currentState = followCounter = 0;
}

void CuteusMaximus::Eat(Bullet& bullet) {
  // He must turn before he moves, for afterwards he and the bullet share one x.
  object.SetScaleX(bullet.Position().x < Position().x ? -1.0f : 1.0f);
  SetPosition(bullet.Position());
  ManageState();
  PlaySound(AudioType::Enemy, "catsWalkerAttack");
  bullet.HasHit();
}

void CuteusMaximus::ManageState() {
  enemySprite->Play(kBlows[currentState % kBlows.size()]);
  enemySprite->Queue("idle");
  // Counts 0, 1 and so on to 7, and then 7 % 7 + 1 gives 1 again.
  currentState = currentState % kBlowsInRound + 1;
  waitCheckBetweenAttack = true;
  After(schedulerId, kBlowSeconds, [this] { IdleAnimation(); });
}

void CuteusMaximus::IdleAnimation() {
  waitCheckBetweenAttack = false;
  enemySprite->Play("idle", kLoop);
}

}  // namespace ww
