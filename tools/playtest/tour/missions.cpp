/*
 * Brings missions into the states to be pictured: first lessons, wins, losses, boss fights,
 * prompts and survival. A show starts a fresh session on a preset, flies or forces the game to
 * some point, and takes pictures on the way. Flying and most menu choices go through the guide's
 * hands, while kills, blows and endings are forced by calls into the game. TourMissions runs the
 * shows in turn on one guide.
 */
#include "core/data/game_data.h"
#include "core/events.h"
#include "core/globals.h"
#include "core/mission/game_manager.h"
#include "core/mission/mission_manager.h"
#include "core/observer.h"
#include "mission_ui/dialogue/dialogue.h"
#include "mission_ui/ending/game_over_desktop.h"
#include "mission_ui/ending/game_over_menu_manager.h"
#include "mission_ui/ending/game_over_mobile.h"
#include "mission_ui/ending/unlock_card.h"
#include "mission_ui/hud/hud_layer.h"
#include "mission_ui/hud/player_hud.h"
#include "mission_ui/menus/pause_menu.h"
#include "mission_ui/menus/utility_menu.h"
#include "mission_ui/mission_rules.h"
#include "mission_ui/tutorial/controls_tutorial_manager.h"
#include "mission_ui/widgets/custom_button.h"
#include "pilot/sortie.h"
#include "player/player_controller.h"
#include "tour/guide.h"

