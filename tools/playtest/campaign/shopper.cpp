/*
 * Chooses the item most worth having next and obtains it through the shop's own controls. NextWish
 * rates the offers by the strength that each adds to the present equipment for its cost.
 * GoShopping fulfils one wish and then asks again, since a purchase changes both the purse and the
 * strength. The outcome is read back from the save, and Stuck is thrown if a press did not bring
 * what was wished for.
 */
#include "campaign/shopper.h"

#include "core/data/game_data.h"
#include "core/data/store_keys.h"
#include "frontend/shop/shop.h"
#include "frontend/shop/shop_button.h"
#include "pilot/menus.h"

namespace ww {
namespace {

// These index kShelves and must keep its order. The item lists of the same names are therefore
// written with keys:: in front.
enum ShelfIndex : size_t { kFrontGuns, kRearGuns, kPlanes, kSidekicks };

struct Shelf {
  // The save key for the index of the item in use, which also selects the item's design record.
  std::string_view category;
  // Each entry is both the save key of an item's level and the name of its control in the shop.
  std::span<const std::string_view> items;
  int topLevel;
  std::string_view tab;
};
constexpr std::array<Shelf, 4> kShelves{{{keys::kCategory1, keys::kFrontGuns, kMaxItemLevel, "FrontGunsTab"},
                                         {keys::kCategory2, keys::kRearGuns, kMaxItemLevel, "RearGunsTab"},
                                         {keys::kCategory3, keys::kPlanes, 1, "PlanesTab"},
                                         {keys::kCategory5, keys::kSidekicks, 1, "SidekicksTab"}}};

// What the shop's figures leave out, and a player learns by flying.
/// How often in a second each of a gun's shots lands. Part of a fan misses; plasma and rockets hit more than one.
constexpr std::array kFrontHitRates{5.2f, 2.7f, 0.8f, 2.0f, 2.3f};
// Indexed by item, as are the front rates and the sidekicks' worth, so a new item needs an entry
// here too.
constexpr std::array kRearHitRates{10.0f, 0.06f, 0.13f};
/// The share by which each point of a plane's speed, thrust and turning adds to its strength.
constexpr float kPlanePointWorth = 0.07f;
constexpr std::array kSidekickWorth{0.2f, 0.3f, 0.45f, 0.2f, 0.7f, 0.95f};
/// It saves for what is this many missions' pay away, which it values at this share of the same thing today.
constexpr int kRewardsAhead = 5;
constexpr float kWorthOfWaiting = 0.6f;

struct Fitting {
  int item = 0;
  /// 0 is an empty mount.
  int level = 0;
};
using Loadout = std::array<Fitting, kShelves.size()>;

const PList& Record(size_t shelf, int item) { return Design().GetShopItem(kShelves[shelf].category, item); }

int OwnedLevel(size_t shelf, int item) {
  // A stored level above the top counts as the top: a plane stored as 2 is treated as 1.
  return std::min(Saved().GetInt(kShelves[shelf].items[item]), kShelves[shelf].topLevel);
}

Loadout Equipped() {
  Loadout loadout;
  for (size_t shelf = 0; shelf < kShelves.size(); ++shelf) {
    const int item = Saved().GetInt(kShelves[shelf].category);
    loadout[shelf] = {item, OwnedLevel(shelf, item)};
  }
  return loadout;
}

float DamagePerSecond(const Loadout& loadout, size_t shelf, std::span<const float> hitRates) {
  const auto [item, level] = loadout[shelf];
  if (level == 0) return 0;
  const PList& gun = Record(shelf, item);
  const float damage = ItemStat(gun, 1, level) + gun.Float("Multiplier") * static_cast<float>(Save().PlayerAttack);
  // With a first stat of 10, a multiplier of 0.5 and an attack of 20, the damage is 20. A second
  // stat of 3 and a hit rate of 2 then make 120.
  return damage * ItemStat(gun, 2, level) * hitRates[item];
}

float Strength(const Loadout& loadout) {
  const float guns =
      DamagePerSecond(loadout, kFrontGuns, kFrontHitRates) + DamagePerSecond(loadout, kRearGuns, kRearHitRates);
  float planePoints = 0;
  for (int stat : {1, 2, 3}) planePoints += ItemStat(Record(kPlanes, loadout[kPlanes].item), stat, 1);
  const float help = loadout[kSidekicks].level > 0 ? kSidekickWorth[loadout[kSidekicks].item] : 0;
  // Plane and sidekick multiply the guns' damage: 100 from the guns, 5 plane points and a worth of
  // 0.2 give 100 * 1.35 * 1.2 = 162. Without a gun the strength is 0.
  return guns * (1 + kPlanePointWorth * planePoints) * (1 + help);
}

/// Every level of every unlocked item, from the one that is owned upwards.
std::vector<Wish> Offers() {
  std::vector<Wish> offers;
  for (size_t shelf = 0; shelf < kShelves.size(); ++shelf) {
    for (int item = 0; item < std::ssize(kShelves[shelf].items); ++item) {
      if (Record(shelf, item).Int("UnlockLevel") > Save().missionsCompleted) continue;
      // The owned level is offered first at no cost, so that changing to something already owned
      // can be a wish. Level 0 means not owned, and NextWish skips it.
      Wish offer{.shelf = shelf, .item = item, .level = OwnedLevel(shelf, item)};
      offers.push_back(offer);
      while (offer.level < kShelves[shelf].topLevel) {
        // The cost adds up over the levels. From level 1, with prices of 100 and 250, the offers
        // are level 2 for 100 and level 3 for 350.
        offer.cost += ItemPrice(Record(shelf, item), ++offer.level);
        offers.push_back(offer);
      }
    }
  }
  return offers;
}

bool IsEquipped(const Wish& wish) { return Equipped()[wish.shelf].item == wish.item; }

void Pay(Hands& hands, std::string_view button, const Wish& wish) {
  const int before = OwnedLevel(wish.shelf, wish.item);
  Choose(hands, button);
  Choose(hands, "Yes");
  // Each purchase must raise the level by exactly one; the loop in FetchGear counts on that to
  // end.
  if (OwnedLevel(wish.shelf, wish.item) != before + 1) throw Stuck("a purchase brought nothing");
}

void OpenRow(Hands& hands, std::string_view name) {
  if (!Control(name).GetInParents<ShopButton>()->IsExpanded()) Choose(hands, name);
}

void FetchGear(Hands& hands, const Wish& wish) {
  const Shelf& shelf = kShelves[wish.shelf];
  // This control marks the sidekick screen, which gear has to leave first and FetchSidekick enters
  // only when it is absent.
  if (FindControl("ToShop")) Choose(hands, "ToShop");
  if (!FindControl(shelf.items[wish.item])) Choose(hands, shelf.tab);
  OpenRow(hands, shelf.items[wish.item]);
  while (OwnedLevel(wish.shelf, wish.item) < wish.level) Pay(hands, "Buy", wish);
  if (!IsEquipped(wish)) Choose(hands, "Equip");
}

void FetchSidekick(Hands& hands, const Wish& wish) {
  if (!FindControl("ToShop")) Choose(hands, kShelves[kSidekicks].tab);
  // Keys and pads stay on the card, where Submit stands for the button under it.
  const std::string_view card = keys::kSidekicks[wish.item];
  Pick(hands, card);
  // A cost means that it is still to be bought. No equipping follows, so the purchase itself must
  // put it in use, which GoShopping checks.
  if (wish.cost > 0) return Pay(hands, CanPoint(hands) ? "BuySidekick" : card, wish);
  Choose(hands, CanPoint(hands) ? "EquipSidekick" : card);
}

}  // namespace

std::optional<Wish> NextWish() {
  const int nextMission = std::min(Save().missionsCompleted + 1, kLastMission);
  // With 200 coins and 100 for the mission, offers up to 700 are considered, but those above 200
  // only count in favour of waiting.
  const int withinReach = Save().coins + kRewardsAhead * Design().GetMissions(nextMission)["Rewards"].Int("Coins");
  const float present = Strength(Equipped());

  std::optional<Wish> best;
  float bestValue = 0;
  float valueOfSaving = 0;
  for (const Wish& offer : Offers()) {
    if (offer.level == 0 || offer.cost > withinReach) continue;
    Loadout loadout = Equipped();
    loadout[offer.shelf] = {offer.item, offer.level};
    // An owned item is rated as if it cost one coin, which avoids a division by zero.
    const float value = (Strength(loadout) - present) / static_cast<float>(std::max(offer.cost, 1));
    if (offer.cost > Save().coins) {
      valueOfSaving = std::max(valueOfSaving, value * kWorthOfWaiting);
    } else if (value > bestValue) {
      best = offer;
      bestValue = value;
    }
  }
  // A gain of 30 for 100 coins rates 0.3. One of 120 for 200 coins, not affordable yet, rates 0.6
  // * 0.6 = 0.36, so nothing is bought. Offers that add no strength never become the best, and a
  // tie means waiting.
  return bestValue > valueOfSaving ? best : std::nullopt;
}

void GoShopping(Hands& hands) {
  hands.session.Wait(1);
  if (FindRunning<Shop>()->IsTutorial()) {
    OpenRow(hands, keys::kFrontGuns.front());
    Choose(hands, "Buy");
    return LeaveBy(hands, "Yes");
  }
  // A fulfilled wish becomes the present equipment and adds nothing any more, so it does not come
  // up again.
  while (const std::optional<Wish> wish = NextWish()) {
    wish->shelf == kSidekicks ? FetchSidekick(hands, *wish) : FetchGear(hands, *wish);
    if (!IsEquipped(*wish)) throw Stuck(Format("{} was not equipped", kShelves[wish->shelf].items[wish->item]));
  }
  LeaveBy(hands, "Back");
}

std::string DescribeGear() {
  std::string text;
  for (size_t index = 0; const auto [item, level] : Equipped()) {
    // Advances before an empty mount is skipped, so that the shelf stays in step with the loadout.
    const Shelf& shelf = kShelves[index++];
    if (level == 0) continue;
    text += Format("{}{}", text.empty() ? "" : ", ", shelf.items[item]);
    if (shelf.topLevel > 1) text += Format(" {}", level);
  }
  return text;
}

}  // namespace ww
