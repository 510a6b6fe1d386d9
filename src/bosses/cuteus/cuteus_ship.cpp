/*
 * Runs the ship as a boss with three phases. Tick aims the archers, sets the speed and moves the
 * ship along its patrol, while TakeHit lowers health and lets AdvancePhase bring in first the
 * captain's state machine and then his last form. The captain's animation events launch the blades
 * and lightning. Destroy leaves Tick running, so the wreck drifts on, and isDead switches off the
 * parts of it that belong to a living ship.
 */
#include "bosses/cuteus/cuteus_ship.h"

#include "bosses/blade_rack.h"
#include "bosses/cuteus/cuteus_maximus.h"
#include "core/globals.h"
#include "core/mission/game_manager.h"
#include "core/mission/game_shared_data.h"
#include "enemies/attacks/enemy_effects.h"
#include "enemies/attacks/lightning_attack.h"
#include "enemies/end_of_frame.h"
#include "enemies/health_bar.h"

namespace ww {
namespace {
constexpr int kBossNumber = 6;
/// The record whose speed it keeps up near the plane.
constexpr int kPaceRecord = 7;
constexpr float kHitRangeSquared = 15;
constexpr float kBoundsPeriod = 0.3f;
constexpr float kHurryDistance = 1400_pt;

constexpr float kCaptainJoinsBelow = 0.8f;
constexpr float kLowHealth = 0.3f;
constexpr float kCaptainPeriod = 6;

constexpr Vec2 kCaptainsPerch{-1.87f, 3.37f};
constexpr float kCrewHeight = 2.35f;
constexpr float kDeckHalfLength = 3;
constexpr int kArchers = 3;
constexpr int kRunners = 3;
constexpr int kLightningStrikes = 7;
constexpr int kDamageTrack = 1;

// Counts up from -6 for the deck to -2 for the hull, so the crew is drawn between the two.
enum SortingOrder { kDeckOrder = -6, kCaptainOrder, kRunnerOrder, kArcherOrder, kHullOrder };

// Each lap goes 3 units left and 3 back, so a runner ends where he began and does not drift off
// the deck. The random times are drawn once, when the sequence is built, so runners differ in pace
// but each keeps his own.
void RunToAndFro(Skeleton& runner) {
  constexpr float kTurnSeconds = 0.02f;
  runner.SetActive(true);
  runner.Play("run", kLoop);
  runner.object.SetLocalX(RandomRange(-0.3f, 0.3f));
  Sequence(runner)
      .Then(ScaleTo(runner, Vec2{-1, 1}, kTurnSeconds))
      .Then(MoveLocalBy(runner, {-kDeckHalfLength, 0}, RandomRange(1, 3)))
      .Then(ScaleTo(runner, Vec2{1, 1}, kTurnSeconds))
      .Then(MoveLocalBy(runner, {kDeckHalfLength, 0}, RandomRange(1, 3)))
      .Loop();
}
}  // namespace

CuteusShip& CuteusShip::Create() {
  Assembly assembly;
  CuteusShip& ship = NewObject("CuteusShip").Add<CuteusShip>();
  ship.BuildBody({.rig = "cuteus_hull",
                  .animation = "moving",
                  .healthBarAt = Vec2{0.6f, 7},
                  .healthBarScale = 1.5f,
                  .sortingOrder = kHullOrder});
  ship.shipTop = &ship.AddFigure("Deck", "cuteus_deck", {}, kDeckOrder);
  ship.topCollider = &ship.shipTop->object.Add<SlotCollider>(*ship.shipTop, "box");
  ship.bottomCollider = &ship.enemySprite->object.Add<SlotCollider>(*ship.enemySprite, "box");

  ship.flameAnimBig = &AddFlame(ship, {2.6f, 2.2f}, 1.1f);
  ship.flameAnimSmall = &AddFlame(ship, {-3.3f, 2.2f}, 0.7f);
  ship.flameAnimBig->timeScale = 2.5f;
  ship.flameAnimBig->SetActive(false);
  ship.flameAnimSmall->SetActive(false);
  ship.BuildCrew();
  ship.BuildWeapons();
  return ship;
}

Skeleton& CuteusShip::AddFigure(std::string_view name, std::string_view rig, Vec2 at, int sortingOrder) {
  Skeleton& figure = object.AddChild<Skeleton>(name, rig);
  figure.SetSorting(SortingLayer::kEnemies, sortingOrder);
  figure.object.SetLocalPosition(at);
  return figure;
}

void CuteusShip::BuildCrew() {
  captain = &AddFigure("Captain", "cuteus_captain", kCaptainsPerch, kCaptainOrder);
  // Shares the captain's spot, so the local origin of his last form is the place where he normally
  // stands.
  Object& perch = NewObject("Perch", object);
  perch.SetLocalPosition(kCaptainsPerch);
  cuteus = &CuteusMaximus::Create(perch);

  for (int made = 0; made < kArchers; ++made) {
    archersList.push_back(&AddFigure("Archer", "cuteus_archer", {0, kCrewHeight}, kArcherOrder));
  }
  for (int made = 0; made < kRunners; ++made) {
    extraArchersList.push_back(&AddFigure("Runner", "cuteus_archer", {0, kCrewHeight}, kRunnerOrder));
    extraArchersList.back()->SetActive(false);
  }
}

void CuteusShip::BuildWeapons() {
  blades = &BladeRack::Create(object);
  lightningContainer = &NewObject("Lightning", object);
  for (int made = 0; made < kLightningStrikes; ++made)
    lightning.push_back(&LightningAttack::Create(lightningContainer));
}

void CuteusShip::SetUp() {
  shipStateMachine = ShipStateMachine::Create(*this);
  InitBossStats(kBossNumber);
  stats.bulletSpeed = 3;
  leastSpeed = BossStats(kPaceRecord).speed;
  enemyCollisionRadius = kHitRangeSquared;
  explosionType = ExplosionTypeShip;
  SetPosition({PlayerPosition().x + 16, Globals::LOWERBOUNDARY - 0.5f});

  shipTop->Play("moving", kLoop);
  captain->Play("moving", kLoop);
  captain->OnEvent(*this, "redShoot", [this] { CreateBlades(); });
  captain->OnEvent(*this, "blueShoot", [this] { Run(CreateLightning()); });
  InitArchers();
  // Hits are tested against these stored boxes, which can be up to 0.3 seconds old. The first
  // update comes without delay, so that they are filled early.
  Every(schedulerId, 0, kBoundsPeriod, [this] { UpdateBounds(); });

  // Lightning that has been called must not sail on with the ship.
  lightningContainer->SetParent(nullptr);
  scheduleUpdate = true;
}

void CuteusShip::InitArchers() {
  for (Skeleton* archer : archersList) {
    archer->Play("shoot", kLoop);
    archer->object.SetLocalX(RandomRange(-kDeckHalfLength, kDeckHalfLength));
  }
  // The archers loop the same animation, so listening to one of them gives one call of ShootArrow
  // per cycle instead of three.
  archersList.front()->OnEvent(*this, "archer1Shoot", [this] { ShootArrow(); });
}

void CuteusShip::Tick() {
  if (!scheduleUpdate) return;
  AimArchers();
  CheckPlayerCollisions();
  // After death the speed belongs to the tween that Destroy starts; adjusting it here would undo
  // the slowing down.
  if (!isDead) AdjustSpeed();
  patrol.Advance(object, stats.speed * kUnitsPerSpeed * DeltaTime());
  if (!isDead) UpdateCaptain();
  if (!isDead && !lowHealth && HealthFraction() < kLowHealth) ShowLowHealth();
  ReportPosition({0, 0.15f});
}

void CuteusShip::UpdateBounds() {
  boundsTop = topCollider->Bounds();
  boundsBottom = bottomCollider->Bounds();
}

// Changes by a fixed amount per frame. Far from the plane, a speed of 2 jumps to the floor of 4
// and then gains 0.3 a frame up to the limit. Near it, 25 drops to 20 at once and then loses 0.5 a
// frame down to leastSpeed.
void CuteusShip::AdjustSpeed() {
  const bool hurries = std::abs(Position().x - PlayerPosition().x) > kHurryDistance;
  stats.speed = hurries ? std::max(std::min(stats.speed + 0.3f, globals.SPEEDLIMIT), 4.0f)
                        : std::max(std::min(stats.speed - 0.5f, 20.0f), leastSpeed);
  enemySprite->timeScale = hurries ? 2.0f : 1.0f;
}

void CuteusShip::UpdateCaptain() {
  if (currentState != ShipStates::State3) return;
  const bool isFree = shipStateMachine->IsIn<CapStateIdle>();
  // His scheduleUpdate is set in his own SetUp, so the search waits until Init has run at the end
  // of the frame. It comes before the return to the perch below, so after a blow he first looks
  // around the spot where he last ate, and may leap on from there.
  if (isFree && cuteus->scheduleUpdate) cuteus->FindBullets();

  const bool isLeaping = isFree && cuteus->waitCheckBetweenAttack;
  if (!isLeaping) cuteus->object.SetLocalPosition({});
  // Exactly one of the two figures is shown: the leaping form during a blow, the standing captain
  // otherwise.
  cuteus->SetActive(isLeaping);
  captain->SetActive(!isLeaping);
}

void CuteusShip::ShowLowHealth() {
  lowHealth = true;
  for (Skeleton* runner : extraArchersList) RunToAndFro(*runner);
  flameAnimBig->SetActive(true);
  flameAnimSmall->SetActive(true);
}

// A point must lie within about 3.9 units of the ship (the root of 15) and also inside the box of
// the deck or of the hull. The cheap distance test comes first.
bool CuteusShip::CheckCollision(Vec2 point) {
  return DistanceSquared(point, Position()) < enemyCollisionRadius &&
         (boundsTop.Contains(point) || boundsBottom.Contains(point));
}

bool CuteusShip::TakeHit(float damage) {
  if (!takeDamage) return false;
  RevealHealthBar();
  LoseHealth(damage);
  Flash(shipTop);
  AdvancePhase();
  return ReportIfDead();
}

// Moves on by at most one phase per hit. A blow from 0.9 to 0.2 leads to State2, and the next hit
// that lands leads to State3. Testing the current phase as well makes each change happen once, so
// the timer and the state machine are not started twice.
void CuteusShip::AdvancePhase() {
  if (currentState == ShipStates::State1 && HealthFraction() < kCaptainJoinsBelow) {
    currentState = ShipStates::State2;
    shipStateMachine->SetState<CapStateIdle>();
    Every(schedulerId, kCaptainPeriod, kCaptainPeriod, [this] { ChangeCaptainStates(); });
    shipTop->Play("battleStations", kOnce, {.track = kDamageTrack});
    AnnouncePhase();
  } else if (currentState == ShipStates::State2 && HealthFraction() < kLowHealth) {
    currentState = ShipStates::State3;
    captain->SetAttachment("captain/cape2", "captain/cape");
    captain->SetAttachment("captain/helmet2", "captain/helmet");
    for (Skeleton* part : {shipTop, enemySprite}) part->Play("battered", kOnce, {.track = kDamageTrack});
    AnnouncePhase();
    // He joins the list that the hit resolver is walking.
    AtEndOfFrame(schedulerId, [this] {
      cuteus->Init();
      cuteus->isDestructable = false;
    });
  }
}

void CuteusShip::Destroy() {
  // It goes on drifting until it has lost its way.
  isDead = scheduleUpdate = true;
  takeDamage = false;
  // Ends the bounds and captain timers, and also an Init still waiting for the end of this frame,
  // so a blow that opens the last phase and kills as well does not bring the captain in.
  schedulerId.Kill();
  StopRoutines();
  shipStateMachine->SetState<CapStateDeath>();
  ValueTo(stats.speed, 0, 2).Play(tweenId);
  // Booked on the ship itself, since schedulerId has just been killed. The wait keeps the enemy
  // list whole while the hit resolver may be walking it.
  AtEndOfFrame(*this, [this] { LeaveListWithCrew(); });

  healthBar->SetActive(false);
  cuteus->SetActive(false);
  // A leap may have hidden him, and UpdateCaptain no longer runs to bring him back for his death
  // animation.
  captain->SetActive(true);
  for (Skeleton* archer : archersList) archer->SetActive(false);
  for (Skeleton* part : {shipTop, enemySprite, captain}) {
    part->timeScale = 0.5f;
    part->Play("death");
  }
  shipTop->OnEvent(*this, "explosion", [this] {
    for (float scale : {2.0f, -0.25f}) Explode(ExplosionTypeShip, Position(), scale);
    Director().ShakeCamera(0.3f, 15);
    // Nobody is left standing on thin air as it goes down.
    for (Skeleton* runner : extraArchersList) runner->SetActive(false);
    for (Skeleton* fire : {flameAnimBig, flameAnimSmall}) fire->SetActive(false);
  });
  Run(PlayExplosions(kLastBurst));
}

void CuteusShip::LeaveListWithCrew() {
  // In the arena the ship's end empties the list of its other enemies too; elsewhere they stay and
  // fight on.
  if (IsArenaGame()) Pools().enemyList.clear();
  cuteus->LeaveEnemyList();
  LeaveEnemyList();
}

}  // namespace ww
