/*
 * Plays the gameplay scene step by step. Before each step it checks for progress, asks whether the
 * caller has seen enough, and then does one thing: dismisses dialogue, picks a difficulty, lets go
 * of the controls or flies as the autopilot says. The result is read from the globals once the
 * loop has ended, while a flight that stalls leaves by an exception.
 */
#include "pilot/sortie.h"

#include "core/data/game_data.h"
#include "core/globals.h"
#include "core/mission/game_shared_data.h"
#include "core/mission/mission_manager.h"
#include "enemies/enemy.h"
#include "mission_ui/dialogue/dialogue.h"
#include "mission_ui/ending/game_over_menu_manager.h"
#include "mission_ui/ending/game_over_mobile.h"
#include "mission_ui/menus/utility_menu.h"
#include "mission_ui/widgets/custom_button.h"
#include "pilot/autopilot.h"

namespace ww {
namespace {

constexpr double kStuckSeconds = 180;
constexpr double kLongestMission = 1200;

/// Notices when nothing has been gained for too long. A gain is a point, a wave, a lesson, or a new low in the health
/// of something that does not come again and again.
class Progress {
 public:
  explicit Progress(const Session& session) : session(session), began(session.Seconds()), lastGain(began) {}

  void Check() {
    int tally = Mission().totalPoints + globals.survivalModeWaveCounter;
    // In training after the first flight, kills do not count as a gain.
    if (!IsTrainingGame() || IsFirstFlight()) tally += Director().killsThisRun;
    if (tally > bestTally) Gain(bestTally, tally);
    for (const Enemy* enemy : Pools().enemyList) {
      if (!enemy || enemy->allowRelocate) continue;
      // The first sight of an enemy only records its health. From 100, a drop to 80 is a gain,
      // healing to 95 is not, and neither is a second drop to 85.
      float& lowest = lowestHealth.try_emplace(enemy->object.InstanceId(), enemy->stats.health).first->second;
      if (enemy->stats.health < lowest) Gain(lowest, enemy->stats.health);
    }
    if (session.Seconds() - lastGain > kStuckSeconds) throw Stuck("no progress for three minutes");
    // A survival run has no limit on its length, only on the time between gains.
    if (!IsSurvivalGame() && session.Seconds() - began > kLongestMission) throw Stuck("no end after twenty minutes");
  }

 private:
  template <class T>
  void Gain(T& record, T value) {
    record = value;
    lastGain = session.Seconds();
  }

  const Session& session;
  double began;
  double lastGain;
  int bestTally = 0;
  std::unordered_map<int, float> lowestHealth;
};

void ChooseDifficulty(Hands& hands, const UtilityMenu& menu) {
  const int wanted = static_cast<int>(hands.session.options.difficulty);
  if (hands.device == Device::kTouch) {
    return hands.Click((menu.startingButtons.empty() ? menu.exitButton : menu.startingButtons[wanted])->object);
  }
  const bool byPad = hands.device == Device::kPad;
  if (!menu.startingButtons.empty()) {
    // One press fewer than there are buttons reaches the first from anywhere in a row that does
    // not wrap. With three buttons and `wanted` at 2, that is two presses left and two right.
    for (size_t move = 1; move < menu.startingButtons.size(); ++move) hands.Press(byPad ? Key::kPadLeft : Key::kLeft);
    for (int move = 0; move < wanted; ++move) hands.Press(byPad ? Key::kPadRight : Key::kRight);
  }
  hands.Confirm();
}

// The instance is tested first, so that `Director()` is not asked once the scene has been left.
bool IsOver() { return !GameManager::instance || Director().gameOverMenu->gameOverMobile->IsActive(); }

}  // namespace

bool IsSomeoneTalking() {
  bool talking = false;
  ForEachRunning<Dialogue>([&](const Dialogue& box) { talking |= box.IsOpen(); }, *Director().dialoguesPanelTransform);
  return talking;
}

Result FlySortie(Hands& hands, const std::function<bool()>& isEnough) {
  Session& session = hands.session;
  // Taken before play, so that nothing in the flight can change which flag decides the result.
  const bool firstFlight = IsFirstFlight();
  Autopilot autopilot(hands.AimsFreely());
  Progress progress(session);
  bool enough = false;

  session.Wait(1);
  for (; !IsOver(); session.Step()) {
    progress.Check();
    enough = isEnough && isEnough();
    if (enough) break;

    if (IsSomeoneTalking()) {
      // Letting go first keeps the last flying input from being held through the pause.
      hands.LetGo();
      session.Wait(0.5f);
      hands.Confirm();
    } else if (Director().utilityMenu->IsActive() && !Director().eFactory) {
      ChooseDifficulty(hands, *Director().utilityMenu);
    } else if ((session.options.idle && !IsToldToDash()) || globals.isMissionComplete || globals.isMissionFailed) {
      hands.LetGo();
    } else {
      hands.Fly(autopilot.Fly());
    }
  }
  hands.LetGo();
  // The `||` binds tighter than the `?`, so `enough` wins whatever the flags say.
  return enough || (firstFlight ? globals.introComplete : globals.isMissionComplete) ? Result::kWon : Result::kLost;
}

}  // namespace ww
