/*
 * Puts changes of the time scale on a timer owned by this component.
 */
#include "core/time_manager.h"

namespace ww {

void TimeManager::SetTimescaleWithDelay(float scale, float delay) {
  After(*this, delay, [scale] { SetTimeScale(scale); });
}

void TimeManager::ResetTimescaleWithDelay(float delay) { SetTimescaleWithDelay(1, delay); }

void TimeManager::SetResetWithDelay(float setDelay, float setScale, float resetDelay) {
  // With delays of 1 and 2 and a scale of 0.5, the slow part lasts 4 real seconds.
  Sequence(*this).Wait(setDelay).Call([this, setScale] { SetTimescale(setScale); }).Wait(resetDelay).Call([this] {
    ResetTimescale();
  });
}

}  // namespace ww
