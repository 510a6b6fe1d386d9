#pragma once

#include <string_view>

#include "core/enums.h"

// The few rules that several of the mission's screens must agree on.
namespace ww {

inline constexpr int kHoldOutMission = 18;
inline constexpr int kVolcanoMission = 28;
/// Its sidekick is announced before its chest is opened.
inline constexpr int kIslandRisesMission = 30;

/// The stored "shopTutorial".
enum class ShopLesson { kNotOffered = 0, kSentToShop = 1, kPast = 3 };

/// A clock stands where the progress bar would.
bool IsTimedMission();
/// A mission's reward as that difficulty pays it: half on Easy, double on Hard.
int RewardAt(GamePlayMode difficulty, int reward);
/// The mission is free to fly, or there is a heart to pay with.
bool CanRetry();
/// Stores `value` if it beats what is stored.
void RaiseRecord(std::string_view key, int value);

ShopLesson GetShopLesson();
void SetShopLesson(ShopLesson lesson);

/// Saves, lets time run again and loads that scene.
void LeaveMission(int scene);
/// The same for the shop, which gives its lesson on the first visit.
void LeaveForShop();
/// The same for the headquarters, or straight on to the next mission on the map.
void LeaveForMap(bool showNextMission);

}  // namespace ww
