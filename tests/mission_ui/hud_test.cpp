/*
 * Drives the displays shown during play and compares them with the state of the game: the player's
 * HUD, the combo, the timer, the boss bars and the dash prompt. Tests change that state directly
 * or dispatch an event, let some time pass, and then read labels, positions or points. Several
 * waits are chosen to fall just before or just after a change is due, so altering a duration in
 * the HUD can mean altering them. The last test works in screen pixels, to show that the prompt
 * leaves the plane in view.
 */
#include "core/events.h"
#include "core/mission/mission_manager.h"
#include "core/observer.h"
#include "enemies/enemy.h"
#include "mission_ui/hud/boss_hud.h"
#include "mission_ui/hud/dash_prompt.h"
#include "mission_ui/hud/hud_layer.h"
#include "mission_ui/hud/player_hud.h"
#include "mission_ui/hud/timer_hud.h"
#include "mission_ui/screen_game.h"
#include "player/player_controller.h"

namespace ww {
namespace {

PlayerHud& Hud() { return *Director().playerHud; }

void CollectOrbs(int count) {
  for (int orb = 0; orb < count; ++orb) Hud().AddKillToComboManager();
}

// Judges by the centre, so an object that is partly cut off by the edge still counts as on screen.
bool IsOnScreen(const Object& object) { return Rect{{}, ScreenSize()}.Contains(object.WorldRect().Centre()); }

TEST(Hud, StillHidesAfterASecondInit) {
  ScreenGame game({.mission = 1, .quiet = true});
  game.Wait(1);
  // A second Init must leave the HUD still listening for the hide event.
  Hud().Init();
  Observer::DispatchCustomEvent(events::kHidePlayerHud);
  game.Wait(1);
  // The right edge is tested, so no part of the HUD may be left at a positive x.
  EXPECT_LT(Hud().mainHud->WorldBounds().max.x, 0);
}

TEST(Hud, TheReadyLabelGoesWhenTheSpecialIsSpent) {
  ScreenGame game({.mission = 1, .quiet = true});
  // The order matters, as one HUD goes through all four charges: the label is absent at 98, comes
  // at 100, is still there at 99 on the way down, and goes at 0.
  for (auto [charge, ready] : {std::pair{98.0f, false}, {100, true}, {99, true}, {0, false}}) {
    Hud().UpdateSpecialBar(charge);
    game.Wait(0.3f);
    EXPECT_EQ(game.Shows("READY"), ready) << charge;
  }
}

TEST(Hud, SurvivalCountsKillsWhateverMissionWasChosenLast) {
  ScreenGame game({.preset = 18});
  // A story mission is left as the chosen one, which must not keep the survival counter away.
  Save().currentMission = 18;
  game.EnterMission(TestGame::kSurvival);
  game.StartMission();
  Director().killsThisRun = 41;
  game.Wait(2.6f);
  EXPECT_TRUE(IsOnScreen(*World::Current().Root().Find("KillCounter")));
  // At least 41, because more enemies may fall during the wait.
  EXPECT_GE(game.store.GetInt(keys::kTotalSurvivalKills), 41);
}

TEST(Hud, AClearedWaveAddsItsBonusToCoinsCollectedMeanwhile) {
  ScreenGame game({.mission = TestGame::kSurvival, .quiet = true});
  Observer::DispatchCustomEvent(events::kNewWave);
  // Read after the event, when the bonus is already in the save and the label still has to count
  // up to it.
  const int coins = Save().coins;
  game.Step();
  EXPECT_FALSE(game.Shows(std::to_string(coins))) << "the label is still counting";
  game.Wait(0.5f);
  // Coins that arrive in the middle of the count must be in its final figure.
  Save().coins += 7;
  game.Wait(1);
  EXPECT_TRUE(game.Shows(std::to_string(coins + 7)));
  EXPECT_TRUE(game.Shows("WAVE - 1") && game.Shows("CLEARED!") && game.Shows("00:03"));
  game.Wait(2.6f);
  EXPECT_TRUE(game.Shows("WAVE - 2") && game.Shows("INCOMING") && game.Shows("00:00"));
  EXPECT_EQ(game.store.GetInt(keys::kTotalWavesSurvived), 2);
}

TEST(Combo, DrainsOneOrbAtATimeButNotWhilePaused) {
  ScreenGame game({.mission = 4, .quiet = true});
  game.PinPlane({0, 4});
  CollectOrbs(2);
  game.Cancel();
  // The pause outlasts the time an orb takes to drain. If the combo ran on, 5 and 3.4 seconds
  // would empty it, as both orbs are gone after 6.75 seconds of play.
  game.Wait(5);
  game.Cancel();
  game.Wait(3.4f);
  EXPECT_EQ(Mission().totalPoints, 2);
  game.Wait(0.5f);
  EXPECT_EQ(Mission().totalPoints, 1);
  game.Wait(2.85f);
  EXPECT_EQ(Mission().totalPoints, 0);
}

TEST(Combo, TenOrbsStartBerserkModeOnceItIsUnlocked) {
  for (auto [mission, berserk] : {std::pair{3, false}, {6, true}}) {
    ScreenGame game({.mission = mission, .quiet = true});
    CollectOrbs(9);
    // With nine orbs the ninth light is filled if berserk mode is unlocked, and stays empty if
    // not.
    EXPECT_EQ(Hud().mainHud->Attachment("Pilot/Berserk_Light9").empty(), !berserk);
    // The tenth orb completes the combo. It must read 0 after twelve, so the two extra orbs don't
    // begin a new one.
    CollectOrbs(3);
    EXPECT_EQ(Plane().isBerzerkMode, berserk);
    EXPECT_EQ(Hud().GetKillCombo(), 0);
  }
}

TEST(Timer, ScoresEachSecondAndWinsAtZero) {
  ScreenGame game({.mission = 1, .quiet = true});
  TweenId listener;
  int lasersOff = 0;
  Observer::RegisterCustomEvent(listener, events::kDeactiveLaser, [&] { ++lasersOff; });
  TimerHUD& timer = *Director().timerHUD;
  timer.CreateWithTime(3);
  timer.StartTimer();
  game.Wait(1.5f);
  // Two points are due after 1.5 seconds, one more than the full seconds that have passed.
  EXPECT_EQ(Mission().totalPoints, 2);
  EXPECT_FALSE(globals.isMissionComplete);
  game.Wait(4);
  EXPECT_TRUE(globals.isMissionComplete);
  // The wait runs well past zero, yet the lasers may be switched off just once.
  EXPECT_EQ(lasersOff, 1);
  EXPECT_FALSE(timer.IsActive());
}

TEST(BossBar, FollowsItsBossAndKeepsClearOfASecondBar) {
  ScreenGame game({.mission = 1, .quiet = true});
  globals.isBossMode = true;
  Enemy& boss = game.Spawn("DRANVIK1", {8, 5});
  BossHud& first = *Director().Instantiate<BossHud>("BossHud");
  BossHud& unused = *Director().Instantiate<BossHud>("BossHud");
  // One bar gets its boss before the init event and one gets none, which must then stay hidden.
  // The second bar is made after the event and takes its boss through SetDragonSkin.
  first._enemy = &boss;
  first.SetSkin("Zeduzad1");
  Observer::DispatchCustomEvent(events::kInitBossHud);
  BossHud& second = *Director().Instantiate<BossHud>("BossHud");
  second.SetDragonSkin(boss, "Zeduzad2");
  boss.stats.health = boss.stats.maxHealth / 4;
  game.Wait(1);

  EXPECT_FALSE(unused.IsActive());
  EXPECT_FLOAT_EQ(first._mainHud->PathPosition("healthBarPath"), 0.25f);
  // Both bars show the same boss, and the later one must sit at least 60 canvas units lower.
  EXPECT_GT(first._mainHud->Position().y - second._mainHud->Position().y, 60 * Canvas::PixelsPerUnit());
  Observer::DispatchCustomEvent(events::kChangeBossState);
  EXPECT_EQ(second._mainHud->CurrentAnimation(2), "Zeduzad2Change");

  // A dying boss ends boss mode in the frame of the blow.
  boss.stats.health = 0;
  globals.isBossMode = false;
  // A single frame must be enough for the bar to reach zero.
  game.Step();
  EXPECT_EQ(first._mainHud->PathPosition("healthBarPath"), 0);
}

TEST(DashPrompt, HoldsTheGameUntilThePlaneDashes) {
  for (auto [device, dash] : {std::pair{Device::kKeyboardAndMouse, Key::kMouseRight}, {Device::kPad, Key::kPadEast}}) {
    ScreenGame game({.mission = 3, .quiet = true}, device);
    HudLayer& layer = HudLayer::Create(Director().bossHudParent, Hud());
    game.Wait(1);
    Observer::DispatchCustomEvent(events::kDashTutorial);
    game.Wait(0.5f);
    // The game is slowed almost to a stop but not frozen.
    EXPECT_FLOAT_EQ(TimeScale(), 0.015f);
    EXPECT_TRUE(layer.dashPrompt->IsShown());

    game.Press(dash);
    game.Step();
    EXPECT_EQ(TimeScale(), 1);
    EXPECT_FALSE(game.Shows("DASH!"));
  }
}

/// Every drawn part below `object` and the object itself, in pixels.
void CollectDrawnRects(const Object& object, std::vector<Rect>& rects) {
  // An inactive object ends the walk here, so its children are left out even if they are active
  // themselves.
  if (!object.IsActive()) return;
  // Plain containers draw nothing, and their rectangles may well cover the plane.
  if (object.Get<Image>() || object.Get<Label>()) rects.push_back(object.WorldRect());
  for (const auto& child : object.Children()) CollectDrawnRects(*child, rects);
}

TEST(DashPrompt, NeverHidesThePlane) {
  // The camera rises with a high plane, so the plane stays below the top third.
  for (float height : {0.2f, 0.5f, 0.8f}) {
    ScreenGame game({.mission = 3, .quiet = true});
    HudLayer& layer = HudLayer::Create(Director().bossHudParent, Hud());
    game.Wait(1);
    const Camera& camera = *Camera::Main();
    const Rect view = camera.ViewAt(Plane().Position().z);
    // The height is a share of what the camera sees at the plane's depth, so 0.5 puts the plane in
    // the middle.
    game.PinPlane({view.Centre().x, view.min.y + view.Size().y * height});
    game.Wait(0.5f);
    // Makes sure the plane is where the test means it to be. At 0.8 the camera has followed, and
    // the plane is expected near 0.56.
    ASSERT_NEAR(camera.WorldToViewport(Plane().Position()).y, std::min(height, 0.56f), 0.05f);
    Observer::DispatchCustomEvent(events::kDashTutorial);
    game.Wait(0.5f);
    ASSERT_TRUE(layer.dashPrompt->IsShown());

    // The plane with its health bar above it.
    const Vec2 plane = camera.WorldToScreen(Plane().Position());
    const Rect planeArea = Rect::Around(plane, Vec2{160, 120} * Canvas::PixelsPerUnit());
    std::vector<Rect> prompt;
    CollectDrawnRects(layer.dashPrompt->object, prompt);
    // Without drawn parts the loop below would pass without checking anything.
    ASSERT_FALSE(prompt.empty());
    // Parts are compared one by one, so the prompt may stand around the plane as long as the plane
    // is in a gap.
    for (const Rect& part : prompt) EXPECT_FALSE(part.Overlaps(planeArea)) << "with the plane at " << height;
  }
}

}  // namespace
}  // namespace ww