namespace ww {
namespace {

constexpr int kSidekickMission = 9;
constexpr int kBossMission = 5;
constexpr int kDragonsMission = 29;
constexpr float kFatalDamage = 1e7f;
constexpr float kLongestEnding = 60;

void OpenMission(Guide& guide, int mission) {
  guide.Begin(mission);
  guide.session.EnterMission(mission);
  guide.session.Wait(1.5f);
}

void StartMission(Guide& guide, int mission) {
  OpenMission(guide, mission);
  Director().utilityMenu->OnExitButtonCallBack();
}

/// Leaves the controls as they are.
void FlyFor(Guide& guide, double seconds) {
  // The end time is fixed when the lambda is made: called at 20 s for 4 s, the sortie stops once
  // the clock passes 24.
  FlySortie(guide.hands, [&guide, end = guide.session.Seconds() + seconds] { return guide.session.Seconds() > end; });
}

void SnapDialogue(Guide& guide, std::string_view name) {
  guide.session.WaitUntil("a line of dialogue", IsSomeoneTalking, kLongestEnding);
  guide.Snap(name, 1);
}

GameOverMobile& EndScreen() { return *Director().gameOverMenu->gameOverMobile; }

/// Dismisses any last words on the way.
void AwaitEndScreen(Guide& guide) { FlySortie(guide.hands); }

void ShowLoss(Guide& guide, std::string_view name) {
  // A dash or a shield turns any blow away.
  guide.session.WaitUntil("the plane to fall", [] {
    // Runs at each check, so a blow that was turned away is followed by another until health is
    // gone.
    Plane().GotHit(kFatalDamage, false, true);
    return Plane().stats.health <= 0;
  });
  AwaitEndScreen(guide);
  guide.Snap(name, 4);
}

void ShowFirstFlight(Guide& guide) {
  // By then a lesson's text has appeared.
  constexpr double kReadingDelay = 2;
  OpenMission(guide, kFirstFlightMission);
  guide.Snap("first-flight-start");
  TutorialState lesson = TutorialState::none;
  std::optional<double> due;
  FlySortie(guide.hands, [&] {
    const TutorialState now = Director().controlsTutorialManager->currentState;
    // A change of lesson restarts the delay. Changes at 10 s and 11 s leave due at 13, so the
    // first of the two gets no picture.
    if (std::exchange(lesson, now) != now) due = guide.session.Seconds() + kReadingDelay;
    if (due && guide.session.Seconds() > *due) {
      // Cleared so that a lesson is pictured once, however long it lasts.
      due.reset();
      guide.Snap(Numbered("lesson-", static_cast<int>(lesson)));
    }
    // Relies on the order of the enum. The lesson that ends the flight gets no picture, as its
    // delay has only just begun.
    return lesson >= TutorialState::Spawn_Spider_Kat;
  });
}

void ShowWin(Guide& guide) {
  OpenMission(guide, kSidekickMission);
  guide.Snap("difficulty");
  FlyFor(guide, 4);
  for (int kill = 0; kill < 4; ++kill) Director().playerHud->AddKillToComboManager();
  guide.Snap("hud", 0.4f);
  guide.hands.Pause();
  guide.Snap("pause");
  Choose(guide.hands, Director().pauseMenu->resumeButtonMobile->object);

  Mission().MissionComplete();
  AwaitEndScreen(guide);
  guide.session.WaitUntil("the chest", [] { return EndScreen().hasChestDropped; });
  guide.Snap("chest", 2);
  guide.Visit("chest-open", {"ChestButton"});
  guide.session.WaitUntil("the sidekick", [] { return FindRunning<UnlockCard>() != nullptr; });
  guide.Snap("sidekick-unlocked", 3);
  CollectRewards(guide.hands);
  guide.Snap("win", 1);
}

void ShowUnlockCard(Guide& guide) {
  StartMission(guide, 1);
  guide.session.Wait(3);
  Mission().MissionComplete();
  AwaitEndScreen(guide);
  guide.Snap("card-locked", 1);
  // The waits add up: this is at least 3 s after the end screen, the picture before it at least 1
  // s.
  guide.Snap("card", 2);
  CollectRewards(guide.hands);
  guide.Snap("first-win", 1);
}

void ShowMissionLoss(Guide& guide) {
  StartMission(guide, kHoldOutMission);
  FlySortie(guide.hands, IsSomeoneTalking);
  SnapDialogue(guide, "hold-out-warning");
  FlyFor(guide, 5);
  guide.Snap("hud-timer");
  ShowLoss(guide, "loss");

  const GameOverMenuManager& screens = *Director().gameOverMenu;
  // The older screens are shown by hand in place of the current one, and each is hidden before the
  // next appears.
  EndScreen().SetActive(false);
  screens.gameOverLoseDesktop->Show();
  guide.Snap("older-loss", 2);
  screens.gameOverLoseDesktop->SetActive(false);
  screens.gameOverWinDesktop->Show();
  guide.Snap("older-win", 2);
}

void ShowBossFights(Guide& guide) {
  StartMission(guide, kBossMission);
  SnapDialogue(guide, "dialogue");
  guide.hands.Confirm();
  guide.Snap("dialogue-reply", 1);
  FlyFor(guide, 12);
  guide.Snap("hud-boss");
  ShowLoss(guide, "boss-loss");

  StartMission(guide, kBossMission);
  FlyFor(guide, 12);
  // GameOver runs with the boss flag already down, for this second run pictures the win where the
  // first pictured the loss.
  globals.isBossMode = false;
  Director().GameOver();
  SnapDialogue(guide, "dialogue-beaten");
  AwaitEndScreen(guide);
  CollectRewards(guide.hands);
  guide.Snap("boss-win", 1);

  StartMission(guide, kDragonsMission);
  FlyFor(guide, 16);
  guide.Snap("hud-dragon");
}

void ShowDashPrompts(Guide& guide) {
  for (bool older : {false, true}) {
    // A new start for each pass keeps the first prompt out of the second picture.
    StartMission(guide, 1);
    if (older) HudLayer::Create(Director().bossHudParent, *Director().playerHud);
    guide.session.Wait(4);
    Observer::DispatchCustomEvent(events::kDashTutorial);
    guide.Snap(older ? "older-hud-layer" : "dash-prompt", 1);
  }
}

void ShowSurvival(Guide& guide) {
  guide.Begin(kFirstMissionWithHearts);
  guide.session.EnterSurvival();
  guide.Snap("survival-start", 1.5f);
  // Flies on until the wave counter reaches 2.
  FlySortie(guide.hands, [] { return globals.survivalModeWaveCounter > 1; });
  guide.Snap("survival-wave", 1);
}

}  // namespace

void TourMissions(Guide& guide) {
  // Each show starts with a call to Begin, so they don't build on one another, but their order
  // decides the picture numbers.
  for (auto show :
       {ShowFirstFlight, ShowWin, ShowUnlockCard, ShowMissionLoss, ShowBossFights, ShowDashPrompts, ShowSurvival})
    show(guide);
}

}  // namespace ww
