/*
 * Brings the boss of an event into the mission and sets up what goes with its arrival. A table
 * holds one row of data for each event that is staged here, and Stage works through that row:
 * BringOn makes the boss, or the object that directs the fight, and only if that succeeds do the
 * camera, the music, the slow motion and the dialogue timer follow. Camera values and arena limits
 * are passed on through the shared globals. BuildSamples reads the same rows ahead of the fight,
 * so a boss's helpers and rigs need to be entered in its row to be prepared.
 */
#include "bosses/boss_factory.h"

#include <array>
#include <optional>

#include "bosses/boss_entry.h"
#include "bosses/bots/portal.h"
#include "bosses/dragons/dragon_manager.h"
#include "core/audio_manager.h"
#include "core/data/game_data.h"
#include "core/events.h"
#include "core/globals.h"
#include "core/mission/game_manager.h"
#include "core/observer.h"
#include "enemies/enemy.h"
#include "enemies/steering.h"
#include "engine/render/foresight.h"
#include "mission_ui/dialogue/dialogue_popup.h"
#include "mission_ui/hud/boss_hud.h"

namespace ww {
namespace {

/// The values of the save record's `currentEvent`.
enum BossEvent {
  // Counted from 0 and compared with the saved number, so inserting or reordering a value would
  // give an existing save another boss. kBarkMeow, for example, is 4 and kRovoZara is 12.
  kFirstFlight,
  kSpikey,
  kPatches,
  kSugarPuff,
  kBarkMeow,
  kTomasScratcher,
  kCuteusShip,
  kZadavaRez,
  kSentinel,
  kDragons,
  kBots,
  kDuzavuzav,  ///< She comes from the enemy queue, and stages herself.
  kRovoZara,
};

constexpr float kSlowMotion = 0.1f;
// Multiplied by the row's disappearDelayMultiplier: Patches has 0.65, so that banner is given
// 0.325 seconds.
constexpr float kBannerSeconds = 0.5f;
constexpr float kSugarPuffCeiling = 4.687f;
/// Until the car builds its arena.
constexpr float kTomasWallFactor = 10;

/// What is not given stays as it is.
struct CameraRequest {
  float zoomSeconds;
  float onBoss;
  std::optional<float> inPlay = {};
  std::optional<float> furthest = {};
  // Off does not clear the global; it leaves whatever was set before.
  bool keepsBossOnScreen = true;
};

struct Banner {
  /// The boss's key among the speakers of the dialogues.
  std::string_view nameKey;
  float scale = 1;
  Vec2 offset = {};
  float fontMultiplier = 1;
  float disappearDelayMultiplier = 1;
  // Zero introduces the boss in the same call that spawns it. Both rows that set a delay keep it
  // below dialogueAfter, so the dialogue is prepared before the event for the opening dialogues
  // goes out: 1.45 against 2.35 seconds for Tomas.
  float delay = 0;
};

void Apply(const CameraRequest& camera) {
  globals.zoomToBossForSec = camera.zoomSeconds;
  globals.zoomValueOnBoss = camera.onBoss;
  // Falling back on the global itself writes the old value back. Patches gives neither optional,
  // so that row changes only the two values for the close-up on the boss.
  globals.zoomValueWhileGame = camera.inPlay.value_or(globals.zoomValueWhileGame);
  globals.maxCameraZoom = camera.furthest.value_or(globals.maxCameraZoom);
  if (camera.keepsBossOnScreen) globals.bossShouldStayOnScreen = true;
}

/// Nothing for a boss that places itself.
std::optional<Vec2> EntryPosition(BossEvent event) {
  // Two of the places are measured from the plane's x at the moment of the call, so they cannot be
  // kept as constants in the table.
  switch (event) {
    case kFirstFlight: return Vec2{7, 6};
    case kBarkMeow: return Vec2{PlayerPosition().x + 1000_pt, Globals::LOWERBOUNDARY + 200_pt};
    case kTomasScratcher: return Vec2{PlayerPosition().x + 1500_pt, 200_pt};
    case kCuteusShip: return Vec2{7, Globals::LOWERBOUNDARY - 0.6f};
    default: return {};
  }
}

// Takes a plain number because it is asked with the saved event as well as with a row's.
// BuildSamples and CreateBossEntry both come here, so for the same event the rigs named ahead
// belong to the style that is shown. An event without a case of its own gets the burst.
BossEntry::Style BannerStyle(int event) {
  if (event == kPatches) return BossEntry::Style::kSplash;
  if (event == kSugarPuff) return BossEntry::Style::kHearts;
  return event == kRovoZara ? BossEntry::Style::kNameOnly : BossEntry::Style::kBurst;
}

}  // namespace

/// Times are scaled seconds from the boss's arrival.
struct BossFactory::Staging {
  // FindStaging takes the first match, so a second row for the same event would never be reached.
  BossEvent event;
  /// Of an enemy template, or of the object that directs the fight.
  std::string_view key;
  CameraRequest camera;
  // The dragons' row leaves this, slowFor and dialogueAfter unused, because Stage takes another
  // branch for them.
  float slowAfter = 0.05f;
  float slowFor = 0.5f;
  float dialogueAfter = 0.7f;
  // Read only on the way through BringOnEnemy, as are easyFactor and hudSkin. The dragons and the
  // bots do not pass there, so their rows give none of the three.
  Banner banner = {};
  Track music = Track::arenaMusic;
  float musicVolume = kMusicVolume;
  float easyFactor = Enemy::kEasyFactor;
  std::string_view hudSkin = {};
  /// The kinds of enemy that it calls to its aid, and the rigs of what it makes in the fight, which a sample of it
  /// does not read.
  std::array<std::string_view, 3> minions = {};
  // Places left empty here and in minions are skipped by BuildSamples. A third rig or a fourth
  // minion needs a larger array.
  std::array<std::string_view, 2> rigs = {};
};

// Rows are found by their event and not by position, so their order is free and an event may be
// absent, as kDuzavuzav is. The table must stay static, because a delayed banner keeps a reference
// to its row.
const BossFactory::Staging BossFactory::kStagings[] = {
    {.event = kFirstFlight,
     .key = "ZADAVAREZ",
     .camera = {.zoomSeconds = 0.3f, .onBoss = 800_pt, .inPlay = 800_pt, .keepsBossOnScreen = false},
     .slowFor = 0.3f,
     // The first flight's close-up shows only the head: any larger or lower, and the name would be off screen.
     .banner = {.nameKey = "res/Enemy/tripodBoss", .scale = 1.5f, .offset = {0, -100_pt}, .fontMultiplier = 2},
     .hudSkin = "ZadavaRez"},
    {.event = kSpikey,
     .key = "SPIKY",
     .camera = {.zoomSeconds = 0.35f, .onBoss = 300_pt, .inPlay = 500_pt},
     .slowFor = 0.3f,
     .banner = {.nameKey = "res/Enemy/enemy3", .scale = 0.5f, .fontMultiplier = 0.6f},
     .easyFactor = 0.5f,
     .hudSkin = "Spiky"},
    {.event = kPatches,
     .key = "GRAVHOLLISK",
     .camera = {.zoomSeconds = 0.45f, .onBoss = 450_pt},
     .banner = {.nameKey = "res/Enemy/ship2",
                .scale = 0.8f,
                .offset = {0, 100_pt},
                .fontMultiplier = 0.8f,
                .disappearDelayMultiplier = 0.65f},
     .music = Track::Hollisk,
     .musicVolume = 0.75f,
     .hudSkin = "Hollisk"},
    {.event = kSugarPuff,
     .key = "SUGARPUFF",
     .camera = {.zoomSeconds = 0.65f, .onBoss = 300_pt, .inPlay = 600_pt, .furthest = 1300_pt},
     .banner = {.nameKey = "res/Enemy/bomber", .scale = 0.65f, .fontMultiplier = 0.65f},
     .music = Track::SugarPuff,
     .musicVolume = 0.75f,
     .hudSkin = "SugarPuff"},
    {.event = kBarkMeow,
     .key = "BARKMEOW",
     .camera = {.zoomSeconds = 0.5f, .onBoss = 300_pt, .inPlay = 200_pt, .furthest = 1200_pt},
     .banner = {.nameKey = "res/Enemy/vaderboss", .scale = 0.65f, .disappearDelayMultiplier = 0.85f},
     .music = Track::BarkMeow,
     .musicVolume = 0.75f,
     .hudSkin = "BarkMeow"},
    {.event = kTomasScratcher,
     .key = "TOMAS",
     .camera = {.zoomSeconds = 2.35f, .onBoss = 350_pt, .inPlay = 850_pt},
     .slowAfter = 1.5f,
     .dialogueAfter = 2.35f,
     .banner = {.nameKey = "res/Enemy/mafiaBoss", .scale = 0.65f, .delay = 1.45f},
     .hudSkin = "Tomas",
     .minions = {"TOMASMINION"},
     .rigs = {"tomas_marker"}},
    {.event = kCuteusShip,
     .key = "CUTEUSMAXIMUS",
     .camera = {.zoomSeconds = 0.5f, .onBoss = 600_pt, .inPlay = 1000_pt},
     .banner = {.nameKey = "res/Enemy/captain",
                .scale = 1.6f,
                .offset = {0, 2},
                .fontMultiplier = 1.3f,
                .disappearDelayMultiplier = 0.8f},
     .hudSkin = "Maximus"},
    {.event = kZadavaRez,
     .key = "ZADAVAREZ",
     .camera = {.zoomSeconds = 0.5f, .onBoss = 1100_pt, .inPlay = 900_pt, .keepsBossOnScreen = false},
     .dialogueAfter = 1,
     .banner =
         {.nameKey = "res/Enemy/tripodBoss", .scale = 2, .offset = {0, -300_pt}, .fontMultiplier = 2, .delay = 0.05f},
     .hudSkin = "ZadavaRez",
     .minions = {"LITTLESPIDERS", "BOUNDARYSPIDERS"}},
    {.event = kSentinel,
     .key = "SENTINEL",
     .camera = {.zoomSeconds = 0.5f, .onBoss = 700_pt, .inPlay = 300_pt, .furthest = 1000_pt},
     .banner = {.nameKey = "res/Enemy/sentinel", .scale = 1.3f, .offset = {0, 0.8f}, .fontMultiplier = 1.2f},
     .hudSkin = "Sentinel",
     .minions = {"BUGBOT"}},
    {.event = kDragons,
     .key = "DRAGONMANAGER",
     .camera =
         {.zoomSeconds = 1.1f, .onBoss = 800_pt, .inPlay = 800_pt, .furthest = 1200_pt, .keepsBossOnScreen = false},
     .minions = {"LITTLESPIDERS", "BOUNDARYSPIDERS"},
     .rigs = {"dragon_blast", "river_flame"}},
    {.event = kBots,
     .key = "BOTCONTROLLER",
     .camera = {.zoomSeconds = 0.35f, .onBoss = 600_pt, .inPlay = 800_pt, .keepsBossOnScreen = false},
     .slowFor = 0.35f,
     .minions = {"BUGBOT", "LITTLESPIDERS", "BOUNDARYSPIDERS"},
     .rigs = {"swarm_formation", "swarm_bot"}},
    {.event = kRovoZara,
     .key = "OKTO",
     .camera = {.zoomSeconds = 0.6f, .onBoss = 800_pt, .inPlay = 500_pt},
     .slowFor = 0.6f,
     .dialogueAfter = 0.8f,
     .banner = {.nameKey = "res/Enemy/Okto-puss", .offset = {0, 2.5f}, .fontMultiplier = 2},
     .musicVolume = 0.15f,
     .hudSkin = "Okto-Puss",
     .rigs = {"jelly_fish"}},
};

const BossFactory::Staging* BossFactory::FindStaging(int event) {
  const Staging* found = std::ranges::find(kStagings, event, &Staging::event);
  // The end pointer becomes null, which a caller must test for unless it knows that the row
  // exists.
  return found == std::end(kStagings) ? nullptr : found;
}

// Names the rigs first, then builds the minions, and the boss or its director last. What cannot be
// made is left out, so the list may be shorter than the row suggests.
std::vector<Object*> BossFactory::BuildSamples(int event) {
  const Staging* staging = FindStaging(event);
  if (!staging) return {};
  BossEntry::Foresee(BannerStyle(event));
  BossHud::Foresee(event);
  for (const std::string_view rig : staging->rigs) {
    if (!rig.empty()) ForeseeRig(rig);
  }
  std::vector<Object*> samples;
  // A failed spawn gives null, which must not get into the list.
  const auto add = [&samples](Enemy* enemy) {
    if (enemy) samples.push_back(&enemy->object);
  };
  for (const std::string_view kind : staging->minions) {
    if (!kind.empty()) add(Director().SpawnEnemy(kind, {}, /*dontInitialize=*/true));
  }
  // The bots' director makes its portal only as the fight begins; the dragons' director is made with them.
  if (staging->event == kBots) {
    // Made without the Init that BotController calls on the portal of the real fight.
    samples.push_back(&Portal::Create().object);
  } else if (staging->event == kDragons) {
    if (Object* director = Director().InstantiateTemplate(staging->key)) samples.push_back(director);
  } else {
    add(Director().SpawnEnemy(staging->key, {}, /*dontInitialize=*/true));
  }
  return samples;
}

// The boss is staged before this returns, so a change to showDialogue on the result comes too late
// for a banner without delay.
BossFactory& BossFactory::Create() {
  BossFactory& factory = NewObject("BossFactory").Add<BossFactory>();
  factory.SpawnBoss();
  return factory;
}

void BossFactory::SpawnBoss() {
  const int event = Save().currentEvent;
  // The first flight is left out here, because its boss comes on through SpawnFtueZadavaRez. An
  // event without a row and a boss that could not be made both go on to the check below, which
  // starts play in boss mode.
  const Staging* staging = event == kFirstFlight ? nullptr : FindStaging(event);
  if (staging && Stage(*staging)) return;
  // The director is waiting for the end of a dialogue that will never come.
  if (globals.isBossMode && !IsFirstFlight()) Director().StartGameplay();
}

// Dereferenced without a test, which holds as long as the table keeps its row for kFirstFlight.
void BossFactory::SpawnFtueZadavaRez() { Stage(*FindStaging(kFirstFlight)); }

bool BossFactory::Stage(const Staging& staging) {
  if (!BringOn(staging)) return false;
  Apply(staging.camera);
  PlayMusicIfAllowed(staging.music, staging.musicVolume);

  if (staging.event == kDragons) {
    // They say nothing, and restore the time scale themselves.
    Director().timeManager->SetTimescale(kSlowMotion);
  } else {
    // The defaults ask for a tenth of the normal speed, 0.05 seconds after the arrival and for 0.5
    // seconds.
    Director().timeManager->SetResetWithDelay(staging.slowAfter, kSlowMotion, staging.slowFor);
    After(tweenID, staging.dialogueAfter, [] { Observer::DispatchCustomEvent(events::kSpawnStartingDialogues); });
  }
  return true;
}

// There are three ways in: the dragons' manager needs its Init called here, the bots' director
// starts by itself, and any other boss is spawned as an enemy.
bool BossFactory::BringOn(const Staging& staging) {
  if (staging.event == kDragons) {
    DragonManager* dragons = Director().Instantiate<DragonManager>(staging.key);
    if (dragons) dragons->Init();
    return dragons != nullptr;
  }
  if (staging.event == kBots) {
    if (!Director().InstantiateTemplate(staging.key)) return false;
    // For other bosses the dialogue is prepared along with the banner. The bots have no banner, so
    // it has to be done here, before Stage's timer sends the event for the opening dialogues.
    DialoguePopup::CreateAsPreBattle();
    return true;
  }
  return BringOnEnemy(staging);
}

bool BossFactory::BringOnEnemy(const Staging& staging) {
  // She takes her height from the ceiling as she arrives.
  if (staging.event == kSugarPuff) globals.UPPERBOUNDARY = kSugarPuffCeiling;
  // For a boss that EntryPosition does not list, the position is handed on empty.
  Enemy* boss = Director().SpawnEnemy(staging.key, EntryPosition(staging.event));
  if (!boss) return false;

  // It has been moved since it reported its place, and its talk stops the clock before it can report again.
  if (staging.event == kFirstFlight) globals.bossPosition = boss->Position();
  if (staging.event == kPatches) PlaySound(AudioType::Enemy, "holliskIntro");
  if (staging.event == kTomasScratcher) {
    // Multiplies the walls as they stand, so one at -20 would go to -200.
    globals.LEFTBOUNDARY *= kTomasWallFactor;
    globals.RIGHTBOUNDARY *= kTomasWallFactor;
    Log("Walls: {} to {}", globals.LEFTBOUNDARY, globals.RIGHTBOUNDARY);
  }
  boss->SetEnemyDifficulty(staging.easyFactor);
  CreateBossHud(*boss, staging.hudSkin);
  // An exact comparison is enough, since the value is either the untouched default or a constant
  // from the table.
  if (staging.banner.delay == 0) {
    Introduce(staging, *boss);
  } else {
    // The row can be held by reference because the table lasts for the whole run. The timer is put
    // on the boss, whose pointer it uses, and not on tweenID.
    After(*boss, staging.banner.delay, [this, &staging, boss] { Introduce(staging, *boss); });
  }
  return true;
}

void BossFactory::Introduce(const Staging& staging, Enemy& boss) {
  const Banner& banner = staging.banner;
  // The table holds only a key; the name to show is looked up in the dialogue texts when the
  // banner is due.
  CreateBossEntry(Design().GetTextData("Dialogues")["Keys"].FindText(banner.nameKey), boss, banner.scale, banner.offset,
                  banner.fontMultiplier, banner.disappearDelayMultiplier);
}

// The style comes from the saved event and not from the arguments, whoever calls. If the banner
// cannot be made, the dialogue still goes ahead.
void BossFactory::CreateBossEntry(std::string_view name, Enemy& enemy, float scale, Vec2 positionOffset,
                                  float fontMultiplier, float disappearDelayMultiplier) {
  if (BossEntry* entry = Director().Instantiate<BossEntry>("BossEntry")) {
    entry->Show(enemy, {.name = name,
                        .style = BannerStyle(Save().currentEvent),
                        .scale = scale,
                        .offset = positionOffset,
                        .nameScale = fontMultiplier,
                        .seconds = kBannerSeconds * disappearDelayMultiplier});
  }
  // The first flight has dialogues of its own and takes no notice of showDialogue.
  if (IsFirstFlight()) {
    Observer::DispatchCustomEvent(events::kSpawnZadavaRezFtueDialogues);
  } else if (showDialogue) {
    DialoguePopup::CreateAsPreBattle();
  }
}

void BossFactory::CreateBossHud(Enemy& boss, std::string_view skin) {
  BossHud* hud = Director().Instantiate<BossHud>("BossHud");
  // Without a bar the fight is still staged; nothing is reported to the caller.
  if (!hud) return;
  hud->_enemy = &boss;
  hud->SetSkin(skin);
}

}  // namespace ww
