#pragma once

#include "engine/engine.h"

namespace ww {

/// Calls back at the end of the frame if the owner still exists, whether or not it is active.
void AtEndOfFrame(const Tracked& owner, Callback callback);

}  // namespace ww
