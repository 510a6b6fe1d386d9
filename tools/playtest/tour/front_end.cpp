/*
 * Walks through the scenes around the missions and takes a named picture of each state worth
 * seeing. Every show begins with a save of its own, then sets the globals and saved values that
 * the scene should find, and only then enters it. From there `Visit` works the controls by name,
 * picking up where the last picture left the screen, so the order of the calls matters and many
 * lists start with the button that dismisses the dialog before.
 */
#include "core/data/game_data.h"
#include "core/data/store_keys.h"
#include "core/globals.h"
#include "frontend/map/side_menu_controller.h"
#include "frontend/map/side_menu_map_mobile_controller.h"
#include "frontend/settings/languages_menu.h"
#include "frontend/settings/main_settings_menu.h"
#include "frontend/settings/video_menu.h"
#include "frontend/shop/quarter_manager.h"
#include "frontend/title/options_menu.h"
#include "frontend/video_player_scene_manager.h"
#include "tour/guide.h"

namespace ww {
namespace {

/// Some of everything is owned, some is on offer and some is locked.
constexpr int kMidCampaign = 15;
constexpr int kFirstIslandMission = 31;
constexpr int kFullPurse = 20000;

void ShowClips(Guide& guide) {
  for (const auto& [clip, name] :
       {std::pair{kIntroClip, "clip-intro"}, {kShotDownClip, "clip-shot-down"}, {kEndingClip, "clip-ending"}}) {
    guide.Begin(kMidCampaign);
    // Set before the scene is entered, since it tells which clip to play.
    globals.videoIndex = clip;
    guide.Enter(kVideoScene);
    guide.Snap(name);
  }
}

void ShowTitle(Guide& guide) {
  guide.Begin(1);
  guide.Enter(kTitleScene);
  guide.Snap("title");
  // Called directly, without going through a button of the title screen.
  Guide::Find<OptionsMenu>().InitOptionsMenu();
  guide.Snap("title-older-options", 2);

  // These are a developer's, who has a mouse.
  if (!CanPoint(guide.hands)) return;
  globals.debugMode = true;
  // Entered a second time, so that the scene starts with the debug flag already set.
  guide.Enter(kTitleScene);
  guide.Visit("title-cheats", {"Cheats"});
  guide.Visit("title-quick-load", {"QuickLoad"});
}

void ShowSettings(Guide& guide) {
  Hands& hands = guide.hands;
  guide.Begin(kMidCampaign);
  guide.Enter(kMapScene);
  guide.Snap("headquarters");
  guide.Visit("settings", {"Settings"});
  guide.Visit("settings-reset", {"Reset"});
  // `No` turns down the reset that the last visit asked for, and leaves the settings open for the
  // next button.
  guide.Visit("settings-videos", {"No", "Videos"});
  Close(hands, Guide::Find<VideoMenu>());
  guide.Visit("settings-language", {"Language"});
  Close(hands, Guide::Find<LanguagesMenu>());
  CanPoint(hands) ? Choose(hands, "AccessibilityTab") : hands.Press(Key::kPadRight);
  guide.Snap("settings-accessibility", 1);
  Close(hands, Guide::Find<MainSettingsMenu>());
  LeaveBy(hands, "Home");
}

void ShowMap(Guide& guide) {
  guide.Begin(kMidCampaign);
  // Adding the negative of what is there leaves no hearts, so that `Play` brings up the notice
  // about them.
  Save().AddHearts(-Save().Hearts());
  guide.Enter(kMapScene);
  Choose(guide.hands, "TakeOff");
  guide.Snap("map", 2);
  guide.Visit("map-panel", {std::to_string(kMidCampaign)});
  guide.Visit("map-no-hearts", {"Play"});
  Choose(guide.hands, "Ok");

  auto& panel = Guide::Find<SideMenuMapMobileController>();
  for (int mission = 1; mission <= kLastMission; ++mission) {
    // The open panel is filled again for each mission in turn, which shows every briefing without
    // walking the map to it.
    Save().currentMission = mission;
    panel.ShowMissionInfo();
    guide.Snap(Numbered("briefing-", mission), 3);
  }
  Close(guide.hands, panel);
  // The loop leaves the last mission as the current one, so a mission within the campaign is put
  // back for the older panel.
  Save().currentMission = kMidCampaign - 1;
  SideMenuController::Create(Canvas::Create("OlderPanel")).ShowMissionInfo();
  guide.Snap("map-older-panel", 2);

  guide.Begin(kFirstIslandMission);
  guide.Enter(kMapScene);
  Choose(guide.hands, "TakeOff");
  guide.Snap("island", 2);
  CanPoint(guide.hands) ? Choose(guide.hands, "LeaveIsland") : guide.hands.Press(Key::kPadEast);
  guide.Snap("map-with-island", 2);
}

void ShowShopLesson(Guide& guide) {
  guide.Begin(1);
  // The purse holds the price of the item and nothing over.
  Save().coins = ItemPrice(Design().GetShopItem(keys::kCategory1, 0), 2);
  globals.shopTutorial = true;
  guide.Enter(kShopScene);
  guide.Snap("shop-lesson");
  guide.Visit("shop-lesson-open", {"WARMACHINE"});
}

void ShowShop(Guide& guide) {
  guide.Begin(kMidCampaign);
  Save().coins = kFullPurse;
  // Whatever the preset holds, these two are for sale.
  for (std::string_view key : {keys::kCategory1, keys::kCategory2}) Saved().SetInt(key, 0);
  for (std::string_view item : {"LASER", "BACKFIRE"}) Saved().SetInt(item, 0);
  guide.Enter(kShopScene);
  guide.Snap("shop");
  guide.Visit("shop-front-gun", {"WARMACHINE"});
  guide.Visit("shop-sell", {"Sell"});
  // `No` turns down the sale of the last picture; `Yes` in the next visit then confirms this
  // purchase.
  guide.Visit("shop-buy", {"No", "LASER", "Buy"});
  guide.Visit("shop-bought", {"Yes"});
  guide.Visit("shop-rear-gun", {"RearGunsTab", "BACKFIRE"});
  guide.Visit("shop-plane", {"PlanesTab", "TheSuperSonic"});
  // Emptied only now, after the purchase above needed the money, so that the next `Buy` cannot be
  // paid for.
  Save().coins = 0;
  guide.Visit("shop-too-dear", {"RearGunsTab", "BACKFIRE", "Buy"});

  guide.Visit("quarters", {"Ok", "AddCoins"});
  guide.Visit("quarters-no-service", {"SignIn"});
  auto& quarters = Guide::Find<QuarterManager>();
  Choose(guide.hands, "Ok");
  // The handler is called directly, so the pictures after it need no real sign-in.
  quarters.SignInSuccessfull();
  guide.Snap("quarters-no-balance", 1);
  guide.Visit("quarters-signed-in", {"Ok"});
  guide.Visit("quarters-convert", {"Deal2"});
  Choose(guide.hands, "No");
  Close(guide.hands, quarters);

  guide.Visit("sidekicks", {"SidekicksTab"});
  // With a pad this stops at the selection, so the sidekick is shown without being confirmed.
  Pick(guide.hands, "Strummel");
  guide.Snap("sidekicks-on-offer");
}

void ShowSurvivalMenu(Guide& guide) {
  guide.Begin(1);
  guide.Enter(kSurvivalScene);
  guide.Snap("survival-locked");
  LeaveBy(guide.hands, "Headquarters");

  guide.Begin(kMidCampaign);
  Saved().SetInt(keys::kTotalWavesSurvived, 24);
  Saved().SetInt(keys::kTotalSurvivalKills, 1234);
  guide.Enter(kSurvivalScene);
  guide.Snap("survival");
  guide.Visit("survival-leaderboard", {"LeaderboardTab"});
  // The results of a run are written straight into the globals, and the scene is entered again to
  // find them, so no run has to be flown.
  globals.didComeFromSurvivalScene = true;
  globals.wavesThisRun = 12;
  globals.killsThisRun = 345;
  guide.Enter(kSurvivalScene);
  guide.Snap("survival-after-run");
}

}  // namespace

void TourFrontEnd(Guide& guide) {
  // Nothing is caught here: a show that gets stuck ends the tour, and the pictures after it are
  // not taken.
  for (auto show : {ShowClips, ShowTitle, ShowSettings, ShowMap, ShowShopLesson, ShowShop, ShowSurvivalMenu})
    show(guide);
}

}  // namespace ww
