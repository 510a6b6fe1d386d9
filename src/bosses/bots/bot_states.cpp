/*
 * Decides which formation the swarm takes, where, and for how long. A state sets its time and
 * plays its animations on entry, counts the time down in UpdateState, and then returns to idle,
 * which picks the next formation from the last one and the number of bots spawned. The states
 * share the controller's skeleton, timers and sticking flag.
 */
#include "bosses/bots/bot_states.h"

#include "bosses/bots/bot_controller.h"
#include "bosses/bots/portal.h"
#include "core/globals.h"
#include "enemies/steering.h"

namespace ww {
namespace {
// How many bots have been spawned by the time these come.
constexpr int kTanksFrom = 100;
constexpr int kRingsFrom = 199;

constexpr int kStarSpins = 4;
constexpr float kWallClearance = 1300_pt;
constexpr float kRingOpeningScale = 2.35f;
constexpr float kRingScale = 1.5f;
constexpr float kRingFollowRate = 2;

Vec2 SomewhereBelowThePlane() { return {PlayerPosition().x + RandomRange(-500_pt, 500_pt), -300_pt}; }

void Form(BotController& controller, Vec2 at, std::string_view animation, Playback playback = kOnce) {
  controller._botParent->SetPosition(at);
  controller._botParent->Play(animation, playback);
}

// The bots stick before the attack starts, so it comes from a closed formation. Nothing here lets
// them go again; the dmgOff event or TankSplash does that.
void CloseRanksAndAttack(BotController& controller, float delay, void (BotController::*attack)()) {
  After(controller.attackId, delay, [&controller, attack] {
    controller.SetStickyBot(true);
    (controller.*attack)();
  });
}
}  // namespace

void BotState::UpdateState() {
  timeToRun -= DeltaTime();
  if (timeToRun < 0) MoveToNextState();
}

void BotState::MoveToNextState() { GetStateMachine()->SetState<BotStateIdle>(); }

void BotStateIdle::DidEnterWithPreviousState(State* previous) {
  timeToRun = 3;
  // Idle comes between any two formations, so it must note the last one on entry to choose the
  // next. The name is empty only the first time, which leads to the hammer.
  previousState = previous ? previous->GetStateType() : std::string_view{};
  Form(botController, botController.portal->PortalMid, "idle", kLoop);
}

void BotStateIdle::MoveToNextState() {
  StateMachine& machine = *GetStateMachine();
  const int spawned = botController.totalBots;
  // Below 100 spawned bots, hammer and star take turns. From 100 either leads to the tank, then
  // tank and wall take turns until 199, after which the ring follows and repeats. A hammer or star
  // that ends at 199 or later still leads to the tank first.
  if (previousState.empty() || (previousState == "Star" && spawned < kTanksFrom)) {
    machine.SetState<BotStateHammer>();
  } else if (previousState == "Hammer" && spawned < kTanksFrom) {
    machine.SetState<BotStateStar>();
  } else if (previousState != "Hammer" && previousState != "Star" && spawned >= kRingsFrom) {
    machine.SetState<BotStateCircle>();
  } else if (previousState == "Tank") {
    machine.SetState<BotStateWall>();
  } else {
    machine.SetState<BotStateTank>();
  }
}

void BotStateHammer::DidEnterWithPreviousState(State*) {
  timeToRun = 3.8f;
  Form(botController, SomewhereBelowThePlane(), "hammer");
  botController._botParent->Queue("hammerTime");
}

void BotStateStar::DidEnterWithPreviousState(State*) {
  timeToRun = 6;
  Form(botController, SomewhereBelowThePlane(), "star");
  for (int spin = 0; spin < kStarSpins; ++spin) botController._botParent->Queue("starShoot");
  botController._botParent->Queue("starReverse");
  // With the volley's own delay the shots leave between 3.3 and 4.5 seconds, well inside the 6 of
  // this state.
  CloseRanksAndAttack(botController, 1.8f, &BotController::SpawnSlashForStar);
}

void BotStateTank::DidEnterWithPreviousState(State*) {
  timeToRun = 4.5f;
  Form(botController, {PlayerPosition().x + 1600_pt, Globals::LOWERBOUNDARY}, "tank");
  // The ball is launched after 2.5 seconds, 0.5 here and 2 of charging, so it must fit into the
  // 4.5 of this state.
  CloseRanksAndAttack(botController, 0.5f, &BotController::CannonAttack);
}

void BotStateWall::DidEnterWithPreviousState(State*) {
  timeToRun = 6;
  // Not a clamp: the walls may be too close together for one.
  const float x = std::min(std::max(PlayerPosition().x, globals.LEFTBOUNDARY + kWallClearance),
                           globals.RIGHTBOUNDARY - kWallClearance);
  // With walls at -1000_pt and 1000_pt the limits cross, at 300_pt and -300_pt; the right one is
  // applied last, so x is -300_pt.
  Form(botController, {x, -400_pt}, "wall");
  // No shot is timed here; the volley starts on the skeleton's event of the same name.
  botController._botParent->Queue("wallShoot");
}

void BotStateCircle::DidEnterWithPreviousState(State*) {
  timeToRun = 15;
  Form(botController, PlayerPosition(), "circle");
  botController.rootBone.SetScale({kRingOpeningScale, kRingOpeningScale});
  Every(botController.circleShoot, 0, 0.5f, [this] { botController.CircleShoot(); });
}

void BotStateCircle::UpdateState() {
  Skeleton& ring = *botController._botParent;
  // At 60 frames a second this closes a thirtieth of the gap in a frame, so the ring trails behind
  // a moving plane.
  ring.SetPosition(Lerp(ring.Position().xy(), PlayerPosition(), kRingFollowRate * DeltaTime()));
  botController.rootBone.SetScale({kRingScale, kRingScale});
  // Comes last, because it may leave this state.
  BotState::UpdateState();
}

void BotStateCircle::MoveToNextState() {
  // The timer repeats until it is killed, so without this the shots would go on into the next
  // formation.
  botController.circleShoot.Kill();
  BotState::MoveToNextState();
}

}  // namespace ww
