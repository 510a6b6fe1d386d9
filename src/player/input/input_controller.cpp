/*
 * Builds the touch controls and the pad's button hints, ties them to the plane, and pops them in
 * and out by scale. Create lays out the two device layers first, because BuildSticks and
 * BuildButtons fill the container made there. Start then registers the events through which the
 * lessons show and hide single controls. FollowDevice switches whole layers, while each control
 * keeps its own active flag and scale, whatever the device. FireControl decides which of the two
 * firing controls those paths act on.
 */
#include "player/input/input_controller.h"

#include "core/data/game_data.h"
#include "core/events.h"
#include "core/globals.h"
#include "core/observer.h"
#include "mission_ui/widgets/theme.h"
#include "player/input/floating_joystick.h"
#include "player/input/input_device_change_manager.h"
#include "player/player_controller.h"
#include "player/player_movement.h"
#include "player/weapons/secondary_weapon.h"

namespace ww {
namespace {

constexpr float kPopSeconds = 0.5f;
constexpr float kPressedScale = 0.88f;
/// The save record's `RearGun` while there is none.
constexpr int kNoRearGun = 10;
/// Before the director's, whose lessons raise the events.
constexpr int kExecutionOrder = -6;

// From the bottom right corner.
constexpr Vec2 kShootPlace{-125, 120};
constexpr Vec2 kDashPlace{-270, 72};
constexpr Vec2 kSpecialPlace{-80, 268};

/// A button that acts as the finger lands. Its glow, if any, lies behind its face.
Box TouchButton(std::string_view name, Vec2 place, Box face, Callback onDown, Callback onUp = {}) {
  // The touch area is 15% larger than the face: a face 100 wide reacts over 115.
  Box button = Box(name).At(anchor::kBottomRight, place).Size(face.Get().Size() * 1.15f).Children({face});
  PointerTarget& target = button.With<PointerTarget>().Get<PointerTarget>();
  Object& look = face.Get();
  target.onDown = [&look, onDown](const PointerEvent&) {
    look.SetScale(kPressedScale);
    // While time stands still the button still looks pressed, but does nothing.
    if (TimeScale() > 0) onDown();
  };
  target.onUp = [&look, onUp](const PointerEvent&) {
    look.SetScale(1);
    // Not held back while time stands still, so firing that began before a pause can end during
    // it.
    if (onUp) onUp();
  };
  return button;
}

Object* AddGlow(Object& button) {
  Object& glow = Box("Glow").In(button).Size({190, 190}).Image("controls/glow").Hidden().Get();
  // Moves it before the face, which is already a child, so that it is drawn behind.
  glow.SetSiblingIndex(0);
  // Unscaled, so that it goes on pulsing while a lesson holds time still.
  ScaleTo(glow, 1.3f, 0.4f).Ease(kInOutSine).Play().Yoyo().Unscaled();
  return &glow;
}

Object* AddHand(Object& control, std::string_view gesture) {
  Skeleton& hand = Box("Hand").In(control).Rig("hint_hand", gesture).Hidden().Get<Skeleton>();
  hand.unscaledTime = true;
  return &hand.object;
}

/// At full size, whatever a pop-out has left.
void SetShown(Object& control, bool shown) {
  // PopAway leaves a control inactive at scale 0, where activating it alone would show nothing.
  // One that is already active keeps its scale, so a running pop-in is not cut short.
  if (shown && !control.IsActiveSelf()) control.SetScale(1);
  control.SetActive(shown);
}

}  // namespace

InputController& InputController::Create(PlayerController& player, int canvasOrder) {
  Assembly assembly;
  Canvas& canvas = Canvas::Create("Controls", canvasOrder);
  InputController& controls = canvas.object.Add<InputController>();
  instance = &controls;
  controls.executionOrder = kExecutionOrder;
  controls.player = &player;

  // Both hints take the same place, because SetSpecialAbility shows at most one of them. The shoot
  // button has that place too, but on the other device's layer.
  const auto glyph = [](Picture picture) {
    return Box("Special").At(anchor::kBottomRight, kShootPlace).Icon(picture).Hidden();
  };
  Box::Of(canvas).Children({
      Box("Touch")
          .Stretch()
          .As(controls.touchLayer)
          .Children({
              Box("Controls").Stretch().Group(0.9f).Hidden().As(controls.mobileControlsContainer),
          }),
      Box("Pad")
          .Stretch()
          .As(controls.padLayer)
          .Children({
              glyph("kit/padTriangle").As(controls.specialAbilityButtonPS),
              glyph("kit/padY").As(controls.specialAbilityButtonXbox),
          }),
  });
  controls.BuildSticks();
  controls.BuildButtons();

  Skeleton& target = NewObject("EnemyTarget").Add<Skeleton>("aim_target", "idle");
  target.SetSorting(SortingLayer::kForeground);
  target.SetActive(false);
  controls.enemyTarget = &target.object;
  return controls;
}

void InputController::BuildSticks() {
  using Side = FloatingJoystick::JoyStickType;
  FloatingJoystick& move = FloatingJoystick::Create(mobileControlsContainer, Side::Left);
  FloatingJoystick& aim = FloatingJoystick::Create(mobileControlsContainer, Side::Right);
  // Firing starts as the finger lands, before the stick is moved at all.
  aim.onDownEvent = [plane = player] { plane->StartShooting(); };
  aim.onUpEvent = [plane = player] {
    // The stick also lets go when the scene ends.
    if (plane && plane->IsActive()) plane->EndShooting();
  };
  // The flight model gets pointers to the sticks themselves, so playerMovement must be set before
  // the controls are created.
  player->playerMovement->virtualJoystick = &move;
  player->playerMovement->rightJoystick = &aim;

  leftJoystickObj = &move.object;
  rightJoystickObj = &aim.object;
  leftDpadTutorialHand = AddHand(move.object, "drag");
  rightDpadTutorialHand1 = AddHand(aim.object, "drag");
}

void InputController::BuildButtons() {
  PlayerController& plane = *player;
  Box specialFace = Box("Face")
                        .Image("controls/special")
                        .Children({
                            Box("Charge").Size({64, 64}).Image("kit/disc", theme::kYellow).As(specialButtonFill),
                            Box("Icon").Size({54, 54}).Icon("kit/star").As(specialImage),
                        });
  specialButtonFill->fillDirection = FillDirection::kUp;
  specialButtonFill->fillAmount = 0;

  const auto shoot = [&plane] { plane.StartShooting(); };
  const auto cease = [&plane] { plane.EndShooting(); };
  const auto dash = [&plane] { plane.PerformDash(); };
  const auto special = [&plane] { plane.secondaryWeapon->ActivateSpecialAbility(); };
  Box::Of(mobileControlsContainer)
      .Children({
          TouchButton("Shoot", kShootPlace, Box("Face").Image("controls/shoot"), shoot, cease).As(shootButton),
          TouchButton("Dash", kDashPlace, Box("Face").Image("controls/dash"), dash).As(dashButton),
          TouchButton("Special", kSpecialPlace, specialFace, special).Hidden().As(specialAbilityButtonMobile),
      });
  dashButtonGlow = AddGlow(*dashButton);
  dashTutorialHand = AddHand(*dashButton, "tap");
  specialAbilityButtonMobileGlow = AddGlow(*specialAbilityButtonMobile);
}

void InputController::Start() {
  CreateAllEvents();

  // The second mission's boss teaches the dash, and brings its button then.
  dashUnlocked = player->playerMovement->allowDash = IsDashUnlocked();
  // After one won mission the dash is allowed, but its button starts hidden until an event brings
  // it; after two it is there from the start.
  SetDash(Save().missionsCompleted >= 2);

  // Called once by hand, since the signal below tells only of later changes.
  FollowDevice();
  InputDeviceChangeManager::Create().OnInputDeviceChanged.Listen(*this, [this](Device) { FollowDevice(); });
}

void InputController::FollowDevice() {
  touchLayer->SetActive(globals.mobileControls);
  padLayer->SetActive(globals.isJoystickConnected);
  // Makes up for a call that came while a pad was in use. ShowMobileControlsHud clears the flag
  // itself once the pad is gone.
  if (showWhenPadLeaves && !globals.isJoystickConnected) ShowMobileControlsHud();
}

void InputController::CreateAllEvents() {
  const auto on = [this](std::string_view event, Callback action) {
    Observer::RegisterCustomEvent(*this, event, std::move(action));
  };
  on(events::kEnableDash, [this] { SetDash(true); });
  on(events::kDisableDash, [this] { SetDash(false); });
  // Button and global switch change together: the switch also steers the gun's refill and the
  // health regeneration in PlayerController.
  on(events::kEnableShooting, [this] { shootButton->interactable = globals.allowShoot = true; });
  on(events::kDisableShooting, [this] { shootButton->interactable = globals.allowShoot = false; });
  on(events::kShowShootButton, [this] { PopIn(FireControl()); });
  // Takes away both firing controls, whatever the mode. They shrink to nothing but stay active,
  // unlike after PopAway.
  on(events::kHideShootButton, [this] {
    PopOut(shootButton->object);
    PopOut(*rightJoystickObj);
  });
  on(events::kShowRotationDpad, [this] {
    PopIn(*rightJoystickObj);
    PopIn(*dashButton);
  });
  // Gone at once, without a tween. The stick stays active at scale 0, and PopIn brings it back to
  // full size.
  on(events::kHideRotationDpad, [this] {
    rightJoystickObj->SetScale(0);
    rightJoystickObj->SetActive(true);
  });

  // These are raised while a lesson holds time still.
  on(events::kShowMovementDpad, [this] {
    PopIn(*leftJoystickObj, Clock::kUnscaled);
    if (!globals.isAssistMode) PopIn(*rightJoystickObj, Clock::kUnscaled);
  });
  on(events::kHideMovementDpad, [this] { PopAway(*leftJoystickObj, Clock::kUnscaled); });
  on(events::kShowDpadsWhenJoystickConnected, [this] {
    for (Object* control : {leftJoystickObj, &FireControl(), dashButton}) PopIn(*control, Clock::kUnscaled);
  });
  on(events::kHideDpads, [this] {
    PopAway(*leftJoystickObj, Clock::kUnscaled);
    PopAway(FireControl(), Clock::kUnscaled);
  });
}

void InputController::ShowMobileControlsHud() {
  // With a pad in use the call is only remembered, and FollowDevice repeats it when the pad
  // leaves.
  showWhenPadLeaves = globals.isJoystickConnected;
  if (showWhenPadLeaves) return;

  mobileControlsContainer->SetActive(true);
  PopIn(*leftJoystickObj);
  PopIn(FireControl());
  if (Save().currentMission > 2) PopIn(*dashButton);
  // On the first flight the special button is left as SetSpecialAbility has set it.
  if (IsFirstFlight()) return;
  player->secondaryWeapon->IsEquipped() ? PopIn(*specialAbilityButtonMobile)
                                        : specialAbilityButtonMobile->SetActive(false);
}

void InputController::HideMobileControlsHud() {
  // Drops a remembered call too, or the controls would come up when the pad leaves, though they
  // have been hidden since.
  showWhenPadLeaves = false;
  // The container goes only after the stick's half-second pop-out; switched off at once, it would
  // hide the other controls before they had shrunk.
  PopOut(*leftJoystickObj).Call([this] { mobileControlsContainer->SetActive(false); });
  PopAway(FireControl());
  // One mission earlier than in ShowMobileControlsHud, since in mission 2 an event may have
  // brought the button meanwhile.
  if (Save().currentMission > 1) PopAway(*dashButton);
  if (player->secondaryWeapon->IsEquipped()) PopAway(*specialAbilityButtonMobile);
}

void InputController::SetSpecialAbility(bool val) {
  // Without a rear gun nothing changes, whichever value is passed. The first flight is let through
  // even so.
  if (Save().RearGun == kNoRearGun && !IsFirstFlight()) return;
  const bool sony = InputDeviceChangeManager::IsSonyPad();
  SetShown(*specialAbilityButtonMobile, val);
  // The touch button and one pad hint are set together, whatever the device; the layers decide
  // which of them is seen.
  specialAbilityButtonPS->SetActive(val && sony);
  specialAbilityButtonXbox->SetActive(val && !sony);
}

void InputController::SetSpecialGlow(bool val) { specialAbilityButtonMobileGlow->SetActive(val); }

bool InputController::IsDashUnlocked() { return Save().missionsCompleted >= 1; }

void InputController::SetDash(bool val) { SetShown(*dashButton, val); }

void InputController::SetShoot(bool val) {
  shootButton->SetActive(val);
  rightJoystickObj->SetActive(!val);
}

Object& InputController::FireControl() const { return globals.isAssistMode ? shootButton->object : *rightJoystickObj; }

void InputController::PopIn(Object& control, Clock clock) {
  // A pop-out still running would go on shrinking the control against the new tween.
  KillTweens(control);
  // Set before the control is activated, so that it does not flash up at its old size.
  control.SetScale(0);
  control.SetActive(true);
  ScaleTo(control, 1, kPopSeconds).Play().Unscaled(clock == Clock::kUnscaled);
}

// Leaves the control active at scale 0. The sequence is returned so that callers can add what
// happens at the end.
Sequence InputController::PopOut(Object& control, Clock clock) {
  KillTweens(control);
  return ScaleTo(control, 0, kPopSeconds).Play().Unscaled(clock == Clock::kUnscaled);
}

void InputController::PopAway(Object& control, Clock clock) {
  PopOut(control, clock).Call([&control] { control.SetActive(false); });
}

}  // namespace ww
