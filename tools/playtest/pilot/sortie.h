#pragma once

#include <functional>

#include "pilot/hands.h"

namespace ww {

/// Plays the gameplay scene, from its start screen until the end screen opens or the scene is left, or until
/// `isEnough` says so (which counts as a win).
/// Throws `Stuck` after three minutes without progress.
Result FlySortie(Hands& hands, const std::function<bool()>& isEnough = {});

/// Whether a line of dialogue is waiting to be dismissed.
bool IsSomeoneTalking();

}  // namespace ww
