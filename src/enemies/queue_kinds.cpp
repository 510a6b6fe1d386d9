/*
 * Turns a queue entry into a live enemy by looking up its "EnemyType" in one constant table. The
 * row found names a spawn function or a plain template, and a scaling that decides what happens to
 * the enemy afterwards. A level or a difficulty is applied and the enemy handed back, while a boss
 * is spawned but reported as null. The same table answers which template an entry would use,
 * without spawning it.
 */
#include "enemies/queue_kinds.h"

#include "core/data/game_data.h"
#include "core/data/plist.h"
#include "core/mission/game_manager.h"
#include "enemies/flyers/bomber_kitty.h"
#include "enemies/steering.h"
#include "enemies/surface/boundary_spiders.h"
#include "enemies/surface/little_spiders.h"

namespace ww {
namespace {

Enemy* SpawnNamed(std::string_view name) { return Director().SpawnEnemy(name); }

// A textual "Type" is appended as it stands, so "X" gives DRANVIKX; only when it is empty is
// "Type" read as a number.
std::string PlaneOf(const PList& entry) {
  const std::string_view type = entry.FindText("Type");
  return type.empty() ? Numbered("DRANVIK", entry.Int("Type")) : Format("DRANVIK{}", type);
}

Enemy* SpawnPlane(const PList& entry) { return SpawnNamed(PlaneOf(entry)); }

Enemy* SpawnTurret(const PList&) {
  Enemy* turret = SpawnNamed("TURRET");
  // Moves it only along x, so it keeps the height its template gave it.
  if (turret) turret->SetPosition({PlayerPosition().x + RandomRange(1200_pt, 2200_pt), turret->Position().y});
  return turret;
}

Enemy* SpawnBoundarySpider(const PList&) {
  using Side = BoundarySpiders::Side;
  BoundarySpiders& spider = BoundarySpiders::Create();
  spider.CreateWithPosition(1000_pt, RandomInt(0, 2) == 0 ? Side::kLeft : Side::kNeither);
  return &spider;
}

template <LittleSpiders::SpiderType type>
Enemy* SpawnLittleSpider(const PList&) {
  LittleSpiders& spider = LittleSpiders::Create();
  spider.CreateWithType(type);
  return &spider;
}

Enemy* SpawnBot(const PList& entry) {
  Enemy* bot = SpawnNamed(entry.Text("EnemyType"));
  bot->EnterBesidePlayer(1500_pt, RandomRange(0, 1000_pt));
  return bot;
}

Enemy* SpawnBomberBoss(const PList&) {
  BomberKitty& bomber = BomberKitty::Create();
  bomber.CreateAsBoss();
  return &bomber;
}

Enemy* SpawnTripod(const PList&) {
  // In the first flight the entry only carries the event on which the tutorial stages this boss.
  return IsFirstFlight() ? nullptr : SpawnNamed("ZADAVAREZ");
}

Enemy* SpawnDragons(const PList&) {
  Director().InstantiateTemplate("DRAGONMANAGER");
  // The template is a manager rather than one enemy, so there is nothing to hand back for scaling.
  return nullptr;
}

// Decides the step after spawning: SetEnemyLevel with the entry's level, SetEnemyDifficulty, or
// nothing for a boss.
enum class Scaling { kLevel, kDifficulty, kBoss };

struct QueueKind {
  std::string_view enemyType;
  Scaling scaling;
  /// Without one, the template is spawned as it is.
  Enemy* (*spawn)(const PList& entry) = nullptr;
  // Declared after enemyType because its default copies it; a row spells it out only where the
  // names differ, as MAFIAKITTY does with TOMAS.
  std::string_view templateName = enemyType;
};

constexpr QueueKind kQueueKinds[] = {
    {"DRANVIK", Scaling::kLevel, SpawnPlane},
    {"BOMBERKITTY", Scaling::kLevel},
    {"HOLLISK", Scaling::kLevel},
    {"BALLOON", Scaling::kLevel},
    {"DEATHWING", Scaling::kLevel},
    {"DEATHBIRD", Scaling::kLevel},
    {"TURRET", Scaling::kDifficulty, SpawnTurret},
    {"FLYINGTURRETS", Scaling::kDifficulty},
    {"SPIDERCONSTANTLASER", Scaling::kDifficulty, SpawnBoundarySpider},
    {"SPIDERLASER", Scaling::kDifficulty, SpawnLittleSpider<LittleSpiders::SpiderType::LASER>},
    {"SPIDERBULLET", Scaling::kDifficulty, SpawnLittleSpider<LittleSpiders::SpiderType::GUN>},
    {"BUGBOT", Scaling::kDifficulty, SpawnBot},
    {"BUTBOT2", Scaling::kDifficulty, SpawnBot},
    {"SPIKY", Scaling::kBoss},
    {"SUGARPUFF", Scaling::kBoss, SpawnBomberBoss},
    {"GRAVHOLLISK", Scaling::kBoss},
    {"BARKMEOW", Scaling::kBoss},
    {"MAFIAKITTY", Scaling::kBoss, nullptr, "TOMAS"},
    {"CUTEUS", Scaling::kBoss, nullptr, "CUTEUSMAXIMUS"},
    {"ZADAVAREZ", Scaling::kBoss, SpawnTripod},
    {"SENTINEL", Scaling::kBoss},
    {"DRAGONSISTERS", Scaling::kBoss, SpawnDragons},
    {"DUZAVUZAV", Scaling::kBoss, nullptr, "MEWOTHENA"},
};

const QueueKind* FindKind(std::string_view enemyType) {
  const auto* kind = std::ranges::find(kQueueKinds, enemyType, &QueueKind::enemyType);
  return kind == std::end(kQueueKinds) ? nullptr : kind;
}

}  // namespace

bool IsQueueKind(std::string_view enemyType) { return FindKind(enemyType) != nullptr; }

std::string TemplateOfEntry(const PList& entry) {
  const QueueKind* kind = FindKind(entry.Text("EnemyType"));
  if (!kind) return {};
  // Recognises special rows by their spawn function, and shares PlaneOf with SpawnPlane so that
  // both agree on a plane's template.
  if (kind->spawn == SpawnPlane) return PlaneOf(entry);
  if (kind->spawn == SpawnBoundarySpider) return "BOUNDARYSPIDERS";
  if (kind->spawn == SpawnLittleSpider<LittleSpiders::SpiderType::LASER>) return "LITTLESPIDERS";
  if (kind->spawn == SpawnBomberBoss) return "BOMBERKITTY";
  if (kind->spawn == SpawnDragons) return {};
  return std::string(kind->templateName);
}

Enemy* SpawnFromQueue(const PList& entry) {
  const QueueKind* kind = FindKind(entry.Text("EnemyType"));
  if (!kind) return nullptr;
  Enemy* enemy = kind->spawn ? kind->spawn(entry) : SpawnNamed(kind->templateName);
  // By now a boss is already in the world; null only keeps the caller from handling it like the
  // rest.
  if (!enemy || kind->scaling == Scaling::kBoss) return nullptr;

  if (kind->scaling == Scaling::kLevel) {
    // Scales by the row's name and not the template's, so each plane variant counts as DRANVIK.
    enemy->SetEnemyLevel(entry.Int("Level"), kind->enemyType);
  } else {
    Log("diff");
    enemy->SetEnemyDifficulty();
  }
  return enemy;
}

}  // namespace ww
