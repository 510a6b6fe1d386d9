/*
 * Builds the debug-mode cheats of the title screen and runs them from buttons or keys. Both routes
 * end in the same callbacks, which change the saved record or the flags in globals.
 * BuildCheatLayer has to run before PollCheatKeys, because it makes the pop-ups that the polling
 * and the callbacks use.
 */
#include <charconv>

#include "core/data/game_data.h"
#include "core/globals.h"
#include "core/small_behaviours.h"
#include "frontend/common/menu_support.h"
#include "frontend/common/pop_up.h"
#include "frontend/title/main_menu.h"
#include "mission_ui/widgets/kit.h"

namespace ww {
namespace {

// The error text and the coin question spell these two numbers out by hand, so they have to change
// together.
constexpr int kLastPreset = 32;
constexpr int kCheatCoins = 1'000'000;

std::string_view OnOrOff(bool on) { return on ? "ON" : "OFF"; }

}  // namespace

void MainMenu::BuildCheatLayer(ObjectRef canvas) {
  const auto button = [](std::string_view name, std::string_view text, int row, Callback action) {
    return Named(name, kit::PushButton(
                           {.text = text, .color = theme::kPurple, .size = {250, 38}, .action = std::move(action)}))
        .At({0, static_cast<float>(row) * -50});
  };
  // Both switches are built ahead of the tree, because their labels are kept for rewriting later.
  // The first text already shows the current state of each flag.
  const Box god =
      button("GodMode", Format("GOD MODE : {}", OnOrOff(globals.DONTDIE)), 5, [this] { GodModeCallBack(); });
  const Box die =
      button("DieQuick", Format("DIE QUICK MODE : {}", OnOrOff(globals.DIEQUICK)), 6, [this] { DieQuickCallBack(); });
  godModeLabel = god.Get<CustomButton>().defaultLabel;
  dieModeLabel = die.Get<CustomButton>().defaultLabel;

  Box("CheatLayer")
      .In(canvas)
      .At(anchor::kTopLeft, {140, -34})
      .Children({
          button("Cheats", "CHEATS", 0, [this] { ShowCheatButtonsCallBack(); }),
          Box("CheatButtons")
              .Hidden()
              .As(cheatButtonsContainer)
              .Children({
                  button("QuickLoad", "QUICK LOAD (Q)", 1, [this] { QuickLoadCallBack(); }),
                  button("ResetState", "RESET (R)", 2, [this] { ResetCallBack(); }),
                  button("Coins", "COINS (C)", 3, [this] { SetCoinsCallBack(); }),
                  button("Fps", "FRAME RATE (F)", 4, ShowFpsCallBack),
                  god,
                  die,
              }),
      });
  notificationPopUp = &PopUp::Create(canvas);
  notificationPopUp2 = &PopUp::Create(canvas);
}

void MainMenu::PollCheatKeys() {
  // Keys are ignored while the first pop-up is open, so a letter typed into its field starts no
  // cheat. The early returns let at most one key act per frame, with Q first.
  if (notificationPopUp->IsOpen()) return;
  const Input& input = GetInput();
  if (input.WasReleased(Key::kQ)) return QuickLoadCallBack();
  if (input.WasReleased(Key::kR)) return ResetCallBack();
  if (input.WasReleased(Key::kC)) return SetCoinsCallBack();
  if (input.WasReleased(Key::kF)) ShowFpsCallBack();
}

void MainMenu::QuickLoadCallBack() {
  notificationPopUp->SetOkButtonDefaultAction([this] { LoadTypedGameState(); });
  notificationPopUp->CreateInputPopup("Quick Load", "Mission Number");
}

void MainMenu::LoadTypedGameState() {
  const std::string& text = notificationPopUp->GetTextField().Text();
  const char* last = text.data() + text.size();
  int mission = 0;
  // The whole text must be a number: 12a stops at the a and fails. Empty text and a number too
  // large for an int both leave mission at 0, so the range check turns them down.
  if (std::from_chars(text.data(), last, mission).ptr != last || mission < 1 || mission > kLastPreset) {
    // With an OK button, so that a pointer alone can close it.
    return notificationPopUp2->CreateAsMessage("Error", "MISSION NUMBER MUST BE \n A NUMBER BETWEEN 1-32", true);
  }
  // Converting back drops leading zeros, so 05 asks for preset 5. The input pop-up closes only on
  // this path; after an error it stays open for another try.
  Design().LoadGameState(std::to_string(mission));
  InitVariables();
  notificationPopUp->ExitCallback();
}

void MainMenu::ResetCallBack() {
  notificationPopUp->CreateAsConfirmDialogue("CHEAT MENU", "ARE YOU SURE YOU WANT \n TO RESART GAMESTATE?", [] {
    Save().EmptyData();
    Save().ReadData();
    Save().SaveData();
    InitVariables();
  });
}

// The amount replaces the balance instead of adding to it, and is saved at once.
void MainMenu::SetCoinsCallBack() {
  notificationPopUp->CreateAsConfirmDialogue("CHEAT MENU", "GET 1000000 coins?", [] {
    Save().coins = kCheatCoins;
    Save().SaveData();
  });
}

void MainMenu::ShowFpsCallBack() {
  if (!FrameCounter::instance) FrameCounter::Create();
}

void MainMenu::GodModeCallBack() {
  globals.DONTDIE = !globals.DONTDIE;
  godModeLabel->SetText(Format("GOD MODE : {}", OnOrOff(globals.DONTDIE)));
}

void MainMenu::DieQuickCallBack() {
  globals.DIEQUICK = !globals.DIEQUICK;
  dieModeLabel->SetText(Format("DIE QUICK MODE: {}", OnOrOff(globals.DIEQUICK)));
}

// Hiding the buttons does not stop the keys, which are polled either way.
void MainMenu::ShowCheatButtonsCallBack() { cheatButtonsContainer->SetActive(!cheatButtonsContainer->IsActiveSelf()); }

}  // namespace ww
