#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/engine.h"
#include "frontend/common/button_cycle.h"

namespace ww {

class BlurHandlerCustom;
class PopUp;
class QuarterManager;
class Shop;
class SidekicksPanel;

/// The connection to the outside service that holds a player's Quarters. Each request is answered, now or later,
/// through the panel's callbacks. This one reaches no service, so every request fails.
class QuartersWrapper {
 public:
  virtual ~QuartersWrapper() = default;

  virtual void SignIn(QuarterManager& panel);
  virtual void SignOut() {}
  virtual void GetBalance(QuarterManager& panel);
  virtual void Collect(QuarterManager& panel, int amount);
};

/// One deal: so many coins for so many Quarters.
struct QuartersProperties {
  int cost;
  int reward;
};

/// The shop's panel for turning Quarters into coins. Coins are credited only when the service reports a collection.
class QuarterManager : public Component {
 public:
  /// Closed, and signed out.
  static QuarterManager& Create(ObjectRef canvas, Shop& shop, SidekicksPanel& sidekicks);

  void ShowQuartersPopUp();
  void HidePanel();
  /// Asks whether to take that deal.
  void SetQuarters(int cost, int reward);

  // Requests to the service.
  void CollectQuartersCall(int amount, int reward);
  void GetBalanceCall() { service->GetBalance(*this); }
  void SignOutCall();

  // Its answers.
  void SignInSuccessfull();
  void SignInFailed(std::string_view error);
  void CollectQuartersSuccessful();
  void CollectQuartersFailed(std::string_view error);
  void GetBalanceSuccessful(std::int64_t balance);
  void GetbalanceFailed(std::string_view error);

  std::unique_ptr<QuartersWrapper> service = std::make_unique<QuartersWrapper>();

 private:
  struct Deal {
    CustomButton* button = nullptr;
    Object* lock = nullptr;
  };

  void OnCreate() override;
  void OnEnable() override { inputActions.EnableModal(); }
  void OnDisable() override { inputActions.Disable(); }

  Box DealCard(QuartersProperties terms);
  void SetSignInButton(bool active);
  void SetQuartersButtons(bool active);
  void UpdateCoins();

  Shop* shopPanel = nullptr;
  SidekicksPanel* sidekicksPanel = nullptr;
  Object* mainPanel = nullptr;
  BlurHandlerCustom* blurHandler = nullptr;
  Label* coinsText = nullptr;
  Label* quartersText = nullptr;
  CustomButton* signInButton = nullptr;
  Object* signedOutContainer = nullptr;
  Object* quatersContainer = nullptr;
  PopUp* notificationPopUp = nullptr;
  PopUp* notificationPopUpFailure = nullptr;
  std::vector<Deal> deals;
  ButtonCycle buttons;
  int rewardOnSuccess = 0;
  ActionSet inputActions{"Menu"};
  TweenId animation;
};

}  // namespace ww
