#pragma once

#include <functional>
#include <string>

#include "engine/ui/pointer.h"

namespace ww {

class Label;

/// A pointer target that squashes `face` (its own object if none) while pressed, and acts on a click.
class Button : public PointerTarget {
 public:
  explicit Button(std::function<void()> action = {}, ObjectRef face = nullptr);

  /// Acts as a click would, if interactable.
  void Press();

 private:
  void Squash(bool down);

  Object& face;
  Vec2 restScale;
  bool squashed = false;
};

/// Shows a value by stretching `fill`, a child of the track, from the track's left end.
class Slider : public Component {
 public:
  explicit Slider(ObjectRef fill);

  float Value() const { return value; }
  /// Clamped to 0 to 1.
  void SetValue(float newValue);

 private:
  Object& fill;
  float value = 0;
};

/// One line of typed text, shown in `label` with a caret. It takes the typing whenever it is running.
class TextField : public Component {
 public:
  explicit TextField(Label& label, int maxLength = 24) : label(label), maxLength(maxLength) {}

  const std::string& Text() const { return text; }
  void SetText(std::string_view value);

 private:
  void Update() override;

  Label& label;
  int maxLength;
  std::string text;
};

}  // namespace ww
