/*
 * Plays mission dialogues in a running game and checks what a line does to time, to the start of
 * play and to its bubble. A popup queues the lines of an event, and a separate spawn event then
 * opens the box on the first one. Expected texts come from the design data the game itself reads,
 * so a change of wording breaks no test.
 */
#include "mission_ui/dialogue/dialogue.h"

#include "core/events.h"
#include "core/observer.h"
#include "mission_ui/dialogue/dialogue_popup.h"
#include "mission_ui/menus/pause_menu.h"
#include "mission_ui/screen_game.h"

namespace ww {
namespace {

/// Its speakers need no boss's portrait.
constexpr int kEvent = 10;

const PList& OpeningLines() { return Design().GetTextData("Dialogues")[Numbered("Event", kEvent)]["PreBattle"]; }

const std::string& Line(int number) { return OpeningLines()[Numbered("DialogueInfo", number)].Text("Dialogue"); }

// The event and the not-started flag are set before the popup is made. The box belongs to the
// scene of `game`, so the reference must not outlive it.
Dialogue& QueueOpeningLines(const ScreenGame& game) {
  Save().currentEvent = kEvent;
  globals.gameplayStarted = false;
  DialoguePopup::CreateAsPreBattle();
  return *game.Find<Dialogue>();
}

TEST(Dialogue, EachDeviceReadsEveryLineAndThenPlayBegins) {
  for (Device device : kDevices) {
    ScreenGame game({.mission = 1, .quiet = true}, device);
    Dialogue& box = QueueOpeningLines(game);
    game.Confirm(Director().dialoguesPanelTransform);
    game.Wait(0.5f);
    EXPECT_FALSE(box.IsOpen()) << "a press before the first line";

    Observer::DispatchCustomEvent(events::kSpawnStartingDialogues);
    for (int number = 1; number <= OpeningLines().Count(); ++number) {
      game.Wait(0.5f);
      EXPECT_TRUE(game.Shows(Line(number)));
      // Time stands still through all the lines; the confirm after the last one sets it going.
      EXPECT_EQ(TimeScale(), 0);
      EXPECT_FALSE(globals.gameplayStarted);
      game.Confirm(box);
    }
    game.Wait(0.3f);
    EXPECT_TRUE(globals.gameplayStarted);
    EXPECT_EQ(TimeScale(), 1);
  }
}

TEST(Dialogue, AClickAfterAnEarlyCloseDropsNoLine) {
  ScreenGame game({.mission = 1, .quiet = true});
  QueueOpeningLines(game);
  Observer::DispatchCustomEvent(events::kSpawnStartingDialogues);
  game.Step(7);
  game.Press(Key::kReturn);
  game.Step(5);
  game.Click({5, 5});
  game.Wait(1);
  EXPECT_TRUE(game.Shows(Line(2)));
}

TEST(Dialogue, EscapeClosesTheHoldOutWarningWithoutPausing) {
  ScreenGame game({.mission = 1, .quiet = true});
  Save().currentMission = 18;
  DialoguePopup::CreateForSurvival();
  TweenId listener;
  int signals = 0;
  Observer::RegisterCustomEvent(listener, events::kStartTimerInvestigateSignal, [&] { ++signals; });
  game.Wait(0.5f);
  game.Cancel();
  // The second press follows at once. It must neither reach the pause menu nor send the signal
  // again.
  game.Cancel();
  game.Wait(0.5f);
  EXPECT_FALSE(Director().pauseMenu->IsActive());
  EXPECT_EQ(TimeScale(), 1);
  EXPECT_EQ(signals, 1);
}

TEST(Dialogue, EveryLineHasASpeakerAndFitsTheBubble) {
  ScreenGame game({.mission = 1, .quiet = true});
  Dialogue& box = QueueOpeningLines(game);
  const PList& dialogues = Design().GetTextData("Dialogues");
  for (const PListEntry& event : dialogues) {
    // "Keys" is no event: it maps the Path of a line to the speaker handed to Init below.
    if (event.key == "Keys") continue;
    for (const PListEntry& section : dialogues[event.key]) {
      const PList& lines = dialogues[event.key][section.key];
      for (int number = 1; number <= lines.Count(); ++number) {
        const PList& line = lines[Numbered("DialogueInfo", number)];
        box.Init(dialogues["Keys"].Text(line.Text("Path")), line.Text("Dialogue"), true);
        EXPECT_LE(box.dialogueTMP->PreferredSize().y, box.dialogueTMP->object.Size().y) << line.Text("Dialogue");
      }
    }
  }
}

}  // namespace
}  // namespace ww
