/*
 * Flies the plane by keyboard and mouse, pad and touch, and expects the same abilities from all
 * three. A table of functions hides the device, so one test body can climb, aim, fire, dash and
 * use the special with each. Further tests cover aim assist, changing device in flight, the
 * on-screen sticks and the desktop crosshair. Input stays held until it is released, so later
 * steps in a test build on earlier ones.
 */
#include "driving/search.h"
#include "player/input/desktop_pointer.h"
#include "player/test_flight.h"
#include "player/weapons/secondary_weapon.h"

namespace ww {
namespace {

using enum TouchPhase;

constexpr Vec2 kLeftThumb{250, 250};
constexpr Vec2 kRightThumb{850, 420};

// The rear gun is needed because the special is judged by the charge it takes from that gun.
TestFlight::Stored Armed(bool assist) {
  TestFlight::Stored stored = With(RearGunType::RearBackFire);
  stored.push_back({keys::kIsAssistMode, assist});
  return stored;
}

/// How one device flies up, fires towards the lower right, dashes and uses the special.
struct Scheme {
  Device device;
  std::function<void(TestFlight&)> climb;
  std::function<void(TestFlight&, bool assist)> fire;
  std::function<void(TestFlight&)> dash;
  std::function<void(TestFlight&)> special;
};

// Finger 0 is never lifted here, so the stick stays pushed while other fingers act.
void ClimbByTouch(TestFlight& game) {
  game.Finger(0, kBegan, kLeftThumb);
  game.Finger(0, kMoved, kLeftThumb + Vec2{0, 60});
}

const Scheme kSchemes[] = {
    {Device::kKeyboardAndMouse, [](TestFlight& game) { game.Hold(Key::kW); },
     [](TestFlight& game, bool) {
       game.AimMouse(-30);
       game.Hold(Key::kMouseLeft);
     },
     [](TestFlight& game) { game.Press(Key::kMouseRight); }, [](TestFlight& game) { game.Press(Key::kV); }},
    {Device::kPad,
     [](TestFlight& game) {
       // The pad is announced here, so climb has to run before the scheme's other steps.
       game.Send(PadAddedEvent{});
       game.Send(StickEvent{Stick::kLeft, {0, 1}});
     },
     [](TestFlight& game, bool assist) {
       game.Send(StickEvent{Stick::kRight, Direction(-30)});
       // Without assist the pushed stick must fire by itself; with assist it only aims and the
       // trigger fires.
       if (assist) game.Hold(Key::kPadRightTrigger);
     },
     [](TestFlight& game) { game.Press(Key::kPadLeftTrigger); }, [](TestFlight& game) { game.Press(Key::kPadNorth); }},
    {Device::kTouch, ClimbByTouch,
     [](TestFlight& game, bool assist) {
       // With assist the finger just presses the button and the game has to find the target.
       // Without it, an 80 pixel drag gives the direction. Dash and special use finger 2, which
       // leaves 0 and 1 down.
       game.Finger(1, kBegan, assist ? PixelOf("Shoot") : kRightThumb);
       if (!assist) game.Finger(1, kMoved, kRightThumb + Direction(-30) * 80);
     },
     [](TestFlight& game) { game.Tap(PixelOf("Dash"), 2); }, [](TestFlight& game) { game.Tap(PixelOf("Special"), 2); }},
};

TEST(Controls, EveryDeviceFliesAimsFiresDashesAndUsesTheSpecial) {
  for (const Scheme& scheme : kSchemes) {
    for (bool assist : {true, false}) {
      SCOPED_TRACE(Format("device {}, assist {}", static_cast<int>(scheme.device), assist));
      TestFlight game(Armed(assist));
      scheme.climb(game);
      game.Wait(0.4f);
      EXPECT_GT(Plane().Position().y, TestFlight::kStart.y + 0.5f);
      EXPECT_EQ(globals.mobileControls, scheme.device == Device::kTouch);
      EXPECT_EQ(globals.isJoystickConnected, scheme.device == Device::kPad);

      // The climb has moved the plane. Back at the start, the target five units away lies exactly
      // on the bearing of -30 degrees that is checked below.
      game.PinPlane(TestFlight::kStart);
      const Target& target = Target::At(TestFlight::kStart + Direction(-30) * 5);
      scheme.fire(game, assist);
      game.Wait(1.2f);
      EXPECT_LT(OffHeading(-30), 3);
      EXPECT_GT(target.DamageTaken(), 0);

      scheme.dash(game);
      EXPECT_FALSE(Plane().canHit);
      // Filled by hand, so any use of the special shows as less than a full charge.
      Plane().secondaryWeapon->rearGunTimerVal = SecondaryWeapon::kFullCharge;
      scheme.special(game);
      EXPECT_LT(Plane().secondaryWeapon->rearGunTimerVal, SecondaryWeapon::kFullCharge);
      EXPECT_TRUE(Plane().IsShooting()) << "the other fingers are still down";
    }
  }
}

TEST(AimAssist, TakesTheNearestEnemyInRangeOrOnlyOneNearTheStick) {
  // The stick points to 0 while the enemy is at 120. With assist the plane turns to it at 10.9
  // units but not at 11.1; without assist even 5 units is no help, as it is far from the stick's
  // direction.
  for (auto [assist, distance, heading] : {std::tuple{true, 10.9f, 120.0f}, {true, 11.1f, 0.0f}, {false, 5.0f, 0.0f}}) {
    TestFlight game({{keys::kIsAssistMode, assist}});
    game.PinPlane(TestFlight::kStart);
    Target::At(TestFlight::kStart + Direction(120) * distance);
    game.Send(PadAddedEvent{});
    game.Send(StickEvent{Stick::kRight, {1, 0}});
    game.Hold(Key::kPadSouth);
    game.Wait(1);
    EXPECT_LT(OffHeading(heading), 2) << assist << " " << distance;
  }
}

TEST(Controls, TheDeviceMayChangeInMidFireWithoutAssist) {
  TestFlight game({{keys::kIsAssistMode, 0}});
  game.Hold(Key::kSpace);
  game.Send(PadAddedEvent{});
  // Fire was begun on the keyboard and the pad has since been added. Neither the late release nor
  // a short press on the pad may leave the plane shooting.
  game.Release(Key::kSpace);
  game.Press(Key::kPadSouth);
  EXPECT_FALSE(Plane().IsShooting());
  game.Send(StickEvent{Stick::kRight, {1, 0}});
  EXPECT_TRUE(Plane().IsShooting());

  // The stick is still pushed and sends no release, so losing the pad has to end the fire.
  game.Send(PadRemovedEvent{});
  EXPECT_FALSE(Plane().IsShooting());
  game.Hold(Key::kSpace);
  EXPECT_TRUE(Plane().IsShooting());
}

TEST(TouchControls, AreSeenOnlyWithTouchAlsoWhenTheMissionBeganWithAPad) {
  TestGame game({.mission = 1, .start = false, .quiet = true});
  // Sent before the mission starts, so the touch controls have to begin hidden.
  game.Send(PadAddedEvent{});
  game.StartMission();
  const Object& stick = *World::Current().Root().Find("LeftStick");
  game.Wait(1);
  EXPECT_FALSE(stick.IsActive());

  game.Tap(kLeftThumb);
  game.Wait(1);
  EXPECT_TRUE(stick.IsActive());
  EXPECT_EQ(stick.Scale().x, 1);
  game.Press(Key::kW);
  EXPECT_FALSE(stick.IsActive());
}

TEST(TouchControls, AButtonTakesOnlyTheFingerThatIsOnIt) {
  TestFlight game({{keys::kIsAssistMode, 0}});
  // This tap makes touch the current device before a finger lands on the button.
  game.Tap(kLeftThumb);
  game.Finger(3, kBegan, PixelOf("Dash"));
  EXPECT_FALSE(Plane().IsShooting()) << "the aim stick took the dash finger";
  ClimbByTouch(game);
  EXPECT_TRUE(Plane().playerMovement->GotMovementInput());
}

TEST(TouchControls, AFixedStickAnswersTheFirstTouch) {
  for (bool fixed : {false, true}) {
    TestFlight game({{keys::kFixDpadsPosition, fixed}});
    // The finger never moves. A fixed stick reads the touch as a push away from its own centre and
    // flies right; otherwise the plane stays near x = 0.
    game.Finger(0, kBegan, {500, 160});
    game.Wait(0.3f);
    EXPECT_EQ(Plane().Position().x > 0.3f, fixed);
  }
}

TEST(DesktopPointer, FollowsTheMouseOnceItIsSwitchedOn) {
  TestGame game;
  DesktopPointer& pointer = DesktopPointer::Create();
  const Object& crosshair = *pointer.object.Find("CrossHair");
  EXPECT_FALSE(crosshair.IsActive());
  pointer.SetCrossHairEnabled(true);
  game.Click({300, 200});
  EXPECT_TRUE(crosshair.IsActive());
  EXPECT_LT(Distance(crosshair.Position(), {300, 200}), 0.01f);
  EXPECT_THAT(game.Misses(), testing::IsEmpty());
}

}  // namespace
}  // namespace ww
