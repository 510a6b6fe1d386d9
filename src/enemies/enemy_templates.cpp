/*
 * Ties the names used to spawn things to the types that are built for them. There are two tables,
 * one for enemies and one for other mission objects, and each is handed out whole through its own
 * function. Nothing here builds or looks up anything; that is left to whoever reads the tables. A
 * new kind needs its include and a row in the right table.
 */
#include "core/mission/templates.h"
#include "enemies/flyers/bomber_kitty.h"
#include "enemies/flyers/bug_bot.h"
#include "enemies/flyers/enemy_plane.h"
#include "enemies/flyers/inertial_plane.h"
#include "enemies/structures/bases.h"
#include "enemies/structures/bullet_tower.h"
#include "enemies/structures/control_tower.h"
#include "enemies/structures/electric_tower.h"
#include "enemies/structures/laser_boundary.h"
#include "enemies/structures/laser_tower.h"
#include "enemies/structures/stone_tower.h"
#include "enemies/structures/turrets.h"
#include "enemies/surface/boundary_spiders.h"
#include "enemies/surface/hollisk.h"
#include "enemies/surface/little_spiders.h"
#include "enemies/targets/balloon_enemy.h"
#include "enemies/targets/besiegers.h"
#include "enemies/targets/cages.h"
#include "enemies/targets/civilian.h"
#include "enemies/targets/tesla.h"

namespace ww {
namespace {

// The text is the key and the type is free to differ from it, so renaming a class is harmless
// while changing a string cuts off the data that uses it. Two names may share a type, as
// SPIDERBULLET and LITTLESPIDERS do.
constexpr EnemyData kEnemies[] = {
    // Flyers.
    EnemyTemplate<HammerHead>("DRANVIK1"),
    EnemyTemplate<Tracker>("DRANVIK2"),
    EnemyTemplate<Dozer>("DRANVIK3"),
    EnemyTemplate<Blastor>("DRANVIK4"),
    EnemyTemplate<SkyRunner>("DRANVIK5"),
    EnemyTemplate<DeathWing>("DEATHWING"),
    EnemyTemplate<DeathBird>("DEATHBIRD"),
    EnemyTemplate<BomberKitty>("BOMBERKITTY"),
    EnemyTemplate<BugBot>("BUGBOT"),
    EnemyTemplate<BugBot2>("BUGBOT2"),
    EnemyTemplate<BugBot2>("BUTBOT2"),  // As the enemy queues spell it.

    // Boats and walkers.
    EnemyTemplate<Hollisk>("HOLLISK"),
    EnemyTemplate<LittleSpiders>("SPIDERBULLET"),
    EnemyTemplate<LittleSpiders>("LITTLESPIDERS"),
    EnemyTemplate<BoundarySpiders>("BOUNDARYSPIDERS"),

    // Structures.
    EnemyTemplate<ElectricTower>("ELECTRICTOWER"),
    EnemyTemplate<StoneTower>("STONETOWER"),
    EnemyTemplate<LaserTower>("LASERTOWER"),
    EnemyTemplate<BulletTower>("BULLETTOWER"),
    EnemyTemplate<EnemyBase>("ENEMYBASE"),
    EnemyTemplate<LaserBase>("LASERBASE"),
    EnemyTemplate<Turret>("TURRET"),
    EnemyTemplate<FlyingTurret>("FLYINGTURRETS"),
    EnemyTemplate<LaserBoundary>("LASERBOUNDRY"),

    // Attackers to stop, and captives to free.
    EnemyTemplate<FatCat>("FATCAT"),
    EnemyTemplate<Balloon>("BALLOON"),
    EnemyTemplate<BalloonEnemy>("BALLOONENEMY"),
    EnemyTemplate<Civilian>("CIVILIAN"),
    EnemyTemplate<CagedSideKick>("CAGEDSIDEKICK"),
};

// Kept apart because these rows are of another type, TemplateData, and so cannot stand in the
// table above.
constexpr TemplateData kObjects[] = {
    ObjectTemplate<ControlTower>("ControlTower"),
    ObjectTemplate<Tesla>("TESLA"),
    ObjectTemplate<CagedZapper>("CAGEDZAPPER"),
};

}  // namespace

// The span refers to a constant table that lasts as long as the program, so callers may keep it
// without copying.
std::span<const EnemyData> EnemyTemplates() { return kEnemies; }

std::span<const TemplateData> EnemyObjectTemplates() { return kObjects; }

}  // namespace ww
