/*
 * Adds paced input to TestGame: each click, tap or key is followed by a wait long enough for the
 * screen to react.
 */
#include "frontend/menu_game.h"

namespace ww {
namespace {

constexpr float kSettleSeconds = 0.6f;

}  // namespace

MenuGame::MenuGame(SceneIndex scene, const TestSetup& setup) : TestGame(setup) {
  EnterScene(scene);
  Wait(kSettleSeconds);
}

void MenuGame::ClickOn(std::initializer_list<std::string_view> names) {
  for (std::string_view name : names) {
    // Looked up only now, since the click before may have opened the window that holds this name.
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
  // Starts at 1 because the touch began at from; the last move lands exactly on to.
  for (int move = 1; move <= kMoves; ++move)
    Send(TouchEvent{0, TouchPhase::kMoved, Lerp(from, to, static_cast<float>(move) / kMoves)});
}

}  // namespace ww
