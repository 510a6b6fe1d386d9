/*
 * Moves a layer of animation through time and lays its pose over the channels. Advance takes the
 * current entry only as far as its next event or the end of a one-shot and returns there, so a
 * caller repeats it until a stop brings neither. When an entry has a mix, the one that it replaces
 * plays on in `fading` meanwhile, and Apply blends them from oldest to newest.
 */
#include "engine/skeleton/track.h"

#include <utility>

#include "engine/base/math.h"
#include "engine/skeleton/timeline.h"

namespace ww {
namespace {

/// Sixty steps of 1/60 s must reach a key at one second, however their sum rounds.
constexpr float kTimeTolerance = 1e-5f;
/// An animation may be set anew every step; older fades than these no longer show.
constexpr size_t kMostFading = 3;

float WithinPass(const TrackEntry& entry, float time) {
  const float length = entry.animation ? entry.animation->length : 0;
  return entry.loops && length > 0 ? std::fmod(time, length) : std::min(time, length);
}

// Events must be sorted by time. One exactly at the new time is still to fire, and a one-shot that
// had ended will announce its end again.
void PlaceAt(TrackEntry& entry, float time) {
  entry.time = WithinPass(entry, std::max(time, 0.0f));
  const auto& events = entry.animation->events;
  entry.nextEvent = std::ranges::lower_bound(events, entry.time, {}, &baked::Event::time) - events.begin();
  entry.ended = false;
}

void Sample(const baked::Rig& rig, const TrackEntry& entry, std::span<float> channels) {
  if (entry.animation) SampleAnimation(rig, *entry.animation, entry.time, channels);
}

}  // namespace

void Track::Play(const TrackEntry& entry) {
  queue.clear();
  Begin(entry);
  ++edition;
}

void Track::Queue(const TrackEntry& entry) {
  if (IsEmpty() || (current.ended && queue.empty())) return Play(entry);
  queue.push_back(entry);
}

void Track::Clear() {
  current = {};
  fading.clear();
  queue.clear();
  ++edition;
}

void Track::Seek(float time) {
  if (IsEmpty()) return;
  PlaceAt(current, time);
  ++edition;
}

bool Track::IsFinished() const {
  return IsEmpty() || (!current.loops && current.time >= current.animation->length && queue.empty());
}

void Track::Begin(const TrackEntry& entry) {
  if (entry.mix > 0) {
    if (fading.size() == kMostFading) fading.erase(fading.begin());
    fading.push_back(current);
  } else {
    fading.clear();
  }
  current = entry;
  PlaceAt(current, entry.time);
}

Track::Stop Track::Advance(float& seconds) {
  while (!IsEmpty()) {
    const baked::Animation& animation = *current.animation;
    const bool eventAhead = current.nextEvent < animation.events.size();
    const float mark = eventAhead ? animation.events[current.nextEvent].time : animation.length;
    // A mark within the tolerance counts as reached: at speed 1, a step that ends at 0.999995
    // fires an event at 1.
    if (current.speed <= 0 || current.time + seconds * current.speed + kTimeTolerance < mark) break;

    const float used = std::min(seconds, Fraction(mark - current.time, current.speed));
    AdvanceFades(used);
    seconds -= used;
    current.time = mark;
    if (eventAhead) return {TakeNextEvents(), nullptr};
    // The first arrival sets `ended` and stops; the next call finds it set and goes on to the
    // queue. The end is thus announced before the queued entry begins.
    if (!current.loops && !std::exchange(current.ended, true)) return {{}, &animation};
    if (!BeginNextPass()) break;
  }
  if (!IsEmpty())
    current.time = std::min(current.time + seconds * std::max(current.speed, 0.0f), current.animation->length);
  AdvanceFades(std::exchange(seconds, 0));
  return {};
}

bool Track::BeginNextPass() {
  if (!queue.empty()) {
    Begin(queue.front());
    queue.erase(queue.begin());
    return true;
  }
  // A loop of no length uses up no time, so going round it again would keep Advance from ever
  // returning.
  if (!current.loops || current.animation->length <= kTimeTolerance) return false;
  PlaceAt(current, 0);
  return true;
}

// Events at one instant go out together. The span points into the baked animation, not the track,
// so changing the track leaves it valid.
std::span<const baked::Event> Track::TakeNextEvents() {
  const auto& events = current.animation->events;
  const size_t first = current.nextEvent;
  while (current.nextEvent < events.size() && events[current.nextEvent].time == events[first].time) ++current.nextEvent;
  return std::span(events).subspan(first, current.nextEvent - first);
}

void Track::AdvanceFades(float seconds) {
  if (fading.empty()) return;
  for (TrackEntry& entry : fading) {
    entry.time = WithinPass(entry, entry.time + seconds * entry.speed);
    entry.mixed += seconds;
  }
  current.mixed += seconds;
  if (current.mixed >= current.mix) fading.clear();
}

void Track::Apply(const baked::Rig& rig, std::span<float> channels) const {
  if (fading.empty()) return Sample(rig, current, channels);

  static std::vector<float> below, target;  // Kept, so that mixing allocates nothing.
  // Each entry is sampled over what the lower tracks gave, so a channel that it does not key fades
  // back to that, not to what an older entry left.
  below.assign(channels.begin(), channels.end());
  const auto fadeIn = [&](const TrackEntry& entry) {
    target = below;
    Sample(rig, entry, target);
    BlendChannels(rig, channels, target, std::min(entry.mixed / entry.mix, 1.0f));
  };
  // The oldest goes in at full strength and skips the division by its mix, which may be 0. The
  // later ones were begun with a mix above 0.
  Sample(rig, fading.front(), channels);
  std::for_each(fading.begin() + 1, fading.end(), fadeIn);
  fadeIn(current);
}

}  // namespace ww
