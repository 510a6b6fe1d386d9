#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "session.h"

namespace ww {

/// Random input, as events.
class Paws {
 public:
  enum class Mood {
    /// Anything on any device, faster than a person could.
    kFrantic,
    /// Keys and sticks alone, which is how a menu's selection gets walked about.
    kKeys,
    /// Presses the control in reach that has been pressed least, and so gets to the bottom of every menu.
    kCurious,
    /// Presses whatever leads to the next mission.
    kEager,
  };

  Paws(Session& session, Random& random) : session(session), random(random) {}

  /// Does one thing, and takes the steps until the next.
  void Act(Mood mood);
  void LetGo();
  /// For that long it keeps off the usual ways out of a menu.
  void Linger(float seconds) { lingersUntil = session.Seconds() + seconds; }

  template <class List>
  auto Pick(const List& list) {
    return list[random.Int(0, static_cast<int>(list.size()))];
  }

  /// How often each control that has been in reach was pressed on purpose, by "scene/parent/name".
  const std::map<std::string, int>& Presses() const { return presses; }

 private:
  static constexpr int kFingers = 3;

  struct Spot {
    Vec2 pixel;
    const Object* control;
  };

  bool Chance(float share) { return random.Value() < share; }
  bool IsLingering() const { return session.Seconds() < lingersUntil; }
  Key AnyKey();
  std::vector<Spot> SpotsInReach() const;
  Vec2 Somewhere();
  int& PressesOf(const Spot& spot);

  void PlayAnyTrick();
  void TapKey();
  void ToggleKey();
  void Click(Vec2 pixel);
  void ClickSomewhere() { Click(Somewhere()); }
  void PressLeastPressed();
  void PressOnwards();
  void MoveFinger();
  void MoveStick();
  void TogglePad();
  void Resize();

  Session& session;
  Random& random;
  double lingersUntil = 0;
  std::array<bool, kFingers> touching{};
  std::map<std::string, int> presses;
};

}  // namespace ww
