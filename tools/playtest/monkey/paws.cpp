/*
 * Turns random choices into input events, posted as if they came from real devices. Act picks one
 * deed by mood and then steps the session, which gives the game time to respond before the next.
 * The moods that press controls ask SpotsInReach what a pointer could hit now, and PressesOf keeps
 * the tally that steers the curious mood. While Linger's time runs, the keys and controls that
 * lead out of a menu are avoided.
 */
#include "monkey/paws.h"

#include "core/data/game_data.h"

namespace ww {
namespace {

constexpr std::array<Vec2, 6> kScreens{{{1280, 720}, {1024, 768}, {2100, 900}, {640, 360}, {700, 900}, {1920, 1080}}};
/// The keys that do something come up more often than the rest.
constexpr std::array kUsefulKeys{Key::kReturn,   Key::kReturn,     Key::kEscape,
                                 Key::kUp,       Key::kDown,       Key::kLeft,
                                 Key::kRight,    Key::kW,          Key::kA,
                                 Key::kS,        Key::kD,          Key::kSpace,
                                 Key::kV,        Key::kMouseRight, Key::kPadSouth,
                                 Key::kPadEast,  Key::kPadNorth,   Key::kPadStart,
                                 Key::kPadRight, Key::kPadDown,    Key::kPadRightTrigger};
constexpr std::array kCancelKeys{Key::kEscape, Key::kPadEast};
// Names of controls that SpotsInReach leaves out while lingering. A click on a random pixel can
// still land on one.
constexpr std::array<std::string_view, 9> kDoors{"Start",    "Back",      "Home",   "Play",        "Shop",
                                                 "Survival", "Sidekicks", "ToShop", "Headquarters"};
constexpr int kPads = 2;
constexpr int kLongestTwitch = 14;
constexpr int kLongestLook = 45;

}  // namespace

void Paws::Act(Mood mood) {
  switch (mood) {
    case Mood::kFrantic: PlayAnyTrick(); break;
    case Mood::kKeys: Chance(0.8f) ? TapKey() : MoveStick(); break;
    case Mood::kCurious: PressLeastPressed(); break;
    case Mood::kEager: PressOnwards(); break;
  }
  const bool looks = mood == Mood::kCurious || mood == Mood::kEager;
  // At least one step is taken, so the events just posted are met by a running game before the
  // next deed.
  session.Step(random.Int(1, looks ? kLongestLook : kLongestTwitch));
}

void Paws::LetGo() {
  // Forgets the fingers that were down, so that the next MoveFinger begins a new touch instead of
  // moving one that the loss of focus has ended.
  touching = {};
  // Named, since GCC 12 takes an empty temporary for an uninitialised one.
  static const InputEvent kFocusLost = FocusLostEvent{};
  GetInput().Post(kFocusLost);
}

Key Paws::AnyKey() {
  const Key key = Chance(0.8f) ? Pick(kUsefulKeys) : static_cast<Key>(random.Int(0, static_cast<int>(Key::kCount)));
  // A cancel key drawn while lingering is thrown back and another drawn. The recursion ends
  // because most useful keys are not cancel keys.
  return IsLingering() && std::ranges::count(kCancelKeys, key) > 0 ? AnyKey() : key;
}

std::vector<Paws::Spot> Paws::SpotsInReach() const {
  std::vector<Spot> spots;
  ForEachRunning<PointerTarget>([&](const PointerTarget& target) {
    if (IsLingering() && std::ranges::count(kDoors, target.object.name) > 0) return;
    const auto* pick = dynamic_cast<const PickTarget*>(&target);
    const Vec2 pixel =
        pick ? Camera::Main()->WorldToScreen(pick->collider.Bounds().Centre()) : target.object.WorldRect().Centre();
    // A control must itself be the topmost at its centre, so one that is covered is left out. A
    // PickTarget lies in the world, so there no control at all may be in front of it.
    if (Rect{{}, ScreenSize()}.Contains(pixel) && InterfaceTargetAt(pixel) == (pick ? nullptr : &target)) {
      spots.push_back({pixel, &target.object});
    }
  });
  return spots;
}

Vec2 Paws::Somewhere() {
  const std::vector<Spot> spots = Chance(0.7f) ? SpotsInReach() : std::vector<Spot>();
  // Falls back to any pixel in three cases out of ten, and also when nothing is in reach.
  return spots.empty() ? ScreenSize() * Vec2{random.Value(), random.Value()} : Pick(spots).pixel;
}

int& Paws::PressesOf(const Spot& spot) {
  const Object* parent = spot.control->Parent();
  // A control seen for the first time gets an entry of 0, so Presses() also lists those that were
  // in reach but never pressed.
  return presses[Format("{}/{}/{}", World::Current().Settings().scenes[ActiveScene()].name, parent ? parent->name : "",
                        spot.control->name)];
}

void Paws::PlayAnyTrick() {
  struct Trick {
    int weight;
    void (Paws::*perform)();
  };
  // The weights add up to 1000, the range of the roll, so one trick is always performed; a changed
  // weight must be made up for elsewhere.
  static constexpr std::array<Trick, 8> kTricks{{{300, &Paws::TapKey},
                                                 {200, &Paws::ToggleKey},
                                                 {230, &Paws::ClickSomewhere},
                                                 {130, &Paws::MoveFinger},
                                                 {120, &Paws::MoveStick},
                                                 {10, &Paws::TogglePad},
                                                 {5, &Paws::LetGo},
                                                 {5, &Paws::Resize}}};
  int roll = random.Int(0, 1000);
  for (const Trick& trick : kTricks) {
    // A roll of 520 leaves 220 after TapKey and 20 after ToggleKey, and falls below 0 at
    // ClickSomewhere.
    roll -= trick.weight;
    if (roll < 0) return (this->*trick.perform)();
  }
}

void Paws::TapKey() {
  const Key key = AnyKey();
  for (bool down : {true, false}) GetInput().Post(KeyEvent{key, down});
}

void Paws::ToggleKey() {
  const Key key = AnyKey();
  GetInput().Post(KeyEvent{key, !GetInput().IsHeld(key)});
}

void Paws::Click(Vec2 pixel) {
  if (Chance(0.5f)) {
    for (TouchPhase phase : {TouchPhase::kBegan, TouchPhase::kEnded}) {
      // The finger is numbered kFingers, one past those that MoveFinger uses, so a click never
      // disturbs a touch that is being held.
      GetInput().Post(TouchEvent{kFingers, phase, pixel});
    }
    return;
  }
  // The pointer goes first, since the button events carry no position.
  GetInput().Post(MouseMoveEvent{pixel});
  for (bool down : {true, false}) GetInput().Post(KeyEvent{Key::kMouseLeft, down});
}

void Paws::PressLeastPressed() {
  const std::vector<Spot> spots = SpotsInReach();
  if (spots.empty()) return ClickSomewhere();
  std::vector<float> staleness;
  staleness.reserve(spots.size());
  // The random fraction breaks ties without upsetting the order: counts of 2, 2 and 3 may become
  // 2.7, 2.1 and 3.4, and the second is pressed.
  for (const Spot& spot : spots) staleness.push_back(static_cast<float>(PressesOf(spot)) + random.Value());
  const Spot& freshest = spots[std::ranges::min_element(staleness) - staleness.begin()];
  ++PressesOf(freshest);
  Click(freshest.pixel);
}

void Paws::PressOnwards() {
  const std::vector<Spot> spots = SpotsInReach();
  const std::string nextFlag = std::to_string(std::min(Save().missionsCompleted + 1, kLastMission));
  // In order of preference: the first name with a spot in reach is clicked, and "Back" is the last
  // resort. With 4 missions completed the flag is "5". If none is in reach, nothing is pressed.
  for (std::string_view name : std::array<std::string_view, 5>{"Play", nextFlag, "TakeOff", "Start", "Back"}) {
    const auto spot = std::ranges::find(spots, name, [](const Spot& each) { return each.control->name; });
    if (spot != spots.end()) return Click(spot->pixel);
  }
}

void Paws::MoveFinger() {
  const int finger = random.Int(0, kFingers);
  const TouchPhase phase = !touching[finger]
                               ? TouchPhase::kBegan
                               : Pick(std::array{TouchPhase::kMoved, TouchPhase::kEnded, TouchPhase::kCanceled});
  // Keeps each finger's events in a sensible order: after a begin or a move it can move, end or be
  // cancelled, and after those last two it can only begin.
  touching[finger] = phase == TouchPhase::kBegan || phase == TouchPhase::kMoved;
  GetInput().Post(TouchEvent{finger, phase, Somewhere()});
}

void Paws::MoveStick() {
  // In three cases out of ten the stick is let go to its centre; otherwise it is pushed fully in a
  // random direction.
  const Vec2 value = Chance(0.3f) ? Vec2{} : Direction(random.Range(0, 360));
  GetInput().Post(StickEvent{Pick(std::array{Stick::kLeft, Stick::kRight}), value});
}

void Paws::TogglePad() {
  const int pad = random.Int(0, kPads);
  // No record is kept of which pads are present, so a pad may be removed that was never added, or
  // added twice.
  if (Chance(0.5f)) return GetInput().Post(PadRemovedEvent{pad});
  GetInput().Post(PadAddedEvent{pad, "Pad", Pick(std::array{"", "Sony", "Other"})});
}

void Paws::Resize() { World::Current().Resize(Pick(kScreens)); }

}  // namespace ww
