/*
 * Holds the running coroutines and resumes each when its wait is over. A routine runs to its first
 * wait on starting, and after each resume its next wake time is noted. Stopped ones are skipped
 * until `DropStopped` erases them, which destroys their frames.
 */
#include "engine/scene/routines.h"

#include "engine/scene/services.h"

namespace ww {
namespace {

/// So that rounding does not make a wait of exactly n steps take one more.
constexpr double kTolerance = 1e-5;

}  // namespace

void Routines::Start(Routine routine, Component& owner, Lifeline id) {
  // The epoch is taken before the first resume, so `StopRoutines` called from inside the routine
  // ends it too.
  Running running{std::move(routine), &owner, owner.routineEpoch, id};
  running.routine.frame.resume();
  if (IsStopped(running)) return;
  NoteWait(running);
  all.push_back(std::move(running));
}

void Routines::ResumeTimed() { ResumeDue(); }

void Routines::ResumeAtFrameEnd() {
  // While this is set, a new end-of-frame wait is put off to the next frame, so a routine looping
  // on `EndOfFrame` cannot run twice here.
  atFrameEnd = true;
  ResumeDue();
  atFrameEnd = false;
  DropStopped();
}

void Routines::DropStopped() { std::erase_if(all, IsStopped); }

bool Routines::IsStopped(const Running& running) {
  return running.routine.frame.done() || !running.id.IsAlive() || !running.owner ||
         running.owner->routineEpoch != running.epoch;
}

bool Routines::IsDue(const Running& running, bool atFrameEnd) {
  if (FrameCount() < running.firstFrame || IsStopped(running)) return false;
  switch (running.routine.frame.promise().wait.kind) {
    case Routine::Wait::kScaled: return !atFrameEnd && Now() + kTolerance >= running.wakeAt;
    case Routine::Wait::kReal: return !atFrameEnd && UnscaledNow() + kTolerance >= running.wakeAt;
    case Routine::Wait::kFrameEnd: break;
  }
  return atFrameEnd;
}

void Routines::NoteWait(Running& running) const {
  const Routine::Wait& wait = running.routine.frame.promise().wait;
  const bool inThisFrame = wait.kind == Routine::Wait::kFrameEnd && !atFrameEnd;
  // Even a wait of zero seconds resumes no sooner than the next frame.
  running.firstFrame = FrameCount() + (inThisFrame ? 0 : 1);
  running.wakeAt = (wait.kind == Routine::Wait::kScaled ? Now() : UnscaledNow()) + wait.seconds;
}

void Routines::ResumeDue() {
  // By index: a routine may start others.
  for (size_t i = 0; i < all.size(); ++i) {
    if (!IsDue(all[i], atFrameEnd)) continue;
    // The innermost waiting frame is resumed, not the outermost one held here.
    Routine::Frame(all[i].routine.frame.promise().wait.resumes).resume();
    NoteWait(all[i]);
  }
}

}  // namespace ww
