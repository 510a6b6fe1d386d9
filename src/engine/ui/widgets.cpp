/*
 * Drives pressed buttons, value bars and typed text. Button hangs its squash on the inherited
 * pointer handlers, so replacing onDown or onUp takes that away; TextField polls the input in
 * Update and passes it through SetText, which holds the length limit.
 */
#include "engine/ui/widgets.h"

#include "engine/input/input.h"
#include "engine/render/label.h"
#include "engine/scene/services.h"

namespace ww {
namespace {

constexpr Vec2 kSquash{0.96f, 0.9f};
constexpr int kCaretBlinkSteps = 30;

// UTF-8 continuation bytes have the form 10xxxxxx; other bytes start a character.
bool BeginsCharacter(char byte) { return (byte & 0xc0) != 0x80; }

void DropLastCharacter(std::string& text) {
  while (!text.empty()) {
    const char last = text.back();
    text.pop_back();
    if (BeginsCharacter(last)) return;
  }
}

}  // namespace

Button::Button(std::function<void()> action, ObjectRef pressedFace)
    : face(pressedFace.Get() ? *pressedFace.Get() : object) {
  onClick = std::move(action);
  onDown = [this](const PointerEvent&) { Squash(true); };
  onUp = [this](const PointerEvent&) { Squash(false); };
}

void Button::Press() {
  if (interactable && onClick) std::function<void()>{onClick}();
}

void Button::Squash(bool down) {
  // A repeated down is ignored, or the squashed scale would be stored as the rest scale.
  if (std::exchange(squashed, down) == down) return;
  if (down) {
    restScale = face.Scale();
    face.SetScale(restScale * kSquash);
  } else if (face.Scale() == restScale * kSquash) {
    // Otherwise something else has scaled it meanwhile, and that stands.
    face.SetScale(restScale);
  }
}

Slider::Slider(ObjectRef fill) : fill(*fill.Get()) { SetValue(0); }

void Slider::SetValue(float newValue) {
  value = Clamp01(newValue);
  // A value of 0.25 anchors the fill to the left quarter of its parent.
  fill.SetAnchors({0, 0}, {value, 1});
}

void TextField::SetText(std::string_view value) {
  text = value;
  while (std::ranges::count_if(text, BeginsCharacter) > maxLength) DropLastCharacter(text);
}

void TextField::Update() {
  // Backspace goes first, so it removes older text and not what was typed in the same step.
  if (GetInput().WasPressed(Key::kBackspace)) DropLastCharacter(text);
  SetText(text + GetInput().TypedText());
  label.SetText(text + (FrameCount() / kCaretBlinkSteps % 2 == 0 ? "|" : " "));
}

}  // namespace ww
