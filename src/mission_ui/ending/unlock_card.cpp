/*
 * Builds a full-screen prize card and runs its opening. Build must come first, because Init
 * animates the widgets it stores. Init takes over the menu input and blocks dismissal until its
 * delay has passed; after that a pointer release, Submit or Cancel goes through Dismiss to the
 * subclass's ExitCallback. The subclass can then close the card with FadeOut, and disabling it
 * releases the input and stops the tweens.
 */
#include "mission_ui/ending/unlock_card.h"

#include "core/data/game_data.h"
#include "mission_ui/widgets/kit.h"

namespace ww {
namespace {

constexpr float kLockDelay = 0.5f;
constexpr float kLockGrowSeconds = 0.15f;
constexpr float kRaysScale = 2.5f;
constexpr float kPulseScale = 1.05f;
constexpr Vec2 kStage{0, 62};

}  // namespace

void UnlockCard::Build() {
  Box title = kit::Heading("", 440).At(anchor::kTop, {0, -4});
  heading = title.Get().GetInChildren<Label>();
  Box("Card").In(object).Stretch().Group().Blocker().As(content).Children({
      Box("Rays").At({0, 20}).Rig("rays", "levelUp3").As(lightsEffect),
      kit::Panel({480, 430})
          .Children({
              Box("Glow").At(kStage).Scale(0.85f).Rig("rays", "levelUp3"),
              kit::Icon("kit/star", 190).At(kStage).As(unlockImage),
              Box("Lock").At(kStage).Rig("padlock").As(lockImage),
              kit::Well({408, 112})
                  .At({0, -116})
                  .Children({kit::Text("", theme::Prose(22), {380, 96}).As(description)}),
              title,
              kit::Plate({260, 50})
                  .At(anchor::kBottom, {0, 0})
                  .As(prompt)
                  .Children({
                      kit::SubmitGlyph().At({-62, 0}).Scale(0.85f),
                      kit::Text(MenuText("UnlockScene", "continue"), theme::Display(20), {116, 26}).At({36, 0}),
                  }),
          }),
  });
  lightsEffect->timeScale = 0.5f;
  inputActions.OnPress("Submit", [this] { Dismiss(); });
  inputActions.OnPress("Cancel", [this] { Dismiss(); });
}

void UnlockCard::Init(std::string_view icon, float secondsUntilReady) {
  SetActive(true);
  inputActions.EnableExclusive();
  // Set again on every showing, since the card can be reused and must not be dismissed during its
  // opening.
  allowTouch = false;
  prompt->SetActive(false);
  After(tweenId, secondsUntilReady, [this] {
    allowTouch = true;
    prompt->SetActive(true);
  });

  content->color.a = 0;
  FadeTo(content, 1, kFadeSeconds).Play(tweenId);
  lightsEffect->object.SetScale(1);
  ScaleTo(lightsEffect, kRaysScale, 1).Play(tweenId);

  lockImage->object.SetScale(0);
  lockImage->Play("idle", kLoop);
  // The lock waits 0.5 seconds and grows for 0.15, so it springs open at 0.65, well before the
  // picture appears at 2.
  Sequence(tweenId).Wait(kLockDelay).Then(ScaleTo(lockImage, 1, kLockGrowSeconds)).Call([this] {
    lockImage->Play("unlock");
  });

  if (const Picture picture = Format("item_icons/{}", icon)) unlockImage->picture = picture;
  unlockImage->SetActive(false);
  After(tweenId, kRevealSeconds, [this] { unlockImage->SetActive(true); });
  ScaleTo(unlockImage, kPulseScale, 1).Ease(kInOutSine).Play(tweenId).Yoyo();
}

void UnlockCard::Update() {
  if (GetInput().WasPointerReleased()) Dismiss();
}

void UnlockCard::Dismiss() {
  // The flag is cleared before the call, so a click and a Submit that arrive together run
  // ExitCallback once.
  if (std::exchange(allowTouch, false)) ExitCallback();
}

void UnlockCard::FadeOut(Callback done) {
  // Played on the card and not on tweenId, because SetActive(false) leads to OnDisable, which
  // kills tweenId while this callback is still running. `done` comes last, when the card is
  // already inactive.
  FadeTo(content, 0, kFadeSeconds).Play(*this).Call([this, done = std::move(done)] {
    SetActive(false);
    done();
  });
}

void UnlockCard::OnDisable() {
  inputActions.Disable();
  tweenId.Kill();
}

}  // namespace ww
