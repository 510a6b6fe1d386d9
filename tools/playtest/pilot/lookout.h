#pragma once

#include <unordered_map>
#include <vector>

#include "engine/engine.h"

namespace ww {

class Enemy;
class Laser;

/// Something to keep away from: all points within `radius` of the line from `from` to `to`.
struct Threat {
  Vec2 from;
  Vec2 to;
  Vec2 velocity;
  float radius;
  float damage;
};

/// A blow that an enemy is seen winding up, from the pose that goes before it.
struct WindUp {
  Vec2 from;
  /// Until it is let go.
  float seconds;
};

struct Target {
  Handle<Enemy> enemy;
  int id;
  Vec2 position;
  Vec2 velocity;
  /// A boss, or what a yellow marker points at.
  bool isObjective;
};

/// What a player sees of a mission at one moment.
struct Sighting {
  std::vector<Threat> threats;
  std::vector<Target> targets;
  std::vector<WindUp> windUps;
  /// Where the yellow markers point.
  std::vector<Vec2> waypoints;
  /// Hearts, and orbs where the mission is about them.
  std::vector<Vec2> prizes;
  /// Coins and power-ups.
  std::vector<Vec2> loot;
  /// The beam of a flying boss, who turns after the plane.
  std::optional<Threat> pursuingBeam;
};

/// Reads the world for the autopilot, and judges speeds by comparing one look with the last.
class Lookout {
 public:
  Sighting Look();

 private:
  Vec2 Track(const Object& object, Vec2 position);
  void SeeShots(Sighting& sighting);
  void SeeEnemies(Sighting& sighting);
  void SeeScene(Sighting& sighting, const Object& object);
  static void SeeWindUp(Sighting& sighting, const Enemy& enemy);
  static void SeeTells(Sighting& sighting, const Enemy& enemy);
  static void SeeBeam(Sighting& sighting, const Laser& laser);
  static void SeeColumns(Sighting& sighting, const Object& owner, const Graphic* except);

  std::unordered_map<int, Vec2> before;
  std::unordered_map<int, Vec2> now;
  double lastLook = 0;
  float elapsed = 0;
};

}  // namespace ww
