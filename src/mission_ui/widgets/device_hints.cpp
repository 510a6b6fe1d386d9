#include "mission_ui/widgets/device_hints.h"

#include "mission_ui/widgets/kit.h"

namespace ww::kit {
namespace {

/// Keeps one child of its object shown: the one whose index `choose` gives.
class ChildSwitch : public Component {
 public:
  explicit ChildSwitch(int (*choose)()) : choose(choose) {}

 private:
  void OnEnable() override { Update(); }
  void Update() override {
    const int chosen = choose();
    for (int index = 0; index < object.ChildCount(); ++index) object.Child(index)->SetActive(index == chosen);
  }

  int (*choose)();
};

}  // namespace

bool PadHasShapes() {
  const Pad* pad = GetInput().ActivePad();
  return pad && pad->manufacturer.find("Sony") != std::string::npos;
}

Box ByDevice(Box keyboard, Box pad, Box touch) {
  const auto device = [] { return static_cast<int>(GetInput().ActiveDevice()); };
  return Box("ByDevice").Children({keyboard, pad, touch}).With<ChildSwitch>(device);
}

Box PadGlyph(Picture lettered, Picture shaped, float size) {
  const auto family = [] { return PadHasShapes() ? 1 : 0; };
  return Box("PadGlyph").Children({Icon(lettered, size), Icon(shaped, size)}).With<ChildSwitch>(family);
}

Box MovementKeys() {
  return Box("Keys").Children({
      Keycap("W").At({-54, 0}),
      Keycap("A").At({-18, 0}),
      Keycap("S").At({18, 0}),
      Keycap("D").At({54, 0}),
  });
}

Box SubmitGlyph() {
  // A click does as much as Return, and a player at the mouse should not have to reach for the keys.
  Box keyboard = Box("Keys").Children({Icon("kit/mouseLeft", 28).At({-54, 0}), Keycap("Enter")});
  return ByDevice(keyboard, PadGlyph("kit/padA", "kit/padCross"), Icon("kit/hand", 38));
}

}  // namespace ww::kit
