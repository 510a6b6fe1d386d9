#include "core/templates.h"
#include "enemies/flyers/bomber_kitty.h"
#include "enemies/flyers/bug_bot.h"
#include "enemies/flyers/enemy_plane.h"
#include "enemies/flyers/inertial_plane.h"
#include "enemies/surface/boundary_spiders.h"
#include "enemies/surface/hollisk.h"
#include "enemies/surface/little_spiders.h"

namespace ww {
namespace {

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
};

}  // namespace

std::span<const EnemyData> EnemyTemplates() { return kEnemies; }

std::span<const TemplateData> EnemyObjectTemplates() { return {}; }

}  // namespace ww
