/*
 * Lets the player sign in to a service and convert quarters into coins. A button calls the
 * service, which answers by calling one of the panel's success or failure methods, and those
 * change the display or the saved coins. The `QuartersWrapper` methods defined here answer with a
 * failure at once, inside the call itself. A conversion is confirmed first, and its reward waits
 * in `rewardOnSuccess` until the answer comes.
 */
#include "frontend/shop/quarter_manager.h"

#include <utility>

#include "core/data/game_data.h"
#include "frontend/common/menu_support.h"
#include "frontend/common/pop_up.h"
#include "frontend/shop/shop.h"
#include "frontend/shop/shop_widgets.h"
#include "frontend/shop/sidekicks_panel.h"
#include "mission_ui/widgets/kit.h"
#include "stage/blur_handler_custom.h"

namespace ww {
namespace {

// Larger deals pay better: 500 for 10 is 50 coins a quarter, then 60 and 70. `kDealPictures` is
// indexed alongside and needs an entry for each deal.
constexpr QuartersProperties kDeals[] = {{10, 500}, {25, 1500}, {50, 3500}};
constexpr float kDealPitch = 190;
/// The larger the deal, the more coins its picture holds.
constexpr std::string_view kDealPictures[] = {"kit/coinsFew", "kit/coinsPile", "kit/coinsSack"};
constexpr std::string_view kNoService = "No service is connected.";

}  // namespace

void QuartersWrapper::SignIn(QuarterManager& panel) { panel.SignInFailed(kNoService); }

void QuartersWrapper::GetBalance(QuarterManager& panel) { panel.GetbalanceFailed(kNoService); }

void QuartersWrapper::Collect(QuarterManager& panel, int /*amount*/) { panel.CollectQuartersFailed(kNoService); }

QuarterManager& QuarterManager::Create(ObjectRef canvas, Shop& shop, SidekicksPanel& sidekicks) {
  Assembly assembly;
  Box root = Overlay("Quarters", kPanelOrder).In(canvas).With<QuarterManager>();
  auto& panel = root.Get<QuarterManager>();
  panel.shopPanel = &shop;
  panel.sidekicksPanel = &sidekicks;
  panel.blurHandler = &BlurHandlerCustom::Create(root);

  const Callback hide = [&panel] { panel.HidePanel(); };
  CustomButton* signOutButton = nullptr;
  kit::Dimmer(0.5f).In(root).Get<PointerTarget>().onClick = hide;
  // Starts at scale 0, the closed state from which `ShowQuartersPopUp` grows it.
  const Box window =
      kit::Panel({660, 440})
          .In(root)
          .Scale(0)
          .As(panel.mainPanel)
          .Children({
              kit::Heading(ShopText("quarters")).At(anchor::kTop, {0, -6}),
              CloseButton(hide),
              kit::Counter("kit/coin", panel.coinsText, {150, 40}, theme::kBrass).At({0, 146}),
              Box("SignedOut")
                  .At({0, -156})
                  .As(panel.signedOutContainer)
                  .Children({
                      kit::Text(ShopText("quartersInfo"), theme::Prose(22, theme::kCream, Align::kLeft), {300, 60})
                          .At({-124, 0}),
                      Named("SignIn", kit::PushButton({.text = ShopText("signIn"),
                                                       .action = [&panel] { panel.service->SignIn(panel); }}))
                          .At({176, 0})
                          .As(panel.signInButton),
                  }),
              Box("SignedIn")
                  .At({0, -156})
                  .As(panel.quatersContainer)
                  .Children({
                      kit::Text(ShopText("quarters"), theme::Display(24, theme::kLilac, Align::kLeft), {150, 36})
                          .At({-200, 0}),
                      kit::Text("", theme::Display(30, kWhite, Align::kLeft), {160, 40})
                          .At({-40, 0})
                          .As(panel.quartersText),
                      Named("SignOut", kit::PushButton({.text = ShopText("signOut"),
                                                        .color = theme::kRed,
                                                        .action = [&panel] { panel.SignOutCall(); }}))
                          .At({176, 0})
                          .As(signOutButton),
                  }),
          });
  // The order matters to `SetSignInButton`, which selects by index: 0 is sign in, 1 to 3 are the
  // deals and 4 is sign out.
  std::vector<CustomButton*> cycle = {panel.signInButton};
  for (QuartersProperties terms : kDeals) {
    panel.DealCard(terms).In(window);
    cycle.push_back(panel.deals.back().button);
  }
  cycle.push_back(signOutButton);
  panel.buttons.Assign(std::move(cycle));
  panel.notificationPopUp = &PopUp::Create(canvas);
  // Failures have a pop-up of their own because one can arrive while the question's yes callback
  // is still running.
  panel.notificationPopUpFailure = &PopUp::Create(canvas);
  // Has to follow `Assign`, since it selects a button from the list. The panel starts signed out,
  // with its deals locked.
  panel.SetSignInButton(true);
  panel.SetQuartersButtons(false);
  return panel;
}

Box QuarterManager::DealCard(QuartersProperties terms) {
  Deal& deal = deals.emplace_back();
  // Counted after the new deal is added, so it runs from 1 to 3. That puts the cards at x -190, 0
  // and 190.
  const auto number = static_cast<int>(deals.size());
  // The terms are copied into the callback, because the caller's loop variable is gone by the time
  // the button is pressed.
  const Callback take = [this, terms] { SetQuarters(terms.cost, terms.reward); };
  return kit::Well({176, 216})
      .At({static_cast<float>(number - 2) * kDealPitch, 2})
      .Children({
          kit::Icon(kDealPictures[number - 1], 92).At({0, 52}),
          kit::Text(std::to_string(terms.reward), theme::Display(32, theme::kBrass), {150, 40}).At({0, -16}),
          Named(Numbered("Deal", number),
                kit::PushButton(
                    {.text = std::to_string(terms.cost), .color = theme::kBlue, .size = {136, 44}, .action = take}))
              .At({0, -68})
              .As(deal.button),
          kit::Icon("kit/padlock", 36).At({0, -67}).As(deal.lock),
      });
}

void QuarterManager::OnCreate() {
  buttons.Bind(inputActions, [this] { HidePanel(); });
}

void QuarterManager::ShowQuartersPopUp() {
  SetActive(true);
  // Read at each opening, as purchases may have changed the coins since the last one.
  coinsText->SetText(std::to_string(Save().coins));
  blurHandler->BeginBlur();
  // Opening during a close must cancel it, or the closing sequence would still switch the panel
  // off at its end.
  animation.Kill();
  Sequence(animation).Wait(0.02f).Then(ScaleTo(mainPanel, 1, 0.15f).Ease(kOutElastic));
}

void QuarterManager::HidePanel() {
  blurHandler->DisableBlur();
  animation.Kill();
  // The panel is switched off only after it has shrunk, so that the closing can be seen.
  Sequence(animation).Wait(0.02f).Then(ScaleTo(mainPanel, 0, 0.05f)).Call([this] { SetActive(false); });
}

// `active` stands for the signed-out state: true shows the sign-in part and selects its button,
// false shows the balance and selects the first deal.
void QuarterManager::SetSignInButton(bool active) {
  signedOutContainer->SetActive(active);
  quatersContainer->SetActive(!active);
  buttons.Select(active ? 0 : 1);
}

void QuarterManager::SetQuartersButtons(bool active) {
  for (const Deal& deal : deals) {
    deal.button->SetInteractable(active);
    // The padlock sits where the price is written, so one is hidden whenever the other shows.
    deal.button->defaultLabel->SetActive(active);
    deal.lock->SetActive(!active);
  }
}

void QuarterManager::SetQuarters(int cost, int reward) {
  const std::string question = Format("Are You Sure You Want To Convert\n{}\n Quarters To {} Coins", cost, reward);
  // The service is called only on a yes. The callback holds copies of the cost and reward.
  notificationPopUp->CreateAsConfirmDialogue("Convert Quarters", question,
                                             [this, cost, reward] { CollectQuartersCall(cost, reward); });
}

void QuarterManager::CollectQuartersCall(int amount, int reward) {
  // Must be stored before the call, because the service may answer inside it. Set afterwards, the
  // reward would be missed by a success or left behind by a failure.
  rewardOnSuccess = reward;
  service->Collect(*this, amount);
}

void QuarterManager::SignOutCall() {
  // The panel locks itself at once and does not wait for the service to answer.
  SetSignInButton(true);
  SetQuartersButtons(false);
  service->SignOut();
}

void QuarterManager::SignInSuccessfull() {
  Log("Signed In");
  SetSignInButton(false);
  SetQuartersButtons(true);
  // The deals are already open while the balance is being fetched, and the old text stays until it
  // arrives.
  GetBalanceCall();
}

void QuarterManager::SignInFailed(std::string_view error) {
  Log("error: {}", error);
  notificationPopUpFailure->CreateAsMessage("Sign In Failed", "Sign In Failed\n Check Network and Try Again", true);
}

void QuarterManager::CollectQuartersSuccessful() {
  // Taking the reward also resets it to 0, so a repeated success adds no coins.
  Save().coins += std::exchange(rewardOnSuccess, 0);
  Save().SaveData();
  UpdateCoins();
}

// The count appears in this panel and on both screens behind it, so the three are refreshed
// together.
void QuarterManager::UpdateCoins() {
  coinsText->SetText(std::to_string(Save().coins));
  shopPanel->UpdateCoins();
  sidekicksPanel->UpdateCoins();
}

void QuarterManager::CollectQuartersFailed(std::string_view error) {
  // The reward is dropped, so that it cannot be paid out by a later answer.
  rewardOnSuccess = 0;
  notificationPopUpFailure->CreateAsMessage("Request Failed", error, true);
}

void QuarterManager::GetBalanceSuccessful(std::int64_t balance) { quartersText->SetText(std::to_string(balance)); }

// Only reports the problem: the player stays signed in, and the deals remain as they were.
void QuarterManager::GetbalanceFailed(std::string_view error) {
  notificationPopUpFailure->CreateAsMessage("Retrieve Balance Failed", error, true);
}

}  // namespace ww
