#pragma once

#include <functional>

#include "pilot/hands.h"

namespace ww {

/// Plays the gameplay scene, from its start screen until the end screen opens or the scene is left, or until
/// `isEnough` says so (which counts as a win). Once that is so it can also stop fighting and let itself be shot down.
/// Throws `Stuck` after three minutes without progress.
enum class WhenEnough { kStop, kGiveUp };
Result FlySortie(Hands& hands, const std::function<bool()>& isEnough = {}, WhenEnough then = WhenEnough::kStop);

}  // namespace ww
