/*
 * Builds one dialogue window and reuses it for messages, questions and text input. All three go
 * through Init, which shows the window and starts its growth, and then CreateDialogue, which
 * resets the buttons, takes the input and puts the chosen ones into buttonsList. Keys and pads
 * work on that list through Select and OnSubmit. ExitCallback gives up the input at once but hides
 * the object after a short delay, so the enabled state of inputActions tells whether a close is
 * still due.
 */
#include "frontend/common/pop_up.h"

#include <utility>

#include "core/data/game_data.h"
#include "core/events.h"
#include "core/layout_fitters.h"
#include "core/observer.h"
#include "frontend/common/menu_support.h"
#include "mission_ui/widgets/kit.h"
#include "stage/blur_handler_custom.h"

namespace ww {
namespace {

constexpr float kWidth = 620;
constexpr float kHideDelay = 0.125f;

// What the window adds to the size of its message.
constexpr Vec2 kBareMargin{50, 150};
constexpr Vec2 kOkMargin{50, 180};
constexpr Vec2 kConfirmMargin{50, 200};
constexpr Vec2 kInputMargin{270, 250};

Box AnswerButton(std::string_view name, std::string_view textKey, Color color) {
  return Named(name, kit::PushButton({.text = MenuText("Mainmenu", textKey), .color = color, .size = {170, 52}}));
}

}  // namespace

PopUp& PopUp::Create(ObjectRef parent) {
  // OnCreate uses the yes and no buttons, so it must not run before the calls to As below have set
  // them.
  Assembly assembly;
  const Box root = Overlay("PopUp", kDialogueOrder).In(parent).With<PopUp>();
  PopUp& popUp = root.Get<PopUp>();
  popUp.blurHandler = &BlurHandlerCustom::Create(root);
  kit::Dimmer(0.5f).In(root);

  Label* typed = nullptr;
  Box field = kit::Well({240, 56}).At({0, 16}).Hidden();
  // Children comes first because it sets `typed`, on which the text field is then built. A click
  // turns the field on again after EndTyping has turned it off.
  field.Children({kit::Text("", theme::Display(30), {220, 48}).As(typed)})
      .With<TextField>(*typed, 8)
      .As(popUp.textField)
      .OnClick([&popUp] { popUp.textField->SetEnabled(true); });

  const Box heading = kit::Heading("", 440).At(anchor::kTop, {0, -6});
  popUp.main = heading.Get().GetInChildren<Label>();
  Box("Window")
      .In(root)
      .Scale(0)
      .As(popUp.mainWindowContainer)
      .Children({
          kit::Panel({kWidth, 0})
              .Anchors({0.5f, 0}, {0.5f, 1})
              .Children({
                  heading,
                  Box("Message")
                      .At(anchor::kTop, {0, -64})
                      .Pivot(anchor::kTop)
                      .Size({kWidth - 70, 0})
                      .Text("", {.font = Font::kSpeech,
                                 .size = 25,
                                 .color = theme::kCream,
                                 .verticalAlign = VerticalAlign::kTop,
                                 .wrap = true})
                      .As(popUp.message),
                  field,
                  Box("Buttons")
                      .At(anchor::kBottom, {0, 62})
                      .As(popUp.buttonsContainer)
                      .Children({
                          AnswerButton("Yes", "yes", theme::kGreen).At({-105, 0}).As(popUp.yesButton),
                          AnswerButton("No", "no", theme::kRed).At({105, 0}).As(popUp.noButton),
                          AnswerButton("Ok", "ok", theme::kGreen).As(popUp.okButton),
                      }),
              }),
      });
  popUp.sizeFitter = &popUp.mainWindowContainer->Add<TextSizeFitter>(*popUp.message);
  return popUp;
}

void PopUp::OnCreate() {
  inputActions.OnMove("Navigate", [this](Vec2 direction) { NavigateButtons(direction); });
  inputActions.OnPress("Submit", [this] { OnSubmit(); });
  inputActions.OnPress("Cancel", [this] { ExitCallback(); });
  yesButton->hoverAction = [this] { Select(0); };
  noButton->hoverAction = [this] { Select(1); };
  noButton->defaultAction = [this] { ExitCallback(); };
  yesButton->defaultAction = [this] {
    // Taken out before it runs, so a second press finds nothing and returns. ExitCallback empties
    // it too, which leaves yes without effect while the window waits to be hidden.
    const Callback action = std::exchange(yesAction, {});
    if (!action) return;
    action();
    ExitCallback();
  };
}

void PopUp::OnDisable() {
  // IsOpen reads this scale, so the dialogue counts as closed however it came to be disabled.
  mainWindowContainer->SetScale(0);
  inputActions.Disable();
}

void PopUp::CreateAsMessage(std::string_view title, std::string_view msg, bool isOkButton) {
  CreateAsConfirmDialogue(title, msg, {}, isOkButton);
}

void PopUp::CreateAsConfirmDialogue(std::string_view title, std::string_view msg, Callback YesFunc, bool isOkButton) {
  Init();
  CreateDialogue(title, msg, std::move(YesFunc), isOkButton, false);
}

void PopUp::CreateInputPopup(std::string_view title, std::string_view msg) {
  Init();
  CreateDialogue(title, msg, {}, true, true);
}

void PopUp::Create() {
  addedNoCallback = {};
  Init();
}

void PopUp::Init() {
  Observer::DispatchCustomEvent(events::kMousePointerHide);
  // The last dialog's hide timer may still be running.
  animation.Kill();
  // Set before the object is shown, so the window does not flash up at its old size. It stays at
  // zero through the wait below, and IsOpen is false for that long.
  mainWindowContainer->SetScale(0);
  SetActive(true);
  if (BLUR_EFFECT) {
    Sequence(animation).Wait(0.1f).Then(ScaleTo(mainWindowContainer, 1, 0.05f));
    blurHandler->BeginBlur();
  } else {
    Sequence(animation).Wait(0.02f).Then(ScaleTo(mainWindowContainer, 1, 0.15f).Ease(kOutElastic));
  }
}

void PopUp::CreateDialogue(std::string_view title, std::string_view msg, Callback YesFunc, bool isOkButton,
                           bool txtField) {
  ResetPopup();
  inputActions.EnableModal();
  PlayMenuSound("popUp", 0.25f);
  main->SetText(title);
  isInputPopup = txtField;
  message->SetText(isInputPopup ? "" : msg);
  textField->SetActive(isInputPopup);
  textField->SetEnabled(true);
  textField->SetText("");

  // Stays for a dialogue with neither OK nor a yes action. That one shows no buttons, but Cancel
  // still closes it.
  Vec2 margin = kBareMargin;
  if (isOkButton) {
    margin = isInputPopup ? kInputMargin : kOkMargin;
    buttonsList = {okButton};
    if (!isInputPopup) okButton->defaultAction = [this] { ExitCallback(); };
  } else if (YesFunc) {
    margin = kConfirmMargin;
    buttonsList = {yesButton, noButton};
    yesAction = std::move(YesFunc);
  }
  // A message 100 units tall gives a window of 250 without buttons, 280 with OK and 300 with yes
  // and no.
  sizeFitter->SetOffset(margin.x, margin.y);
  buttonsContainer->SetActive(!buttonsList.empty());
  for (CustomButton* button : buttonsList) button->SetActive(true);
  Select(0);
}

void PopUp::ResetPopup() {
  buttonsList.clear();
  yesAction = {};
  for (CustomButton* button : {yesButton, noButton, okButton}) button->SetActive(false);
}

// Every plain OK dialogue puts its closing action back, so set this after opening one, and again
// for an input dialogue that follows one.
void PopUp::SetOkButtonDefaultAction(Callback action) { okButton->defaultAction = std::move(action); }

void PopUp::Select(int index) {
  // The ends do not wrap: moving right from no asks for index 2 and changes nothing. With no
  // buttons every index is refused.
  if (index < 0 || index >= std::ssize(buttonsList)) return;
  selectedButton = index;
  for (CustomButton* button : buttonsList) {
    button->SetSelected(button == buttonsList[index]);
    button->StopAttention();
  }
  if (buttonsList.size() > 1) buttonsList[index]->CallForAttention(1);
}

void PopUp::NavigateButtons(Vec2 direction) {
  if (direction.x != 0) Select(selectedButton + (direction.x > 0 ? 1 : -1));
}

void PopUp::OnSubmit() {
  if (isInputPopup) return EndTyping();
  if (!buttonsList.empty()) buttonsList[selectedButton]->Submit();
}

// Takes the caret away until the field is clicked.
void PopUp::EndTyping() {
  if (textField->Text().empty()) return;
  textField->SetEnabled(false);
  textField->object.GetInChildren<Label>()->SetText(textField->Text());
}

void PopUp::ExitCallback() {
  // The input is on from CreateDialogue until the first close, so a second call during the delay
  // does nothing.
  if (!inputActions.IsEnabled()) return;
  inputActions.Disable();
  yesAction = {};
  for (CustomButton* button : buttonsList) button->StopAttention();
  // Started before the callbacks, so that one of them may open the dialogue again: Init then kills
  // this timer, which would otherwise hide the new window.
  Sequence(animation).Wait(kHideDelay).Call([this] {
    Observer::DispatchCustomEvent(events::kMousePointerShow);
    SetActive(false);
  });
  blurHandler->DisableBlur();
  if (addedCloseFunction) addedCloseFunction();
  // Emptied before the call, so a callback that sets a new one for the next dialogue does not lose
  // it.
  if (const Callback once = std::exchange(addedNoCallback, {})) once();
}

}  // namespace ww
