/*
 * Runs the game's screens through the session and the device's hands, and saves numbered pictures
 * of them.
 */
#include "tour/guide.h"

namespace ww {

void Guide::Begin(int preset) {
  session.StartAfresh();
  if (preset != 0) session.LoadPreset(preset);
  hands.PickUpDevice();
}

void Guide::Enter(SceneIndex scene) {
  constexpr float kArrivalSeconds = 4;
  World::Current().EnterScene(scene);
  session.Wait(kArrivalSeconds);
}

void Guide::Snap(std::string_view name, float wait) {
  session.Wait(wait);
  // Counts on across calls to Begin: the first picture is 001, the tenth 010.
  session.Shoot(Format("{:03}-{}", ++pictures, name));
}

void Guide::Visit(std::string_view name, std::initializer_list<std::string_view> controls) {
  for (std::string_view control : controls) Choose(hands, control);
  Snap(name);
}

}  // namespace ww
