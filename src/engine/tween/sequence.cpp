/*
 * Builds and steers timelines through a handle made of a slot and a serial. The methods look the
 * timeline up anew in the current world's Tweens, so a handle whose timeline is over changes
 * nothing. Steps go through Append, which refuses them once the timeline has begun to play, while
 * settings go through Edit. The builders return the handle, so calls can be chained.
 */
#include "engine/scene/world.h"
#include "engine/tween/tweens.h"

namespace ww {
namespace {

Tweens& AllTweens() { return *World::Current().tweens; }

/// Applies `change` to the sequence's timeline, unless that is over.
template <class Change>
Sequence Edit(Sequence sequence, Change change) {
  if (Tweens::Timeline* timeline = AllTweens().Find(sequence)) change(*timeline);
  return sequence;
}

}  // namespace

Sequence::Sequence(const Tracked& owner) : Sequence(AllTweens().Begin(owner.Life())) {}

Sequence Sequence::Wait(float seconds) {
  return Edit(*this, [=](auto& timeline) { timeline.length += seconds > 0 ? seconds : 0; });
}

Sequence Sequence::Call(Callback callback) {
  AllTweens().Append(*this, std::move(callback));
  return *this;
}

Sequence Sequence::Then(Tween&& tween) {
  AllTweens().Append(*this, std::move(tween), false);
  return *this;
}

Sequence Sequence::With(Tween&& tween) {
  AllTweens().Append(*this, std::move(tween), true);
  return *this;
}

Sequence Sequence::Delay(float seconds) {
  // Time starts at 0, so a delay of 2 puts it at -2, and no step plays until it has climbed back.
  return Edit(*this, [=](auto& timeline) { timeline.time -= seconds > 0 ? seconds : 0; });
}

Sequence Sequence::Loop(int passes) {
  return Edit(*this, [=](auto& timeline) { timeline.passes = passes; });
}

Sequence Sequence::Yoyo(int passes) {
  return Edit(Loop(passes), [](auto& timeline) { timeline.yoyo = true; });
}

Sequence Sequence::Unscaled(bool value) {
  return Edit(*this, [=](auto& timeline) { timeline.unscaled = value; });
}

Sequence Sequence::OnUpdate(Callback callback) {
  return Edit(*this, [&](auto& timeline) { timeline.onUpdate = std::move(callback); });
}

Sequence Sequence::OnComplete(Callback callback) {
  return Edit(*this, [&](auto& timeline) { timeline.onComplete = std::move(callback); });
}

bool Sequence::IsPlaying() const { return AllTweens().Find(*this) != nullptr; }

void Sequence::Kill() {
  // This only marks the timeline as over. Its steps stay in place until Recycle, so a callback can
  // kill the sequence that is running it.
  Edit(*this, [](auto& timeline) { timeline.serial = 0; });
}

Sequence Tween::Play() && { return AllTweens().PlayAlone(std::move(*this), nullptr); }

Sequence Tween::Play(const Tracked& owner) && { return AllTweens().PlayAlone(std::move(*this), &owner); }

Sequence After(const Tracked& owner, float seconds, Callback callback) {
  return Sequence(owner).Wait(seconds).Call(std::move(callback));
}

Sequence Every(const Tracked& owner, float first, float period, Callback callback) {
  // The call sits at the start of a pass and the wait gives the pass its length: with `first` 2
  // and `period` 5 it runs at 2, 7 and 12.
  return Sequence(owner).Delay(first).Call(std::move(callback)).Wait(period).Loop();
}

// A sequence that merely contains a tween on this target plays on, since only PlayAlone sets
// `soleTarget`.
void KillTweens(const Tracked& target) { AllTweens().KillPlayedOn(target.Life()); }

void KillAllTweens() { AllTweens().KillAll(); }

}  // namespace ww
