/*
 * Sends keys, pads, sticks, touches and a loss of focus into a test world and checks which
 * callbacks run and what polling reports. Callbacks add words to one shared list, and Heard()
 * empties it as it returns it, so a later check sees only what has come since.
 */
#include <gmock/gmock.h>

#include "support/test_world.h"

namespace ww {
namespace {

using ::testing::ElementsAre;

class Controls : public ::testing::Test {
 protected:
  Callback Note(std::string what) {
    return [this, what] { heard.push_back(what); };
  }
  std::vector<std::string> Heard() { return std::exchange(heard, {}); }

  TestWorld game;
  std::vector<std::string> heard;
};

TEST_F(Controls, AnActionIsPressedOnceAndAlwaysReleased) {
  ActionSet player("Player");
  player.OnPress("Shoot", Note("press"));
  player.OnRelease("Shoot", Note("release"));
  player.Enable();
  // Two keys hold the same action: the second adds no press, and letting one go is no release
  // while the other is down. The loss of focus then releases it.
  game.Hold(Key::kSpace);
  game.Hold(Key::kMouseLeft);
  game.Release(Key::kSpace);
  EXPECT_THAT(Heard(), ElementsAre("press"));
  game.Send(FocusLostEvent{});
  EXPECT_THAT(Heard(), ElementsAre("release"));

  game.Send(PadAddedEvent{7});
  game.Send(KeyEvent{Key::kPadSouth, true, 7});
  // Disabling the set while the button is held gives the release; removing the pad afterwards must
  // not give another.
  player.Disable();
  game.Send(PadRemovedEvent{7});
  EXPECT_THAT(Heard(), ElementsAre("press", "release"));
  EXPECT_EQ(GetInput().ActiveDevice(), Device::kKeyboardAndMouse);
}

TEST_F(Controls, ADialogTakesTheMenuAndNeitherOpeningNorClosingItRepeatsAPress) {
  ActionSet screen("Menu");
  ActionSet dialog("Menu");
  // Each handler changes which set has the menu in the middle of a press. That press must not
  // reach the other set as well, so three presses give open, close, open.
  screen.OnPress("Submit", [&] { Note("open")(), dialog.EnableModal(); });
  dialog.OnPress("Submit", [&] { Note("close")(), dialog.Disable(); });
  screen.Enable();
  for (int press = 0; press < 3; ++press) game.Press(Key::kReturn);
  EXPECT_THAT(heard, ElementsAre("open", "close", "open"));
}

TEST_F(Controls, SticksRestAtExactlyZeroAndNavigateOnceAPush) {
  ActionSet menu("Menu");
  std::vector<Vec2> moves;
  menu.OnMove("Navigate", [&](Vec2 direction) { moves.push_back(direction); });
  menu.Enable();
  // The first four values are one push up, although the stick dips to 0.55, and give a single {0,
  // 1}. After the return to zero, {-1, 0.2} counts as a new push. The last value is small enough
  // to read as exactly zero.
  for (Vec2 value : {Vec2{0.1f, 0.7f}, {0.2f, 1}, {0.1f, 0.55f}, {0, 0.9f}, {0, 0}, {-1, 0.2f}, {0.1f, -0.1f}}) {
    game.Send(StickEvent{Stick::kLeft, value});
  }
  EXPECT_THAT(moves, ElementsAre(Vec2{0, 1}, Vec2{-1, 0}));
  EXPECT_EQ(GetInput().StickValue(Stick::kLeft), Vec2{});
}

TEST_F(Controls, PollingSeesATapThatBeginsAndEndsWithinAStep) {
  GetInput().Post(TouchEvent{3, TouchPhase::kBegan, {10, 10}});
  game.Send(TouchEvent{3, TouchPhase::kEnded, {10, 10}});
  // Polling spreads the tap out: the press shows now, the release a step later, and the touch is
  // gone after one more.
  EXPECT_TRUE(GetInput().WasPointerPressed());
  game.Step();
  EXPECT_TRUE(GetInput().WasPointerReleased());
  game.Step();
  EXPECT_FALSE(GetInput().PrimaryTouch());
}

TEST_F(Controls, TheTopmostTargetTakesThePointerUnlessFadedOrFlattened) {
  Object* button = nullptr;
  CanvasGroup* cover = nullptr;
  Box::Of(Canvas::Create("Screen"))
      .Children({
          Box("Button").At(anchor::kTopRight, {-60, -40}).Size({100, 50}).OnClick(Note("click")).As(button),
          Box("Cover").Stretch().Group().Blocker().As(cover),
      });
  game.world.Resize({2100, 900});
  const Vec2 onButton{2100 - 90, 900 - 60};

  game.Click(onButton);
  EXPECT_TRUE(heard.empty());
  cover->color.a = 0;
  game.Click(onButton);
  cover->color.a = 1;
  cover->object.SetScale(0);
  // Another finger already rests elsewhere, and the tap of a second one must still click.
  game.Send(TouchEvent{0, TouchPhase::kBegan, {5, 5}});
  game.Tap(onButton, 1);
  EXPECT_THAT(Heard(), ElementsAre("click", "click"));

  game.Send(TouchEvent{1, TouchPhase::kBegan, onButton});
  game.Send(TouchEvent{1, TouchPhase::kEnded, {500, 500}});
  EXPECT_TRUE(heard.empty());
  EXPECT_EQ(button->Scale(), (Vec2{1, 1}));
}

}  // namespace
}  // namespace ww
