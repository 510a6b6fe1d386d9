/*
 * Plays the missions in order through the game's own scenes until the plan's last one is
 * completed. Play hands the active scene to one method at a time, and the saved progress decides
 * what that method does there. Two counters bound the loop: tries counts the flights at the next
 * mission and ends in a loss, while detours counts the scenes since the last mission flight and
 * ends in Stuck.
 */
#include "campaign/preset.h"
#include "campaign/shopper.h"
#include "commands/commands.h"
#include "core/data/game_data.h"
#include "core/globals.h"
#include "core/mission/mission_manager.h"
#include "frontend/map/side_menu_map_mobile_controller.h"
#include "mission_ui/ending/game_over_mobile.h"
#include "mission_ui/menus/pause_menu.h"
#include "mission_ui/widgets/custom_button.h"
#include "pilot/menus.h"
#include "pilot/sortie.h"
#include "player/player_controller.h"

namespace ww {
namespace {

constexpr int kMostTries = 10;
/// Scenes visited without flying, and survival runs without a heart, after which it is going round in circles.
constexpr int kMostDetours = 20;
constexpr float kLongestClip = 90;
/// The clouds part, or the title flies in.
constexpr float kArrivalSeconds = 4;
/// A survival run is given up with this many hearts, or with any at all after this long.
constexpr int kHeartsWanted = 4;
constexpr double kLongSurvival = 240;

int NextMission() { return Save().missionsCompleted + 1; }
// Before the first mission with hearts, having none holds nobody back.
bool NeedsHeart() { return NextMission() >= kFirstMissionWithHearts && Save().Hearts() == 0; }

/// One player's way through the game: whichever scene comes up, it does there what brings the next mission nearer.
class Campaign {
 public:
  Campaign(Session& session, const CampaignPlan& plan) : session(session), plan(plan), hands(session) {}

  Result Play() {
    while (Save().missionsCompleted < plan.lastMission) {
      if (tries >= kMostTries) return Result::kLost;
      // FlyMission sets this back to 0, so it is the twenty-first scene in a row without a mission
      // flight that throws.
      if (++detours > kMostDetours) throw Stuck("the menus never lead to the next mission");
      PlayScene();
    }
    return Result::kWon;
  }

 private:
  void PlayScene() {
    switch (ActiveScene()) {
      case kTitleScene: session.Wait(kArrivalSeconds); return LeaveBy(hands, "Start");
      case kMapScene: return CrossMap();
      case kShopScene: return GoShopping(hands);
      case kSurvivalScene: session.Wait(1); return LeaveBy(hands, NeedsHeart() ? "Play" : "Headquarters");
      case kGameplayScene: return IsSurvivalGame() ? WinHearts() : FlyMission();
      default: return SitThroughScene();
    }
  }

  void SitThroughScene() {
    // The scene is captured when the wait begins, so the condition holds as soon as another one is
    // active.
    session.WaitUntil(
        "the next scene", [scene = ActiveScene()] { return ActiveScene() != scene; }, kLongestClip);
  }

  void CrossMap() {
    session.Wait(kArrivalSeconds);
    // Straight from a win, the panel opens by itself.
    if (globals.onHQController) {
      // Shopping comes before hearts and flying. Outside the tutorial GoShopping leaves no wish
      // behind, so this does not send the player straight back.
      if (NextWish()) return LeaveBy(hands, "Shop");
      if (NeedsHeart()) return LeaveBy(hands, "Survival");
      Choose(hands, "TakeOff");
      session.Wait(1);
      Choose(hands, std::to_string(NextMission()));
    }
    session.WaitUntil("the mission panel", [] {
      const auto* panel = FindRunning<SideMenuMapMobileController>();
      return panel && panel->IsOpen();
    });
    // Checked before leaving, because FlyMission takes the stored mission as the one to report.
    if (Save().currentMission != NextMission()) throw Stuck("the map offers the wrong mission");
    // Only before the first try, so that later tries do not overwrite the preset with what the
    // lost flights changed.
    if (tries == 0 && !plan.presetFolder.empty()) WritePreset(plan.presetFolder);
    LeaveBy(hands, "Play");
  }

