/*
 * Builds the shop scene and moves between its shop and sidekick screens. `Create` puts the parts
 * together, `Start` opens the first screen, and `ChangeScreen` swaps screens while a fade sheet
 * covers them. Both screens stay loaded: opening one runs its panel's `Init` again, and closing
 * one hides it and the sidekick previews. Purchases and messages from either screen go through one
 * shared pop-up.
 */
#include "frontend/shop/main_menu_controller.h"

#include "core/data/game_data.h"
#include "core/globals.h"
#include "frontend/common/menu_support.h"
#include "frontend/common/navigation_button.h"
#include "frontend/common/pop_up.h"
#include "frontend/shop/quarter_manager.h"
#include "frontend/shop/shop.h"
#include "frontend/shop/shop_widgets.h"
#include "frontend/shop/sidekicks_panel.h"

namespace ww {
namespace {

constexpr float kHalfFadeSeconds = 1.0f / 3;

}  // namespace

// The backdrop is a world object outside the canvas group, so the group's alpha does not reach it
// and it is switched separately.
void MainMenuScreen::SetOpen(bool open) {
  auto& group = *object.Get<CanvasGroup>();
  group.color.a = open ? 1 : 0;
  group.interactable = open;
  group.blocksPointer = open;
  backdrop->SetActive(open);
}

MainMenuController& MainMenuController::Create() {
  Assembly assembly;
  Canvas& canvas = Canvas::Create("ShopScene");
  auto& controller = canvas.object.Add<MainMenuController>();
  instance = &controller;
  controller.navigation = &canvas.object.Add<NavigationManager>();
  controller.camera = &NewObject("Camera").Add<Camera>();
  controller.camera->orthographic = true;
  controller.camera->SetPosition({0, 0, -10});

  // Both screens must exist before the quarters panel, which is given references to them for
  // refreshing their coin counts.
  controller.shopMenu =
      &Shop::Create(controller.AddScreen(canvas, MainScreenType::Shop, "ShopScreen", "shop_backdrop/scene"));
  controller.sidekicksMenu = &SidekicksPanel::Create(
      controller.AddScreen(canvas, MainScreenType::Sidekick, "SidekickScreen", "sidekick_backdrop/scene"));
  QuarterManager& quarters = QuarterManager::Create(canvas, *controller.shopMenu, *controller.sidekicksMenu);
  controller.shopMenu->onAddCoins = [&quarters] { quarters.ShowQuartersPopUp(); };
  controller.popup = &PopUp::Create(canvas);
  FadeSheet(controller.fadeScreen).In(canvas);
  return controller;
}

Box MainMenuController::AddScreen(ObjectRef canvas, MainScreenType type, std::string_view name, Picture backdrop) {
  // A reference to the array's slot, so that `As(screen)` fills `mainScreens` itself. The type's
  // number is the index, and `at` throws for one beyond the two slots.
  MainMenuScreen*& screen = mainScreens.at(static_cast<size_t>(type));
  const Box root = Box(name).In(canvas).Size(kReferenceSize).Group().With<MainMenuScreen>().As(screen);
  // `SetOpen` dereferences the backdrop, so it has to be set before the screen is first opened or
  // closed.
  screen->backdrop = &NewObject("Backdrop").Add<Sprite>(backdrop);
  screen->backdrop->SetSorting(SortingLayer::kBackground);
  return root;
}

void MainMenuController::Start() {
  SetTimeScale(1);
  FitToScreen();
  Open(globals.startScreen);
}

void MainMenuController::FitToScreen() const {
  camera->orthographicSize = Canvas::Size().y / 2 / kCanvasUnitsPerWorldUnit;
  // A picture wider than the screen is shifted, to show more of its left.
  const float scale = CoverScale(kBackdropSize);
  // The shift is a third of the surplus width less 6.7, in canvas units. A surplus of 300 gives
  // 100 - 6.7 = 93.3, or about 1.46 world units after the division by 64.
  const float shift = (kBackdropSize.x * scale - Canvas::Size().x) / 3 - 6.7f;
  for (const MainMenuScreen* screen : mainScreens) {
    screen->backdrop->object.SetScale(scale / kCanvasUnitsPerWorldUnit);
    screen->backdrop->object.SetLocalX(shift / kCanvasUnitsPerWorldUnit);
  }
}

// Until now the record has kept the previous visit, against which new unlocks are found.
void MainMenuController::OnDestroy() {
  // The game data may be gone before this component when everything is torn down, and then there
  // is no record to write.
  if (!GameData::instance) return;
  Save().lastLevelVisitingShop = Save().missionsCompleted;
  Save().SaveData();
}

// The two screens share the plane and sidekick previews. The sidekick screen stops the plane's
// fire, while the shop shows the selected sidekick beside the plane.
void MainMenuController::Open(MainScreenType screen) {
  currentScreen = screen;
  Screen(screen).OpenScreen();
  if (screen == MainScreenType::Sidekick) {
    shopMenu->StopPlayerShoot();
    sidekicksMenu->Init();
  } else {
    shopMenu->Init();
    sidekicksMenu->SetSelectedSidekick();
    sidekicksMenu->ShowSidekickWithPlayer(shopMenu->GetPlayerPosition());
  }
  // Read last, so that a selection made during `Init` becomes the default button.
  navigation->defaultButton = NavigationButton::currentlySelected;
}

void MainMenuController::CloseCurrent() const {
  sidekicksMenu->HideSidekick();
  sidekicksMenu->HideSidekickWithPlayer();
  Screen(currentScreen).CloseScreen();
}

void MainMenuController::ChangeScreen(MainScreenType screen) {
  PlayMenuSound("click");
  // A change still under way is dropped, so its callbacks cannot open a second screen. The new
  // sequence turns navigation back on even if the old one had not got that far.
  screenChange.Kill();
  fadeScreen->SetActive(true);
  navigation->SetEnabled(false);
  Sequence(screenChange)
      .Then(FadeTo(fadeScreen, 1, kHalfFadeSeconds))
      .Call([this, screen] {
        // Runs when the sheet is opaque, a third of a second in. Closing has to come first,
        // because `Open` overwrites `currentScreen`.
        CloseCurrent();
        Open(screen);
        navigation->SetEnabled(true);
      })
      .Then(FadeTo(fadeScreen, 0, kHalfFadeSeconds))
      .Call([this] { fadeScreen->SetActive(false); });
}

void MainMenuController::CreatePopup(std::string_view title, std::string_view msg, Callback callback) const {
  popup->CreateAsConfirmDialogue(title, msg, std::move(callback));
}

void MainMenuController::CreateMessagePopup(std::string_view title, std::string_view msg, bool isOkButton) const {
  popup->CreateAsMessage(title, msg, isOkButton);
}

void MainMenuController::OfferPurchase(std::string_view title, std::string_view question, int price,
                                       Callback buy) const {
  // Coins equal to the price are enough: 500 coins for a price of 500 leads to the question.
  // Nothing is deducted here; that is left to `buy`.
  if (Save().coins < price) {
    // With an OK button, so that a pointer alone can close it.
    CreateMessagePopup(title, ShopText("brokePopup"), true);
  } else {
    CreatePopup(title, question, std::move(buy));
  }
  // The purchase may hide the button that asked for it.
  popup->addedNoCallback = [asker = NavigationButton::currentlySelected] {
    if (asker && asker->IsActive()) NavigationButton::ChangeCurrentlySelected(asker, true);
  };
}

void MainMenuController::LoadMainMenu() {
  // The selection is static and outlives the scene, so it is cleared before its button goes.
  NavigationButton::currentlySelected = nullptr;
  LoadScene(kMapScene);
}

}  // namespace ww
