/*
 * Checks missions, enemy queues, survival, shop and dialogues against rules about their values,
 * without a session. CheckRules builds one RuleChecker, which holds the queues for its whole life
 * and takes the other data from Design(). CheckAll goes through the missions in rising order,
 * because CheckRewards compares each sidekick with the one given before it, and then through the
 * other three areas. The checks meet in Require, which reports a broken rule against the
 * dictionary and key that hold the value.
 */
#include <set>

#include "content/findings.h"
#include "core/data/game_data.h"
#include "core/data/store_keys.h"
#include "core/mission/mission_type.h"
#include "enemies/queue_kinds.h"
#include "mission_ui/mission_rules.h"

namespace ww {
namespace {

using Type = MissionType;

// Stands in for a mission number: survival's queue and its mission data are both looked up under
// 100.
constexpr int kSurvival = 100;
constexpr int kFirstMissionWithOrbs = 4;
constexpr int kLongestCombo = 10;
constexpr int kUnlockCards = 3;
constexpr int kLeastWaves = 50;
constexpr int kBreakBetweenWaves = 8;
// On this background boats are refused, and so are the bosses that need a clear sky.
constexpr int kSeaFloorBackground = 13;
/// In points: a wall nearer the start than this is no wall.
constexpr float kNearestWall = 300;

/// Kinds whose deaths are not counted as kills, or that never come within reach.
const std::set<std::string_view> kNeverCount{"BUGBOT", "BUTBOT2", "BALLOON", "DRAGONSISTERS"};
const std::set<std::string_view> kBoats{"HOLLISK", "GRAVHOLLISK"};
/// These bosses wait until they are the only enemy.
const std::set<int> kBossesThatNeedAClearSky{5, 7, 8, 10};
// The types that can clear a stage by themselves. A stage of another type passes only as the last
// one, with a single sorceress in its queue.
const std::set<Type> kStageObjectives{Type::EnemyBuilding, Type::ElectricTower, Type::ElectricTower2,
                                      Type::StoneTower,    Type::StoneTower2,   Type::LaserTower,
                                      Type::BulletTower,   Type::KillBalloons};

/// Where a type puts its objectives, in points, and how many points they give (0: as many as are asked for).
struct Objective {
  Type type;
  float leftmost;
  float rightmost;
  // Compared with the mission's "Points", unless it is 0.
  int points;
};

// A type without a row here, such as Kill or Stages, gets no check of its walls, and its points
// are left to the other checks.
constexpr Objective kObjectives[] = {
    {Type::Boss, 0, 0, 1},
    {Type::EnemyBuilding, 0, 5000, 1},
    {Type::EnemyBase, 0, 5000, 3},
    {Type::EnemyLaserBase, 0, 5000, 1},
    {Type::LaserTower, 0, 4600, 1},
    {Type::BulletTower, 0, 4600, 1},
    {Type::ElectricTower, 0, 5600, 1},
    {Type::ElectricTower2, 0, 5600, 1},
    {Type::StoneTower, 0, 7200, 1},
    {Type::StoneTower2, 0, 7200, 1},
    {Type::SaveBuilding, 0, 15000, 1},
    {Type::SaveBuildingFromBalloon, -10000, 900, 1},
    {Type::KillBalloons, -10000, 0, 1},
    {Type::SaveSideKick, 0, 5900, 1},
    {Type::Survive, 0, 5400, 0},
    {Type::SaveZapper, 0, 5500, 1},
};

/// Calls `visit` for "<prefix>1", "<prefix>2" and so on, which must be all that the list holds.
template <class Visit>
void ForEachNumbered(const PList& list, std::string_view prefix, const Visit& visit) {
  // The count sets the last number, so a list of three is read as 1, 2 and 3. If its keys were 1,
  // 2 and 4, the third lookup would ask for a key that is not there.
  for (int number = 1; number <= list.Count(); ++number) visit(list[Numbered(prefix, number)]);
}

// Adds up "Count" over the entries whose "EnemyType" satisfies `counts`. Entries of 5 and 3 that
// count and one of 4 that does not give 8.
template <class Counts>
int CountQueued(const PList& list, const Counts& counts) {
  int total = 0;
  ForEachNumbered(list, "Enemy",
                  [&](const PList& entry) { total += counts(entry.Text("EnemyType")) ? entry.Int("Count") : 0; });
  return total;
}

class RuleChecker {
 public:
  explicit RuleChecker(Findings& findings) : findings(findings) {}

