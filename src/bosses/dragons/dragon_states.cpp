/*
 * Steers the last dragon by her horizontal gap to the plane alone: one state flies her towards it,
 * the other hovers and faces it. The update of each measures the gap afresh and asks the machine
 * to switch once a limit is crossed.
 */
#include "bosses/dragons/dragon_states.h"

#include "bosses/dragons/dragon.h"
#include "enemies/steering.h"

namespace ww {
namespace {
constexpr float kAttackWithin = 700_pt;
constexpr float kSprintBeyond = 1300_pt;
constexpr float kChaseBeyond = 1600_pt;
constexpr float kFlySpeed = 25;
constexpr float kSprintExtra = kFlySpeed / 3;
}  // namespace

float DragonState::GapToPlayer() const { return PlayerPosition().x - GetDragon().Position().x; }

void DragonStateFly::DidEnterWithPreviousState(State*) { GetDragon().enemySprite->Play("fly", kLoop); }

void DragonStateFly::UpdateState() {
  const auto closeIn = [this](float speed) {
    GetDragon().object.Translate({std::copysign(speed * DeltaTime(), GapToPlayer()), 0});
  };
  if (std::abs(GapToPlayer()) > kAttackWithin) {
    closeIn(kFlySpeed);
  } else {
    GetStateMachine()->SetState<DragonStateAttack>();
  }
  if (std::abs(GapToPlayer()) > kSprintBeyond) closeIn(kSprintExtra);
}

void DragonStateAttack::DidEnterWithPreviousState(State*) { GetDragon().enemySprite->Play("attackAim", kLoop); }

void DragonStateAttack::UpdateState() {
  // She attacks from 700_pt and gives up only past 1600_pt, so a gap of 1000_pt keeps her in
  // whichever state she is in.
  if (std::abs(GapToPlayer()) > kChaseBeyond) GetStateMachine()->SetState<DragonStateFly>();
  GetDragon().FacePlayer();
}

}  // namespace ww
