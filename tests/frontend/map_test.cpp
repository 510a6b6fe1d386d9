/*
 * Drives the headquarters, the map and the second island through taps, keys and drags, then checks
 * the scene, the globals and the save. A preset of n gives a save with n - 1 missions completed,
 * so mission n is the newest one open. MenuGame's input calls let the screen settle after each
 * name or key, while Press and Send are used where the input has to come faster than that. Tests
 * of a newly won mission go through ArriveFromAWin, which must set its flags before the map scene
 * is entered.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/data/game_data.h"
#include "core/data/store_keys.h"
#include "core/globals.h"
#include "frontend/map/map_layout.h"
#include "frontend/map/mission_button_controller.h"
#include "frontend/map/side_menu_controller.h"
#include "frontend/map/side_menu_map_mobile_controller.h"
#include "frontend/map/world_map_controller.h"
#include "frontend/menu_game.h"

namespace ww {
namespace {

using enum Key;

WorldMapController& Map(const TestGame& game) { return *game.Find<WorldMapController>(); }
bool IsPanelOpen(const TestGame& game) { return game.Find<SideMenuMapMobileController>()->IsOpen(); }

/// As the end screen's "next mission" does.
void ArriveFromAWin(TestGame& game) {
  Save().missionUnlock = 1;
  globals.showNextMission = true;
  game.EnterScene(kMapScene);
}

TEST(Headquarters, EveryPlaceCanBeReachedByPointerAndByPad) {
  struct Case {
    std::string_view name;
    std::vector<Key> keys;
    SceneIndex scene;
  };
  const Case cases[] = {{"Shop", {kPadLeft}, kShopScene},
                        {"Sidekicks", {kPadLeft, kPadUp}, kShopScene},
                        {"Survival", {kPadUp}, kSurvivalScene},
                        {"Home", {kPadEast}, kTitleScene}};
  for (const Case& place : cases) {
    for (bool byPad : {false, true}) {
      MenuGame game(kMapScene, {.preset = 9, .screenSize = {1024, 768}});
      if (byPad) {
        // Moves the selection without settling time between keys; the kPadSouth after the loop
        // then confirms the choice.
        for (Key key : place.keys) game.Press(key);
        game.Type({kPadSouth});
      } else {
        game.TapOn({place.name});
      }
      EXPECT_EQ(ActiveScene(), place.scene) << place.name << byPad;
      // Shop and Sidekicks open the same scene, so only the start screen tells them apart.
      EXPECT_EQ(globals.startScreen == MainScreenType::Sidekick, place.name == "Sidekicks");
    }
  }
}

TEST(Map, KeysWalkTheOpenFlagsAndTheCameraFollows) {
  MenuGame game(kMapScene, {.preset = 30, .screenSize = {1024, 768}});
  // Mission 30 is the newest one open, so kRight must leave the selection there for the first pass
  // of the loop.
  game.Type({kReturn, kRight});
  for (int mission = 30; mission >= 1; --mission) {
    ASSERT_EQ(Map(game).SelectedMission(), mission);
    // The view is shrunk by half a unit, so a flag right at the edge of the screen does not count
    // as visible.
    EXPECT_TRUE(Camera::Main()->ViewAt().Grown(-0.5f).Contains(Map(game).Flag(mission).Position())) << mission;
    game.Type({kReturn});
    EXPECT_TRUE(game.Shows(Design().GetTextData("MissionData")[Numbered("Mission", mission)].Text("Text")));
    // Closes the panel before stepping to the flag below; with the panel open kLeft would not be a
    // test of the map.
    game.Type({kEscape, kLeft});
  }
  game.Type({kEscape});
  EXPECT_TRUE(globals.onMainHQ);
  EXPECT_THAT(game.Misses(),
              testing::Each(testing::Not(testing::ContainsRegex("^(picture|bone|anim|slot|attach|rig)"))));
}

TEST(Map, AQuickPlayerGetsTheRightMissionAndItsBoss) {
  for (auto [preset, type] : {std::pair{1, GameType::Training}, {2, GameType::Arena}}) {
    // The stored event 0 is right for mission 1 but stale for mission 2, which must end up with
    // event 1. A plain TestGame is used because MenuGame would wait for the scene to settle first.
    TestGame game({.preset = preset, .stored = {{keys::kCurrentEvent, 0}}});
    game.EnterScene(kMapScene);
    game.Press(kReturn);
    game.Press(kReturn);
    game.Wait(4);
    EXPECT_TRUE(IsPanelOpen(game));
    EXPECT_EQ(std::tuple(Save().currentMission, globals.gameType, Save().currentEvent),
              std::tuple(preset, type, preset - 1));
  }
}

TEST(MissionPanel, PlayTakesOneHeartAndNeedsItFromMissionEight) {
  // Up to mission 7 a heart is taken if there is one, but having none does not stop the start;
  // from mission 8 it does.
  for (auto [mission, before, after, starts] :
       {std::tuple{7, 0, 0, true}, {7, 3, 2, true}, {8, 3, 2, true}, {8, 0, 0, false}}) {
    MenuGame game(kMapScene, {.preset = mission, .hearts = before});
    game.Type({kReturn, kReturn});
    // Three presses in quick succession may still cost no more than one heart.
    for (int press = 0; press < 3; ++press) game.Press(kReturn);
    game.Wait(0.4f);
    EXPECT_EQ(game.Hearts(), after) << mission;
    EXPECT_EQ(ActiveScene() == kGameplayScene, starts) << mission;
    if (starts) continue;
    EXPECT_TRUE(game.Shows("Not Enough Hearts"));
    game.Type({kReturn});
    EXPECT_FALSE(game.Shows("Not Enough Hearts"));
    // Dismissing the message returns to the panel rather than to the map.
    EXPECT_TRUE(IsPanelOpen(game));
  }
}

TEST(MissionPanel, TheOlderOneCostsNoHeart) {
  MenuGame game(kMapScene, {.preset = 8, .hearts = 2});
  // Built by hand on a canvas of its own, as the map's own taps open the other panel.
  SideMenuController::Create(Canvas::Create("Test")).ShowMissionInfo();
  game.Wait(0.5f);
  game.ClickOn({"Play"});
  EXPECT_EQ(ActiveScene(), kGameplayScene);
  EXPECT_TRUE(IsArenaGame());
  EXPECT_EQ(game.Hearts(), 2);
}

TEST(Map, ANewFlagTakesTapsOnlyOnceItHasLandedAndThenOpensItself) {
  MenuGame game(kTitleScene, {.preset = 4});
  ArriveFromAWin(game);
  game.Wait(2);
  // These two taps take 1.2 seconds, so the flag has not yet landed 3.2 seconds after arrival; it
  // must open its panel within 2.5 seconds more.
  game.TapOn({"4", "5"});
  EXPECT_FALSE(IsPanelOpen(game));
  ASSERT_TRUE(game.WaitUntil([&] { return IsPanelOpen(game); }, 2.5f));
  // The unlock is used up, so a later visit to the map does not play the landing again.
  EXPECT_EQ(game.store.GetInt(keys::kMissionUnlock), 0);
  game.Type({kEscape});
  game.TapOn({"4"});
  game.Type({kReturn});
  EXPECT_EQ(std::pair(ActiveScene(), Save().currentMission), std::pair(int{kGameplayScene}, 4));
}

TEST(Map, ADragScrollsAndTapsNothingWhereverItEnds) {
  MenuGame game(kMapScene, {.preset = 5});
  const Vec2 start = PixelOf("Survival");
  const Vec2 end = start - Vec2{800, 0};
  game.Drag(start, end);
  // Drag leaves the finger down, so the lift is sent here, away from the building on which the
  // drag began.
  game.Send(TouchEvent{0, TouchPhase::kEnded, end});
  game.Wait(1);
  EXPECT_EQ(ActiveScene(), kMapScene);
  EXPECT_TRUE(globals.onMap);

  for (TouchPhase ending : {TouchPhase::kEnded, TouchPhase::kCanceled}) {
    const Vec2 button = PixelOf("Settings");
    // This time the drag ends on a button. However the touch ends, it must leave the button ready
    // for the ordinary tap that follows.
    game.Drag(button - Vec2{150, 150}, button);
    game.Send(TouchEvent{0, ending, button});
    game.Wait(0.2f);
    game.TapOn({"Settings"});
    EXPECT_TRUE(globals.IsSettingsMenuOpen);
    game.TapOn({"Close"});
  }
}

TEST(Map, APressOnAWindowNeverReachesTheBuildingBehindIt) {
  MenuGame game(kMapScene, {.preset = 5});
  // Looked up before the window opens, to give the spot where the building lies behind it.
  const Vec2 shop = PixelOf("Shop");
  game.ClickOn({"Settings"});
  game.Send(MouseMoveEvent{shop});
  game.Hold(kMouseLeft);
  // Closes the window while the mouse button is held, so that the release falls on the uncovered
  // building.
  game.Press(kEscape);
  game.Release(kMouseLeft);
  game.Wait(0.2f);
  EXPECT_EQ(ActiveScene(), kMapScene);
}

TEST(SecondIsland, RisesInViewAfterMissionThirty) {
  for (int completed : {29, 30}) {
    // Both keys are stored as 0 so that the island counts as neither unlocked nor shown, whatever
    // the preset would say.
    MenuGame game(kTitleScene, {.preset = completed + 1,
                                .stored = {{keys::kIsIslandUnlocked, 0}, {keys::kNewIslandAnimationPlayed, 0}}});
    ArriveFromAWin(game);
    const Skeleton& map = *World::Current().Root().Find("CatnipCay")->Get<Skeleton>();
    game.Wait(1);
    // One second in, the island has not appeared in either case; five seconds later it has, if
    // mission 30 was completed.
    EXPECT_EQ(map.Attachment("Atlantis"), "");
    game.Wait(5);
    EXPECT_EQ(map.Attachment("Atlantis"), completed == 30 ? "New_island4" : "");
    game.Type({kEscape});
    game.TapOn({"Atlantis"});
    EXPECT_EQ(globals.isOnIsland, completed == 30);
  }
}

TEST(SecondIsland, ItsTrailGrowsAndEachOfItsFlagsTakesATap) {
  MenuGame game(kTitleScene, {.preset = 33});
  ArriveFromAWin(game);
  game.Wait(8);
  game.Type({kEscape});
  int dots = 0;
  for (const auto& child : Map(game).Flag(33).object.Parent()->Children()) {
    if (child->name != "Dot") continue;
    ++dots;
    // Alpha is at most 1, so the product exceeds 1 only for a dot that has grown past its unit
    // size and is not faded out.
    EXPECT_GT(child->Scale().x * child->Get<Sprite>()->color.a, 1);
  }
  // Without this the checks in the loop would pass for a trail with no dots at all.
  EXPECT_GT(dots, 0);
  for (std::string_view flag : {"31", "32", "33"}) {
    game.TapOn({flag});
    EXPECT_TRUE(game.Shows(Format("MISSION {}", flag)));
    game.TapOn({"Close"});
  }
}

TEST(SecondIsland, TheCameraClosesInOnlyOnceTheCloudsHaveCleared) {
  MenuGame game(kTitleScene, {.preset = 32});
  ArriveFromAWin(game);
  const Camera& camera = *Camera::Main();
  game.Wait(2);
  ASSERT_TRUE(globals.isOnIsland);
  // Two seconds after arrival the island is already current but the zoom is untouched; it reaches
  // 1.5 in the next two.
  EXPECT_FLOAT_EQ(camera.orthographicSize, map_layout::kMapZoom);
  game.Wait(2);
  EXPECT_NEAR(camera.orthographicSize, 1.5f, 0.01f);
}

TEST(SecondIsland, LeavingAtOnceDoesNotLockTheMap) {
  MenuGame game(kMapScene, {.preset = 32});
  // Escape comes while the move to the island may still be under way, and must not leave the input
  // blocked.
  game.Type({kReturn, kEscape, kEscape});
  EXPECT_TRUE(game.WaitUntil([] { return globals.onMainHQ; }, 1));
}

TEST(SecondIsland, EveryWayInLeadsToItsFlagsAndEveryWayOutToTheMap) {
  using Route = void (*)(MenuGame&);
  const Route waysIn[] = {
      [](MenuGame& game) { game.TapOn({"TakeOff"}); },
      [](MenuGame& game) { ArriveFromAWin(game); },
      [](MenuGame& game) {
        game.Type({kReturn, kEscape, kRight});
      },
      [](MenuGame& game) {
        // Goes in, leaves and comes back by the island itself, to show that leaving once does not
        // spoil the next entry.
        game.TapOn({"TakeOff", "LeaveIsland", "Atlantis"});
      },
  };
  const Route waysOut[] = {
      [](MenuGame& game) { game.TapOn({"LeaveIsland"}); },
      [](MenuGame& game) { game.Type({kEscape}); },
      [](MenuGame& game) { game.Type({kLeft}); },
  };
  for (const Route& enter : waysIn) {
    for (const Route& leave : waysOut) {
      // Both loop variables are references into the arrays, so subtracting the array start gives
      // the index of the route.
      SCOPED_TRACE(Format("in {}, out {}", &enter - waysIn, &leave - waysOut));
      MenuGame game(kMapScene, {.preset = 32});
      enter(game);
      game.Wait(3);
      ASSERT_TRUE(globals.isOnIsland);
      for (int mission : {31, 32, 33}) EXPECT_TRUE(Map(game).Flag(mission).IsInView());
      game.TapOn({"31"});
      EXPECT_TRUE(game.Shows("MISSION 31"));
      game.TapOn({"Map"});

      leave(game);
      EXPECT_FALSE(globals.isOnIsland);
      // From here on the map has to be fully usable again: a flag of the first island answers, and
      // so do the headquarters.
      game.TapOn({"30"});
      EXPECT_TRUE(game.Shows("MISSION 30"));
      game.TapOn({"Close", "BackToHQ", "Shop"});
      EXPECT_EQ(ActiveScene(), kShopScene);
    }
  }
}

}  // namespace
}  // namespace ww
