#include "commands/commands.h"
#include "core/game_data.h"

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
constexpr int kFingers = 3;
constexpr int kPads = 2;
/// A scene that random input has not left for this long cannot be left.
constexpr double kTrappedSeconds = 1500;

class Monkey {
 public:
  explicit Monkey(Session& session) : session(session), random(session.options.seed * 7919) {}

  void Act() {
    struct Trick {
      int weight;
      void (Monkey::*perform)();
    };
    static constexpr std::array<Trick, 9> kTricks{{{3000, &Monkey::TapKey},
                                                   {2000, &Monkey::ToggleKey},
                                                   {2500, &Monkey::ClickSomething},
                                                   {1200, &Monkey::MoveFinger},
                                                   {1200, &Monkey::MoveStick},
                                                   {60, &Monkey::TogglePad},
                                                   {20, &Monkey::LoseFocus},
                                                   {18, &Monkey::Resize},
                                                   {2, &Monkey::Relaunch}}};
    int roll = random.Int(0, 10000);
    for (const Trick& trick : kTricks) {
      if ((roll -= trick.weight) < 0) return (this->*trick.perform)();
    }
  }

  int Pause() { return random.Int(1, 14); }

  void Relaunch() {
    touching = {};
    session.Launch();
  }

 private:
  template <class List>
  auto Pick(const List& list) {
    return list[random.Int(0, static_cast<int>(list.size()))];
  }
  bool Chance(float share) { return random.Value() < share; }
  Vec2 Anywhere() { return ScreenSize() * Vec2{random.Value(), random.Value()}; }
  Key AnyKey() {
    return Chance(0.8f) ? Pick(kUsefulKeys) : static_cast<Key>(random.Int(0, static_cast<int>(Key::kCount)));
  }

  /// Usually on something that takes the pointer.
  Vec2 Somewhere() {
    std::vector<Vec2> spots;
    ForEachRunning<PointerTarget>([&](const PointerTarget& target) {
      const auto* pick = dynamic_cast<const PickTarget*>(&target);
      spots.push_back(pick ? Camera::Main()->WorldToScreen(pick->collider.Bounds().Centre())
                           : target.object.WorldRect().Centre());
    });
    return spots.empty() || Chance(0.2f) ? Anywhere() : Pick(spots);
  }

  void TapKey() {
    const Key key = AnyKey();
    for (bool down : {true, false}) GetInput().Post(KeyEvent{key, down});
  }

  void ToggleKey() {
    const Key key = AnyKey();
    GetInput().Post(KeyEvent{key, !GetInput().IsHeld(key)});
  }

  void ClickSomething() {
    const Vec2 spot = Somewhere();
    if (Chance(0.5f)) {
      for (TouchPhase phase : {TouchPhase::kBegan, TouchPhase::kEnded})
        GetInput().Post(TouchEvent{kFingers, phase, spot});
      return;
    }
    GetInput().Post(MouseMoveEvent{spot});
    for (bool down : {true, false}) GetInput().Post(KeyEvent{Key::kMouseLeft, down});
  }

  void MoveFinger() {
    const int finger = random.Int(0, kFingers);
    const TouchPhase phase = !touching[finger]
                                 ? TouchPhase::kBegan
                                 : Pick(std::array{TouchPhase::kMoved, TouchPhase::kEnded, TouchPhase::kCanceled});
    touching[finger] = phase == TouchPhase::kBegan || phase == TouchPhase::kMoved;
    GetInput().Post(TouchEvent{finger, phase, Somewhere()});
  }

  void MoveStick() {
    const Vec2 value = Chance(0.3f) ? Vec2{} : Direction(random.Range(0, 360));
    GetInput().Post(StickEvent{Pick(std::array{Stick::kLeft, Stick::kRight}), value});
  }

  void TogglePad() {
    const int pad = random.Int(0, kPads);
    if (Chance(0.5f)) return GetInput().Post(PadRemovedEvent{pad});
    GetInput().Post(PadAddedEvent{pad, "Pad", Pick(std::array{"", "Sony", "Other"})});
  }

  void LoseFocus() {
    touching = {};
    GetInput().Post(FocusLostEvent{});
  }

  void Resize() { World::Current().Resize(Pick(kScreens)); }

  Session& session;
  Random random;
  std::array<bool, kFingers> touching{};
};

}  // namespace

Result PlayMonkey(Session& session, float minutes) {
  if (session.options.preset) session.LoadPreset(*session.options.preset);
  Monkey monkey(session);
  monkey.Relaunch();

  std::vector<double> secondsIn(World::Current().Settings().scenes.size());
  double entered = 0;
  while (session.Seconds() < minutes * 60) {
    const int scene = ActiveScene();
    const double before = session.Seconds();
    monkey.Act();
    session.Step(monkey.Pause());
    secondsIn[scene] += session.Seconds() - before;
    if (World::Current().WantsToQuit()) monkey.Relaunch();
    if (ActiveScene() != scene) entered = session.Seconds();
    if (session.Seconds() - entered > kTrappedSeconds) throw Stuck("this scene is never left");
  }
  for (size_t scene = 0; scene < secondsIn.size(); ++scene) {
    fmt::print(stderr, "{}: {:.0f} s\n", World::Current().Settings().scenes[scene].name, secondsIn[scene]);
  }
  return Result::kOk;
}

}  // namespace ww