  void CheckAll() {
    // The order matters to lastSidekick, which carries over from one mission to the next.
    for (int mission = 0; mission <= kLastMission; ++mission) findings.Try([&] { CheckMission(mission); });
    findings.Try([&] { CheckSurvival(); });
    findings.Try([&] { CheckShop(); });
    findings.Try([&] { CheckDialogues(); });
  }

 private:
  void Require(bool holds, const PList& dict, std::string_view key, std::string_view otherwise) {
    // The report has a findings.Try of its own, inside the one that wraps the whole area in
    // CheckAll.
    if (!holds) findings.Try([&] { dict.Fail(key, otherwise); });
  }

  void CheckMission(int number) {
    const PList& mission = Design().GetMissions(number);
    const PList& queue = queues[Numbered("Mission", number)];
    CheckQueue(queue["EnemyInfo"], mission);
    // The first flight has rules of its own. Past this point the type, rewards and supply are not
    // looked at for it.
    if (number == kFirstFlightMission) return CheckFirstFlight(mission, queue);

    const Type type = ReadMissionType(mission);
    // Comparing the two truths catches both mistakes: a hold-out elsewhere, and another type in
    // the hold-out mission.
    Require((type == Type::Survive) == (number == kHoldOutMission), mission, "Type",
            "mission 18, and only that, must be the hold-out: its timer starts nowhere else");
    CheckObjective(mission, type);
    CheckRewards(mission);
    if (type == Type::Boss) CheckBoss(mission, queue);
    if (type == Type::Stages) CheckStages(mission, queue);
    if (type == Type::Kill)
      CheckSupply(mission, queue, [](std::string_view kind) { return !kNeverCount.contains(kind); });
    if (type == Type::KillShips)
      CheckSupply(mission, queue, [](std::string_view kind) { return kBoats.contains(kind); });
    if (type == Type::Multiplier) {
      Require(number >= kFirstMissionWithOrbs, mission, "Type", "no orbs drop before mission 4");
      Require(mission.Int("Points") <= kLongestCombo, mission, "Points", "a combo ends at 10");
      Require(!queue.Bool("RepeatEnemies"), queue, "RepeatEnemies", "a repeated list drops no orbs");
    }
  }

  // Shared by missions, stages and survival. A stage has no background of its own here, so the
  // caller passes the mission that the list belongs to.
  void CheckQueue(const PList& list, const PList& mission) {
    ForEachNumbered(list, "Enemy", [&](const PList& entry) {
      const std::string& kind = entry.Text("EnemyType");
      Require(IsQueueKind(kind), entry, "EnemyType", Format("there is no enemy type \"{}\"", kind));
      Require(entry.Int("Count") >= 1, entry, "Count", "must be at least 1");
      Require(!kBoats.contains(kind) || mission.Int("Background") != kSeaFloorBackground, entry, "EnemyType",
              "a boat needs water");
    });
  }

  void CheckFirstFlight(const PList& mission, const PList& queue) {
    constexpr int kFirstFlightBackground = 14;
    const PList& list = queue["EnemyInfo"];
    // The event is sought on the last entry alone. It may be absent, so the pointer is tested
    // before its name is read.
    const PList* event = list[Numbered("Enemy", list.Count())].FindDict("event");
    Require(mission.Int("Background") == kFirstFlightBackground, mission, "Background",
            "only 14 has the closing scene");
    Require(!queue.Bool("RepeatEnemies"), queue, "RepeatEnemies", "each pass would bring another boss");
    Require(list.Count() >= 4 && event && event->Text("Name") == "Spawn_ZadavaRez_FTUE", queue, "EnemyInfo",
            "its last entry, the fourth or later, must raise \"Spawn_ZadavaRez_FTUE\"");
  }

