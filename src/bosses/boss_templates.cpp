/*
 * Lists the bosses' templates by key in two tables, one for enemies and one for other objects. The
 * keys are the ones that the staging rows and the spawn calls hand to the director, so a key
 * changed here must be changed there too.
 */
#include "bosses/bark_meow/bark_meow.h"
#include "bosses/boss_entry.h"
#include "bosses/bots/bot_controller.h"
#include "bosses/cuteus/cuteus_ship.h"
#include "bosses/dragons/dragon_manager.h"
#include "bosses/duzavuzav/duzavuzav.h"
#include "bosses/patches/patches.h"
#include "bosses/rovo_zara/rovo_zara.h"
#include "bosses/sentinel/sentinel.h"
#include "bosses/spikey/spikey.h"
#include "bosses/sugar_puff/sugar_puff.h"
#include "bosses/tomas/tomas_scratcher.h"
#include "bosses/zadava_rez/zadava_rez.h"
#include "core/mission/templates.h"

namespace ww {

std::span<const EnemyData> BossTemplates() {
  // Built once, on the first call. The returned span points into this vector, so it has to outlive
  // the call.
  static const std::vector<EnemyData> templates = {
      // Events 1 to 3, and 7.
      EnemyTemplate<Spikey>("SPIKY"),
      EnemyTemplate<Patches>("GRAVHOLLISK"),
      EnemyTemplate<SugarPuff>("SUGARPUFF"),
      EnemyTemplate<ZadavaRez>("ZADAVAREZ"),

      // Events 4 to 6, and 8.
      EnemyTemplate<BarkMeow>("BARKMEOW"),
      EnemyTemplate<TomasScratcher>("TOMAS"),
      EnemyTemplate<TomasMinnion>("TOMASMINION"),
      EnemyTemplate<CuteusShip>("CUTEUSMAXIMUS"),
      EnemyTemplate<Sentinel>("SENTINEL"),

      // The second island.
      EnemyTemplate<Duzavuzav>("MEWOTHENA"),
      EnemyTemplate<RovoZara>("OKTO"),
  };
  return templates;
}

std::span<const TemplateData> BossObjectTemplates() {
  // The dragons' manager and the bots' controller are listed here because they direct a fight and
  // are made as objects, not spawned as enemies.
  static constexpr TemplateData kTemplates[] = {
      ObjectTemplate<BossEntry>("BossEntry"),
      {"BossEntryLabel", &BossEntry::CreateLabel},
      {"HeartExplosion", &BossEntry::CreateHeartExplosion},
      {"WaterEntry", &BossEntry::CreateWaterEntry},
      ObjectTemplate<DragonManager>("DRAGONMANAGER"),
      ObjectTemplate<BotController>("BOTCONTROLLER"),
  };
  return kTemplates;
}

}  // namespace ww
