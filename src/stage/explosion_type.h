#pragma once

namespace ww {

/// What `Explosions::GenerateParticlesAt` plays; n is its number of explosions.
enum ExplosionType : int {
  ExplosionTypeAboveWater,            ///< Nothing.
  ExplosionTypeAir1,                  ///< n fireballs and a hard shake.
  ExplosionTypeAir2,                  ///< n air bursts, each with a light shake.
  ExplosionTypePlayer,                ///< One short air burst.
  ExplosionTypeUnderWater,            ///< Nothing.
  ExplosionTypeBuildingWithoutWater,  ///< A splash and a low blast at the water line.
  ExplosionTypeBuilding,              ///< The same, larger.
  ExplosionTypeBuildingMission,       ///< Three columns of bursts over a great splash, with debris.
  ExplosionTypeBoss,                  ///< A long chain of fireballs and rings; the camera pulls back.
  ExplosionTypeEnemyFall,             ///< Two bursts, smoke and burning plane parts.
  ExplosionTypeShip,                  ///< Debris and n tall blasts.
  ExplosionTypeAoe,                   ///< A ring that grows to its scale.
  ExplosionTypeRandom,                ///< Nothing.
};

}  // namespace ww
