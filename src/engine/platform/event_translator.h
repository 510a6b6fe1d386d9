#pragma once

#include <array>
#include <map>
#include <memory>

#include <SDL.h>

#include "engine/input/input.h"

namespace ww {

/// Tells an `Input` what SDL's events say, and opens and closes pads as they come and go.
class EventTranslator {
 public:
  explicit EventTranslator(Input& input);
  EventTranslator(const EventTranslator&) = delete;
  EventTranslator& operator=(const EventTranslator&) = delete;
  ~EventTranslator();

  /// The window's size in the units of mouse events, and in pixels.
  void SetWindowSize(Vec2 points, Vec2 pixels);
  void Translate(const SDL_Event& event);

 private:
  struct OpenPad {
    std::unique_ptr<SDL_GameController, decltype(&SDL_GameControllerClose)> controller;
    std::array<Vec2, 2> sticks{};
    std::array<bool, 2> triggers{};
  };

  Vec2 ToPixels(Vec2 sharesFromTopLeft) const;
  void MoveMouse(int x, int y);
  void OnKey(const SDL_KeyboardEvent& event);
  void OnMouseButton(const SDL_MouseButtonEvent& event);
  void OnFinger(const SDL_TouchFingerEvent& event, TouchPhase phase);
  void OnPadButton(const SDL_ControllerButtonEvent& event);
  void OnPadAxis(const SDL_ControllerAxisEvent& event);
  void AddPad(int deviceIndex);

  Input& input;
  Vec2 windowPoints{1, 1};
  Vec2 windowPixels{1, 1};
  std::map<SDL_JoystickID, OpenPad> pads;
  /// SDL's names for the fingers that are down, and ours: the lowest free numbers.
  std::map<std::pair<SDL_TouchID, SDL_FingerID>, int> fingers;
};

}  // namespace ww