  void FlyMission() {
    const int mission = Save().currentMission;
    // Taken before the flight, which may change the level and the coins.
    const std::string outset = Outset();
    const Flight flight = Fly();
    ++tries;
    detours = 0;
    const bool won = flight.result == Result::kWon;
    // Losses before the last try print nothing: a win on the third try gives one line with a 3.
    if (won || tries == kMostTries) {
      Print(Format("mission {:2}  {} {}", mission, won ? "tries" : "LOST ", tries), flight, outset);
    }
    // After the last loss the count stays at its limit, which makes Play return kLost.
    if (won) tries = 0;
    if (mission != kFirstFlightMission) LeaveEndScreen();
  }

  void LeaveEndScreen() {
    CollectRewards(hands);
    // The first sidekick's card leads to the shop.
    const auto* screen = FindRunning<GameOverMobile>();
    if (!screen) return;
    const bool canFly = !NeedsHeart();
    // In order of preference, and the first button that is both wanted and active is taken. The
    // shop stands first for when there is something to buy, and again at the end as a last resort.
    const std::pair<const CustomButton*, bool> ways[] = {{screen->shopButton, NextWish().has_value()},
                                                         {screen->retryButton, canFly},
                                                         {screen->nextMissionButton, canFly},
                                                         {screen->hqButton, true},
                                                         {screen->shopButton, true}};
    for (const auto& [button, isWanted] : ways) {
      if (isWanted && button->IsActive()) return LeaveBy(hands, button->object);
    }
  }

  void WinHearts() {
    const std::string outset = Outset();
    const Flight flight = Fly([this, began = session.Seconds()] {
      // At 100 seconds two hearts are not enough; after 240 seconds a single one is. The start
      // time is captured once, when the flight begins.
      const int wanted = session.Seconds() - began > kLongSurvival ? 1 : kHeartsWanted;
      // The run must still be going, since it is left through the pause menu.
      return Save().Hearts() >= wanted && !globals.isMissionFailed && Plane().stats.health > 0;
    });
    Print(Format("  survival hearts {}", Save().Hearts()), flight, outset);
    // After a lost run, Play deals with whichever scene follows.
    if (flight.result != Result::kWon) return;
    hands.Pause();
    LeaveBy(hands, FindRunning<PauseMenu>()->hqButtonMobile->object);
  }

  struct Flight {
    Result result;
    double seconds;
    float lowestHealth;
  };

  Flight Fly(const std::function<bool()>& isEnough = {}) {
    const double began = session.Seconds();
    // The value is discarded, so that the reading after the sortie covers this flight alone.
    session.TakeLowestHealth();
    const Result result = FlySortie(hands, isEnough);
    return {result, session.Seconds() - began, session.TakeLowestHealth()};
  }

  /// What the pilot takes off with.
  static std::string Outset() {
    return Format("level {:2}  coins {:5}  {}", Save().playerLevel, Save().coins, DescribeGear());
  }

  static void Print(std::string_view heading, const Flight& flight, std::string_view outset) {
    fmt::print("{:19}  {:4.0f} s  health {:.2f}  {}\n", heading, flight.seconds, flight.lowestHealth, outset);
    // Shows each line at once even when the output goes to a file or a pipe.
    std::fflush(stdout);
  }

  // Session and plan are held by reference and must outlive the campaign.
  Session& session;
  const CampaignPlan& plan;
  Hands hands;
  /// At the next mission.
  int tries = 0;
  int detours = 0;
};

}  // namespace

Result PlayCampaign(Session& session, const CampaignPlan& plan) {
  // Comes before the launch, so that the game starts from the preset.
  if (session.options.preset) session.LoadPreset(*session.options.preset);
  session.Launch();
  return Campaign(session, plan).Play();
}

}  // namespace ww
