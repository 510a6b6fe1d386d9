/*
 * Gives bosses their common tools for stats, phases, walls, facing and chains of explosions,
 * working through the shared globals, the observer and the enemy's own state.
 */
#include "bosses/boss.h"

#include "core/events.h"
#include "core/globals.h"
#include "core/mission/mission_manager.h"
#include "core/observer.h"
#include "enemies/end_of_frame.h"
#include "enemies/steering.h"

namespace ww {
namespace {
constexpr float kNoWall = 9e7f;
}  // namespace

void SetMixes(Skeleton& skeleton, std::span<const AnimationMix> mixes) {
  for (const AnimationMix& mix : mixes) skeleton.SetMix(mix.from, mix.to, mix.seconds);
}

const Boss::ExplosionChain Boss::kOpeningBursts{
    .count = 3, .interval = 0.35f, .firstAtOnce = true, .offset = kBurstOffset, .scale = 2};
// With firstAtOnce left off, the interval acts as a delay: one blast, 5 s after the chain starts.
const Boss::ExplosionChain Boss::kLastBurst{
    .type = ExplosionTypeBoss, .interval = 5, .offset = kBurstOffset, .scale = 2};

void Boss::InitBossStats(int defaultBossNumber) {
  isBoss = true;
  allowRelocate = false;
  SetStats(BossStats(Mission().missionType == MissionType::Boss ? Mission().missionBossNumber : defaultBossNumber));
}

// Sets the stats in use and the base record alike, so that the two agree.
void Boss::SetBaseHealth(float health) {
  stats.SetFullHealth(health);
  baseStats.SetFullHealth(health);
}

void Boss::ReportPosition(Vec2 fromRoot) const { globals.bossPosition = Position().xy() + fromRoot; }

void Boss::AnnouncePhase() { Observer::DispatchCustomEvent(events::kChangeBossState); }

void Boss::RemoveWalls() {
  globals.LEFTBOUNDARY = -kNoWall;
  globals.RIGHTBOUNDARY = kNoWall;
}

bool Boss::IsPlayerOnTheLeft() const { return PlayerPosition().x < Position().x; }

void Boss::SetRootScaleX(float x) { enemySprite->FindBone("root").SetScaleX(x); }

void Boss::LeaveListAtEndOfFrame() {
  AtEndOfFrame(*this, [this] { LeaveEnemyList(); });
}

// The chain is taken by value because the routine outlives the call: a reference to a caller's
// temporary would dangle after the first wait. Each blast reads the position afresh and so follows
// a falling boss.
Routine Boss::PlayExplosions(ExplosionChain chain) {
  for (int played = 0; played < chain.count; ++played) {
    if (played > 0 || !chain.firstAtOnce) co_await Seconds{chain.interval};
    Explode(chain.type, Position().xy() + chain.offset, chain.scale, 1, chain.spread);
  }
}

}  // namespace ww
