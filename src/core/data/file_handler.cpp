/*
 * Moves the player's progress between a key-value store and the fields of `FileHandler`, driven by
 * tables that pair a member pointer with a key and a default. `ReadData` repairs the store first,
 * then loads the tables and derives health, attack and the shield factor from the design list.
 * `SaveData` writes the tables back and commits. `ReadGuns` refreshes the equipment alone, and
 * `EmptyData` deletes stored progress. A changed field stays in memory until `SaveData`, whereas
 * hearts go straight to the store.
 */
#include "core/data/file_handler.h"

#include <algorithm>
#include <span>

#include "core/data/plist.h"
#include "core/data/store_keys.h"
#include "core/globals.h"
#include "engine/engine.h"

namespace ww {
namespace {

using F = FileHandler;

// Star counts are kept for missions 1 to 37, a longer run than `kLastMission`. Creating, repairing
// and deleting them must share this bound.
constexpr int kStarKeys = 37;
constexpr int kMaxCount = 1'000'000'000;
constexpr int kMaxPlayerLevel = 4000;  // Beyond it the experience needed would overflow.
constexpr int kLastBoss = 12;
constexpr int kMaxStars = 3;
constexpr float kLeastSpeedLimit = 1;
constexpr float kMostSpeedLimit = 100;

constexpr std::string_view kShieldDamageFactor = "ShieldDamageFactor";
constexpr std::string_view kFirstSlot = "slot1";
constexpr std::string_view kTrainingLevel = "TrainingLevel";
constexpr std::string_view kTrainingPoints = "TrainingPoints";
constexpr std::string_view kTotalKills = "totalKills";
constexpr std::string_view kLogTotalCoins = "logTotalCoins";
constexpr std::string_view kPlayerEnergy = "PlayerEnergy";
constexpr std::string_view kFrontGun = "FrontGun";
constexpr std::string_view kDrag = "DRAG";
constexpr std::string_view kTurnSpeed = "TURN_SPEED";
constexpr std::string_view kTurnSpeedWhileBoost = "TURN_SPEED_WHILE_BOOST";
constexpr std::string_view kThrust = "THRUST";
constexpr std::string_view kSpeedLimit = "SPEEDLIMIT";

// Ties one int field to its store keys. `SaveData` writes to `key`, while loading prefers
// `itemKey`, so a level that the shop has stored is not overwritten by an older one held in
// memory. For item levels, `fallback` is also the lowest level that `RepairStore` lets stand.
struct IntField {
  int F::*member;
  std::string_view key;
  int fallback = 0;
  std::string_view itemKey = {};  // Item levels are read from where the shop writes them.

