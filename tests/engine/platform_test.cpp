/*
 * Checks the two ends of the platform layer: StepClock, which turns passing time into a number of
 * game steps, and EventTranslator, which turns SDL events into input. The clock is fed made-up
 * times, so no test waits for real. Events have to be translated before the world steps, since the
 * results are read after that step.
 */
#include <gtest/gtest.h>

#include "engine/platform/event_translator.h"
#include "engine/platform/step_clock.h"
#include "support/test_world.h"

namespace ww {
namespace {

using namespace std::chrono_literals;

TEST(StepClock, KeepsSixtyStepsASecondUntilTheMachineIsTooSlow) {
  // Ten seconds hold 600 steps. A picture of 40 ms spans 2.4 steps, so 3 can fall due at once. One
  // of 100 ms spans 6, but at most 4 are taken, and 100 pictures give only 400.
  const struct {
    std::chrono::microseconds picture;
    int steps;
    int mostAtOnce;
  } cases[] = {{1ms, 600, 1}, {16667us, 600, 1}, {40ms, 600, 3}, {100ms, 400, 4}};
  for (const auto& [picture, steps, mostAtOnce] : cases) {
    const StepClock::Time start;
    StepClock clock(start);
    int taken = 0;
    int most = 0;
    auto jitter = 2ms;
    // Pictures come 2 ms early and late by turns, but not before the clock's due time, which sets
    // the pace when a picture takes only 1 ms.
    for (auto now = start; now < start + 10s; now = std::max(now + picture + (jitter = -jitter), clock.Due())) {
      const int due = clock.TakeSteps(now);
      taken += due;
      most = std::max(most, due);
    }
    EXPECT_NEAR(taken, steps, 4) << picture.count();
    EXPECT_EQ(most, mostAtOnce) << picture.count();
  }
}

class Events : public testing::Test, public TestWorld {
 protected:
  void Deliver() {
    for (SDL_Event event; SDL_PollEvent(&event);) translator.Translate(event);
    Step();
  }

  EventTranslator translator{GetInput()};
};

TEST_F(Events, APadComesIsPlayedAndGoes) {
  // By default SDL drops joystick events while no window of the program has focus.
  SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
  const SDL_VirtualJoystickDesc description{.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION,
                                            .type = SDL_JOYSTICK_TYPE_GAMECONTROLLER,
                                            .naxes = SDL_CONTROLLER_AXIS_MAX,
                                            .nbuttons = SDL_CONTROLLER_BUTTON_MAX,
                                            .vendor_id = 0x054c,
                                            .product_id = 1};
  const int device = SDL_JoystickAttachVirtualEx(&description);
  Deliver();
  ASSERT_TRUE(GetInput().ActivePad());
  EXPECT_TRUE(GetInput().ActivePad()->manufacturer.starts_with("Sony"));

  // Attaching gives a device index, while an open joystick is found by its instance ID. The lookup
  // finds only a joystick that is already open, so it has to follow the first Deliver.
  SDL_Joystick* pad = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(device));
  // SDL's lowest value on a vertical axis means up, which the input reports as positive y, hence
  // the 1 below.
  SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_RIGHTY, SDL_JOYSTICK_AXIS_MIN);
  SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, SDL_JOYSTICK_AXIS_MAX);
  SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_B, SDL_PRESSED);
  Deliver();
  EXPECT_NEAR(GetInput().StickValue(Stick::kRight).y, 1, 0.01f);
  EXPECT_TRUE(GetInput().IsHeld(Key::kPadRightTrigger));
  EXPECT_TRUE(GetInput().IsHeld(Key::kPadEast));

  SDL_JoystickDetachVirtual(device);
  Deliver();
  EXPECT_FALSE(GetInput().IsHeld(Key::kPadEast));
  EXPECT_EQ(GetInput().ActiveDevice(), Device::kKeyboardAndMouse);
}

TEST_F(Events, PointersArriveInPixelsFromTheBottomLeftOnADenseDisplay) {
  // Two pixels to a window unit: the mouse at (160, 90) lands at x 320 and y 720 - 180 = 540.
  // Fingers come as fractions from the top, so 0.25 gives 720 * 0.75 = 540.
  translator.SetWindowSize({640, 360}, {1280, 720});
  translator.Translate({.motion = {.type = SDL_MOUSEMOTION, .x = 160, .y = 90}});
  // Both finger IDs are zero in their lower 32 bits, so if they were cut to that width the two
  // touches would become one.
  translator.Translate({.tfinger = {.type = SDL_FINGERDOWN, .fingerId = 1L << 40, .x = 0.5f, .y = 1}});
  translator.Translate({.tfinger = {.type = SDL_FINGERDOWN, .fingerId = 2L << 40, .x = 1, .y = 0.25f}});
  Step();
  EXPECT_EQ(GetInput().MousePosition(), (Vec2{320, 540}));
  ASSERT_EQ(GetInput().Touches().size(), 2u);
  EXPECT_EQ(GetInput().Touches()[1].position, (Vec2{1280, 540}));
}

}  // namespace
}  // namespace ww
