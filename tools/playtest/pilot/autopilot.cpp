#include "pilot/autopilot.h"

#include <limits>

#include "core/data/game_data.h"
#include "core/data/store_keys.h"
#include "core/globals.h"
#include "core/mission/mission_manager.h"
#include "enemies/enemy.h"
#include "player/player_controller.h"
#include "player/player_movement.h"
#include "player/weapons/secondary_weapon.h"
#include "player/weapons/weapon.h"

namespace ww {
namespace {

constexpr int kStepsPerThought = 6;
constexpr float kThoughtSeconds = kStepsPerThought * kStepSeconds;

// Shooting.
constexpr float kGunRange = 10.5f;
/// For each front gun, how long its shots take to fly one unit.
constexpr std::array kSecondsPerUnit{1 / 43.0f, 1 / 30.0f, 0.0f, 1 / 12.0f, 1 / 20.0f};
/// The laser is slow to light, so it is left burning for this long between targets.
constexpr float kLaserPatience = 1.5f;
constexpr float kAimTolerance = 15;
constexpr float kStandOff = 6.5f;
/// The aim assist takes the nearest enemy, so it pays to be closer to the one that matters.
constexpr float kAssistedStandOff = 5;
/// A fan is wasted from further off.
constexpr float kFanStandOff = 4;
/// An objective is preferred to anything that is not this much nearer.
constexpr float kObjectivePull = 5;
constexpr float kSecondsToGiveUp = 3;
constexpr float kShunSeconds = 7;

// Fractions of the gun's energy and the plane's health.
constexpr float kCoolFrom = 0.06f;
constexpr float kCoolUntil = 0.7f;
constexpr float kHealFrom = 0.3f;
constexpr float kHealUntil = 0.5f;
constexpr float kHealingDistance = 15;

// Steering.
constexpr int kLookAheadSteps = 9;
constexpr float kLookAheadStep = 0.1f;
/// The share of a change of velocity that the plane makes within one look-ahead step.
constexpr float kAgility = 0.35f;
constexpr float kSafetyMargin = 0.9f;
constexpr float kLootRange = 6;
/// Units of misplacement that it will put up with to save its whole health.
constexpr float kCaution = 140;
constexpr float kDashAtRisk = 0.08f;
/// Kept from its quarry in good health, it halves its caution in this many seconds.
constexpr float kSecondsOfPatience = 2;
constexpr float kGoodHealth = 0.75f;
/// Losing its whole health near a boss would teach it to stay this much further off; it forgets a little each second.
constexpr float kWarinessPerHealth = 12;
constexpr float kWarinessFade = 0.05f;
constexpr float kMostWariness = 3;

float DistanceToSegment(Vec2 point, Vec2 from, Vec2 to) {
  const Vec2 along = to - from;
  return Distance(point, from + along * Clamp01(Fraction(Dot(point - from, along), LengthSquared(along))));
}

using Path = std::array<Vec2, kLookAheadSteps + 1>;

Path Foresee(Vec2 wantedVelocity) {
  Vec2 velocity = Plane().Acceleration() * kStepsPerSecond;
  Path path{Plane().Position()};
  for (size_t step = 1; step < path.size(); ++step) {
    velocity = Lerp(velocity, wantedVelocity, kAgility);
    path[step] = path[step - 1] + velocity * kLookAheadStep;
  }
  return path;
}

/// From 1 for a hit that is about to land down to 0 for a clear miss. A beam counts for as long as it is touched.
float Exposure(const Path& path, const Threat& threat) {
  const bool isBeam = threat.from != threat.to;
  float exposure = 0;
  for (size_t step = 1; step < path.size(); ++step) {
    const float time = static_cast<float>(step) * kLookAheadStep;
    const Vec2 from = path[step - 1] - threat.velocity * (time - kLookAheadStep);
    const Vec2 to = path[step] - threat.velocity * time;
    const float gap = isBeam ? DistanceToSegment(to, threat.from, threat.to) : DistanceToSegment(threat.from, from, to);
    const float nearness = Square(Clamp01(1 - (gap - threat.radius) / kSafetyMargin)) * (1 - time / 2);
    exposure = isBeam ? exposure + nearness / 3 : std::max(exposure, nearness);
  }
  return exposure;
}

/// The share of its present health that the plane stands to lose on that path.
float Risk(const Path& path, const std::vector<Threat>& threats) {
  if (Plane().IsInBerzerk()) return 0;
  float damage = 0;
  for (const Threat& threat : threats) damage += Exposure(path, threat) * threat.damage;
  return Fraction(damage, Plane().stats.health);
}

/// How far it lies beyond where there is room to fly.
float OutOfBounds(Vec2 position) {
  const auto beyond = [](float value, float least, float most) {
    return std::max({least - value, value - most, 0.0f});
  };
  return beyond(position.x, globals.LEFTBOUNDARY, globals.RIGHTBOUNDARY) +
         beyond(position.y, Globals::LOWERBOUNDARY + 1, globals.UPPERBOUNDARY);
}

std::optional<Vec2> Nearest(const std::vector<Vec2>& points, float within = std::numeric_limits<float>::max()) {
  std::optional<Vec2> nearest;
  for (Vec2 point : points) {
    const float distance = Distance(point, Plane().Position());
    if (distance >= within || OutOfBounds(point) > 3) continue;
    within = distance;
    nearest = point;
  }
  return nearest;
}

/// Under a whole rank of beams, the nearest opening above or below: it may be further than the steering looks ahead.
std::optional<Vec2> OpeningBetweenBeams(const std::vector<Threat>& threats) {
  constexpr int kRankSize = 4;
  constexpr float kClearance = 0.4f;
  constexpr float kSearchStep = 0.25f;
  const auto isLevelBeam = [](const Threat& threat) {
    return std::abs(threat.to.y - threat.from.y) < 0.01f * std::abs(threat.to.x - threat.from.x);
  };
  if (std::ranges::count_if(threats, isLevelBeam) < kRankSize) return {};

  // The plane can push a little way through the ceiling.
  const float top = globals.UPPERBOUNDARY + 1;
  std::vector<Vec2> openings;
  for (Vec2 at{Plane().Position().x, Globals::LOWERBOUNDARY}; at.y < top; at.y += kSearchStep) {
    const auto covers = [&](const Threat& beam) {
      return isLevelBeam(beam) && DistanceToSegment(at, beam.from, beam.to) < beam.radius + kClearance;
    };
    if (std::ranges::none_of(threats, covers)) openings.push_back(at);
  }
  return Nearest(openings);
}

/// A beam that turns after the plane is outrun by circling close to its source, ahead of it.
Vec2 AheadOfBeam(const Threat& beam, Vec2 pivot) {
  constexpr float kRadius = 2.8f;
  constexpr float kLead = 70;
  const float heading = Heading(beam.to - beam.from);
  const float side = AngleBetween(heading, Heading(Plane().Position() - pivot));
  return pivot + Direction(heading + std::copysign(std::min(std::abs(side) + kLead, 180.0f), side)) * kRadius;
}

float RangeTo(const Target& target) { return Distance(target.position, Plane().Position()); }

bool IsAgainstTheClock() {
  const MissionType type = Mission().missionType;
  return type == MissionType::SaveBuilding || type == MissionType::SaveBuildingFromBalloon;
}

/// A dash leaves the plane untouchable for a moment. Timed to a blow that is let go before the next look, it lets the
/// blow pass; from further off than this the blow would land after the dash, and is better dodged.
const WindUp* DueBlow(const std::vector<WindUp>& windUps) {
  constexpr float kShelterReach = 11;
  const auto due = std::ranges::find_if(windUps, [](const WindUp& windUp) {
    return windUp.seconds <= kThoughtSeconds && Distance(windUp.from, Plane().Position()) < kShelterReach;
  });
  return due == windUps.end() ? nullptr : &*due;
}

/// A way to be on the move for a dash: across the blow's line, on the side with more room.
Vec2 Sideways(const WindUp& blow) {
  constexpr int kDirections = 8;
  const Vec2 line = Normalized(Plane().Position() - blow.from);
  Vec2 best;
  float bestCost = std::numeric_limits<float>::max();
  for (int choice = 0; choice < kDirections; ++choice) {
    const Vec2 move = Direction(360.0f * static_cast<float>(choice) / kDirections);
    const float cost = std::abs(Dot(move, line)) + OutOfBounds(Plane().Position() + move * 2);
    if (cost >= bestCost) continue;
    bestCost = cost;
    best = move;
  }
  return best;
}

/// A switch that turns on below one level and off above another.
void Latch(bool& on, float level, float from, float until) { on = level < (on ? until : from); }

}  // namespace

bool IsToldToDash() { return Saved().GetInt(keys::kDashTutorial2) != 0; }

Controls Autopilot::Fly() {
  // The buttons are tapped, not held.
  controls.special = false;
  controls.dash = std::exchange(dashSoon, false);
  if (steps++ % kStepsPerThought == 0) Think();
  return controls;
}

void Autopilot::Think() {
  sighting = lookout.Look();
  MindResources();

  const Target* quarry = ChooseQuarry();
  MindTemper(quarry);
  const Target* mark = ChooseMark(quarry);
  controls.aim.reset();
  const FrontGunType gun = Plane().weapon->gunType;
  if (mark) {
    const float lead = kThoughtSeconds / 2 + RangeTo(*mark) * kSecondsPerUnit[static_cast<size_t>(gun)];
    controls.aim = mark->position + mark->velocity * lead;
    lastMarkSeen = Now();
    Learn(*mark);
  }
  const bool keepsBurning = gun == FrontGunType::Laser && controls.fire && Now() < lastMarkSeen + kLaserPatience;
  const bool cornered = mark && RangeTo(*mark) < kStandOff;
  controls.fire = (mark || keepsBurning) && !cooling && (!healing || cornered);
  const bool charged = Plane().secondaryWeapon->rearGunTimerVal >= SecondaryWeapon::kFullCharge;
  controls.special = charged && (mark || IsFirstFlight());
  Steer(ChooseGoal(quarry), quarry);
  // A dash is taken only from a plane on the move, and a new heading counts from the next step: this dash must not
  // fail, so it waits for one.
  if (const WindUp* blow = DueBlow(sighting.windUps)) {
    if (controls.move == Vec2{}) controls.move = Sideways(*blow);
    dashSoon = true;
  }
  if (IsToldToDash()) controls.dash = true;
}

void Autopilot::MindResources() {
  const Attributes& stats = Plane().stats;
  Latch(cooling, Fraction(stats.energy, static_cast<float>(Save().PlayerEnergy)), kCoolFrom, kCoolUntil);
  Latch(healing, Fraction(stats.health, stats.maxHealth), kHealFrom, kHealUntil);
  if (IsSurvivalGame() || IsFirstFlight() || IsAgainstTheClock() || Plane().IsInBerzerk()) healing = false;
  if (controls.move != Vec2{} && Plane().playerMovement->allowDash) {
    topSpeed = std::max(topSpeed * 0.998f, std::min(Length(Plane().Acceleration()) * kStepsPerSecond, topSpeed + 0.2f));
  }
}

void Autopilot::MindTemper(const Target* quarry) {
  const float health = Fraction(Plane().stats.health, Plane().stats.maxHealth);
  const float lost = std::max(std::exchange(lastHealth, health) - health, 0.0f);
  const bool inRange = quarry && RangeTo(*quarry) < kGunRange;
  if (inRange && IsArenaGame()) wariness += lost * kWarinessPerHealth;
  wariness = std::clamp(wariness - kWarinessFade * kThoughtSeconds, 0.0f, kMostWariness);

  const bool keptAway = quarry && !inRange && !sighting.threats.empty();
  impatience = health < kGoodHealth ? 0 : std::max(impatience + (keptAway ? 1 : -0.25f) * kThoughtSeconds, 0.0f);
}

void Autopilot::Learn(const Target& target) {
  Experience& known = experience[target.id];
  if (std::exchange(known.health, target.enemy->stats.health) != target.enemy->stats.health) {
    known.fruitlessSeconds = 0;
    known.shunnedUntil = 0;
    return;
  }
  const float aimError = AngleBetween(Plane().RotationInDegrees(), Heading(target.position - Plane().Position()));
  if (Plane().IsShooting() && std::abs(aimError) < kAimTolerance) known.fruitlessSeconds += kThoughtSeconds;
  if (known.fruitlessSeconds < kSecondsToGiveUp) return;
  known.fruitlessSeconds = 0;
  known.shunnedUntil = Now() + kShunSeconds;
  flank = flank == 0 ? 1 : flank > 0 ? -1 : 0;
}

bool Autopilot::IsShunned(const Target& target) const {
  const auto known = experience.find(target.id);
  return known != experience.end() && Now() < known->second.shunnedUntil;
}

const Target* Autopilot::ChooseQuarry() const {
  // Far more than any distance within an arena, so each of these outranks the distance.
  constexpr float kRank = 1000;
  const bool hasObjective = !sighting.waypoints.empty() || IsArenaGame();
  const auto objection = [&](const Target& target) {
    const bool sturdy = target.velocity == Vec2{} && !target.enemy->allowRelocate;
    const bool inVain = IsShunned(target) || OutOfBounds(target.position) > kGunRange;
    const float rank = inVain ? 3 : !hasObjective || target.isObjective ? 0 : sturdy ? 1 : 2;
    return rank * kRank + RangeTo(target);
  };
  const auto best = std::ranges::min_element(sighting.targets, {}, objection);
  return best == sighting.targets.end() ? nullptr : &*best;
}

const Target* Autopilot::ChooseMark(const Target* quarry) const {
  const Target* best = nullptr;
  float bestObjection = std::numeric_limits<float>::max();
  for (const Target& target : sighting.targets) {
    float objection = RangeTo(target);
    if (objection > kGunRange) continue;
    if (aimsFreely) objection += (IsShunned(target) ? kGunRange : 0) - (&target == quarry ? kObjectivePull : 0);
    if (objection >= bestObjection) continue;
    bestObjection = objection;
    best = &target;
  }
  return best;
}

Autopilot::Goal Autopilot::ChooseGoal(const Target* quarry) const {
  const float midAir = (Globals::LOWERBOUNDARY + globals.UPPERBOUNDARY) / 2;
  if (const auto opening = OpeningBetweenBeams(sighting.threats)) return {*opening};
  if (quarry && sighting.pursuingBeam) return {AheadOfBeam(*sighting.pursuingBeam, quarry->position)};
  if (const auto prize = Nearest(sighting.prizes)) return {*prize};
  if (healing && quarry) return {quarry->position, kHealingDistance};

  // A marker on no enemy is a place to go to.
  const auto waypoint = Nearest(sighting.waypoints);
  if (waypoint && std::ranges::none_of(sighting.targets, &Target::isObjective) &&
      !(quarry && Distance(*waypoint, quarry->position) < kGunRange)) {
    return {*waypoint};
  }
  const bool busy = quarry && (IsAgainstTheClock() || (quarry->isObjective && RangeTo(*quarry) < kGunRange));
  if (const auto loot = Nearest(sighting.loot, busy ? kLootRange / 2 : kLootRange)) return {*loot};
  const bool hasFan = Plane().weapon->gunType == FrontGunType::MultiCanon;
  const float standOff = hasFan ? kFanStandOff : aimsFreely ? kStandOff : kAssistedStandOff;
  if (quarry) return {quarry->position + quarry->velocity * 0.5f, standOff + wariness};
  if (const auto loot = Nearest(sighting.loot)) return {*loot};
  // In the first flight the way is to the right; otherwise there is nothing to do but wait.
  return {{Plane().Position().x + (globals.isTutorial ? kGunRange : 0), midAir}, 1};
}

float Autopilot::Misplacement(Vec2 position, const Goal& goal, const Target* quarry) const {
  float misplacement = std::abs(Distance(position, goal.point) - goal.distance) + 3 * OutOfBounds(position);
  if (!quarry || goal.distance <= 1) return misplacement;
  if (IsShunned(*quarry)) misplacement += std::max(0.0f, kStandOff / 2 - flank * (position.x - quarry->position.x));
  if (aimsFreely || healing) return misplacement;
  for (const Target& other : sighting.targets) {
    if (&other == quarry || !IsShunned(other)) continue;
    misplacement += 2 * std::max(0.0f, 1 + Distance(position, quarry->position) - Distance(position, other.position));
  }
  return misplacement;
}

void Autopilot::Steer(const Goal& goal, const Target* quarry) {
  constexpr int kDirections = 8;
  constexpr float kSteadiness = 0.25f;
  const float caution = kCaution / (1 + impatience / kSecondsOfPatience);
  Vec2 bestMove;
  float bestCost = std::numeric_limits<float>::max();
  float bestRisk = 0;
  for (int choice = 0; choice <= kDirections; ++choice) {
    const Vec2 move = choice < kDirections ? Direction(360.0f * static_cast<float>(choice) / kDirections) : Vec2{};
    const Path path = Foresee(move * topSpeed);
    const float risk = Risk(path, sighting.threats);
    const float cost = risk * caution + Misplacement(path[kLookAheadSteps / 2], goal, quarry) +
                       OutOfBounds(path.back()) - (move == controls.move ? kSteadiness : 0);
    if (cost >= bestCost) continue;
    bestCost = cost;
    bestMove = move;
    bestRisk = risk;
  }
  const bool farToGo =
      Distance(Plane().Position(), goal.point) > goal.distance + 2 * kGunRange && sighting.threats.empty();
  controls.move = bestMove;
  controls.dash = bestMove != Vec2{} && Plane().playerMovement->allowDash && (bestRisk > kDashAtRisk || farToGo);
}

}  // namespace ww
