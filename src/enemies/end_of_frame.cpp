#include "enemies/end_of_frame.h"

#include "core/mission/game_shared_data.h"

namespace ww {
namespace {
Routine CallLater(Lifeline owner, Callback callback) {
  co_await EndOfFrame{};
  if (owner.IsAlive()) callback();
}
}  // namespace

void AtEndOfFrame(const Tracked& owner, Callback callback) {
  // A routine ends when its object is deactivated, so this one runs on an object that never is.
  Pools().Run(CallLater(owner.Life(), std::move(callback)));
}

}  // namespace ww
