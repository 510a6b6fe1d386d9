/*
 * Makes tweens by pairing a subject with a constant Property, a small table of functions that read
 * and write it through a void pointer. The factories only fill in a Tween; nothing is read or
 * written until Tweens plays it. Then the property's kind decides whether the written values are
 * absolute or shares to add. Values travel as four floats whatever their type, with unused places
 * left at zero. Jumps and shakes are ordinary tweens with arcs set on top.
 */
#include "engine/render/graphic.h"
#include "engine/tween/tweens.h"

namespace ww {

struct TweenAccess {
  static Tween WithArcs(Tween tween, float height, int count) {
    tween.arcHeight = height;
    // Apply adds arcs to a move only when the count is above 0, so a count of 0 or less still
    // gives one.
    tween.arcs = std::max(count, 1);
    // Arcs follow the eased share, so a linear curve makes them equally long in time. A later Ease
    // call replaces it.
    tween.easing = kLinear;
    return tween;
  }

  static Tween Custom(float from, float to, float seconds, std::function<void(float)> write) {
    // Static because the tween keeps only a pointer to its property. It has no read function, so
    // BeginTween leaves the given start value alone.
    static constexpr Tween::Property kCustom{Tween::Property::kCustom};
    Tween tween(kCustom, nullptr, nullptr, {to}, seconds);
    tween.start = {from};
    tween.write = std::move(write);
    return tween;
  }