  void CheckObjective(const PList& mission, Type type) {
    const Objective* objective = std::ranges::find(kObjectives, type, &Objective::type);
    if (objective == std::end(kObjectives)) return;
    const PList& walls = mission["boundary"];
    const std::string_view outside = "an objective lies beyond this wall";
    // A wall passes if it is too near to count as one, or if it lies at or beyond the objective's
    // furthest place. With a leftmost of -10000, a wall at -200 or -10000 passes and one at -5000
    // fails.
    Require(walls.Float("x") > -kNearestWall || walls.Float("x") <= objective->leftmost, walls, "x", outside);
    // The same on the right: for a LaserTower, whose rightmost is 4600, a wall at 4000 fails,
    // while 200 and 4600 pass.
    Require(walls.Float("y") < kNearestWall || walls.Float("y") >= objective->rightmost, walls, "y", outside);
    Require(objective->points == 0 || mission.Int("Points") == objective->points, mission, "Points",
            Format("this type gives exactly {}", objective->points));
  }

  void CheckRewards(const PList& mission) {
    if (const int sidekick = mission["Rewards"].Int("SideKick"); sidekick != 0) {
      // The exchange stores the new number even when the rule is broken, so the next reward is
      // compared with this one. The run 3, 2, 4 gives one complaint, for the 2. Missions without a
      // sidekick leave the stored number alone.
      Require(sidekick > std::exchange(lastSidekick, sidekick), mission["Rewards"], "SideKick",
              "must rise through the campaign");
    }
    if (!mission.Has("Unlock")) return;
    const PList& cards = mission["Unlock"];
    Require(cards.Count() >= 1 && cards.Count() <= kUnlockCards, mission, "Unlock", "must hold one to three cards");
    for (const PListEntry& card : cards) CheckIcon(cards[card.key], "imageName");
  }

  void CheckIcon(const PList& owner, std::string_view key) {
    const std::string& name = owner.Text(key);
    // The name is cut at its first dot, so "gun.png" is looked for as "item_icons/gun". Without a
    // dot, find gives npos and substr keeps the whole name.
    const Picture icon = Picture::IfPresent("item_icons/" + name.substr(0, name.find('.')));
    Require(static_cast<bool>(icon), owner, key, "there is no such item icon");
  }

  void CheckBoss(const PList& mission, const PList& queue) {
    const int boss = mission.ExactInt("Boss Number");
    Require(boss != 11, mission, "Boss Number", "the sorceress comes only from the queue of a last stage");
    // The remaining rules are for the bosses in the set; others may share the sky with a queue and
    // fillers.
    if (!kBossesThatNeedAClearSky.contains(boss)) return;
    const std::string_view crowded = "this boss waits until it is the only enemy";
    Require(queue["EnemyInfo"].Count() == 0, queue, "EnemyInfo", crowded);
    Require(mission.Int("FillerEnemies") == 0, mission, "FillerEnemies", crowded);
    Require(mission.Int("Background") != kSeaFloorBackground, mission, "Background", crowded);
  }

  void CheckStages(const PList& mission, const PList& queue) {
    const PList& stages = queue["StageInfo"];
    Require(mission.Int("Points") == stages.Count(), mission, "Points", "must be the number of stages");
    ForEachNumbered(stages, "Stage", [&](const PList& stage) {
      CheckQueue(stage["EnemyInfo"], mission);
      const bool hasObjective = kStageObjectives.contains(ReadMissionType(stage, "Mission"));
      // Compares addresses, not contents: it relies on a lookup giving a reference to the stored
      // stage, the same one that ForEachNumbered passed in. A copy of the stage would never match.
      const bool isLast = &stage == &stages[Numbered("Stage", stages.Count())];
      const int sorceresses =
          CountQueued(stage["EnemyInfo"], [](std::string_view kind) { return kind == "DUZAVUZAV"; });
      // The sorceresses are counted by "Count", not by entry, so one entry that brings two fails
      // just as two entries of one do.
      Require(hasObjective || (isLast && sorceresses == 1), stage, "Mission", "nothing would clear this stage");
      Require(!hasObjective || !stage.Has("DestroyAll"), stage, "DestroyAll",
              "would destroy the stage's own objective");
    });
  }

  template <class Counts>
  void CheckSupply(const PList& mission, const PList& queue, const Counts& counts) {
    const int supply = CountQueued(queue["EnemyInfo"], counts);
    // A repeated list comes round again, so one enemy that counts is enough. Otherwise a single
    // pass must reach the goal: with 20 points, entries of 8 and 11 fall one short.
    Require(supply >= (queue.Bool("RepeatEnemies") ? 1 : mission.Int("Points")), mission, "Points",
            "the queue brings too few enemies that count");
  }

