#pragma once

namespace ww {

/// The combat numbers of the plane, an enemy, a boss or a sidekick.
struct Attributes {
  float attack = 0;
  float armor = 0;
  float maxHealth = 0;
  float health = 0;  ///< The plane dies at 0, an enemy only below it.
  float shield = 0;
  float speed = 0;
  float regen = 0;
  float xp = 0;  ///< Paid to the player for the kill.
  float energy = 0;
  float energyRegen = 0;
  float boostSpeed = 0;
  float consumption = 1;  ///< Factor on the energy that a shot costs.
  float bulletDamage = 0;
  float missileDamage = 0;
  float bulletSpeed = 0;
  float attackSpeed = 0;
  int coinAwarded = 0;  ///< Coins dropped at the kill.
  float turnSpeed = 0;
  float absorb = 0;
  int level = 1;
  int armorType = 0;
  int mode = 0;

  /// Sets both the health and its maximum.
  void SetFullHealth(float value) { health = maxHealth = value; }
};

}  // namespace ww
