/*
 * Plays simulated touches, mouse moves and keys against a push button and a three-row menu.
 * Callbacks append to a string, so one comparison checks which actions ran, how often and in what
 * order. The menu tests share a fixture that builds the rows and steps the game once before a test
 * body starts.
 */
#include "mission_ui/screen_game.h"
#include "mission_ui/widgets/base_menu.h"
#include "mission_ui/widgets/kit.h"

namespace ww {
namespace {

TEST(CustomButton, ActsOnReleaseUnlessDraggedDisabledOrSwiping) {
  ScreenGame game({});
  std::string actions;
  CustomButton& button =
      kit::PushButton({.action = [&] { actions += "on "; }}).In(Canvas::Create("Test")).Get<CustomButton>();
  button.offAction = [&] { actions += "off "; };
  game.Step();
  const Vec2 middle = game.Middle(button);

  game.Click(middle);
  button.SetIsOn(false);
  game.Tap(middle);
  button.Submit();
  // The exchange also empties the log for the second half. Two "off" in a row show that acting on
  // the button leaves its on state unchanged.
  EXPECT_EQ(std::exchange(actions, {}), "on off off ");

  game.Send(TouchEvent{0, TouchPhase::kBegan, middle});
  game.Send(TouchEvent{0, TouchPhase::kMoved, middle + Vec2{80, 0}});
  game.Send(TouchEvent{0, TouchPhase::kEnded, middle + Vec2{80, 0}});
  globals.isTouchDragging = true;
  game.Tap(middle);
  // Cleared before the next case, so that only the disabled state can be what keeps the button
  // quiet there.
  globals.isTouchDragging = false;
  button.SetInteractable(false);
  game.Tap(middle);
  button.Submit();
  EXPECT_EQ(actions, "");
}

TEST(CustomButton, ShieldsTheMapOnlyWhileItIsUnderThePointer) {
  ScreenGame game({});
  CustomButton& button = kit::PushButton({}).In(Canvas::Create("Test")).Get<CustomButton>();
  game.Send(MouseMoveEvent{game.Middle(button)});
  EXPECT_FALSE(globals.canBePressed);
  game.Send(MouseMoveEvent{{1, 1}});
  EXPECT_TRUE(globals.canBePressed);

  game.Send(MouseMoveEvent{game.Middle(button)});
  // The pointer stays where it is: disabling the button must free the map without another mouse
  // move.
  button.SetInteractable(false);
  EXPECT_TRUE(globals.canBePressed);
}

class ListMenu : public testing::Test {
 protected:
  ListMenu() {
    menu.Init();
    for (char name : {'a', 'b', 'c'}) {
      MainMenuButton& row = kit::MenuRow().In(menu).Get<MainMenuButton>();
      row.InitVariables(std::string(1, name), [this, name] { chosen += name; });
      menu.AddNewGameLabel(row, {0, -70.0f * static_cast<float>(name - 'a')});
    }
    game.Step();
  }

  // Members are built in this order, so the game exists before the canvas and menu are created.
  ScreenGame game{{}};
  BaseMenu& menu = Canvas::Create("Test").object.Add<BaseMenu>();
  std::string chosen;
};

TEST_F(ListMenu, SelectionStopsAtTheEndsAndFollowsAFinger) {
  // Up stays on a, Return logs a; Down, Right and Down end on c; Left goes back to b. The tap then
  // adds the last a.
  for (Key key :
       {Key::kUp, Key::kReturn, Key::kDown, Key::kRight, Key::kDown, Key::kReturn, Key::kLeft, Key::kReturn}) {
    game.Press(key);
  }
  game.Tap(game.Middle(menu.buttonsList[0]));
  EXPECT_EQ(chosen, "acba");
  EXPECT_TRUE(menu.buttonsList[0]->GetIsSelected());
  EXPECT_FALSE(menu.buttonsList[1]->GetIsSelected());
}

TEST_F(ListMenu, ADiagonalStepsForwardAndThenBack) {
  // Right steps forward and up steps back. From row 2 the forward step is stopped at the end, so
  // the step back lands on 1.
  for (auto [from, to] : {std::pair{0, 0}, {1, 1}, {2, 1}}) {
    menu.selectedPosition = from;
    menu.UpdateSelected();
    menu.OnNavigationButtonInput({1, 1});
    EXPECT_EQ(menu.selectedPosition, to) << "from row " << from;
    EXPECT_TRUE(menu.buttonsList[static_cast<size_t>(to)]->GetIsSelected()) << "from row " << from;
  }
}

TEST_F(ListMenu, CancelRunsTheExitRowIfThereIsOne) {
  // With three rows, -1 and 3 are out of range and must do nothing; only 2 runs row c.
  for (int exitIndex : {-1, 3, 2}) {
    menu.exitIndex = exitIndex;
    game.Cancel();
  }
  EXPECT_EQ(chosen, "c");
}

TEST_F(ListMenu, ComesBackAMomentAfterItIsEnabled) {
  menu.SetEnable(false);
  game.Tap(game.Middle(menu.buttonsList[0]));
  menu.SetEnable(true);
  game.Press(Key::kReturn);
  EXPECT_EQ(chosen, "");
  game.Wait(0.25f);
  game.Press(Key::kReturn);
  EXPECT_EQ(chosen, "a");
}

}  // namespace
}  // namespace ww
