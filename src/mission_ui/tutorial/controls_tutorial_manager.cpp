/*
 * Shows the player what to press in the lessons on flying and shooting, and freezes the game to
 * explain the gun's energy. Create builds everything hidden; Init then makes the overlay and
 * registers the events. `currentState` says which lesson runs, and ShowHints works out the visible
 * hints from it and the active device on every update, so neither a new lesson nor a new device
 * needs to clean up after the last. What is sent as events instead, such as on-screen controls, is
 * repeated by OnDeviceChange.
 */
#include "mission_ui/tutorial/controls_tutorial_manager.h"

#include "bosses/boss_factory.h"
#include "core/data/game_data.h"
#include "core/events.h"
#include "core/globals.h"
#include "core/mission/game_manager.h"
#include "core/observer.h"
#include "engine/render/foresight.h"
#include "mission_ui/tutorial/tutorial_dialogue.h"
#include "mission_ui/widgets/kit.h"
#include "player/input/input_controller.h"
#include "player/input/input_device_change_manager.h"
#include "player/player_controller.h"
#include "player/sidekicks/sidekick.h"
#include "player/weapons/weapon.h"

namespace ww {
namespace {

using Hint = TutorialDialogue::TutorialDialogueState;

/// Far more than the camera ever sees.
constexpr Vec2 kOverlaySize{400, 200};
constexpr int kOverScenery = 1000;
constexpr float kEnergyMessageSeconds = 3;

/// What to press for one lesson, at the bottom of the screen.
Box ControlHint(Box glyph, float glyphWidth, std::string_view textKey) {
  // The plate grows with the glyph so that the gap to the text stays the same. A glyph 44 wide
  // gives a plate of 194: the glyph spans -78 to -34 and the text, centred on 30, spans -22 to 82,
  // 12 apart.
  return kit::Plate({glyphWidth + 150, 60})
      .At(anchor::kBottom, {0, 56})
      .Hidden()
      .Children({
          glyph.At({-56, 0}),
          kit::Text(MenuText("Controls", textKey), theme::Display(26, theme::kBrass), {104, 32})
              .At({glyphWidth / 2 + 8, 0}),
      });
}

// The icon is wrapped in a button so that CreateJoystickFirebutton can make it call for attention.
Box FireGlyph(Picture picture, CustomButton*& button) { return kit::GlyphButton(kit::Icon(picture, 42)).As(button); }

}  // namespace

ControlsTutorialManager& ControlsTutorialManager::Create(ObjectRef canvas) {
  Assembly assembly;
  Box box = Box("Tutorial").In(canvas).Stretch().With<ControlsTutorialManager>().Hidden();
  ControlsTutorialManager& tutorial = box.Get<ControlsTutorialManager>();
  tutorial.td = &box.Get().Add<TutorialDialogue>(TutorialDialoguePopup::Create(box));

  const std::string& skip = MenuText("Tutorial", "skipButton");
  Box keyboardFire =
      Box("Fire").Children({kit::Icon("kit/mouseLeft", 42).At({-44, 0}), kit::Keycap("Space").At({22, 0})});
  // Both glyphs lie on the same spot, and ShowHints leaves on the one that matches the pad.
  Box padFire = Box("Fire").Children({
      FireGlyph("kit/padCross", tutorial.fireButtonPS),
      FireGlyph("kit/padA", tutorial.fireButtonXbox),
  });
  // The skip button and the pad's skip sign share one corner. ShowHints never shows both, since
  // one needs a pad to be active and the other needs it not to be.
  box.Children({
      ControlHint(kit::MovementKeys(), 142, "fly").As(tutorial.KeyBoardControlsObject),
      ControlHint(kit::Icon("kit/padStick", 44), 44, "fly").As(tutorial.JoyStickObject),
      ControlHint(keyboardFire, 124, "shoot").As(tutorial.mouseControlObjects),
      ControlHint(padFire, 44, "shoot").As(tutorial.padFireHint),
      kit::PushButton({.text = skip, .size = {96, 44}})
          .At(anchor::kTopRight, {-62, -38})
          .As(tutorial.skipButton)
          .Hidden()
          .Children({kit::Keycap("Esc").At({-76, 0}).As(tutorial.skipKeycap)}),
      kit::Plate({106, 46})
          .At(anchor::kTopRight, {-62, -38})
          .As(tutorial.skipIndicatorController)
          .Hidden()
          .Children({
              kit::PadGlyph("kit/padB", "kit/padCircle", 30).At({-30, 0}),
              kit::Text(skip, theme::Display(18), {56, 24}).At({16, 0}),
          }),
  });
  return tutorial;
}

void ControlsTutorialManager::Init() {
  SetActive(true);
  blackOverlay = &NewObject("TutorialOverlay").Add<Sprite>(Picture::Solid());
  // Starts fully transparent; FadeOverlay is what changes it.
  blackOverlay->color = kBlack.WithAlpha(0);
  blackOverlay->SetSorting(SortingLayer::kDefault, kOverScenery);
  blackOverlay->object.SetScale(kOverlaySize);
  td->HideDialogue();

  InputDeviceChangeManager::Instance->OnInputDeviceChanged.Listen(*this, [this](Device) { OnDeviceChange(); });
  // The sidekicks that the lessons lend, and their arrival.
  for (const SidekickType type : {SidekickType::ZidEdaru, SidekickType::Strummel, SidekickType::Rockem}) {
    ForeseeRig(Sidekick::RigOf(type));
  }
  ForeseeRig("sidekick_arrival");
  SpawnEvent();
}

void ControlsTutorialManager::SpawnEvent() {
  Observer::RegisterCustomEvent(*this, events::kGunCoolDown, [this] { OnGunCoolDown(); });
  Observer::RegisterCustomEvent(*this, events::kGunCoolDownSecond, [this] { ShowEnergyMessage(); });
  // The plane may also mend a scratch before that lesson is due.
  Observer::RegisterCustomEvent(*this, events::kHealthRegenComplete, [this] {
    if (currentState == TutorialState::Health_Regen) ChangeState(TutorialState::Health_Regen_Complete);
  });
  Observer::RegisterCustomEvent(*this, events::kSpawnZadavaRezFtue, [] { BossFactory::Create().SpawnFtueZadavaRez(); });
  Observer::RegisterCustomEvent(*this, events::kSpawnZadavaRezFtueDialogues, [] {
    Observer::DispatchCustomEvents({events::kHidePlayerHud, events::kMoveSkipButtonUp, events::kSpawnMidDialogues});
  });
}

void ControlsTutorialManager::DispatchUnlessPad(std::initializer_list<std::string_view> names) {
  if (!globals.isJoystickConnected) Observer::DispatchCustomEvents(names);
}

void ControlsTutorialManager::Update() {
  ShowHints();
  // ShowHints has just run, so the button's state is that of this frame. The key works only while
  // skipping is on offer, and not while the energy message holds time at 0.
  if (GetInput().WasPressed(Key::kM) && skipButton->IsActive() && TimeScale() > 0) Director().SkipButtonCall();
}

void ControlsTutorialManager::LateUpdate() {
  // The overlay is an object of its own in the scene, so it has to be moved along with the view.
  // Without a main camera it stays where it is.
  if (const Camera* camera = Camera::Main()) blackOverlay->SetPosition(camera->Position().xy());
}

Sequence ControlsTutorialManager::FadeOverlay(float alpha, float seconds) {
  // A fade still running would go on writing the same alpha and fight the new one.
  KillTweens(*blackOverlay);
  return FadeTo(blackOverlay, alpha, seconds).Play().Unscaled();
}

// With no dialogue open, the energy message is asked for at once. Otherwise it follows half a
// second later, and during the tutorial the open dialogue is hidden first and brought back after
// 3.25 seconds.
void ControlsTutorialManager::OnGunCoolDown() {
  // Copied before HideDialogue, so that what is brought back does not depend on what hiding does
  // to the state.
  const Hint interrupted = td->currentState;
  if (interrupted == Hint::none) return Observer::DispatchCustomEvent(events::kGunCoolDownSecond);
  if (globals.isGameInTutorialState) {
    td->HideDialogue();
    LaterInThisStep(3.25f, [this, interrupted] { td->ShowDialogueWithState(interrupted); });
  }
  Later(0.5f, [] {
    Log("Cool Down Second Tween");
    Observer::DispatchCustomEvent(events::kGunCoolDownSecond);
  });
}

// The game stands still while the gun visibly refills.
void ControlsTutorialManager::ShowEnergyMessage() {
  // With time at 0 anything on scaled time would never finish, and the game would stay frozen.
  // That is why both tweens below are unscaled.
  SetTimeScale(0);
  Plane().isTutorialGunCooldownUpdate = true;
  globals.unlockTapShoot = false;
  Plane().weapon->SetShootMode(false);
  td->canCallAttention = false;

  // The words appear a quarter of a second into the freeze and go at 3 seconds, so they can be
  // read for 2.75.
  After(tweenId, 0.25f, [this] { td->ShowDialogueWithString(MenuText("NewFTUE", "shootingEnergy")); }).Unscaled();
  Sequence(tweenId)
      .Wait(kEnergyMessageSeconds)
      .Call([this] {
        // A lesson that began just before the freeze gets its words back.
        const Hint covered = td->currentState;
        td->HideDialogue();
        td->ShowDialogueWithState(covered);
        SetTimeScale(1);
        FadeOverlay(0, kBrightenSeconds);
      })
      .Wait(kBrightenSeconds)
      .Call([] {
        // Shooting comes back one fade later than time does, once the picture is bright again.
        globals.unlockTapShoot = true;
        globals.disableShooting = false;
      })
      .Unscaled();
}

// The hint plates need nothing here, as ShowHints reads the device itself. This renews the
// on-screen controls that the running lesson needs, and the wording of the dialogue.
void ControlsTutorialManager::OnDeviceChange() {
  if (IsTeachingMovement()) CreateMovementControls();
  // Whoever changes to touch during a lesson finds the control that it asks for.
  if (currentState == TutorialState::Shooting && globals.mobileControls) {
    Observer::DispatchCustomEvent(events::kShowShootButton);
  }
  if (currentState == TutorialState::Activate_Special_Ability_Mode) InputController::instance->SetSpecialAbility(true);
  td->Reword();
}

// `playBegan` is asked as well, so that a movement state set before play begins does not bring up
// hints yet.
bool ControlsTutorialManager::IsTeachingMovement() const {
  return playBegan && (currentState == TutorialState::Movement || currentState == TutorialState::Movement_Start);
}

// Leaves movement as the one thing to try: shooting, dash and special are taken away. It runs
// again when the device changes during the lesson, so it must bear being repeated.
void ControlsTutorialManager::CreateMovementControls() {
  Observer::DispatchCustomEvents({events::kEnableMovement, events::kHideShootButton});
  InputController::instance->SetDash(false);
  InputController::instance->SetSpecialAbility(false);
  DispatchUnlessPad({events::kShowMovementDpad});
}

void ControlsTutorialManager::CreateJoystickFirebutton() {
  // Calling both saves asking which pad is in use, for only one of them is visible.
  for (CustomButton* glyph : {fireButtonPS, fireButtonXbox}) glyph->CallForAttention(1);
}

void ControlsTutorialManager::CreateFTUESkipButton() {
  skipButton->defaultAction = [] { Director().SkipButtonCall(); };
}

void ControlsTutorialManager::ShowHints() {
  const Device device = GetInput().ActiveDevice();
  const bool moving = IsTeachingMovement();
  const bool shooting = currentState == TutorialState::Shooting;
  KeyBoardControlsObject->SetActive(moving && device == Device::kKeyboardAndMouse);
  JoyStickObject->SetActive(moving && device == Device::kPad);
  // This hand and the one for shooting follow the lesson alone, whereas the plates also ask for
  // the device.
  InputController::instance->leftDpadTutorialHand->SetActive(moving);
  mouseControlObjects->SetActive(shooting && device == Device::kKeyboardAndMouse);
  padFireHint->SetActive(shooting && device == Device::kPad);
  InputController::instance->rightDpadTutorialHand1->SetActive(shooting);
  fireButtonPS->SetActive(kit::PadHasShapes());
  fireButtonXbox->SetActive(!kit::PadHasShapes());

  // Skipping is offered from the start of play until the intro is complete. While the game is in
  // its tutorial state, that holds in assist mode only.
  const bool skippable =
      playBegan && !globals.introComplete && (globals.isAssistMode || !globals.isGameInTutorialState);
  skipButton->SetActive(skippable && device != Device::kPad);
  // The keycap is a child of the skip button, so in touch play the button shows without it.
  skipKeycap->SetActive(device == Device::kKeyboardAndMouse);
  skipIndicatorController->SetActive(skippable && device == Device::kPad);
}

}  // namespace ww