  std::string_view LoadKey() const { return itemKey.empty() ? key : itemKey; }
};

constexpr IntField kEquipment[] = {
    {&F::FrontGun, kFrontGun},
    {&F::sidekickSelected1, "sidekickSelected1", 11},
    {&F::sidekickSelected2, "sidekickSelected2", 11},
    {&F::sidekickSelected3, "sidekickSelected3", 11},
    {&F::planeSelected, "planeSelected", 18},
    {&F::machineGunLevel, "machineGunLevel", 1, keys::Item(FrontGunType::MachineGun)},
    {&F::multiCanonLevel, "multiCanonLevel", 0, keys::Item(FrontGunType::MultiCanon)},
    {&F::laserLevel, "laserLevel", 0, keys::Item(FrontGunType::Laser)},
    {&F::plasmaLevel, "plasmaLevel", 0, keys::Item(FrontGunType::Plasma)},
    {&F::rocketLevel, "rocketLevel", 0, keys::Item(FrontGunType::Rocket)},
    {&F::flameThrowerLevel, "flameThrowerLevel", 0, keys::Item(RearGunType::FlameThrower)},
    {&F::protonGunLevel, "protonGunLevel", 0, keys::Item(RearGunType::ProtonCanon)},
    {&F::backFireLevel, "backFireLevel", 0, keys::Item(RearGunType::RearBackFire)},
    {&F::plane2Bought, "plane2Bought", 0, keys::Item(PlaneType::SuperSonic)},
    {&F::plane3Bought, "plane3Bought", 0, keys::Item(PlaneType::BubbleWrap)},
    {&F::plane4Bought, "plane4Bought", 0, keys::Item(PlaneType::Gravatron)},
    {&F::plane5Bought, "plane5Bought", 0, keys::Item(PlaneType::ShadowBlitz)},
};

constexpr IntField kProgress[] = {
    {&F::playerLevel, keys::kPlayerLevel, 1},
    {&F::playerXP, keys::kPlayerXP},
    {&F::totalXP, keys::kTotalXP},
    {&F::TrainingLevel, kTrainingLevel, 1},
    {&F::TrainingPoints, kTrainingPoints},
    {&F::totalKills, kTotalKills},
    {&F::coins, keys::kCoins},
    {&F::logTotalCoins, kLogTotalCoins},
    {&F::PlayerEnergy, kPlayerEnergy, 100},
    {&F::PlayerShield, "PlayerShield", 100},
    {&F::RearGun, "RearGun", 10},
    {&F::ZidEdaruBought, "ZidEdaruBought"},
    {&F::MechanicBought, "MechanicBought"},
    {&F::RocketeerBought, "RocketeerBought"},
    {&F::ZapperBought, "ZapperBought"},
    {&F::SueBought, "SueBought"},
    {&F::catswalkerBought, "catswalkerBought"},
    {&F::slotsUnlocked, "slotsUnlocked", 1},
    {&F::sideKickUnlocked, keys::kSideKickUnlocked},
    {&F::bossUnlocked, "bossUnlocked"},
    {&F::currentEvent, keys::kCurrentEvent},
    {&F::currentMission, keys::kCurrentMission, 1},
    {&F::missionsCompleted, keys::kMissionsCompleted},
    {&F::missionUnlock, keys::kMissionUnlock},
    {&F::lastLevelVisitingShop, keys::kLastLevelVisitingShop},
};

// A new game keeps these.
constexpr IntField kRecords[] = {
    {&F::totalKillsSurvivalMode, keys::kTotalKillsSurvivalMode},
    {&F::totalWavesSurvivalMode, keys::kTotalWavesSurvivalMode},
    {&F::maxTimeSurvivalMode, "maxTimeSurvivalMode"},
    {&F::dashTutorialTime, "dashTutorialTime"},
};

// Saved, but never loaded.
constexpr IntField kDerived[] = {
    {&F::PlayerAttack, keys::kPlayerAttack},
    {&F::PlayerHealth, keys::kPlayerHealth},
    {&F::PlayerArmor, keys::kPlayerArmor},
};

struct NameField {
  std::string F::*member;
  std::string_view key;
  std::string_view fallback;
};

constexpr NameField kEquipmentNames[] = {
    {&F::_frontGunStr, keys::kFrontGunType, keys::Item(FrontGunType::MachineGun)},
    {&F::_rearGunStr, keys::kRearGunType, "none"},
    {&F::_currentPlane, keys::kPlaneType, keys::Item(PlaneType::TheRedDevil)},
};

// What a new game deletes besides the fields above.
constexpr std::string_view kOtherProgress[] = {keys::kNewIslandAnimationPlayed,
                                               keys::kIsIslandUnlocked,
                                               keys::kShowMissionStarUnlock,
                                               keys::kShowMissionStarUnlockNumber,
                                               keys::kShopTutorial,
                                               keys::kFirstTimeOnUpdate,
                                               keys::kDashTutorialExecuted,
                                               kShieldDamageFactor,
                                               kFirstSlot,
                                               "slot2",
                                               "slot3",
                                               "showBossUnlock",
                                               "ItemsBought",
                                               "GRAVITY",
                                               kDrag,
                                               kTurnSpeed,
                                               kTurnSpeedWhileBoost,
                                               kThrust,
                                               kSpeedLimit,
                                               "keyCodeBoost",
                                               "keyCodeReverse",
                                               "keyCodeSpecial",
                                               "keyCodeForward",
                                               "keyCodeBackward"};

// Both bounds are inclusive. A row for an index therefore ends at size - 1, while
// `kSideKickUnlocked` is a count and may reach the full size.
struct Range {
  std::string_view key;
  int min;
  int max;
};

constexpr Range kRanges[] = {
    {keys::kPlayerLevel, 1, kMaxPlayerLevel},
    {kTrainingLevel, 1, kMaxPlayerLevel},
    {kTrainingPoints, 0, kMaxCount},
    {keys::kPlayerXP, 0, kMaxCount},
    {keys::kTotalXP, 0, kMaxCount},
    {kTotalKills, 0, kMaxCount},
    {keys::kCoins, 0, kMaxCount},
    {kLogTotalCoins, 0, kMaxCount},
    {keys::kPlayerHearts, 0, kMaxCount},
    {kPlayerEnergy, 1, kMaxCount},
    {kFrontGun, 0, keys::kFrontGuns.size() - 1},
    {keys::kCategory1, 0, keys::kFrontGuns.size() - 1},
    {keys::kCategory2, 0, keys::kRearGuns.size() - 1},
    {keys::kCategory3, 0, keys::kPlanes.size() - 1},
    {keys::kCategory5, 0, keys::kSidekicks.size() - 1},
    {keys::kSideKickUnlocked, 0, keys::kSidekicks.size()},
    {keys::kCurrentEvent, 0, kLastBoss},
    {keys::kCurrentMission, 0, kLastMission},
    {keys::kMissionsCompleted, 0, kLastMission},
    {keys::kShowMissionStarUnlockNumber, 0, kLastMission},
    {keys::kGamePlayModeType, 0, static_cast<int>(GamePlayMode::Hard)},
};

// A value of another kind is deleted, so that its default applies.
void Clamp(Store& store, std::string_view key, int min, int max) {
  const auto stored = store.All().find(key);
  // An absent key stays absent, so the default given at the read still applies.
  if (stored == store.All().end()) return;
  if (const int* value = std::get_if<int>(&stored->second)) {
    store.SetInt(key, std::clamp(*value, min, max));
  } else {
    store.Delete(key);
  }
}

// Falls back on the first item of the category, which every player owns.
void UnequipIfNotOwned(Store& store, std::string_view category, std::span<const std::string_view> items) {
  const int equipped = store.GetInt(category);
  // The index must already be clamped by `kRanges`, because `items[equipped]` has no bounds check
  // of its own. Item 0 is exempt from the ownership test.
  if (equipped != 0 && store.GetInt(items[equipped]) == 0) store.SetInt(category, 0);
}

void Load(FileHandler& record, const Store& store, std::span<const IntField> fields) {
  for (const IntField& field : fields) record.*field.member = store.GetInt(field.LoadKey(), field.fallback);
}

void Write(const FileHandler& record, Store& store, std::span<const IntField> fields) {
  for (const IntField& field : fields) store.SetInt(field.key, record.*field.member);
}

// Removes both keys, since `SaveData` fills the one and `Load` reads the other. A leftover item
// key would bring the bought level back into the new game.
void Delete(Store& store, std::span<const IntField> fields) {
  for (const IntField& field : fields) {
    store.Delete(field.key);
    store.Delete(field.LoadKey());
  }
}

void CreateIfAbsent(Store& store, std::string_view key) { store.SetInt(key, store.GetInt(key)); }

}  // namespace

// The repair comes first because the loads below copy values into the fields without checking
// them. `kProgress` has to be loaded before `DeriveStats`, which needs `playerLevel`. The store is
// changed along the way, but not committed here.
void FileHandler::ReadData() {
  RepairStore();
  for (int mission = 1; mission <= kStarKeys; ++mission) CreateIfAbsent(store, keys::MissionStars(mission));
  for (auto key : {keys::kIsIslandUnlocked, keys::kShopTutorial, keys::kDashTutorialExecuted})
    CreateIfAbsent(store, key);
  store.SetString(kFirstSlot, store.GetString(kFirstSlot, "0"));

  ReadEquipment();
  // Stores the default level of items that were absent, so that code asking the store finds the
  // same number as in the field. On an empty store the machine gun gets 1 and the other guns 0.
  for (const IntField& field : kEquipment) {
    if (!field.itemKey.empty()) store.SetInt(field.itemKey, this->*field.member);
  }
  // Puts this plane at level 5 whatever was stored, which leaves no next level for
  // `CalculateItemsAvailableInShop` to count.
  store.SetInt(keys::Item(PlaneType::TheRedDevil), kMaxItemLevel);

  Load(*this, store, kProgress);
  Load(*this, store, kRecords);
  DeriveStats();
  // Taken from the design list, not from the copy that `SaveData` stores, so a change in the
  // design reaches existing saves.
  ShieldDamageFactor = static_cast<float>(design["PlayerData"]["Stats"].ExactInt("shieldDamageFactor"));
  ReadFlightTuning();
}

void FileHandler::SaveData() {
  Write(*this, store, kEquipment);
  Write(*this, store, kProgress);
  Write(*this, store, kRecords);
  Write(*this, store, kDerived);
  for (const NameField& field : kEquipmentNames) store.SetString(field.key, this->*field.member);
  store.SetFloat(kShieldDamageFactor, ShieldDamageFactor);
  store.Commit();
}

// An absent machine gun level already loads as 1, so the branch is for a stored 0. The progress
// fields are not read again, so coins that are not yet saved survive the call.
void FileHandler::ReadGuns() {
  ReadEquipment();
  if (machineGunLevel == 0) store.SetInt(keys::Item(FrontGunType::MachineGun), 1);
}

// Survival records stay, because `kRecords` is not among the tables deleted. The machine gun and
// the plane are granted last, since the deletion of `kEquipment` and the other keys would
// otherwise undo the grant.
void FileHandler::EmptyData() {
  for (int mission = 1; mission <= kStarKeys; ++mission) store.Delete(keys::MissionStars(mission));
  Delete(store, kEquipment);
  Delete(store, kProgress);
  Delete(store, kDerived);
  for (const NameField& field : kEquipmentNames) store.Delete(field.key);
  for (std::string_view key : kOtherProgress) store.Delete(key);

  const PList& sidekicks = design["ShopData"][keys::kCategory5];
  for (int item = 1; item <= sidekicks.ExactInt("Total"); ++item)
    store.Delete(sidekicks[Numbered("Gun", item)].Text("ImagePath"));

  store.SetInt(keys::Item(FrontGunType::MachineGun), 1);
  // Level 1 marks the plane as owned; the next `ReadData` raises it to `kMaxItemLevel`.
  store.SetInt(keys::Item(PlaneType::TheRedDevil), 1);
  store.Commit();
}

// Both stats grow in a straight line: a value of 100 and a multiplier of 10 give 100 + 3 * 10 =
// 130 at level 3. Call it again after `playerLevel` changes, or the stats stay at the old level.
void FileHandler::DeriveStats() {
  const PList& stats = design["PlayerData"]["Stats"];
  const auto atLevel = [this](const PList& stat) {
    return stat.ExactInt("value") + playerLevel * stat.ExactInt("multiplier");
  };
  PlayerHealth = atLevel(stats["health"]);
  PlayerAttack = atLevel(stats["attack"]);
}

// Level 1 needs 300, level 2 needs 400 and level 5 needs 4 * 4 * 100 + 300 = 1900. `ReadData` does
// not call this, so `LoadGameState` does so after it. At `kMaxPlayerLevel` the result still fits
// an int.
void FileHandler::UpdateXpRequired() { xpRequiredThisLevel = (playerLevel - 1) * (playerLevel - 1) * 100 + 300; }

float FileHandler::XpFraction() const {
  // The requirement is 0 until `UpdateXpRequired` has run, and must not become the divisor.
  // Otherwise 150 of 300 gives 0.5.
  if (xpRequiredThisLevel <= 0) return 0;
  return std::clamp(static_cast<float>(playerXP) / static_cast<float>(xpRequiredThisLevel), 0.0f, 1.0f);
}

int FileHandler::Hearts() const { return store.GetInt(keys::kPlayerHearts); }

// A negative count takes hearts away: with 2 in the store, -5 leaves 0, not -3. Nothing is
// committed here.
void FileHandler::AddHearts(int count) { store.SetInt(keys::kPlayerHearts, std::max(0, Hearts() + count)); }

// Screens and guns index tables with these values, and the save file is plain text that anyone may edit.
void FileHandler::RepairStore() {
  // Clamping a negative mission would land on the first flight.
  if (store.GetInt(keys::kCurrentMission) < 0) store.Delete(keys::kCurrentMission);
  for (const Range& range : kRanges) Clamp(store, range.key, range.min, range.max);
  for (int mission = 1; mission <= kStarKeys; ++mission) Clamp(store, keys::MissionStars(mission), 0, kMaxStars);
  for (const IntField& field : kEquipment) {
    // The lower bound is the item's default, so the machine gun cannot fall below level 1, while
    // the other items may be at 0.
    if (!field.itemKey.empty()) Clamp(store, field.itemKey, field.fallback, kMaxItemLevel);
  }
  // A new game forgets what was bought but not what was equipped.
  UnequipIfNotOwned(store, keys::kCategory1, keys::kFrontGuns);
  UnequipIfNotOwned(store, keys::kCategory2, keys::kRearGuns);
  UnequipIfNotOwned(store, keys::kCategory3, keys::kPlanes);
}

void FileHandler::ReadEquipment() {
  Load(*this, store, kEquipment);
  for (const NameField& field : kEquipmentNames) this->*field.member = store.GetString(field.key, field.fallback);
}

void FileHandler::ReadFlightTuning() const {
  globals.controllerSetting = store.GetInt(keys::kControllerSetting, 1);
  // Falls back on the current value, so an absent key leaves `DRAG` as it is, apart from the clamp
  // to between 0 and 1.
  globals.DRAG = Clamp01(store.GetFloat(kDrag, globals.DRAG));
  globals.TURN_SPEED = store.GetFloat(kTurnSpeed, 150);
  globals.TURN_SPEED_WHILE_BOOST = store.GetFloat(kTurnSpeedWhileBoost, 250);
  globals.THRUST = store.GetFloat(kThrust, 0.45f);
  globals.SPEEDLIMIT = std::clamp(store.GetFloat(kSpeedLimit, 10), kLeastSpeedLimit, kMostSpeedLimit);
}

}  // namespace ww
