#pragma once

#include <deque>
#include <variant>
#include <vector>

#include "engine/tween/tween.h"

namespace ww {

struct Tween::Property {
  enum Kind {
    /// Writes values between the one read at the start and the end.
    kTo,
    /// Likewise, for an angle that takes the shortest way.
    kTurnTo,
    /// Writes each step's share of the end value.
    kBy,
    /// Writes each step's share of a tremor.
    kShake,
    /// Hands values between a given start and end to the tween's own function.
    kCustom,
  };

  Kind kind;
  Value (*read)(void* subject) = nullptr;
  void (*write)(void* subject, const Value& value) = nullptr;
};

/// Plays every sequence, in the order they were made. Timelines are pooled, so a warm game allocates none.
class Tweens {
 public:
  struct Step {
    float at;
    std::variant<Callback, Tween> action;
    bool begun = false;
    bool doneThisPass = false;
  };

  struct Timeline {
    /// 0 once it is over.
    std::uint32_t serial = 0;
    Lifeline owner;
    /// Set for a tween played alone.
    Lifeline soleTarget;
    /// Within the pass; negative during the delay.
    double time = 0;
    /// Until then no step has anything to do.
    float wakeAt = 0;
    float length = 0;
    int passes = 1;
    int pass = 0;
    bool yoyo = false;
    bool unscaled = false;
    /// Steps can be added only until it first plays.
    bool sealed = false;
    std::vector<Step> steps;
    Callback onUpdate;
    Callback onComplete;

    bool IsAlive() const { return serial != 0 && owner.IsAlive(); }
  };

  Sequence Begin(Lifeline owner);
  Sequence PlayAlone(Tween&& tween, const Tracked* owner);
  /// Null once it is over.
  Timeline* Find(const Sequence& sequence);
  void Append(const Sequence& sequence, Tween&& tween, bool alongside);
  void Append(const Sequence& sequence, Callback callback);

  void Update(float scaledSeconds);
  void KillPlayedOn(Lifeline target);
  void KillAll();
  /// Gives back the timelines beyond the last that still plays, and the steps' storage of those left idle, which the
  /// busiest scene so far made room for. For a change of scene, once the scene before is gone.
  void ShrinkToLive();

 private:
  static void Advance(Timeline& timeline, float seconds);
  static void PlayPass(Timeline& timeline);
  static void BeginNextPass(Timeline& timeline);
  static void BeginTween(Tween& tween);
  static void Apply(Tween& tween, float progress);
  void Recycle();

  std::deque<Timeline> pool;
  std::vector<std::uint32_t> free;
  struct Live {
    Timeline* timeline;
    std::uint32_t slot;
  };
  std::vector<Live> live;
  std::uint32_t lastSerial = 0;
};

}  // namespace ww
