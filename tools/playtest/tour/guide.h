#pragma once

#include <initializer_list>

#include "pilot/menus.h"

namespace ww {

/// Shows the game's screens one by one. Unlike a pilot it may set up any state; but what a player opens and closes, it
/// opens and closes with the device in its hands, so a tour also proves that this device can work each screen.
class Guide {
 public:
  explicit Guide(Session& session) : session(session), hands(session) {}

  /// A new launch on that preset (0 is an empty save), still in no scene.
  void Begin(int preset);
  /// Waits for the scene to settle.
  void Enter(SceneIndex scene);
  /// Saves the next numbered picture, after that many seconds.
  void Snap(std::string_view name, float wait = 0);
  /// Chooses those controls in turn, and takes a picture.
  void Visit(std::string_view name, std::initializer_list<std::string_view> controls);

  /// The first component of that class in the scene, running or not.
  template <class T>
  static T& Find() {
    T* found = World::Current().Root().GetInChildren<T>();
    if (!found) throw Stuck("a screen of the tour is not in its scene");
    return *found;
  }

  Session& session;
  Hands hands;

 private:
  int pictures = 0;
};

void TourFrontEnd(Guide& guide);
void TourMissions(Guide& guide);

}  // namespace ww
