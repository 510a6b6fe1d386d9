/*
 * Checks four lists against tables of key paths, each with the kind of value found at its end.
 * Check takes one word off the path for each level, KeysNamed turns that word into keys, and Check
 * goes down into each of them; at the last word, Read fetches the value. Data errors on the way
 * become findings. The menus are also compared in the other direction, to report texts that the
 * table does not name.
 */
#include <span>

#include "content/findings.h"
#include "core/data/plist.h"

namespace ww {
namespace {

// Each kind stands for one accessor of PList, chosen in Read.
enum class Kind { kText, kInteger, kNumber, kBool };

/// Each word of the path names the keys that one level must have: "a|b" is both, "L1..5" is L1 to L5, "*" is whichever
/// there are, and "key?" may be absent.
struct Shape {
  // Taken apart from the front, one word for each level, so exactly one space must stand between
  // words.
  std::string_view path;
  Kind kind = Kind::kText;
};

// The kind holds for every key that the last word names, so keys of one dictionary that differ in
// kind need separate entries, such as UnlockLevel and Multiplier.
constexpr Shape kDesign[] = {
    {"PlayerData Stats health|attack value|multiplier", Kind::kInteger},
    {"PlayerData Stats shieldDamageFactor", Kind::kInteger},
    {"PlayerData Stats regen value|multiplier", Kind::kNumber},
    {"PlayerData Stats energyRegen|timeScale value", Kind::kNumber},
    {"ShopData Category1|Category2|Category3|Category5 Total", Kind::kInteger},
    {"ShopData Category1|Category3 Gun1..5 Name|Label|Description"},
    {"ShopData Category1|Category3 Gun1..5 UnlockLevel", Kind::kInteger},
    {"ShopData Category1|Category3 Gun1..5 Price L1..5", Kind::kInteger},
    {"ShopData Category1 Gun1..5 Multiplier|Energy", Kind::kNumber},
    {"ShopData Category1 Gun1..5 Stats stat1..2 Level L1..5", Kind::kInteger},
    {"ShopData Category2 Gun1..3 Name|Label|Description"},
    {"ShopData Category2 Gun1..3 UnlockLevel", Kind::kInteger},
    {"ShopData Category2 Gun1..3 Multiplier|CoolDown", Kind::kNumber},
    {"ShopData Category2 Gun1..3 Price L1..5", Kind::kInteger},
    {"ShopData Category2 Gun1..3 Stats stat1..2 Level L1..5", Kind::kInteger},
    {"ShopData Category3 Gun1..5 Stats stat1..3 Level L1", Kind::kInteger},
    {"ShopData Category5 Gun1..6 Name|Label|Description|ImagePath"},
    {"ShopData Category5 Gun1..6 Price L1", Kind::kInteger},
    {"MissionData Mission0..33|Mission100 Type"},
    {"MissionData * Points|PowerUp|FillerEnemies|Background", Kind::kNumber},
    {"MissionData * Rewards Coins|Xp|SideKick", Kind::kInteger},
    {"MissionData * boundary x|y|z?", Kind::kNumber},
    {"MissionData * Unlock? * imageName|heading|description"},
    {"MissionData Mission100 rewardMultiplier", Kind::kNumber},
    {"BossData boss1..12 Stats moveSpeed|health|turnSpeed|attack|regen|xp|coins value", Kind::kNumber},
    {"EnemyData DRANVIK|BOMBERKITTY|HOLLISK|BALLOON|DEATHWING|DEATHBIRD Stats health|attack|speed|turnSpeed "
     "value|multiplier|random",
     Kind::kNumber},
    {"UIFONT GAME_FONT|GAME_BM_FONT|HEADING_BM_FONT"},
};

constexpr Shape kTexts[] = {
    {"MissionData Mission0..33|Mission100 Text|Description"},
    {"ShopData Category5 Gun1..6 Label"},
    {"Dialogues Keys *"},
    {"Dialogues Event1..8|Event10|Event12 PreBattle|PostBattle * Path|Dialogue|Position?"},
    {"Dialogues Event0 PreBattle?|MidBattle1..2|PostBattle * Path|Dialogue|Position?"},
};

// A question mark excuses only its own level. A mission without StageInfo passes, but one that has
// it must give every stage a Mission, a SpawnDistance and a BoundaryDistance.
constexpr Shape kQueues[] = {
    {"Mission0..33|Mission100 RepeatEnemies", Kind::kBool},
    {"* EnemyInfo * EnemyType"},
    {"* EnemyInfo * Count|CountOnScreen|Level?", Kind::kInteger},
    {"* EnemyInfo * DelayTime", Kind::kNumber},
    {"* EnemyInfo * event? Name"},
    {"* StageInfo? * Mission"},
    {"* StageInfo? * SpawnDistance|BoundaryDistance", Kind::kNumber},
    {"* StageInfo? * EnemyInfo * EnemyType"},
    {"* StageInfo? * EnemyInfo * Count|CountOnScreen|Level?", Kind::kInteger},
    {"* StageInfo? * EnemyInfo * DelayTime", Kind::kNumber},
    {"Mission100 WaveInfo * EnemyCount|RewardCoins", Kind::kInteger},
};

// One entry for each section, with exactly two words, as CheckMenusAreListed relies on both. Where
// a path is split into several literals, they are joined with nothing between them, so the "|" at
// the break must stay or two keys become one.
constexpr Shape kMenus[] = {
    {"InGameHud progress|ready"},
    {"InGameMessage Mission18"},
    {"Controls aim|start|fly|shoot|dash|special|pause|skip|touchFly|touchShoot"},
    {"PauseMenu title|resumeButton|retryButton|selectDifficulty|visitShop"},
    {"EndScreen missionComplete|missionFailed|bossDefeated|objective|kills|coins|open|retryForHeart|advice|"
     "bossAdvice"},
    {"UnlockScene sideKickUnlockedTitle|dashDescriptioniOS|continue"},
    {"Tutorial dashTitle|dash|skipButton|controllerMove|controllerShoot"},
    {"NewFTUE blueStick|orangeStick|congrats|autoAim|autoAimSettings|health|sidekicks|startFight|specialAbility|"
     "berserkMode|collectOrbs|shootingEnergy"},
    {"PowerUps PowerUpMechanic|PowerUpZidEdaru|PowerUpJedi|PowerupStrummel|PowerUpShocker|PowerUpLaser|"
     "PowerUpMulticanon|PowerupMachineGun|PowerupPlasma|PowerupFrontRocket|PowerUpCrazyRockets|"
     "PowerUpCrazyRockets2|PowerUpBackFire|PowerUpFlameThrower|PowerUpProtonCannon|PowerUpPlasmaBarrage"},
    {"Mainmenu on|off|nextMission|exitPopupHeading|start|loadGame|yes|no|ok|music|sound|back|options|up|down|left|"
     "right|special|reset|skip"},
    {"MissionInfoMenu easy|medium|hard|mission|mapButton|playButton|rewards"},
    {"MapMenu defeated|shopButton|headQuarters|sidekicksButton|surviveButton|takeOff|backToHq|leaveIsland"},
    {"ShopScene level|buyPopup|brokePopup|upgradeToLevel|sellUpgrade|missionPopup|frontGuns|rearGuns|planes|"
     "sidekicks|sell|notOwned|levelInfo|attackInfo|healthInfo|energyInfo|speed|thrust|turn|lesson|recruited|"
     "nobody|quarters|signIn|signOut|quartersInfo"},
    {"SettingsMenuMobile general|resetProgress|videos|language|support|reset|watch|choose|open|clip1|clip2|clip3"},
    {"Accessibility accessibility|staticDpads|screenShake|aimAssist|reducedExplosions|highContrast|colorBlind|"
     "hapticFeedback|increasedFontSize|infiniteGunEnergy"},
    {"Notifications allowNotificationHeading|allowNotificationText1|allowNotificationText2|blockNotificationText1"},
    {"SurvivalScene title|stats|leaderBoard|waves|kills|best|thisRun|play|locked|lockedText|advice|noLeaders"},
};

/// Takes off the front of `text` what comes before the separator.
std::string_view TakeUpTo(char separator, std::string_view& text) {
  // Without a separator, find gives npos and the whole text is the front. The limit in the next
  // line then keeps the removal within the text: "a|b" leaves "b", and "b" leaves nothing.
  const std::string_view front = text.substr(0, text.find(separator));
  text.remove_prefix(std::min(front.size() + 1, text.size()));
  return front;
}

// Plain and numbered keys are returned whether or not the dictionary has them, so that a missing
// one fails when it is read. "*" and "key?" give only keys that are there, and so may give none.
std::vector<std::string> KeysNamed(std::string_view word, const PList& dict) {
  std::vector<std::string> keys;
  while (!word.empty()) {
    std::string key(TakeUpTo('|', word));
    if (key == "*") {
      for (const PListEntry& entry : dict) keys.push_back(entry.key);
    } else if (const size_t dots = key.find(".."); dots != std::string::npos) {
      const int last = std::stoi(key.substr(dots + 2));
      // The first number is the single digit before the dots, while the last may be longer:
      // "Mission0..33" splits into "Mission", 0 and 33. A start of two digits does not work, as
      // "L10..12" would count from 0 with the prefix "L1".
      for (int n = key[dots - 1] - '0'; n <= last; ++n) keys.push_back(Numbered(key.substr(0, dots - 1), n));
    } else if (key.ends_with('?')) {
      // Reached only by keys without dots, so a question mark after a range has no effect.
      key.pop_back();
      if (dict.Has(key)) keys.push_back(key);
    } else {
      keys.push_back(key);
    }
  }
  return keys;
}

// The values are thrown away; what matters is whether the accessor raises a data error.
void Read(const PList& dict, const std::string& key, Kind kind) {
  switch (kind) {
    case Kind::kText: dict.Text(key); break;
    case Kind::kInteger: dict.ExactInt(key); break;
    case Kind::kNumber: dict.Float(key); break;
    case Kind::kBool: dict.Bool(key); break;
  }
}

// The shape is a copy, so shortening its path here leaves the caller's path whole for the sibling
// keys. For "PlayerData Stats regen value|multiplier" the word is "PlayerData", and the rest is
// passed down.
void Check(const PList& dict, Shape shape, Findings& findings) {
  const std::string_view word = TakeUpTo(' ', shape.path);
  for (const std::string& key : KeysNamed(word, dict)) {
    // An empty path means that this was the last word. Each key has its own Try, so a fault in one
    // does not hide those of its siblings.
    findings.Try([&] { shape.path.empty() ? Read(dict, key, shape.kind) : Check(dict[key], shape, findings); });
  }
}

void CheckFile(std::string_view file, std::span<const Shape> shapes, Findings& findings) {
  // This Try is for the file itself: if it cannot be loaded, that is noted and its shapes are
  // passed over.
  findings.Try([&] {
    const PList list(file);
    for (const Shape& shape : shapes) Check(list, shape, findings);
  });
}

/// The other way round, so that the table of menu texts cannot fall behind the file.
void CheckMenusAreListed(Findings& findings) {
  const PList menus("GameMenus");
  for (const PListEntry& section : menus) {
    std::vector<std::string> listed;
    for (Shape shape : kMenus) {
      // TakeUpTo leaves the section's key word in the path of the copied shape. A second entry for
      // the same section would replace the keys of the first, not add to them.
      if (TakeUpTo(' ', shape.path) == section.key) listed = KeysNamed(shape.path, menus[section.key]);
    }
    // If no shape names the section, `listed` is empty and all of its texts are reported.
    for (const PListEntry& text : menus[section.key]) {
      if (std::ranges::count(listed, text.key) > 0) continue;
      // Fail is called inside Try, so the loop goes on and each unlisted text gets its own
      // finding.
      findings.Try([&] { menus[section.key].Fail(text.key, "misspelt, or not yet in list_shapes.cpp"); });
    }
  }
}

}  // namespace

void CheckListShapes(Findings& findings) {
  CheckFile("GameData", kDesign, findings);
  CheckFile("GameDataText", kTexts, findings);
  CheckFile("EnemyDataNew", kQueues, findings);
  CheckFile("GameMenus", kMenus, findings);
  findings.Try([&] { CheckMenusAreListed(findings); });
}

}  // namespace ww