  void CheckSurvival() {
    const PList& queue = queues[Numbered("Mission", kSurvival)];
    // Survival goes through the same queue check as the missions, with the background from its own
    // mission data.
    CheckQueue(queue["EnemyInfo"], Design().GetMissions(kSurvival));
    Require(queue.Bool("RepeatEnemies"), queue, "RepeatEnemies", "survival must not run out of enemies");
    Require(queue["WaveInfo"].Count() >= kLeastWaves, queue, "WaveInfo", "must hold at least fifty waves");
    ForEachNumbered(queue["WaveInfo"], "Wave", [&](const PList& wave) {
      Require(wave.Int("EnemyCount") >= 1, wave, "EnemyCount", "must be at least 1");
    });
    // A second pass over the same entries, for what matters only to waves: each enemy must count
    // as a kill and must come soon enough.
    ForEachNumbered(queue["EnemyInfo"], "Enemy", [&](const PList& entry) {
      Require(!kNeverCount.contains(entry.Text("EnemyType")), entry, "EnemyType",
              "never counts as a kill, so its wave would never end");
      Require(entry.Float("DelayTime") < kBreakBetweenWaves, entry, "DelayTime",
              "must be shorter than the break between waves");
    });
  }

  void CheckShop() {
    // Item number i of a category must carry the i-th stored key, so both the order and the total
    // are fixed. The same text also names the item's icon, which is why CheckIcon reads the same
    // key.
    const auto checkNames = [&](std::string_view category, std::span<const std::string_view> names,
                                std::string_view key) {
      const PList& items = Design().GetShop()[category];
      Require(items.Int("Total") == std::ssize(names), items, "Total", Format("must be {}", names.size()));
      for (int index = 0; index < std::ssize(names); ++index) {
        const PList& item = Design().GetShopItem(category, index);
        Require(item.Text(key) == names[index], item, key, Format("must be \"{}\", its stored key", names[index]));
        CheckIcon(item, key);
      }
    };
    checkNames(keys::kCategory1, keys::kFrontGuns, "Name");
    checkNames(keys::kCategory2, keys::kRearGuns, "Name");
    checkNames(keys::kCategory3, keys::kPlanes, "Name");
    // Sidekicks are matched by "ImagePath", where the other categories use "Name".
    checkNames(keys::kCategory5, keys::kSidekicks, "ImagePath");

    const PList& firstGun = Design().GetShopItem(keys::kCategory1, 0);
    // Half the pay is rounded down: with 501 coins the price may be at most 250.
    Require(ItemPrice(firstGun, 2) <= Design().GetMissions(1)["Rewards"].Int("Coins") / 2, firstGun["Price"], "L2",
            "the shop's lesson buys this with mission 1's pay on Easy");
    // Index 1 is the second rear gun, as the items are counted from 0.
    const PList& lessonGun = Design().GetShopItem(keys::kCategory2, 1);
    Require(lessonGun.Float("CoolDown") > 0, lessonGun, "CoolDown", "the first flight waits for this gun's charge");
    const PList& regen = Design().GetPlayerData()["Stats"]["regen"];
    Require(regen.Float("value") > 0, regen, "value", "the first flight waits for full health");
  }

  void CheckDialogues() {
    const PList& dialogues = Design().GetTextData("Dialogues");
    for (const PListEntry& event : dialogues) {
      // "Keys" lies beside the events but holds the speakers' names, which the lines below are
      // checked against.
      if (event.key == "Keys") continue;
      for (const PListEntry& section : dialogues[event.key]) {
        ForEachNumbered(dialogues[event.key][section.key], "DialogueInfo", [&](const PList& line) {
          Require(dialogues["Keys"].Has(line.Text("Path")), line, "Path", "this speaker has no name under \"Keys\"");
        });
      }
    }
  }

  Findings& findings;
  const PList queues{"EnemyDataNew"};
  // The sidekick given most recently, or 0 before the first. It makes a checker good for one pass:
  // a second CheckAll would start from the last reward of the first.
  int lastSidekick = 0;
};

}  // namespace

void CheckRules(Findings& findings) {
  // The checker is built inside the Try because its constructor already loads the queues, which
  // can go wrong too.
  findings.Try([&] { RuleChecker(findings).CheckAll(); });
}

}  // namespace ww
