/*
 * Plays pooled timelines. Begin takes a free slot and Append lays out steps; then Update advances
 * each timeline that was live when it began, and Recycle clears those that are over. Advance
 * splits the time into passes, PlayPass finds the steps that are due, and Apply writes a tween's
 * value. Ending a timeline just sets its serial to 0, since callbacks may do so in the middle of a
 * pass. Slots are reused, but a new serial each time keeps old handles from matching.
 */
#include "engine/tween/tweens.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/scene/services.h"

namespace ww {
namespace {

/// So that rounding does not make a wait of exactly n steps take one more.
constexpr double kTolerance = 1e-5;

Tween::Value Mix(const Tween::Value& from, const Tween::Value& to, float share) {
  // Lands on the exact end value, free of rounding in Lerp.
  if (share == 1) return to;
  return {Lerp(from[0], to[0], share), Lerp(from[1], to[1], share), Lerp(from[2], to[2], share),
          Lerp(from[3], to[3], share)};
}

/// A parabola from 0 up to 1 and back, `count` times over.
float Arcs(float progress, int count) {
  // With a count of 2, progress 0.25 lies halfway through the first arc and gives 1. Progress 1
  // gives 0, so the motion ends on its line.
  const float within = std::fmod(progress * static_cast<float>(count), 1.0f);
  return 4 * within * (1 - within);
}

/// Out and back `count` times, each time another way and less far.
Vec2 Tremor(float progress, int count) {
  constexpr float kGoldenAngle = 137.5f;
  // The direction changes only between swings, where the arc is 0, so there is no jump.
  const float swing = std::floor(progress * static_cast<float>(count));
  return Direction(swing * kGoldenAngle) * (Arcs(progress, count) * (1 - progress));
}

}  // namespace

Sequence Tweens::Begin(Lifeline owner) {
  if (free.empty()) {
    free.push_back(static_cast<std::uint32_t>(pool.size()));
    // Growing a deque at its end leaves its elements where they are, so the pointers in `live` and
    // a timeline now playing stay valid.
    pool.emplace_back();
  }
  Sequence sequence;
  sequence.slot = free.back();
  sequence.serial = ++lastSerial;
  free.pop_back();

  Timeline& timeline = pool[sequence.slot];
  timeline.serial = sequence.serial;
  timeline.owner = owner;
  live.push_back({&timeline, sequence.slot});
  return sequence;
}

Sequence Tweens::PlayAlone(Tween&& tween, const Tracked* owner) {
  // An explicit owner comes first, then the target, then the scene. With an explicit owner the
  // target is still checked, in PlayPass.
  const Sequence sequence = Begin(owner ? owner->Life() : tween.hasTarget ? tween.target : SceneOwner().Life());
  pool[sequence.slot].soleTarget = tween.target;
  Append(sequence, std::move(tween), false);
  return sequence;
}

Tweens::Timeline* Tweens::Find(const Sequence& sequence) {
  if (sequence.serial == 0 || sequence.slot >= pool.size()) return nullptr;
  Timeline& timeline = pool[sequence.slot];
  return timeline.serial == sequence.serial && timeline.IsAlive() ? &timeline : nullptr;
}

void Tweens::Append(const Sequence& sequence, Tween&& tween, bool alongside) {
  Timeline* timeline = Find(sequence);
  // Refusing steps once sealed also keeps a callback from growing the vector while PlayPass holds
  // a reference into it.
  if (!timeline || timeline->sealed) return;
  // After a tween of 2 seconds at 0, one of 0.5 alongside also starts at 0 and the length stays 2,
  // so the next step starts at 2.
  const float at = alongside && !timeline->steps.empty() ? timeline->steps.back().at : timeline->length;
  timeline->length = std::max(timeline->length, at + tween.seconds);
  timeline->steps.push_back({at, std::move(tween)});
}

void Tweens::Append(const Sequence& sequence, Callback callback) {
  Timeline* timeline = Find(sequence);
  if (timeline && !timeline->sealed && callback) timeline->steps.push_back({timeline->length, std::move(callback)});
}

void Tweens::Update(float scaledSeconds) {
  // Those begun by a callback lie beyond `count`, and wait for the next update.
  for (size_t i = 0, count = live.size(); i < count; ++i) {
    // Callbacks may begin sequences and so reallocate `live`; this reference is to the pooled
    // timeline, not to the entry.
    Timeline& timeline = *live[i].timeline;
    const float seconds = timeline.unscaled ? kStepSeconds : scaledSeconds;
    if (seconds > 0 && timeline.IsAlive()) Advance(timeline, seconds);
  }
  Recycle();
}

void Tweens::Advance(Timeline& timeline, float seconds) {
  timeline.sealed = true;
  timeline.time += seconds;
  if (timeline.time + kTolerance < 0) return;

  bool finished = false;
  while (!finished) {
    if (timeline.time + kTolerance >= timeline.wakeAt) PlayPass(timeline);
    if (!timeline.IsAlive()) return;
    if (timeline.time + kTolerance < timeline.length) break;
    finished = timeline.passes != Sequence::kForever && timeline.pass + 1 >= timeline.passes;
    // Left-over time can fill several passes in one update: with length 1 and time 2.5, two passes
    // complete and the third is played up to 0.5.
    if (!finished) BeginNextPass(timeline);
    if (timeline.length <= 0) break;
  }

  if (timeline.onUpdate) timeline.onUpdate();
  if (!finished || !timeline.IsAlive()) return;
  // Marked as over before the callback, so IsPlaying is already false inside it.
  timeline.serial = 0;
  if (timeline.onComplete) timeline.onComplete();
}

void Tweens::PlayPass(Timeline& timeline) {
  const bool backwards = timeline.yoyo && timeline.pass % 2 == 1;
  const size_t count = timeline.steps.size();
  // Gathers the earliest start among unfinished steps. A tween under way has a start in the past,
  // so it plays at each update, while a long wait costs only a comparison.
  timeline.wakeAt = std::numeric_limits<float>::max();

  for (size_t i = 0; i < count && timeline.IsAlive(); ++i) {
    Step& step = timeline.steps[backwards ? count - 1 - i : i];
    if (step.doneThisPass) continue;
    Tween* tween = std::get_if<Tween>(&step.action);
    const float seconds = tween ? tween->seconds : 0;
    // Mirrors the step within the pass: in a length of 5, a tween that fills 1 to 3 starts at 5 -
    // 1 - 2 = 2 on the way back.
    const float at = backwards ? timeline.length - step.at - seconds : step.at;
    const double elapsed = timeline.time - at;
    step.doneThisPass = elapsed + kTolerance >= seconds;
    if (!step.doneThisPass) timeline.wakeAt = std::min(timeline.wakeAt, at);
    if (elapsed + kTolerance < 0) continue;

    if (!tween) {
      // A call at the end of a pass of length 2 lands at 0 in the next, mirrored pass, where it
      // has just run. Without length every call lies at 0, so none is skipped.
      const bool ranAtTheTurn = timeline.yoyo && timeline.pass > 0 && at < kTolerance && timeline.length > 0;
      if (!ranAtTheTurn) std::get<Callback>(step.action)();
    } else if (tween->hasTarget && !tween->target.IsAlive()) {
      timeline.serial = 0;
    } else {
      // `begun` is not reset between passes, so the start value is read once and later passes
      // reuse it.
      if (!std::exchange(step.begun, true)) BeginTween(*tween);
      // A tween of no length is done as soon as it is due, so this never divides by 0.
      const float progress = step.doneThisPass ? 1 : Clamp01(static_cast<float>(elapsed) / seconds);
      Apply(*tween, backwards ? 1 - progress : progress);
    }
  }
}

void Tweens::BeginNextPass(Timeline& timeline) {
  ++timeline.pass;
  timeline.time = timeline.length > 0 ? timeline.time - timeline.length : 0;
  timeline.wakeAt = 0;
  for (Step& step : timeline.steps) {
    step.doneThisPass = false;
    // A loop must add the full offset again: MoveBy 10 over three passes moves 30. With yoyo the
    // share stays at 1, so the way back subtracts what was added.
    if (auto* tween = std::get_if<Tween>(&step.action); tween && !timeline.yoyo) tween->applied = 0;
  }
}

void Tweens::BeginTween(Tween& tween) {
  if (tween.property->read) tween.start = tween.property->read(tween.subject);
  if (tween.property->kind == Tween::Property::kTurnTo) {
    // From 350 to 10 the difference is 20, so the start becomes -10 and the mix climbs through 0
    // instead of turning back.
    tween.start[0] = tween.end[0] - AngleBetween(tween.start[0], tween.end[0]);
  }
}

void Tweens::Apply(Tween& tween, float progress) {
  const float share = Eased(tween.easing, progress, tween.overshoot);
  // Relative kinds need the share of the last step: with an end of 10, going from 0.3 to 0.5
  // writes 2.
  const float before = std::exchange(tween.applied, share);
  switch (tween.property->kind) {
    case Tween::Property::kTo:
    case Tween::Property::kTurnTo: {
      Tween::Value value = Mix(tween.start, tween.end, share);
      if (tween.arcs > 0) value[1] += tween.arcHeight * Arcs(share, tween.arcs);
      tween.property->write(tween.subject, value);
      break;
    }
    case Tween::Property::kBy: tween.property->write(tween.subject, Mix({}, tween.end, share - before)); break;
    case Tween::Property::kShake: {
      const Vec2 move = (Tremor(share, tween.arcs) - Tremor(before, tween.arcs)) * tween.arcHeight;
      tween.property->write(tween.subject, {move.x, move.y});
      break;
    }
    case Tween::Property::kCustom: tween.write(Mix(tween.start, tween.end, share)[0]); break;
  }
  if (tween.afterWrite) tween.afterWrite();
}

void Tweens::Recycle() {
  std::erase_if(live, [this](const Live& entry) {
    Timeline& timeline = *entry.timeline;
    if (timeline.IsAlive()) return false;
    timeline.steps.clear();
    // Resets every field to its default but keeps the emptied vector, whose storage the next user
    // of the slot takes over.
    timeline = {.steps = std::move(timeline.steps)};
    free.push_back(entry.slot);
    return true;
  });
}

void Tweens::KillPlayedOn(Lifeline target) {
  for (const Live& entry : live) {
    if (entry.timeline->soleTarget == target) entry.timeline->serial = 0;
  }
}

// Must run outside Update, since Recycle removes entries from `live`. With slots 0 and 3 live,
// four timelines are kept, and the idle 1 and 2 give up their step storage.
void Tweens::ShrinkToLive() {
  Recycle();
  std::uint32_t kept = 0;
  for (const Live& entry : live) kept = std::max(kept, entry.slot + 1);
  pool.resize(kept);
  // Begin must not hand out a slot that the pool no longer has.
  std::erase_if(free, [kept](std::uint32_t slot) { return slot >= kept; });
  for (const std::uint32_t slot : free) {
    pool[slot].steps.clear();
    pool[slot].steps.shrink_to_fit();
  }
  pool.shrink_to_fit();
  free.shrink_to_fit();
  live.shrink_to_fit();
}

void Tweens::KillAll() {
  for (const Live& entry : live) entry.timeline->serial = 0;
}

}  // namespace ww
