#pragma once

#include <functional>
#include <initializer_list>
#include <type_traits>

#include "engine/render/label.h"
#include "engine/skeleton/skeleton.h"
#include "engine/ui/canvas.h"

namespace ww {

namespace anchor {
constexpr Vec2 kTopLeft{0, 1};
constexpr Vec2 kTop{0.5f, 1};
constexpr Vec2 kTopRight{1, 1};
constexpr Vec2 kLeft{0, 0.5f};
constexpr Vec2 kCentre{0.5f, 0.5f};
constexpr Vec2 kRight{1, 0.5f};
constexpr Vec2 kBottomLeft{0, 0};
constexpr Vec2 kBottom{0.5f, 0};
constexpr Vec2 kBottomRight{1, 0};
}  // namespace anchor

/// Builds an interface object, so that a screen reads as a tree. Use it inside an `Assembly`.
///
///     Box("Pause").In(canvas).Size({420, 300}).Image("kit/panel").As(panel).Children({
///         Box("Title").At(anchor::kTop, {0, -40}).Text("Paused", kHeading).As(title),
///         Box("Close").At(anchor::kTopRight, {-20, -20}).Image("kit/close").OnClick([this] { Close(); }),
///     });
class Box {
 public:
  /// Makes the object at once: centred in its parent, with no size.
  explicit Box(std::string_view name) : object(&NewObject(name)) {}
  /// Goes on with an existing object.
  static Box Of(ObjectRef existing) { return Box(existing.Get()); }

  Box In(ObjectRef parent);
  Box Children(std::initializer_list<Box> children);

  /// Puts its pivot (its middle, unless changed) at an offset from the parent's middle, or from an anchor.
  Box At(Vec2 position);
  Box At(Vec2 anchorPoint, Vec2 position);
  Box Pivot(Vec2 pivot);
  Box Size(Vec2 size);
  /// Covers the parent, less a margin on each side.
  Box Stretch(Vec2 margin = {});
  Box Anchors(Vec2 min, Vec2 max);
  Box Scale(float scale) { return Scale({scale, scale}); }
  Box Scale(Vec2 scale);
  Box Rotation(float degrees);
  Box Hidden(bool hidden = true);

  Box Image(Picture picture, Color color = kWhite);
  /// Fitted inside the size, keeping its proportions.
  Box Icon(Picture picture);
  /// A plain colour.
  Box Fill(Color color) { return Image(Picture::Solid(), color); }
  Box Text(std::string_view text, const TextStyle& style = {});
  /// A skeleton; if an animation is named, it plays whenever the box is shown.
  Box Rig(std::string_view rig, std::string_view animation = {}, Playback playback = kLoop);
  /// A `CanvasGroup`.
  Box Group(float alpha = 1);
  /// The alpha of the graphic or group added last.
  Box Alpha(float alpha);
  /// A `Button`.
  Box OnClick(std::function<void()> action);
  /// Stops the pointer.
  Box Blocker();
  template <class T, class... Args>
  Box With(Args&&... args) {
    object->Add<T>(std::forward<Args>(args)...);
    return *this;
  }

  /// Points a field at the object, or at its component of the field's type.
  template <class T>
  Box As(T*& field) {
    field = &Get<T>();
    return *this;
  }
  template <class T>
  Box As(Handle<T>& field) {
    field = &Get<T>();
    return *this;
  }
  template <class T = Object>
  T& Get() const {
    if constexpr (std::is_same_v<T, Object>) {
      return *object;
    } else {
      return *object->Get<T>();
    }
  }
  operator ObjectRef() const { return object; }

 private:
  explicit Box(Object* object) : object(object) {}

  Object* object;
};

}  // namespace ww
