#pragma once

#include <span>

#include "engine/assets/baked_format.h"

namespace ww {

/// Writes the channels that `animation` keys, as they are at `time`, and leaves the others alone.
void SampleAnimation(const baked::Rig& rig, const baked::Animation& animation, float time, std::span<float> channels);

/// Moves `channels` part of the way to `target`. Bones turn the short way round; attachments change at once.
void BlendChannels(const baked::Rig& rig, std::span<float> channels, std::span<const float> target, float amount);

}  // namespace ww
