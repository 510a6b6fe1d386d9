#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/enums.h"

// The keys of the persistent store. Those that only `FileHandler` touches are in its own table.
namespace ww::keys {

// Settings: 1 is on and 0 is off.
inline constexpr std::string_view kMusicState = "MusicState";
inline constexpr std::string_view kSoundState = "SoundState";
inline constexpr std::string_view kIsAssistMode = "isAssistMode";
inline constexpr std::string_view kScreenShakeEnabled = "screenShakeEnabled";
inline constexpr std::string_view kFixDpadsPosition = "fixDpadsPosition";
inline constexpr std::string_view kNotificationsEnabled = "notificationsEnabled";

// Other choices.
inline constexpr std::string_view kCurrentLanguage = "currentLanguage";
inline constexpr std::string_view kControllerSetting = "controllerSetting";
inline constexpr std::string_view kGamePlayModeType = "GamePlayModeType";

// Lessons and things shown once.
inline constexpr std::string_view kFirstLaunch = "firstLaunch";
inline constexpr std::string_view kFirstTimeOnUpdate = "firstTimeOnUpdate";
inline constexpr std::string_view kShopTutorial = "shopTutorial";
inline constexpr std::string_view kDashTutorial = "DashTutorial";
inline constexpr std::string_view kDashTutorial2 = "DashTutorial2";
inline constexpr std::string_view kDashTutorialExecuted = "dashTutorialExecuted";
inline constexpr std::string_view kRageTutorialExecuted = "rageTutorialExecuted";
inline constexpr std::string_view kNewIslandAnimationPlayed = "newIslandAnimationPlayed";
inline constexpr std::string_view kShowMissionStarUnlock = "ShowMissionStarUnlock";
inline constexpr std::string_view kShowMissionStarUnlockNumber = "ShowMissionStarUnlockNumber";

// Progress.
inline constexpr std::string_view kPlayerHearts = "PlayerHearts";
inline constexpr std::string_view kIsIslandUnlocked = "IsIslandUnlocked";
inline constexpr std::string_view kCoins = "coins";
inline constexpr std::string_view kCurrentEvent = "currentEvent";
inline constexpr std::string_view kCurrentMission = "currentMission";
inline constexpr std::string_view kMissionsCompleted = "missionsCompleted";
inline constexpr std::string_view kMissionUnlock = "missionUnlock";
inline constexpr std::string_view kLastLevelVisitingShop = "lastLevelVisitingShop";
inline constexpr std::string_view kSideKickUnlocked = "sideKickUnlocked";

// The pilot.
inline constexpr std::string_view kPlayerLevel = "playerLevel";
inline constexpr std::string_view kPlayerXP = "playerXP";
inline constexpr std::string_view kTotalXP = "totalXP";
inline constexpr std::string_view kPlayerAttack = "PlayerAttack";
inline constexpr std::string_view kPlayerArmor = "PlayerArmor";
inline constexpr std::string_view kPlayerHealth = "PlayerHealth";

// Survival records: the pair that the menu shows, then the pair that the save record keeps.
inline constexpr std::string_view kTotalSurvivalKills = "TotalSurvivalKills";
inline constexpr std::string_view kTotalWavesSurvived = "TotalWavesSurvived";
inline constexpr std::string_view kTotalKillsSurvivalMode = "totalKillsSurvivalMode";
inline constexpr std::string_view kTotalWavesSurvivalMode = "totalWavesSurvivalMode";

// The equipped front gun, rear gun, plane and sidekick, each counted from 0. These also name the shop's categories.
inline constexpr std::string_view kCategory1 = "Category1";
inline constexpr std::string_view kCategory2 = "Category2";
inline constexpr std::string_view kCategory3 = "Category3";
inline constexpr std::string_view kCategory5 = "Category5";

// The same equipment by name.
inline constexpr std::string_view kFrontGunType = "FRONTGUNTYPE";
inline constexpr std::string_view kRearGunType = "REARGUNTYPE";
inline constexpr std::string_view kPlaneType = "PLANETYPE";

// Each item's level (0 when it is not owned) is stored under its name. In the order of the enumerations.
inline constexpr std::array<std::string_view, 5> kFrontGuns = {"WARMACHINE", "LOOSECANNON", "LASER", "DEATOMIZER",
                                                               "ROCKET"};
inline constexpr std::array<std::string_view, 3> kRearGuns = {"INCINERATOR", "PROTONSHIELD", "BACKFIRE"};
inline constexpr std::array<std::string_view, 5> kPlanes = {"TheRedDevil", "TheSuperSonic", "BubbleWrap", "Gravatron",
                                                            "Shadowblitz"};
inline constexpr std::array<std::string_view, 6> kSidekicks = {"ZidEdaru", "Rockem", "Fixit",
                                                               "Strummel", "Zapper", "Katlando"};

constexpr std::string_view Item(FrontGunType type) { return kFrontGuns.at(static_cast<size_t>(type)); }
constexpr std::string_view Item(RearGunType type) { return kRearGuns.at(static_cast<size_t>(type)); }
constexpr std::string_view Item(PlaneType type) { return kPlanes.at(static_cast<size_t>(type)); }
constexpr std::string_view Item(SidekickType type) { return kSidekicks.at(static_cast<size_t>(type)); }

/// The best result of a mission, 0 to 3.
inline std::string MissionStars(int mission) { return "MissionStars" + std::to_string(mission); }

}  // namespace ww::keys
