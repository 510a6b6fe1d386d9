#pragma once

#include <array>
#include <functional>

#include "engine/base/ease.h"
#include "engine/base/signal.h"
#include "engine/scene/object.h"

namespace ww {

class Sequence;
class Tinted;

/// One eased change, out-quad unless told otherwise. It does nothing until it is played or put in a `Sequence`, reads
/// its start value when its turn comes, and ends silently (with its sequence) when its target is gone.
class [[nodiscard]] Tween {
 public:
  using Value = std::array<float, 4>;
  /// How the engine reads and writes one kind of property.
  struct Property;

  Tween(const Property& property, const Tracked* target, void* subject, Value end, float seconds);

  Tween&& Ease(Easing curve, float backOvershoot = kUsualOvershoot) &&;
  /// Called after each write.
  Tween&& OnUpdate(Callback callback) &&;

  /// Plays it alone, for as long as its target lives, or its target and `owner`. `KillTweens(target)` finds it. The
  /// result takes `.Call(...)` for what follows, `.Unscaled()`, `.Loop()` and the like.
  Sequence Play() &&;
  Sequence Play(const Tracked& owner) &&;

 private:
  friend class Tweens;
  friend struct TweenAccess;

  const Property* property;
  void* subject;
  Lifeline target;
  Value start{};
  Value end;
  float seconds;
  float overshoot = kUsualOvershoot;
  float applied = 0;
  float arcHeight = 0;
  int arcs = 0;
  Easing easing = kOutQuad;
  bool hasTarget;
  std::function<void(float)> write;
  Callback afterWrite;
};

/// A timeline of waits, calls and tweens, which starts by itself at the next tween update, never in the call that
/// makes it. It runs on scaled time, also while its owner is inactive, and ends silently with its owner. This class
/// is only a handle: dropping it stops nothing, and one whose timeline is over is harmless.
///
///     Sequence(tweenId).Wait(0.5f).Then(MoveBy(barrel, {0, -120_pt}, 0.3f).Ease(kInSine)).Call([this] { Disable(); });
class Sequence {
 public:
  static constexpr int kForever = -1;

  Sequence() = default;
  /// The owner is a `TweenId` when the timeline may have to be killed, else `*this` or `SceneOwner()`.
  explicit Sequence(const Tracked& owner);

  Sequence Wait(float seconds);
  Sequence Call(Callback callback);
  Sequence Then(Tween&& tween);
  /// Runs alongside the previous tween; what follows waits for both.
  Sequence With(Tween&& tween);

  /// A wait before the first pass only.
  Sequence Delay(float seconds);
  /// Passes in all. Left-over time is carried; absolute tweens start each pass from their first start value. A
  /// timeline of no length makes one pass a step.
  Sequence Loop(int passes = kForever);
  /// Like `Loop`, but every other pass runs backwards. A call at a turning point runs once, not twice.
  Sequence Yoyo(int passes = kForever);
  Sequence Unscaled(bool value = true);
  /// Each step while it runs.
  Sequence OnUpdate(Callback callback);
  /// After the last pass, unless killed.
  Sequence OnComplete(Callback callback);

  bool IsPlaying() const;
  void Kill();

 private:
  friend class Tweens;

  std::uint32_t slot = 0;
  std::uint32_t serial = 0;
};

/// Calls once, after scaled seconds.
Sequence After(const Tracked& owner, float seconds, Callback callback);
/// Calls after `first` seconds and then every `period`.
Sequence Every(const Tracked& owner, float first, float period, Callback callback);

/// Ends the tweens that were played alone on this target: an object for its transform, a graphic for its colours.
void KillTweens(const Tracked& target);
void KillAllTweens();

// "To" tweens write the property, so of several the latest wins; "By" tweens add their share each step, so they sum
// with each other and with direct writes. Under a canvas, "Local" is the anchored position.
Tween MoveTo(ObjectRef target, Vec3 position, float seconds);
Tween MoveXTo(ObjectRef target, float x, float seconds);
Tween MoveYTo(ObjectRef target, float y, float seconds);
Tween MoveBy(ObjectRef target, Vec3 offset, float seconds);
Tween MoveLocalTo(ObjectRef target, Vec3 position, float seconds);
Tween MoveLocalXTo(ObjectRef target, float x, float seconds);
Tween MoveLocalYTo(ObjectRef target, float y, float seconds);
Tween MoveLocalBy(ObjectRef target, Vec3 offset, float seconds);
/// A steady move with `arcs` parabolas of that height on top.
Tween JumpTo(ObjectRef target, Vec3 position, float height, int arcs, float seconds);
Tween JumpLocalTo(ObjectRef target, Vec3 position, float height, int arcs, float seconds);
/// A fading tremor that ends where it began.
Tween Shake(ObjectRef target, float strength, int shakesPerSecond, float seconds);

Tween ScaleTo(ObjectRef target, Vec2 scale, float seconds);
Tween ScaleTo(ObjectRef target, float scale, float seconds);
Tween ScaleBy(ObjectRef target, Vec2 growth, float seconds);
/// The size delta of an interface rectangle.
Tween ResizeTo(ObjectRef target, Vec2 sizeDelta, float seconds);

/// The shortest way round.
Tween RotateTo(ObjectRef target, float degrees, float seconds);
Tween RotateLocalTo(ObjectRef target, float degrees, float seconds);
/// Any number of turns.
Tween RotateBy(ObjectRef target, float degrees, float seconds);

// For sprites, skeletons, images, labels and canvas groups; a null target gives a tween that ends at once.
Tween FadeTo(Tinted* target, float alpha, float seconds);
Tween ColorTo(Tinted* target, Color color, float seconds);
Tween FadeTintTo(Tinted* target, float alpha, float seconds);
Tween TintTo(Tinted* target, Color tint, float seconds);

// These have no target, so play them with an owner that the variable or callback does not outlive.
Tween ValueTo(float& variable, float end, float seconds);
Tween Interpolate(float from, float to, float seconds, std::function<void(float)> write);

}  // namespace ww
