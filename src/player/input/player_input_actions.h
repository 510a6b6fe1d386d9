#pragma once

#include <string_view>

#include "engine/engine.h"

namespace ww {

/// The actions of a mission, as "InputBindings.json" names them.
namespace action {
// In the map `Player`.
inline constexpr std::string_view kMovement = "Movement";
inline constexpr std::string_view kShoot = "Shoot";
inline constexpr std::string_view kDash = "Dash";
inline constexpr std::string_view kSpecialAbility = "SpecialAbility";
inline constexpr std::string_view kAim = "Aim";
// In the map `UI`.
inline constexpr std::string_view kPause = "Pause";
inline constexpr std::string_view kTutorialSkip = "TutorialSkip";
}  // namespace action

/// One owner's use of the mission's bindings. Each owner has its own, and enables only the map that it needs.
struct PlayerInputActions {
  ActionSet Player{"Player"};
  ActionSet UI{"UI"};

 private:
  ActionSet cheatMenu{"CheatMenu"};
};

}  // namespace ww
