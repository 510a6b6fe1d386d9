/*
 * Builds the survival menu and shows it either open or locked. `Create` lays both forms over each
 * other and links the focus, and `Start` picks one by the missions completed, opens the first tab
 * and fills in the statistics. When the player returns from a run, `ShowStats` uses up a flag in
 * `globals` and counts the kills up before it reveals the waves. `StartSurvivalMode` zeroes those
 * same run counters before it loads the gameplay scene.
 */
#include "frontend/survival_menu.h"

#include "core/audio_manager.h"
#include "core/data/game_data.h"
#include "core/data/store_keys.h"
#include "core/globals.h"
#include "frontend/common/menu_support.h"
#include "frontend/common/navigation_button.h"
#include "mission_ui/widgets/kit.h"

namespace ww {
namespace {

// Shared by the records and the locked panel, which take the same place and are never shown
// together once `Start` has run.
constexpr Vec2 kPanelSize{500, 300};
constexpr Vec2 kPanelPosition{190, -8};
constexpr Vec2 kPlayPosition{310, -222};
constexpr Vec2 kPlaySize{250, 64};
constexpr float kCountDelay = 1;
constexpr float kCountSeconds = 2;

const std::string& Text(std::string_view key) { return MenuText("SurvivalScene", key); }

// The bubble starts empty because its text depends on the lock, which `Start` looks up.
Box Mentor(Label*& advice) {
  return Box("Mentor")
      .At(anchor::kBottom, {-280, 0})
      .Children({
          Box("Merlin").Rig("portrait_merlin", "idle"),
          Box("Bubble")
              .At({0, 392})
              .Size({330, 128})
              .Image("kit/bubble")
              .Children({
                  kit::Text("", theme::Prose(23, theme::kInk), {290, 100}).As(advice),
                  Box("Tail").At(anchor::kBottom, {-70, -10}).Rotation(90).Image("kit/bubbleTail"),
              }),
      });
}

}  // namespace

SurvivalMenu& SurvivalMenu::Create() {
  Assembly assembly;
  Canvas& canvas = Canvas::Create("SurvivalMenu");
  auto& menu = canvas.object.Add<SurvivalMenu>();
  Box::Of(canvas).With<NavigationManager>().Children({
      Box("Backdrop").Image("survival_backdrop/scene").As(menu.bgRect),
      Mentor(menu.advice),
      kit::Heading(Text("title"), 420).At({kPanelPosition.x, 248}),
      menu.RecordsPanel().At(kPanelPosition).As(menu.survivalPanelRect),
      kit::Panel(kPanelSize)
          .At(kPanelPosition)
          .As(menu.survivalLockedPanelRect)
          .Children({
              Box("Lock").At({0, 28}).Rig("padlock", "idle"),
              kit::Text(Format("{} {}", MenuText("ShopScene", "missionPopup"), kMissionsNeeded), theme::Display(32),
                        {420, 44})
                  .At({0, -92}),
          }),
      Navigable(Named("Headquarters", kit::PushButton({.text = MenuText("MapMenu", "backToHq"),
                                                       .icon = "kit/arrowLeft",
                                                       .color = theme::kBlue,
                                                       .size = {200, 56},
                                                       .action = MainMenu})),
                menu.hqButton)
          .At({44, kPlayPosition.y}),
      Navigable(Named("Play",
                      kit::PushButton(
                          {.text = Text("play"), .icon = "kit/play", .size = kPlaySize, .action = StartSurvivalMode})),
                menu.defaultNavButton)
          .At(kPlayPosition)
          .As(menu.playButton),
      Named("Locked", kit::PushButton({.text = Text("locked"), .icon = "kit/padlock", .size = kPlaySize}))
          .At(kPlayPosition)
          .As(menu.lockedButton),
  });
  // The nodes it links are filled while the children above are built, so it cannot run earlier.
  menu.LinkButtons();
  return menu;
}

// The tabs are added before the panel so that it covers them where they overlap, and the two pages
// after it so that they lie on top. Both pages occupy the same space, and `ChangeTab` leaves one
// of them active.
Box SurvivalMenu::RecordsPanel() {
  return Box("Records")
      .Size(kPanelSize)
      .Children({
          TabButton("StatsTab", "stats", 0).At(anchor::kTop, {-112, 18}),
          TabButton("LeaderboardTab", "leaderBoard", 1).At(anchor::kTop, {112, 18}),
          kit::Panel(kPanelSize),
          Box("Stats")
              .As(tabs[0].page)
              .Children({
                  StatCard("waves", "kit/wave", waves).At({-112, 0}),
                  StatCard("kills", "kit/kills", kills).At({112, 0}),
              }),
          Box("Leaderboard")
              .As(tabs[1].page)
              .Children({
                  kit::Icon("kit/trophy", 84).At({0, 44}),
                  kit::Text(Text("noLeaders"), theme::Prose(26), {380, 80}).At({0, -54}),
              }),
      });
}

Box SurvivalMenu::TabButton(std::string_view name, std::string_view textKey, int tabIndex) {
  Tab& tab = tabs.at(tabIndex);
  // Serves taps and focus alike, so moving the focus onto a tab already opens its page.
  const Callback choose = [this, tabIndex] { ChangeTab(tabIndex); };
  Box button = Navigable(Box(name).Size({216, 56}).Image("kit/tab").As(tab.button).OnClick(choose), tab.node);
  // `tab.node` is filled by `Navigable` on the line before and must not be used sooner.
  tab.node->onSelect = choose;
  return button.Children(
      {kit::Text(Text(textKey), theme::Display(22), {190, 34}).At({0, 2}), kit::FocusRing().As(tab.node->focusRing)});
}

// Builds two bodies for one card, both hidden: the plain record, and the pair of results after a
// run. `ShowRecord` or `ShowRun` reveals the one that is needed. In the second body a single label
// holds both numbers on two lines, with a caption above for this run and one below for the best.
Box SurvivalMenu::StatCard(std::string_view textKey, Picture icon, Stat& stat) {
  const auto caption = [](std::string_view key, float y) {
    return kit::Text(Text(key), theme::Prose(20, theme::kLilac), {170, 26}).At({0, y});
  };
  return kit::Well({210, 236})
      .Children({
          kit::Icon(icon, 46).At({-62, 82}),
          kit::Text(Text(textKey), theme::Display(28), {120, 36}).At({26, 82}),
          Box("Record")
              .Hidden()
              .As(stat.normal)
              .Children({
                  kit::Text("", theme::Display(72, theme::kBrass), {180, 84}).At({0, -14}).As(stat.totalLabel),
                  caption("best", -78),
              }),
          Box("AfterRun")
              .Hidden()
              .As(stat.afterRun)
              .Children({
                  caption("thisRun", 38),
                  kit::Text("", theme::Display(46, theme::kBrass), {180, 110}).At({0, -28}).As(stat.maxRunLabel),
                  caption("best", -94),
              }),
      });
}

void SurvivalMenu::LinkButtons() {
  NavigationButton::LinkRow({hqButton, defaultNavButton});
  NavigationButton::LinkRow({tabs[0].node, tabs[1].node});
  // Up from either lower button goes to the statistics tab, and down from either tab goes to the
  // play button, whatever the column.
  for (NavigationButton* node : {hqButton, defaultNavButton}) node->onUpSelect = tabs[0].node;
  for (const Tab& tab : tabs) tab.node->onDownSelect = defaultNavButton;
  for (NavigationButton* node : {hqButton, defaultNavButton, tabs[0].node, tabs[1].node}) node->onBack = MainMenu;
}

void SurvivalMenu::Start() {
  // Whatever time scale was in force before, this screen runs at normal speed.
  SetTimeScale(1);
  PlayMusicIfAllowed(Track::trainingMusic, kMusicVolume);
  // Completing exactly `kMissionsNeeded` missions is enough to open the mode.
  const bool locked = Save().missionsCompleted < kMissionsNeeded;
  // This button is a mere sign in the play button's place, so it takes no input even while it is
  // shown.
  lockedButton->SetInteractable(false);
  lockedButton->SetActive(locked);
  survivalLockedPanelRect->SetActive(locked);
  playButton->SetActive(!locked);
  survivalPanelRect->SetActive(!locked);
  advice->SetText(Text(locked ? "lockedText" : "advice"));
  // The play button is hidden while the mode is locked, so the focus has to start on the other
  // one.
  NavigationButton::StartAt(locked ? *hqButton : *defaultNavButton);
  ChangeTab(0);
  ShowStats();
}

// Set again on each update rather than once, so the backdrop keeps up when the scale it needs
// changes.
void SurvivalMenu::Update() { bgRect->SetScale(CoverScale(kBackdropSize)); }

void SurvivalMenu::ShowStats() {
  const int bestWaves = Saved().GetInt(keys::kTotalWavesSurvived);
  const int bestKills = Saved().GetInt(keys::kTotalSurvivalKills);
  if (!globals.didComeFromSurvivalScene) {
    waves.ShowRecord(bestWaves);
    kills.ShowRecord(bestKills);
    return;
  }
  // Used up at once, so the next visit shows the plain records unless another run comes first.
  globals.didComeFromSurvivalScene = false;
  // Both cards start at 0 beside the best values, which keeps them filled during the wait.
  waves.ShowRun(0, bestWaves);
  kills.ShowRun(0, bestKills);
  // The tween counts in fractions, so 11.6 shows as 12. The best value is captured by copy because
  // the counting goes on after this method has returned.
  const auto showKills = [this, bestKills](float count) {
    kills.ShowRun(static_cast<int>(std::lround(count)), bestKills);
  };
  // After a run with 40 kills and 6 waves, both cards read 0 for one second, the kills climb to 40
  // over the next two, and then the waves jump from 0 to 6.
  Sequence(*this)
      .Wait(kCountDelay)
      .Then(Interpolate(0, static_cast<float>(globals.killsThisRun), kCountSeconds, showKills))
      .Call([this, bestWaves] { waves.ShowRun(globals.wavesThisRun, bestWaves); });
}

void SurvivalMenu::Stat::ShowRecord(int best) const {
  normal->SetActive(true);
  totalLabel->SetText(std::to_string(best));
}

// Called over and over during the count, so it rewrites the whole label each time: 12 kills
// against a best of 30 gives "12" above "30".
void SurvivalMenu::Stat::ShowRun(int result, int best) const {
  afterRun->SetActive(true);
  maxRunLabel->SetText(Format("{}\n{}", result, best));
}

void SurvivalMenu::ChangeTab(int tabIndex) {
  // An index other than 0 means the second tab, so no value can reach past the array. The loop
  // then compares addresses to tell the chosen tab from the other.
  const Tab& chosen = tabs[tabIndex == 0 ? 0 : 1];
  for (const Tab& tab : tabs) {
    tab.page->SetActive(&tab == &chosen);
    tab.button->color = &tab == &chosen ? theme::kYellow : kInactiveTab;
  }
}

void SurvivalMenu::StartSurvivalMode() {
  // The counters and the game type are set before the load, so the gameplay scene begins with a
  // fresh run instead of the last one's totals.
  globals.wavesThisRun = 0;
  globals.killsThisRun = 0;
  globals.gameType = GameType::Survival;
  LoadScene(kGameplayScene);
}

void SurvivalMenu::MainMenu() { LoadScene(kMapScene); }

}  // namespace ww
