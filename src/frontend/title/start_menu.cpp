/*
 * Raises the title's buttons from below the screen and, on start, plays the flight to the map and
 * changes scene. Create only places the buttons; their texts and actions come with InitStartMenu.
 * MainMenu calls that after it has started the title's entrance.
 */
#include "frontend/title/start_menu.h"

#include "core/audio_manager.h"
#include "core/data/game_data.h"
#include "frontend/common/menu_support.h"
#include "mission_ui/widgets/kit.h"

namespace ww {
namespace {

constexpr float kSpacing = 50;
constexpr float kEntrySeconds = 1.5f;
constexpr Vec2 kBelowScreen{0, -160};
constexpr int kNoExit = -1;

}  // namespace

StartMenu& StartMenu::Create(ObjectRef canvas, Skeleton& menuAnimation) {
  Assembly assembly;
  Box root = Box("StartMenu").In(canvas).At(anchor::kBottom, {0, 34}).Scale(1.2f).With<StartMenu>();
  StartMenu& menu = root.Get<StartMenu>();
  menu.menuAnimation = &menuAnimation;
  root.Children({
      Named("Start", kit::MenuRow({}, {230, 60})).At(kBelowScreen).As(menu.startButton),
      Named("LoadGame", kit::MenuRow({}, {230, 36})).At(kBelowScreen).As(menu.loadGameButton),
  });
  // The sheet belongs to the canvas and not to the menu, so that it stays active when LeaveForMap
  // switches the menu off.
  FadeSheet(menu.fadeImage).In(canvas);
  // The map opens under clouds.
  menu.fadeImage->color = kClear;
  return menu;
}

void StartMenu::InitStartMenu() {
  startButton->InitVariables(MenuText("Mainmenu", "start"), [this] { LeaveForMap(); });
  loadGameButton->InitVariables(MenuText("Mainmenu", "loadGame"), {});
  // The first button comes to rest at 50 and the second at 0. They are appended to a list that is
  // not cleared, so this is to run once for each menu.
  float y = kSpacing;
  for (MainMenuButton* button : {startButton, loadGameButton}) {
    buttonsList.push_back(button);
    MoveLocalYTo(button, y, kEntrySeconds).Ease(kOutExpo).Play();
    y -= kSpacing;
  }
  exitIndex = kNoExit;
  selectedPosition = 0;
  UpdateSelected();
  Init();
}

void StartMenu::LeaveForMap() {
  SetActive(false);
  Audio().StopMusic();
  PlayMenuSound("menuToMap");
  menuAnimation->Play("MenuToMap3");
  FadeToScene(*fadeImage, kMapScene, 0.1f, 0.3f);
}

}  // namespace ww
