#pragma once

#include <optional>
#include <unordered_map>

#include "pilot/hands.h"
#include "pilot/lookout.h"

namespace ww {

/// Flies like a decent player. It takes a fresh look ten times a second, picks something to go for and something to
/// shoot at, and then steers whichever of nine ways looks best over the next second.
class Autopilot {
 public:
  explicit Autopilot(bool aimsFreely) : aimsFreely(aimsFreely) {}

  /// Once a step.
  Controls Fly();

 private:
  /// Where it wants to be: at `distance` from `point`.
  struct Goal {
    Vec2 point;
    float distance = 0;
  };

  /// What has come of shooting at one enemy.
  struct Experience {
    float health = 0;
    float fruitlessSeconds = 0;
    double shunnedUntil = 0;
  };

  void Think();
  void MindResources();
  void MindTemper(const Target* quarry);
  void Learn(const Target& target);
  bool IsShunned(const Target& target) const;
  const Target* ChooseQuarry() const;
  const Target* ChooseMark(const Target* quarry) const;
  Goal ChooseGoal(const Target* quarry) const;
  void Steer(const Goal& goal, const Target* quarry);
  float Misplacement(Vec2 position, const Goal& goal, const Target* quarry) const;

  Lookout lookout;
  Sighting sighting;
  Controls controls;
  std::unordered_map<int, Experience> experience;
  /// The side from which it comes at a target: it tries the other when its shots do nothing.
  float flank = 0;
  float topSpeed = 6;
  float lastHealth = 1;
  /// Added to the distance that it keeps.
  float wariness = 0;
  /// Seconds for which danger has kept it out of range.
  float impatience = 0;
  double lastMarkSeen = 0;
  int steps = 0;
  bool aimsFreely;
  /// A dash to be pressed a step after the steering.
  bool dashSoon = false;
  bool cooling = false;
  bool healing = false;
};

/// The dash lesson all but stops time until it is obeyed.
bool IsToldToDash();

}  // namespace ww
