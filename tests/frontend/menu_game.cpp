#include "frontend/menu_game.h"

#include <stdexcept>

namespace ww {
namespace {

constexpr float kSettleSeconds = 0.6f;

Object* FindInUse(Object& object, std::string_view name) {
  const auto* group = object.Get<CanvasGroup>();
  if (!object.IsActive() || (group && !group->blocksPointer)) return nullptr;
  if (object.name == name && object.Get<PointerTarget>()) return &object;
  for (const auto& child : object.Children()) {
    if (Object* found = FindInUse(*child, name)) return found;
  }
  return nullptr;
}

}  // namespace

MenuGame::MenuGame(SceneIndex scene, const TestSetup& setup) : TestGame(setup) {
  EnterScene(scene);
  Wait(kSettleSeconds);
}

Object& MenuGame::Control(std::string_view name) {
  Object* control = FindInUse(World::Current().Root(), name);
  if (!control) throw std::runtime_error(Format("no control called {} is in use", name));
  return *control;
}

Vec2 MenuGame::PixelOf(std::string_view name) {
  const Object& control = Control(name);
  return control.GetInParents<Canvas>() ? control.WorldRect().Centre()
                                        : Camera::Main()->WorldToScreen(control.Position());
}

void MenuGame::ClickOn(std::initializer_list<std::string_view> names) {
  for (std::string_view name : names) {
    Click(PixelOf(name));
    Wait(kSettleSeconds);
  }
}

void MenuGame::TapOn(std::initializer_list<std::string_view> names) {
  for (std::string_view name : names) {
    Tap(PixelOf(name));
    Wait(kSettleSeconds);
  }
}

void MenuGame::Type(std::initializer_list<Key> keys) {
  for (Key key : keys) {
    Press(key);
    Wait(kSettleSeconds);
  }
}

void MenuGame::Drag(Vec2 from, Vec2 to) {
  constexpr int kMoves = 20;
  Send(TouchEvent{0, TouchPhase::kBegan, from});
  for (int move = 1; move <= kMoves; ++move)
    Send(TouchEvent{0, TouchPhase::kMoved, Lerp(from, to, static_cast<float>(move) / kMoves)});
}

}  // namespace ww
