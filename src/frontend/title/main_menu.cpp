#include "frontend/title/main_menu.h"

#include "core/audio_manager.h"
#include "core/data/game_data.h"
#include "core/data/store_keys.h"
#include "core/globals.h"
#include "frontend/common/menu_support.h"
#include "frontend/settings/settings.h"
#include "frontend/title/options_menu.h"
#include "frontend/title/start_menu.h"

namespace ww {
namespace {

constexpr int kCoinsInPlaceOfDebt = 1000;
constexpr Vec2 kTitleScale{0.55f, 0.55f};
constexpr Vec2 kWideTitleScale{0.65f, 0.6f};
/// At that scale the ears over the name would leave the screen.
constexpr float kWideTitleDrop = 28;
/// The part of the title's drawing that may be seen, in its own units.
constexpr Vec2 kTitleSize{2200, 1320};
/// The name with its wings, in the same units, and how much of a narrow screen's width it may take.
constexpr float kLogoWidth = 1400;
constexpr float kLogoShare = 0.94f;

}  // namespace

MainMenu& MainMenu::Create() {
  Assembly assembly;
  Canvas& canvas = Canvas::Create("Title");
  MainMenu& menu = canvas.object.Add<MainMenu>();
  Box("Picture").In(canvas).Rig("title").As(menu.titleSkeleton);
  menu.startMenu = &StartMenu::Create(canvas, *menu.titleSkeleton);
  OptionsMenu::Create(canvas, *menu.titleSkeleton, menu.startMenu->object);
  menu.isDebugMode = globals.debugMode;
  if (menu.isDebugMode) menu.BuildCheatLayer(canvas);
  return menu;
}

void MainMenu::Init() {
  globals.g_SoundVolume = 1;
  SetTimeScale(1);
  if (settings::kFirstLaunch.IsOn()) FirstLaunch();
  settings::kMusic.Apply();
  settings::kSound.Apply();
  PlayMusicIfAllowed(Track::menuBg, kMusicVolume);

  bindBone = titleSkeleton->FindBone("bindConstraint");
  FitTitle();
  if (configuration.FIRSTTIME) titleSkeleton->Play("BeforeEntry");
  titleSkeleton->SetMix("idle", "MenuToOptions", 0.15f);
  titleSkeleton->SetMix("idle", "MenuToMap", 0.15f);
  InitVariables();
  if (_allowContinue) {
    titleSkeleton->Play("MenuToMap3");
    PlayMenuSound("menuToMap");
  }
  _allowContinue = false;
  globals.backFromGame = false;
  configuration.FIRSTTIME = false;
  ReadyToGo();
}

void MainMenu::Update() {
  FitTitle();
  if (isDebugMode) PollCheatKeys();
}

void MainMenu::FitTitle() {
  const Vec2 canvas = Canvas::Size();
  const bool isWide = canvas.x >= 2 * canvas.y;
  const Vec2 scale = isWide ? kWideTitleScale : kTitleScale;
  titleSkeleton->object.SetLocalY(isWide ? -kWideTitleDrop : 0);
  // Beyond 4:3 and 21:9 the picture must grow to leave no bare edge.
  const Vec2 shown = kTitleSize * scale;
  const float grow = std::max({1.0f, canvas.x / shown.x, canvas.y / shown.y});
  titleSkeleton->object.SetScale(scale * grow);
  // A tall screen crops the sides of the picture, but not the name.
  const float seen = canvas.x / (scale.x * grow);
  bindBone.SetScale(Vec2{1, 1} * std::min(1.0f, seen * kLogoShare / kLogoWidth));
}

void MainMenu::FirstLaunch() {
  Log("first launch");
  FileHandler& record = Save();
  record.coins = 0;
  record.playerLevel = 1;
  record.TrainingLevel = 1;
  record.playerXP = 0;
  record.PlayerArmor = 0;
  record.DeriveStats();
  record.UpdateXpRequired();
  settings::kFirstLaunch.Set(false);
  Saved().SetInt(keys::kDashTutorial, 1);
  record.SaveData();
}

void MainMenu::InitVariables() {
  if (Save().coins < 0) Save().coins = kCoinsInPlaceOfDebt;
  Save().UpdateXpRequired();
}

void MainMenu::ReadyToGo() {
  titleSkeleton->PlayThenLoop("Entry", "idle");
  startMenu->InitStartMenu();
}

}  // namespace ww
