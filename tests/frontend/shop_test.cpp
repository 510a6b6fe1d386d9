/*
 * Buys, sells and equips through the shop's own buttons and compares coins and levels with prices
 * computed from the design data. Price gives the cost of one level, so an item's full cost is the
 * sum over its levels. Wealth builds on that: since a sale returns what was paid, coins plus the
 * price of everything owned stays constant. Later tests cover keyboard and pad navigation, the
 * lesson, badges, sounds and the coin deals.
 */
#include "frontend/shop/shop.h"

#include <gtest/gtest.h>

#include "core/audio_manager.h"
#include "core/data/game_data.h"
#include "core/data/store_keys.h"
#include "core/globals.h"
#include "frontend/common/menu_support.h"
#include "frontend/common/navigation_button.h"
#include "frontend/menu_game.h"
#include "frontend/shop/quarter_manager.h"

namespace ww {
namespace {

using enum Key;

constexpr int kRich = 50'000;

int Price(std::string_view category, int index, int level) {
  return ItemPrice(Design().GetShopItem(category, index), level);
}

/// Everything unlocked and nothing bought.
TestSetup Veteran(int coins) {
  return {.stored = {{keys::kMissionsCompleted, 30}, {keys::kLastLevelVisitingShop, 30}, {keys::kCoins, coins}}};
}

TEST(Shop, BuyingUpgradingSellingAndEquippingAddUpAndSurviveARestart) {
  MenuGame game(kShopScene, Veteran(kRich));
  // Three purchases go through and one is refused, then the sale takes back the third level: level
  // 2 remains, and levels 1 and 2 are all that was spent.
  game.TapOn({"ROCKET", "Buy", "Yes", "Buy", "Yes", "Buy", "No", "Buy", "Yes", "Sell", "Yes"});
  EXPECT_EQ(game.store.GetInt(keys::kCategory1), 0) << "a purchase equips nothing";
  EXPECT_EQ(Save().rocketLevel, 2);
  game.TapOn({"Equip", "PlanesTab", "BubbleWrap", "Buy", "Yes", "Equip", "SidekicksTab"});
  game.Wait(0.2f);
  game.TapOn({"Fixit", "BuySidekick", "Yes"});
  const int spent = Price(keys::kCategory1, 4, 1) + Price(keys::kCategory1, 4, 2) + Price(keys::kCategory3, 2, 1) +
                    Price(keys::kCategory5, 2, 1);
  EXPECT_TRUE(game.Shows(std::to_string(kRich - spent)));

  game.Relaunch();
  EXPECT_EQ(Save().coins, kRich - spent);
  const std::pair<std::string_view, int> expected[] = {{"ROCKET", 2},         {"BubbleWrap", 1},
                                                       {"Fixit", 1},          {keys::kCategory1, 4},
                                                       {keys::kCategory3, 2}, {keys::kCategory5, 2}};
  for (auto [key, value] : expected) EXPECT_EQ(game.store.GetInt(key), value) << key;
}

/// The coins in hand, and all that was paid for what is owned.
int Wealth() {
  int wealth = Save().coins;
  // The position of a name in items serves as its index in the category, so both lists must keep
  // the same order.
  const auto add = [&wealth](std::string_view category, std::span<const std::string_view> items, int lastLevel) {
    for (int index = 0; std::string_view item : items) {
      // An item at level 2 adds the prices of levels 2 and 1. The cap keeps stored levels above
      // lastLevel from asking for a price.
      for (int level = std::min(Saved().GetInt(item), lastLevel); level > 0; --level)
        wealth += Price(category, index, level);
      ++index;
    }
  };
  add(keys::kCategory1, keys::kFrontGuns, kMaxItemLevel);
  add(keys::kCategory2, keys::kRearGuns, kMaxItemLevel);
  add(keys::kCategory3, keys::kPlanes, 1);
  add(keys::kCategory5, keys::kSidekicks, 1);
  return wealth;
}

TEST(Shop, NoMashingOfKeysAndTapsMakesOrLosesACoin) {
  // Repeated keys come up more often: kReturn, at three in nine, makes the walk buy and confirm
  // often enough.
  constexpr Key kKeys[] = {kUp, kDown, kDown, kLeft, kRight, kReturn, kReturn, kReturn, kEscape};
  MenuGame game(kShopScene, Veteran(kRich));
  const int wealth = Wealth();
  // A fixed seed repeats the same run, so the action number in a failure leads back to it.
  Random random(3);
  for (int action = 0; action < 4000; ++action) {
    if (random.Value() < 0.25f) {
      game.Tap(ScreenSize() * Vec2{random.Value(), random.Value()});
    } else {
      // The upper bound is exclusive, as it has to be for an index.
      game.Press(kKeys[random.Int(0, std::ssize(kKeys))]);
    }
    // From 0 to 7 steps, so that some input arrives while a window is still opening or closing.
    game.Step(random.Int(0, 8));
    // Some keys lead out of the shop; going straight back keeps the rest of the run useful.
    if (ActiveScene() != kShopScene) game.EnterScene(kShopScene);
    ASSERT_EQ(Wealth(), wealth) << "action " << action;
    ASSERT_GE(Save().coins, 0);
  }
  EXPECT_LT(Save().coins, kRich / 2) << "too little was bought to prove anything";
}

TEST(Shop, ThePriceIsEnoughAndOneCoinLessIsNot) {
  for (int missing : {0, 1}) {
    MenuGame game(kShopScene, Veteran(0));
    const int price = Price(keys::kCategory1, 0, 2);
    // Set after the shop has opened, so the purchase must go by the coins held at that moment.
    Save().coins = price - missing;
    // One coin short, the shop shows a message with an Ok instead of the question with a Yes.
    game.ClickOn({"WARMACHINE", "Buy", missing ? "Ok" : "Yes"});
    EXPECT_EQ(Save().coins, missing ? price - 1 : 0);
    EXPECT_EQ(Save().machineGunLevel, missing ? 1 : 2);
  }
}

TEST(Shop, LockedItemsStayShut) {
  // There are coins enough to buy, so only the lock can keep them from being spent.
  MenuGame game(kShopScene, {.stored = {{keys::kMissionsCompleted, 3}, {keys::kCoins, kRich}}});
  game.Type({kDown, kReturn, kReturn, kReturn});
  game.ClickOn({"SidekicksTab"});
  game.Type({kRight, kReturn, kReturn});
  EXPECT_EQ(Save().coins, kRich);
}

TEST(Shop, APadKeepsItsPlaceWhenAPurchaseHidesItsButton) {
  MenuGame game(kShopScene, Veteran(kRich));
  // The closing run of kPadSouth goes from buying to equipping with no direction key in between,
  // so the selection has to move on by itself when the buy button disappears.
  game.Type({kPadUp, kPadRight, kPadRight, kPadSouth, kPadDown, kPadSouth, kPadSouth, kPadSouth, kPadSouth});
  EXPECT_EQ(game.store.GetInt(keys::kCategory3), 1);
  game.Type({kPadEast, kPadUp, kPadUp, kPadRight, kPadSouth});
  game.Type({kPadSouth, kPadSouth, kPadRight, kPadSouth, kPadSouth, kPadLeft, kPadSouth});
  EXPECT_EQ(game.store.GetInt("Rockem"), 1);
  EXPECT_EQ(game.store.GetInt(keys::kCategory5), 0);
  // Backs out one level at a time, from the item to the tabs and then to the map.
  game.Type({kPadEast, kPadEast});
  EXPECT_EQ(ActiveScene(), kMapScene);
}

TEST(Shop, TheLessonForcesOneUpgradeButOnlyIfItCanBePaid) {
  for (int coins : {0, 1000}) {
    MenuGame game(kTitleScene, {.preset = 2, .stored = {{"WARMACHINE", 1}, {keys::kCoins, coins}}});
    globals.shopTutorial = true;
    game.EnterScene(kShopScene);
    game.ClickOn({"PlanesTab"});
    // With 1000 coins the lesson holds the player in the shop and ignores both tab and escape;
    // with none it has to let go, or the player would be stuck.
    game.Type({kEscape, kEscape});
    ASSERT_EQ(ActiveScene(), coins == 0 ? kMapScene : kShopScene);
    if (coins == 0) continue;
    game.Type({kUp, kDown, kReturn, kReturn, kReturn});
    EXPECT_EQ(ActiveScene(), kMapScene);
    EXPECT_EQ(Save().machineGunLevel, 2);
  }
}

TEST(Shop, AVisitIsRememberedEvenAfterAPurchase) {
  MenuGame game(kShopScene, {.stored = {{keys::kMissionsCompleted, 9}, {keys::kCoins, kRich}}});
  // Looks the label up afresh on each call, because leaving and re-entering the shop builds new
  // controls.
  const auto badge = [] { return Control("SidekicksTab").GetInChildren<Label>(); };
  EXPECT_TRUE(badge()->IsActive());
  EXPECT_EQ(badge()->Text(), "2");
  game.ClickOn({"WARMACHINE", "Buy", "Yes", "Back", "Shop"});
  EXPECT_FALSE(badge()->IsActive());
}

TEST(Shop, TheRecruitCardShowsTheChosenSidekickWithoutTheFirst) {
  // Zapper is owned and chosen while the first sidekick is not owned, so the card cannot take a
  // missing first one to mean that there is none.
  MenuGame game(kShopScene, {.stored = {{keys::kMissionsCompleted, 30}, {"Zapper", 1}, {keys::kCategory5, 4}}});
  game.ClickOn({"SidekicksTab"});
  EXPECT_FALSE(game.Shows(MenuText("ShopScene", "nobody")));

  Save().coins = kRich;
  game.Wait(0.2f);
  game.ClickOn({"Fixit", "BuySidekick", "Yes"});
  EXPECT_EQ(World::Current().Root().Find("Recruit")->Get<Image>()->color, Control("Fixit").Get<Image>()->color);
}

TEST(Shop, TheLaserFallsSilentWithItsScreen) {
  for (std::string_view wayOut : {"SidekicksTab", "Back"}) {
    MenuGame game(kShopScene, Veteran(0));
    game.ClickOn({"LASER"});
    // Kept as a handle so that it can still be asked after the change of screen.
    const Handle<AudioSource> hum = Audio().GetSoundEffect("laserLooped")->source;
    ASSERT_TRUE(hum && hum->IsPlaying());
    game.ClickOn({wayOut});
    EXPECT_FALSE(hum->IsPlaying()) << wayOut;
  }
}

TEST(Shop, ARowStaysLitWhileThePointerMovesOverIt) {
  MenuGame game(kShopScene, Veteran(0));
  // Three moves within the same row: the later ones must not undo the highlight set by the first.
  for (float x : {0, 5, 10}) game.Send(MouseMoveEvent{PixelOf("LASER") + Vec2{x, 0}});
  EXPECT_EQ(Control("LASER").GetInChildren<Label>()->color, kHighlight);
}

TEST(NavigationGraph, ARingOfHiddenNodesLeadsNowhere) {
  TestGame game;
  std::vector<NavigationButton*> nodes;
  nodes.reserve(3);
  for (int index = 0; index < 3; ++index) nodes.push_back(&NewObject("Node").Add<NavigationButton>());
  NavigationButton::LinkRow(nodes);
  nodes[1]->SetActive(false);
  // A hidden neighbour is skipped and the search goes on to the next one.
  EXPECT_EQ(nodes[0]->GetRight(), nodes[2]);
  nodes[2]->SetActive(false);
  // Nodes 1 and 2 are now both hidden and point at each other, so a search that just followed the
  // links would never end.
  nodes[2]->onRightSelect = nodes[1];
  EXPECT_EQ(nodes[0]->GetRight(), nullptr);
}

// Answers each request with success before the call returns, so the panel must cope with being
// called back from within its own request.
class ObligingService : public QuartersWrapper {
 public:
  void SignIn(QuarterManager& panel) override { panel.SignInSuccessfull(); }
  void GetBalance(QuarterManager& panel) override { panel.GetBalanceSuccessful(1234); }
  void Collect(QuarterManager& panel, int /*amount*/) override { panel.CollectQuartersSuccessful(); }
};

TEST(Quarters, NothingIsCreditedWithoutAServiceAndADealOnlyOnce) {
  MenuGame game(kShopScene, Veteran(0));
  // No service is set yet: the deal credits nothing and the sign-in fails.
  game.ClickOn({"AddCoins", "Deal1", "SignIn"});
  EXPECT_TRUE(game.Shows("Sign In Failed"));
  game.ClickOn({"Ok"});
  EXPECT_EQ(Save().coins, 0);

  auto& panel = *game.Find<QuarterManager>();
  panel.service = std::make_unique<ObligingService>();
  game.ClickOn({"SignIn", "Deal1", "Yes"});
  // A second report of the same success must not add another 500 coins.
  panel.CollectQuartersSuccessful();
  EXPECT_TRUE(game.Shows("1234"));
  EXPECT_EQ(Save().coins, 500);
  // Closes the panel alone; the shop beneath must not take the same key as a wish to leave.
  game.Type({kEscape});
  EXPECT_FALSE(panel.IsActive());
  EXPECT_EQ(ActiveScene(), kShopScene);
}

}  // namespace
}  // namespace ww
