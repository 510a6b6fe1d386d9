/*
 * Works out the channels that an animation keys at a given time, and mixes one set of channels
 * into another. SampleAnimation first folds the time into each timeline's own period, then reads
 * keys, a ramp or a sine wave. BlendChannels treats a bone's rotation as an angle, a slot's
 * attachment as a switch and the other channels as plain numbers.
 */
#include "engine/skeleton/timeline.h"

#include "engine/base/ease.h"
#include "engine/base/math.h"

namespace ww {
namespace {

// A baked ease is an `Easing`, but for "step", which comes second.
static_assert(baked::kEaseNames[kInSine + 1] == "inSine" && baked::kEaseNames[kInOutElastic + 1] == "inOutElastic");

// Needs at least one key, in order of time. An ease belongs to the key that it leads to. Of
// several keys at one time the last counts, which also keeps the divisor below above zero.
float SampleKeys(std::span<const baked::Key> keys, float time) {
  const auto next = std::ranges::upper_bound(keys, time, {}, &baked::Key::time);
  if (next == keys.begin()) return next->value;
  const baked::Key& last = next[-1];
  if (next == keys.end() || next->ease == baked::kStepEase) return last.value;
  const float progress = (time - last.time) / (next->time - last.time);
  const bool linear = next->ease == baked::kLinearEase;
  return Lerp(last.value, next->value, linear ? progress : Eased(static_cast<Easing>(next->ease - 1), progress));
}

/// The end of a pass belongs to that pass, so that a one-shot holds its last key.
float WithinPeriod(float time, float period) {
  if (time <= period) return time;
  // With a period of 2, time 4 gives 4 - 2 * (2 - 1) = 2, the end of its pass, and time 5 gives 5
  // - 2 * (3 - 1) = 1.
  return period > 0 ? time - period * (std::ceil(time / period) - 1) : 0;
}

float Sample(const baked::Rig& rig, const baked::Timeline& timeline, float time) {
  if (timeline.curve == baked::Curve::kKeys) {
    return SampleKeys(std::span(rig.keys).subspan(timeline.firstKey, timeline.keyCount), time);
  }
  const float progress = Fraction(time, timeline.period);
  if (timeline.curve == baked::Curve::kRamp) return timeline.base + timeline.amplitude * progress;
  return timeline.base + timeline.amplitude * std::sin(2 * kPi * (timeline.cycles * progress + timeline.phase));
}

}  // namespace

void SampleAnimation(const baked::Rig& rig, const baked::Animation& animation, float time, std::span<float> channels) {
  for (const baked::Timeline& timeline : animation.timelines) {
    channels[timeline.channel] = Sample(rig, timeline, WithinPeriod(time, timeline.period));
  }
}

void BlendChannels(const baked::Rig& rig, std::span<float> channels, std::span<const float> target, float amount) {
  const size_t boneChannels = rig.bones.size() * baked::kChannelsPerBone;
  for (size_t index = 0; index < channels.size(); ++index) {
    float& value = channels[index];
    if (value == target[index]) continue;
    // Halfway from 170 to -170 degrees is -170 + -20 * 0.5 = -180, where a plain Lerp would give
    // 0.
    if (index < boneChannels && index % baked::kChannelsPerBone == baked::kRotation) {
      value = target[index] + AngleBetween(target[index], value) * (1 - amount);
    } else if (index >= boneChannels && (index - boneChannels) % baked::kChannelsPerSlot == baked::kShown) {
      value = target[index];
    } else {
      value = Lerp(value, target[index], amount);
    }
  }
}

}  // namespace ww
