#include "commands/commands.h"
#include "core/data/game_data.h"
#include "core/globals.h"
#include "core/mission/game_manager.h"
#include "mission_ui/menus/pause_menu.h"
#include "monkey/paws.h"
#include "pilot/sortie.h"

namespace ww {
namespace {

using Mood = Paws::Mood;

constexpr std::array kMoods{Mood::kFrantic, Mood::kKeys, Mood::kCurious, Mood::kCurious, Mood::kEager};
constexpr std::array kDevices{Device::kKeyboardAndMouse, Device::kPad, Device::kTouch};
constexpr float kLongestMood = 12;
constexpr float kLongestLinger = 60;
/// A scene that random input has not left for this long cannot be left.
constexpr double kTrappedSeconds = 400;

// Shares of the visits to a scene that end in a relaunch. They are chosen beforehand, so that a relaunch is never the
// way out of a trap.
constexpr float kCutShort = 0.04f;
constexpr float kCutShortAfterReset = 0.5f;
constexpr float kLongestCutVisit = 40;

/// How long the pilot may keep the controls of a flight; the last is enough for any mission.
constexpr std::array kPilotSeconds{0.0f, 15.0f, 45.0f, 90.0f, 400.0f, 400.0f};
constexpr float kLongestSurvival = 90;
/// A boss fight cannot be paused, and so must be decided: after this long the pilot sees to that.
constexpr double kLongestFlailing = 60;
constexpr float kLongestPeace = 15;
constexpr float kLongestMischief = 2;

/// Visits one scene after another with random input. In flights it shares the controls with the pilot, so that late
/// phases and wins meet random input too, and so that a mission which it has made unwinnable is found out.
class Monkey {
 public:
  Monkey(Session& session, double end)
      : session(session), end(end), random(session.options.seed * 7919), paws(session, random) {}

  void Play() {
    Launch();
    while (session.Seconds() < end) Visit();
  }

  void PrintLog() const {
    for (const auto& [place, stay] : log) {
      fmt::print(stderr, "{:24} {:4} times {:6.0f} s\n", place, stay.times, stay.seconds);
    }
    const auto pressed = std::ranges::count_if(paws.Presses(), [](const auto& entry) { return entry.second > 0; });
    fmt::print(stderr, "Pressed {} of the {} controls seen\n", pressed, paws.Presses().size());
  }

 private:
  struct Stay {
    int times = 0;
    double seconds = 0;
  };

  bool HasLostPreset() const { return Save().missionsCompleted < missionsOfPreset; }
  bool IsStillHere() const { return scene.IsAlive() && !World::Current().WantsToQuit(); }
  static bool IsDecided() { return GameManager::instance && (globals.isMissionComplete || globals.isMissionFailed); }
  static bool IsPaused() { return GameManager::instance && Director().pauseMenu->IsActive(); }

  void Launch() {
    if (session.options.preset && (log.empty() || HasLostPreset())) {
      session.StartAfresh();
      session.LoadPreset(*session.options.preset);
      missionsOfPreset = Save().missionsCompleted;
    }
    session.Launch();
    paws.LetGo();
    ++log["(launch)"].times;
  }

  void Visit() {
    scene = SceneOwner().Life();
    const bool isFlight = ActiveScene() == kGameplayScene;
    Stay& stay = log[isFlight ? CurrentMissionKey() : World::Current().Settings().scenes[ActiveScene()].name];
    const double began = session.Seconds();
    const bool cutShort = random.Value() < (HasLostPreset() ? kCutShortAfterReset : kCutShort);
    const double cutAt = cutShort ? began + random.Range(0, kLongestCutVisit) : HUGE_VAL;

    paws.Linger(isFlight ? 0 : random.Range(-kLongestLinger, kLongestLinger));
    if (isFlight) {
      FlyWithPilot(std::min({began + ChoosePilotSeconds(), cutAt, end}));
      Roam(std::min(session.Seconds() + kLongestFlailing, cutAt));
      if (IsStillHere() && globals.isBossMode) FlyWithPilot(cutAt);
    }
    Roam(cutAt);
    if (!outcome.empty()) ++log[std::exchange(outcome, {})].times;
    ++stay.times;
    stay.seconds += session.Seconds() - began;
    if (scene.IsAlive()) Launch();
  }

  float ChoosePilotSeconds() {
    const float seconds = paws.Pick(kPilotSeconds);
    return IsSurvivalGame() ? std::min(seconds, kLongestSurvival) : seconds;
  }

  /// Until the scene is left, or that time.
  void Roam(double until) {
    const double trappedAt = session.Seconds() + kTrappedSeconds;
    while (IsStillHere() && session.Seconds() < until) {
      if (session.Seconds() > trappedAt) throw Stuck("this scene is never left");
      const Mood mood = paws.Pick(kMoods);
      const double moodEnds = std::min(until, session.Seconds() + random.Range(0, kLongestMood));
      while (IsStillHere() && session.Seconds() < moodEnds) Act(mood);
    }
  }

  void Act(Mood mood) {
    const int completed = Save().missionsCompleted;
    const bool wasPaused = IsPaused();
    paws.Act(mood);
    if (Save().missionsCompleted < completed) ++log["(progress reset)"].times;
    if (IsPaused() && !wasPaused) ++log["(paused)"].times;
    if (IsStillHere() && IsDecided()) outcome = globals.isMissionComplete ? "(won)" : "(lost)";
  }

  /// Until the mission is decided, or that time.
  void FlyWithPilot(double until) {
    if (session.Seconds() >= until || IsDecided()) return;
    paws.LetGo();
    Hands hands(session, paws.Pick(kDevices));
    double mischiefAt = session.Seconds() + random.Range(0, kLongestPeace);
    FlySortie(hands, [&] {
      if (session.Seconds() > mischiefAt) {
        Interfere(hands);
        mischiefAt = session.Seconds() + random.Range(0, kLongestPeace);
      }
      return !IsStillHere() || IsDecided() || session.Seconds() > until;
    });
  }

  /// Snatches the controls for a moment, and gives them back with the game running.
  void Interfere(Hands& hands) {
    hands.LetGo();
    const double until = session.Seconds() + random.Range(0, kLongestMischief);
    while (IsStillHere() && !IsPaused() && session.Seconds() < until) Act(Mood::kFrantic);
    paws.LetGo();
    session.Step(2);
    if (IsPaused()) {
      hands.Press(Key::kEscape);
      session.WaitUntil("the pause menu to close", [] { return !IsPaused(); });
    }
    hands.PickUpDevice();
  }

  Session& session;
  const double end;
  Random random;
  Paws paws;
  Lifeline scene;
  std::string outcome;
  int missionsOfPreset = 0;
  std::map<std::string, Stay> log;
};

}  // namespace

Result PlayMonkey(Session& session, float minutes) {
  Monkey monkey(session, minutes * 60);
  monkey.Play();
  monkey.PrintLog();
  return Result::kOk;
}

}  // namespace ww
