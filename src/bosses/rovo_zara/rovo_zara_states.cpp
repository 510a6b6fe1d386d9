/*
 * Chooses the boss's animations, moves her and decides when she can be hurt, through states of
 * which one is current at a time. A state's Enter starts its animations and usually works out
 * timeToRun; its Update watches the clock or the plane and goes to the next state. Other changes
 * come from the body: TakeHit brings on blocks and new phases, the end of the swarm starts the
 * idling, and Destroy enters the last state.
 */
#include "bosses/rovo_zara/rovo_zara_states.h"

#include "bosses/rovo_zara/rovo_zara.h"
#include "core/globals.h"
#include "enemies/steering.h"

namespace ww {
namespace {
// Each layer has a track of its own, so a new body animation does not replace the glow or the
// guns.
constexpr PlayOptions kGlowTrack{.track = 0, .mix = 0};
constexpr PlayOptions kBodyTrack{.track = 1};
constexpr PlayOptions kGunTrack{.track = 2};

constexpr float kEntrySpeed = 5;
constexpr float kWalkingSpeed = 8;
// Must stay below kGunRange: she turns round 11 units past the plane, and the idle state that
// follows ends at once if the plane is more than 19 away.
constexpr float kWalkingLead = 11;
constexpr float kGunRange = 19;
constexpr float kDashSpeed = 16;
constexpr float kDashBoost = 14;
/// The dash stops this long before its animation does.
constexpr float kDashBraking = 0.17f;
constexpr float kJellyFishChance = 0.45f;
constexpr float kTentacleRange = 11.650485f;
/// The share of the strike during which the tentacle hurts.
constexpr float kTentacleDanger = 0.75f;
constexpr float kVolleySpeed = 0.75f;
constexpr float kNarrowArena = 9.708738f;
constexpr float kWideArena = 17.475729f;

constexpr float kUsualMix = 0.2f;
// Seconds of blending from the first animation to the second; a pair that is not listed takes
// kUsualMix.
constexpr AnimationMix kMixes[] = {
    {"entry2", "idle3", 0.1f},
    {"attack phase4", "idle3", 0.08f},
    {"idle3", "attack phase4", 0.08f},
    {"dash_inplace", "idle1 flip3", 0.1f},
    {"idle1 flip3", "idle1", 0.25f},
    {"idle2", "idle1", 0.4f},
    {"idle1", "attack phase2e", 0.5f},
    {"attack phase2e", "idle1", 0.7f},
    {"attack phase2B", "idle2", 0.75f},
    {"attack phase2B", "attack phase2B", 0.1f},
    {"idle2", "attack phase3 transition1", 0.5f},
    {"attack phase2B", "attack phase3 transition1", 0.5f},
    {"attack phase3 transition1", "attack phase3", 0.04f},
    {"attack phase3 transition1", "idle4", 0.04f},
    {"idle4", "attack phase3c2", 0.04f},
    {"attack phase3c2", "attack phase3b", 0.04f},
    {"attack phase3b", "idle4", 0.04f},
    {"idle5", "defeat3", 0.04f},
};

template <class... States>
void AddStates(StateMachine& machine, RovoZara& okto) {
  (machine.AddState<States>(okto), ...);
}
}  // namespace

std::unique_ptr<RovoZaraStateMachine> RovoZaraStateMachine::Create(RovoZara& okto) {
  okto.enemySprite->defaultMix = kUsualMix;
  SetMixes(*okto.enemySprite, kMixes);

  auto machine = std::make_unique<RovoZaraStateMachine>();
  AddStates<OktoStateEntry, OktoStateIdleGround, OktoStateWalkGround, OktoStateEntryPhase2, OktoStateIdlePhase2,
            OktoStateWalkPhase2, OktoStateBlock, OktoStateBlockPhase2, OktoStateSummonJellyFish, OktoStateDoubleRocket,
            OktoStateTentacleAttack, OktoStateEntryPhase3, OktoStateAttackPhase3, OktoStateEntryPhase4,
            OktoStateIdlePhase4, OktoStateSummonJellyFishSwarm, OktoStateAttackPhase4, OktoStateDeath>(*machine, okto);
  return machine;
}

// Enter runs last, so the timeToRun it sets is measured from zero. A state that sets none must not
// ask IsDue, for the value is not reset here.
void OktoState::DidEnterWithPreviousState(State* previous) {
  previousState = previous;
  currentTime = 0;
  Enter();
}

void OktoState::UpdateState() {
  currentTime += DeltaTime();
  Update();
}

// Leaving a state lowers the guard, so a guarded state calls Guard in its own Enter, and an
// override of this method must call it too.
void OktoState::WillExitWithNextState(State& /*nextState*/) { okto.allowDamageBlock = false; }

Skeleton& OktoState::Body() const { return *okto.enemySprite; }

// The sum is in seconds at a timeScale of 1; a caller that plays at another speed has to divide
// it.
float OktoState::Perform(std::initializer_list<std::string_view> animations) const {
  float seconds = 0;
  for (const std::string_view& animation : animations) {
    // Compared by address, not by text: the double rocket lists one name three times, and a match
    // by text would restart that animation instead of queueing it.
    if (&animation == animations.begin()) {
      Body().Play(animation, kOnce, kBodyTrack);
    } else {
      Body().Queue(animation, kOnce, kBodyTrack);
    }
    seconds += Body().Duration(animation);
  }
  return seconds;
}

float OktoState::Loop(std::string_view animation) const {
  Body().Play(animation, kLoop, kBodyTrack);
  return Body().Duration(animation);
}

float OktoState::ThenLoop(std::string_view animation) const {
  Body().Queue(animation, kLoop, kBodyTrack);
  return Body().Duration(animation);
}

void OktoState::Guard() const { okto.allowDamageBlock = true; }

void OktoState::SinkTo(float depth) const { MoveYTo(okto, Globals::LOWERBOUNDARY - depth, 1).Play(okto.tweenId); }

// Positive once she has passed the plane in the direction she faces. Facing right with the plane
// at 12, she has a lead of -7 at 5 and of 11 at 23.
float OktoState::LeadOnPlayer() const { return (okto.Position().x - PlayerPosition().x) * okto.Facing(); }

void OktoState::FollowUpIfDue() {
  if (!IsDue()) return;
  if (Distance(okto.Position(), PlayerPosition()) < kTentacleRange) return GoTo<OktoStateTentacleAttack>();
  GoTo<OktoStateIdlePhase2>();
}

// On the floor.

void OktoStateEntry::Enter() {
  Guard();
  Body().Play("Glow and fan", kLoop, kGlowTrack);
  Body().Play("entry2", kOnce, {.track = kBodyTrack.track, .mix = 0});
  Body().timeScale = kEntrySpeed;
  // At five times the speed, an animation of 10 seconds is over in 2.
  timeToRun = Body().Duration("entry2") / kEntrySpeed;
  globals.bossPosition = okto.Position().xy() + Vec2{0, 500_pt};
}

void OktoStateEntry::Update() {
  if (IsDue()) GoTo<OktoStateIdleGround>();
}

void OktoStateEntry::WillExitWithNextState(State& nextState) {
  OktoState::WillExitWithNextState(nextState);
  Body().timeScale = 1;
}

void OktoStateIdleGround::Enter() {
  timeToRun = 2 * Loop("idle3");
  Body().Play("attack idle", kOnce, kGunTrack);
}

void OktoStateIdleGround::Update() {
  if (IsDue() || std::abs(LeadOnPlayer()) > kGunRange) GoTo<OktoStateWalkGround>();
}

void OktoStateWalkGround::Enter() { Loop("attack phase4"); }

void OktoStateWalkGround::Update() {
  okto.object.Translate({okto.Facing() * kWalkingSpeed * DeltaTime(), 0});
  if (LeadOnPlayer() <= kWalkingLead) return;
  okto.TurnRound();
  GoTo<OktoStateIdleGround>();
}

void OktoStateBlock::Enter() {
  Guard();
  timeToRun = Perform({"block1"});
}

void OktoStateBlock::Update() {
  if (IsDue()) GoTo<OktoStateIdleGround>();
}

// Swimming.

void OktoStateEntryPhase2::Enter() {
  Guard();
  timeToRun = Perform({"idle3", "transition"});
  Body().Play("DisableGuns", kOnce, kGunTrack);
}

void OktoStateEntryPhase2::Update() {
  if (IsDue()) GoTo<OktoStateIdlePhase2>();
}

// Queued, not played, so that the transition or flip before it can finish. The clock starts at
// once all the same, so that remainder uses up part of the two rounds.
void OktoStateIdlePhase2::Enter() { timeToRun = 2 * ThenLoop("idle1"); }

// A dash separates the attacks. After the entry comes a tentacle strike; after a dash, jellyfish
// 45 times in 100 and otherwise rockets; after anything else, a dash.
void OktoStateIdlePhase2::Update() {
  if (!IsDue()) return;
  if (CameFrom<OktoStateEntryPhase2>()) return GoTo<OktoStateTentacleAttack>();
  if (!CameFrom<OktoStateWalkPhase2>()) return GoTo<OktoStateWalkPhase2>();
  if (RandomValue() < kJellyFishChance) return GoTo<OktoStateSummonJellyFish>();
  GoTo<OktoStateDoubleRocket>();
}

void OktoStateWalkPhase2::Enter() {
  Guard();
  timeToRun = Perform({"dash_inplace"}) - kDashBraking;
  okto.ScaleXCheck();
}

void OktoStateWalkPhase2::Update() {
  if (IsDue()) {
    // Queued before the change of state, so that the idle loop lines up behind the flip.
    Body().Queue("idle1 flip3", kOnce, kBodyTrack);
    return GoTo<OktoStateIdlePhase2>();
  }
  // She makes 30 units a second while the plane is still ahead and 16 once she has passed it.
  const float speed = LeadOnPlayer() < 0 ? kDashSpeed + kDashBoost : kDashSpeed;
  okto.object.Translate({okto.Facing() * speed * DeltaTime(), 0});
}

void OktoStateBlockPhase2::Enter() {
  Guard();
  timeToRun = Perform({"block2"});
}

void OktoStateBlockPhase2::Update() {
  if (IsDue()) GoTo<OktoStateIdlePhase2>();
}

void OktoStateSummonJellyFish::Enter() {
  timeToRun = Perform({"SummonJellyFish"});
  timeToRun += 2 * ThenLoop("idle2");
}

void OktoStateSummonJellyFish::Update() { FollowUpIfDue(); }

void OktoStateDoubleRocket::Enter() {
  timeToRun = Perform({"attack phase2e", "attack phase2e", "attack phase2e", "idle1"});
  // Left out of timeToRun, so that she still has something to play if the change of state comes a
  // little late.
  Body().Queue("idle1", kOnce, kBodyTrack);
}

void OktoStateDoubleRocket::Update() {
  FollowUpIfDue();
  okto.ArmTracking();
}

void OktoStateTentacleAttack::Enter() {
  timeToRun = Perform({"attack phase2A2"});
  ThenLoop("idle1");
}

void OktoStateTentacleAttack::Update() {
  // A strike of 2 seconds hurts during the first 1.5.
  if (currentTime < kTentacleDanger * timeToRun) okto.TentacleAttackCollision();
  okto.TentacleAttackTracking();
  if (IsDue()) GoTo<OktoStateIdlePhase2>();
}

// With her tentacles spread.

void OktoStateEntryPhase3::Enter() {
  Guard();
  okto.boundaryDistance = kNarrowArena;
  globals.bossShouldStayOnScreen = false;
  timeToRun = 2 * Loop("idle2") / Body().timeScale;
}

void OktoStateEntryPhase3::Update() {
  if (IsDue()) GoTo<OktoStateAttackPhase3>();
}

// Sets no timer: the volleys go on until the fourth cut, in DestroyTentacles, brings on the next
// phase. She is unguarded here, for otherwise no cut could be made.
void OktoStateAttackPhase3::Enter() {
  globals.bossShouldStayOnScreen = false;
  Loop("attack phase2B");
  Body().timeScale = kVolleySpeed;
}

// On her stumps.

void OktoStateEntryPhase4::Enter() {
  Guard();
  globals.bossShouldStayOnScreen = true;
  timeToRun = Perform({"attack phase3 transition1"});
  // The fourth cut has left the speed at 2.15, while timeToRun is reckoned at 1.
  Body().timeScale = 1;
  SinkTo(RovoZara::kStandingDepth);
}

void OktoStateEntryPhase4::Update() {
  if (IsDue()) GoTo<OktoStateSummonJellyFishSwarm>();
}

void OktoStateSummonJellyFishSwarm::Enter() {
  Guard();
  Loop("attack phase3");
  // This is less than kStandingDepth, so it holds her a little higher until the idle state lets
  // her down again.
  SinkTo(40_pt);
  okto.SummonJellyFishSwarm();
}

void OktoStateIdlePhase4::Enter() {
  Guard();
  globals.bossShouldStayOnScreen = false;
  timeToRun = 3 * Loop("idle4");
  SinkTo(RovoZara::kStandingDepth);
}

void OktoStateIdlePhase4::Update() {
  if (IsDue()) GoTo<OktoStateAttackPhase4>();
}

// The one state of the last phase in which she is unguarded before her death, so it repeats until
// she is beaten.
void OktoStateAttackPhase4::Enter() {
  okto.boundaryDistance = kWideArena;
  globals.bossShouldStayOnScreen = true;
  timeToRun = Perform({"attack phase3c2", "attack phase3b"});
  ThenLoop("idle4");
  Log("enetered{}", timeToRun);
}

void OktoStateAttackPhase4::Update() {
  // She is already in this state, so its entry is run again directly to restart the clock and the
  // animations.
  if (IsDue()) DidEnterWithPreviousState(this);
}

void OktoStateDeath::Enter() {
  Guard();
  okto.boundaryDistance = kWideArena;
  Body().timeScale = 1;
  Perform({"idle5", "defeat3"});
  ThenLoop("defeat damage");
  Body().Play("Glow and fan off", kLoop, kGlowTrack);
  // She may have been hit in mid-leap.
  SinkTo(RovoZara::kStandingDepth);
}

}  // namespace ww
