/*
 * Builds and runs the end screens that take the form of a list menu. Create assembles a hidden
 * screen around a picture of its own. Show then activates it, fits the backdrop, runs the base
 * menu's Init, lets InitChild add the rows that suit the saved progress, and centres the list. The
 * rows leave through the shared mission rules, while the win screen also animates the plane and
 * opens the unlock popups.
 */
#include "mission_ui/ending/game_over_desktop.h"

#include "core/audio_manager.h"
#include "core/data/game_data.h"
#include "core/data/store_keys.h"
#include "core/globals.h"
#include "core/mission/mission_manager.h"
#include "mission_ui/dialogue/portraits.h"
#include "mission_ui/ending/end_backdrop.h"
#include "mission_ui/ending/side_kick_unlock_manager.h"
#include "mission_ui/ending/unlock_manager.h"
#include "mission_ui/mission_rules.h"
#include "mission_ui/widgets/kit.h"

namespace ww {
namespace {

constexpr float kRowSpacing = 70;
constexpr float kBadgeRestScale = 1.75f;
constexpr float kBadgeSwollenScale = 1.87f;
constexpr float kFadeSeconds = 0.5f;
/// The plane's rig is in world units.
constexpr float kPortraitScale = 46;
constexpr Vec2 kPlaneRest{0, -230};

}  // namespace

// Leaves the screen hidden and its list empty. Rows wait for Show, because which of them appear
// depends on the save at that moment.
void GameOverDesktop::Build(std::string_view title, std::string_view backdrop, Box picture) {
  Box::Of(object).Stretch().Blocker().Hidden().With<EndScreenManager>().Children({
      Box("Backdrop").Rig("end_backdrop", backdrop),
      picture,
      kit::Panel({420, 360}).At({-200, -24}).Children({Box("Rows").As(rows)}),
      kit::Heading(MenuText("EndScreen", title), 460).At({0, 230}).Scale(1.15f),
  });
  exitIndex = -1;
}

void GameOverDesktop::Show() {
  if (object.IsActiveSelf()) return;
  SetActive(true);
  // The canvas is measured at each opening, not in Build, as its size may have changed since. A
  // width of 2280 needs a scale of at least 2280 / 1900 = 1.2.
  CoverTheScreen(*object.Find("Backdrop"));
  Init();
  selectedPosition = 0;
  InitChild();
  // Rows hang down from zero, so the list is raised by half its length: four rows span 210 units
  // and move up 105. The size is unsigned, so the subtraction needs at least one row; both
  // versions of InitChild add one unconditionally.
  rows->SetLocalY(kRowSpacing * static_cast<float>(buttonsList.size() - 1) / 2);
}

MainMenuButton& GameOverDesktop::AddRow(std::string_view text, Callback action) {
  Assembly assembly;
  MainMenuButton& row = kit::MenuRow().In(rows).Get<MainMenuButton>();
  row.InitVariables(text, std::move(action));
  // The offset comes from the number of rows listed before this one, which puts successive rows at
  // 0, -70 and -140. Call order is therefore the order on screen.
  AddNewGameLabel(row, {0, -kRowSpacing * static_cast<float>(buttonsList.size())});
  return row;
}

void GameOverDesktop::AddShopRow(Callback action) {
  MainMenuButton& row = AddRow(MenuText("PauseMenu", "visitShop"), std::move(action));
  const int news = Design().CalculateShopItemsToBeUnlocked();
  // With nothing new the row stays, but without a badge.
  if (news == 0) return;
  Box shopHighlight = kit::Icon("kit/badge", 20)
                          .In(row)
                          .At(anchor::kTopRight, {-8, -6})
                          .Scale(kBadgeRestScale)
                          .Children({
                              kit::Text(std::to_string(news), theme::Display(12), {15, 15}),
                          });
  ScaleTo(shopHighlight, kBadgeSwollenScale, 0.75f).Ease(kInOutSine).Play().Yoyo().Unscaled();
}

GameOverLoseDesktop& GameOverLoseDesktop::Create(ObjectRef parent) {
  Assembly assembly;
  GameOverLoseDesktop& screen = NewObject("GameOverLoseDesktop", parent).Add<GameOverLoseDesktop>();
  screen.Build("missionFailed", "bossLoseScreenBg",
               Box("Pilot")
                   .At({232, -16})
                   .Size({250, 250})
                   .Image("kit/medallion", theme::kLilac)
                   .Children({
                       portraits::Face(portraits::kPlayer, 176, "faceSad").At({0, -8}),
                   }));
  return screen;
}

void GameOverLoseDesktop::InitChild() {
  Audio().PlayMusic(Track::bossLoose, false, 1);
  AddRow(MenuText("PauseMenu", "retryButton"), [] { LeaveMission(kGameplayScene); });
  // Survival gets no choice of difficulty, and the shop row below waits until one mission has been
  // completed.
  if (!IsSurvivalGame()) AddRow(MenuText("PauseMenu", "selectDifficulty"), [] { LeaveMission(kShopScene); });
  if (Save().missionsCompleted > 0) AddShopRow([] { LeaveMission(kShopScene); });
  AddRow(MenuText("MapMenu", "headQuarters"), [] {
    globals.backFromGamePlay = true;
    LeaveMission(kMapScene);
  });
}

GameOverWinDesktop& GameOverWinDesktop::Create(ObjectRef parent) {
  Assembly assembly;
  GameOverWinDesktop& screen = NewObject("GameOverWinDesktop", parent).Add<GameOverWinDesktop>();
  screen.Build("missionComplete", "trainingGameOverBg",
               Box("Stage")
                   .At({240, 210})
                   .Children({
                       Box("Rays").At(kPlaneRest).Rig("rays", "levelUp3").As(screen.rayEffect),
                       Box("Plane").At({-300, -700}).Scale(kPortraitScale).Rig({}).As(screen.player),
                   }));
  // Has to follow Build, which sets it to -1.
  screen.exitIndex = 0;
  Box("Fade").In(screen).Stretch().Fill(theme::kNight.WithAlpha(0)).As(screen.blackOverlay);
  screen.unlockManager = &UnlockManager::Create(screen);
  screen.sideKickUnlockManager = &SideKickUnlockManager::Create(screen);
  return screen;
}

void GameOverWinDesktop::InitChild() {
  if (Save().currentMission == kIslandRisesMission) {
    UnlockSideKick();
    // Taking the larger value keeps a replay of this mission from lowering the progress of a
    // player who is further on.
    Save().missionsCompleted = std::max(Save().missionsCompleted, kIslandRisesMission);
    FadeTo(blackOverlay, 1, kFadeSeconds).Play().Yoyo(2);
  }
  ShowPlane();

  // Must come before the lesson is read below. After any mission but the first the lesson counts
  // as past, so all four rows appear; while it is still kNotOffered, the shop is the only row.
  if (Save().currentMission != 1) SetShopLesson(ShopLesson::kPast);
  const bool freeToChoose = GetShopLesson() != ShopLesson::kNotOffered;
  if (freeToChoose) {
    AddRow(MenuText("MapMenu", "headQuarters"), [] { LeaveForMap(false); });
    AddRow("NEXT MISSION", [] { LeaveForMap(true); });
  }
  AddShopRow(LeaveForShop);
  if (freeToChoose) AddRow(MenuText("Mainmenu", "exitPopupHeading"), Quit);

  if (Mission().isUnlockSideKick == 1) UnlockSideKick();
  CheckItemUnlock();
}

void GameOverWinDesktop::ShowPlane() {
  player->SetRig("hero_plane");
  // The position in kPlanes, counted from one, picks both skin and animation: the third key gives
  // number 3. A saved key that is not in the table leaves the rig without either being set here.
  if (const auto plane = std::ranges::find(keys::kPlanes, Save()._currentPlane); plane != keys::kPlanes.end()) {
    const int number = static_cast<int>(plane - keys::kPlanes.begin()) + 1;
    player->SetSkin(Numbered("playerPlane", number));
    player->Play(Numbered("flying", number), kLoop);
  }
  // The plane flies in from the lower left, where Create placed it, and stops at the point where
  // the rays are already centred.
  MoveLocalTo(player, kPlaneRest, 1).Ease(kOutExpo).Play();
  rayEffect->timeScale = 0.5f;
  ScaleTo(rayEffect, 2.5f, 1).Play();
}

void GameOverWinDesktop::UnlockSideKick() { sideKickUnlockManager->Show(); }

void GameOverWinDesktop::CheckItemUnlock() { unlockManager->Show(); }

}  // namespace ww