  /// A null target counts as one that is gone.
  template <class Target>
  static Tween On(Target* target, const Tween::Property& property, Tween::Value end, float seconds) {
    Tween tween(property, target, target, end, seconds);
    // The constructor sets this to false for a null target. Set to true, it makes PlayPass check
    // the target's life and end the timeline before anything is written through a null subject.
    tween.hasTarget = true;
    return tween;
  }
};

namespace {

using Value = Tween::Value;
using Property = Tween::Property;

Value Pack(Vec3 v) { return {v.x, v.y, v.z}; }
Value Pack(Color c) { return {c.r, c.g, c.b, c.a}; }
Vec2 AsVec2(const Value& v) { return {v[0], v[1]}; }
Vec3 AsVec3(const Value& v) { return {v[0], v[1], v[2]}; }
// The subject must have been stored as a pointer to exactly this type, because a cast from void
// cannot adjust the address for a base class. The same holds for Tinted below.
Object& ObjectOf(void* subject) { return *static_cast<Object*>(subject); }
Tinted& TintedOf(void* subject) { return *static_cast<Tinted*>(subject); }

/// A whole vector of an object, by its getter and setter.
template <auto kGet, auto kSet>
constexpr Property kVector{Property::kTo, [](void* s) { return Pack(Vec3((ObjectOf(s).*kGet)())); },
                           [](void* s, const Value& v) { (ObjectOf(s).*kSet)(AsVec3(v)); }};

/// One axis of it.
template <auto kGet, auto kSet, float Vec3::*kAxis>
constexpr Property kAxisOf{Property::kTo, [](void* s) { return Value{Vec3((ObjectOf(s).*kGet)()).*kAxis}; },
                           [](void* s, const Value& v) {
                             // The vector is read afresh at each write, so MoveXTo and MoveYTo can
                             // run together on one object without undoing each other's axis.
                             Vec3 whole = (ObjectOf(s).*kGet)();
                             whole.*kAxis = v[0];
                             (ObjectOf(s).*kSet)(whole);
                           }};

// The kind makes BeginTween move the start value to within the shortest turn of the end; after
// that the angle is mixed like any other number.
template <auto kGet, auto kSet>
constexpr Property kAngle{Property::kTurnTo, [](void* s) { return Value{(ObjectOf(s).*kGet)()}; },
                          [](void* s, const Value& v) { (ObjectOf(s).*kSet)(v[0]); }};

// Writes all four channels, so a fade of the same field that runs at the same time competes with
// it for alpha.
template <Color Tinted::*kField>
constexpr Property kColor{Property::kTo, [](void* s) { return Pack(TintedOf(s).*kField); },
                          [](void* s, const Value& v) {
                            TintedOf(s).*kField = {v[0], v[1], v[2], v[3]};
                          }};

// Touches alpha only and leaves red, green and blue to other writers.
template <Color Tinted::*kField>
constexpr Property kAlpha{Property::kTo, [](void* s) { return Value{(TintedOf(s).*kField).a}; },
                          [](void* s, const Value& v) { (TintedOf(s).*kField).a = v[0]; }};

// Settles on the form that takes a Vec2, since an `auto` template argument cannot choose among
// overloads.
constexpr void (Object::*kSetScale)(Vec2) = &Object::SetScale;

template <float Vec3::*kAxis>
constexpr Property kWorldAxis = kAxisOf<&Object::Position, &Object::SetPosition, kAxis>;
template <float Vec3::*kAxis>
constexpr Property kLocalAxis = kAxisOf<&Object::LocalPosition, &Object::SetLocalPosition, kAxis>;

// Adds to the position of the moment rather than a remembered one, so several relative tweens and
// direct writes add up.
void AddToLocalPosition(void* subject, const Value& step) {
  ObjectOf(subject).SetLocalPosition(ObjectOf(subject).LocalPosition() + AsVec3(step));
}

// The relative properties need no read function: Apply hands them only what was gained since the
// last step.
constexpr Property kMoveBy{Property::kBy, nullptr, [](void* s, const Value& v) { ObjectOf(s).Translate(AsVec3(v)); }};
constexpr Property kMoveLocalBy{Property::kBy, nullptr, AddToLocalPosition};
constexpr Property kShake{Property::kShake, nullptr, AddToLocalPosition};
constexpr Property kRotateBy{Property::kBy, nullptr, [](void* s, const Value& v) { ObjectOf(s).Rotate(v[0]); }};
constexpr Property kScaleBy{Property::kBy, nullptr,
                            [](void* s, const Value& v) { ObjectOf(s).SetScale(ObjectOf(s).Scale() + AsVec2(v)); }};
constexpr Property kSizeDelta{Property::kTo, [](void* s) { return Pack(Vec3(ObjectOf(s).GetLayout().sizeDelta)); },
                              [](void* s, const Value& v) { ObjectOf(s).SetSizeDelta(AsVec2(v)); }};
constexpr Property kVariable{Property::kTo, [](void* s) { return Value{*static_cast<float*>(s)}; },
                             [](void* s, const Value& v) { *static_cast<float*>(s) = v[0]; }};

Tween On(ObjectRef target, const Property& property, Value end, float seconds) {
  return TweenAccess::On(target.Get(), property, end, seconds);
}

}  // namespace

// A negative or NaN duration becomes 0, and such a tween writes its end value the first time it
// plays. `property` is kept by address, so it must outlive the tween.
Tween::Tween(const Property& property, const Tracked* target, void* subject, Value end, float seconds)
    : property(&property),
      subject(subject),
      target(target ? target->Life() : Lifeline{}),
      end(end),
      seconds(seconds > 0 ? seconds : 0),
      hasTarget(target != nullptr) {}

Tween&& Tween::Ease(Easing curve, float backOvershoot) && {
  easing = curve;
  overshoot = backOvershoot;
  return std::move(*this);
}

Tween&& Tween::OnUpdate(Callback callback) && {
  afterWrite = std::move(callback);
  return std::move(*this);
}

Tween MoveTo(ObjectRef target, Vec3 position, float seconds) {
  return On(target, kVector<&Object::Position, &Object::SetPosition>, Pack(position), seconds);
}
Tween MoveXTo(ObjectRef target, float x, float seconds) { return On(target, kWorldAxis<&Vec3::x>, {x}, seconds); }
Tween MoveYTo(ObjectRef target, float y, float seconds) { return On(target, kWorldAxis<&Vec3::y>, {y}, seconds); }
Tween MoveBy(ObjectRef target, Vec3 offset, float seconds) { return On(target, kMoveBy, Pack(offset), seconds); }

Tween MoveLocalTo(ObjectRef target, Vec3 position, float seconds) {
  return On(target, kVector<&Object::LocalPosition, &Object::SetLocalPosition>, Pack(position), seconds);
}
Tween MoveLocalXTo(ObjectRef target, float x, float seconds) { return On(target, kLocalAxis<&Vec3::x>, {x}, seconds); }
Tween MoveLocalYTo(ObjectRef target, float y, float seconds) { return On(target, kLocalAxis<&Vec3::y>, {y}, seconds); }
Tween MoveLocalBy(ObjectRef target, Vec3 offset, float seconds) {
  return On(target, kMoveLocalBy, Pack(offset), seconds);
}

// The arcs are added to y over the straight move. From y 0 to y 4 with height 10 and one arc, the
// middle of the move is at 2 + 10 = 12.
Tween JumpTo(ObjectRef target, Vec3 position, float height, int arcs, float seconds) {
  return TweenAccess::WithArcs(MoveTo(target, position, seconds), height, arcs);
}
Tween JumpLocalTo(ObjectRef target, Vec3 position, float height, int arcs, float seconds) {
  return TweenAccess::WithArcs(MoveLocalTo(target, position, seconds), height, arcs);
}
Tween Shake(ObjectRef target, float strength, int shakesPerSecond, float seconds) {
  // Rounds down: half a second at 15 a second gives 7 shakes. A result below 1 becomes 1 in
  // WithArcs.
  const int shakes = static_cast<int>(seconds * static_cast<float>(shakesPerSecond));
  // The end value stays empty, since Apply works out a shake from the strength and the count
  // alone.
  return TweenAccess::WithArcs(On(target, kShake, {}, seconds), strength, shakes);
}

// Scale passes through the three-part vector property; z stays 0 here and is dropped again by the
// Vec2 setter.
Tween ScaleTo(ObjectRef target, Vec2 scale, float seconds) {
  return On(target, kVector<&Object::Scale, kSetScale>, {scale.x, scale.y}, seconds);
}
Tween ScaleTo(ObjectRef target, float scale, float seconds) { return ScaleTo(target, {scale, scale}, seconds); }
Tween ScaleBy(ObjectRef target, Vec2 growth, float seconds) {
  return On(target, kScaleBy, {growth.x, growth.y}, seconds);
}
Tween ResizeTo(ObjectRef target, Vec2 sizeDelta, float seconds) {
  return On(target, kSizeDelta, {sizeDelta.x, sizeDelta.y}, seconds);
}

Tween RotateTo(ObjectRef target, float degrees, float seconds) {
  return On(target, kAngle<&Object::Rotation, &Object::SetRotation>, {degrees}, seconds);
}
Tween RotateLocalTo(ObjectRef target, float degrees, float seconds) {
  return On(target, kAngle<&Object::LocalRotation, &Object::SetLocalRotation>, {degrees}, seconds);
}
// Adds its degrees in shares without looking for a shorter way, so 720 makes two full turns.
Tween RotateBy(ObjectRef target, float degrees, float seconds) { return On(target, kRotateBy, {degrees}, seconds); }

Tween FadeTo(Tinted* target, float alpha, float seconds) {
  return TweenAccess::On(target, kAlpha<&Tinted::color>, {alpha}, seconds);
}
Tween ColorTo(Tinted* target, Color color, float seconds) {
  return TweenAccess::On(target, kColor<&Tinted::color>, Pack(color), seconds);
}
Tween FadeTintTo(Tinted* target, float alpha, float seconds) {
  return TweenAccess::On(target, kAlpha<&Tinted::tint>, {alpha}, seconds);
}
Tween TintTo(Tinted* target, Color tint, float seconds) {
  return TweenAccess::On(target, kColor<&Tinted::tint>, Pack(tint), seconds);
}

// The address of the variable is kept, and with no target there is no life to check. Played
// without an owner, it runs under the scene's owner.
Tween ValueTo(float& variable, float end, float seconds) { return {kVariable, nullptr, &variable, {end}, seconds}; }

// `write` gets the eased value itself, which can pass beyond `from` or `to` when the curve
// overshoots.
Tween Interpolate(float from, float to, float seconds, std::function<void(float)> write) {
  return TweenAccess::Custom(from, to, seconds, std::move(write));
}

}  // namespace ww
