#pragma once

#include <optional>
#include <string>

#include "pilot/hands.h"

namespace ww {

/// A gun, plane or sidekick to fly with next.
struct Wish {
  /// Counted from 0, in the order front guns, rear guns, planes, sidekicks.
  size_t shelf = 0;
  int item = 0;
  int level = 0;
  /// Of the levels not yet owned.
  int cost = 0;
};

/// What a sensible player would do with the purse now: the most strength for the money by the design data. Nothing if
/// that is to save for one more mission.
std::optional<Wish> NextWish();

/// From either screen of the shop scene: buys and equips until nothing is wished for, and leaves.
void GoShopping(Hands& hands);

/// The equipment in use, such as "WARMACHINE 3, INCINERATOR 1, TheRedDevil, ZidEdaru".
std::string DescribeGear();

}  // namespace ww
