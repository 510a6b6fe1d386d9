/*
 * Takes one pooled pickup through its cycle: built inactive, thrown out as a coin or an orb,
 * collected or timed out, then handed back. The two special create methods set `_isOrb` or `mult`
 * before `CreateWithLocation` reads them, and `HandBack` resets both, so the next use starts as a
 * plain coin.
 */
#include "core/pickups/coin.h"

#include "core/globals.h"
#include "core/mission/game_shared_data.h"
#include "core/small_behaviours.h"

namespace ww {
namespace {

constexpr float kCoinScale = 0.5f;
constexpr float kOrbScale = 0.25f;
constexpr float kGlowScale = 1.35f;
constexpr float kTutorialBurstSpread = 6;
constexpr float kFountainHalfAngle = 0.8684495f;
constexpr float kLifetime = 10;
constexpr float kExitSeconds = 0.5f;

Skeleton& Hidden(Skeleton& look, float scale) {
  look.object.SetScale(scale);
  look.SetSorting(SortingLayer::kPlayer, -1);
  look.SetActive(false);
  return look;
}

}  // namespace

Coin& Coin::Create(ObjectRef parent) {
  Assembly assembly;
  Object& object = NewObject("Coin", parent);
  object.SetActive(false);
  Coin& pickup = object.Add<Coin>();
  pickup.coin = &Hidden(object.AddChild<Skeleton>("Coin", "coin"), kCoinScale);
  pickup.multiplier = &Hidden(object.AddChild<Skeleton>("Orb", "combo_orb"), kOrbScale);

  Sprite& glow = pickup.multiplier->object.AddChild<Sprite>("Glow", "pickups/glow");
  glow.object.SetScale(kGlowScale);
  glow.color = Color::Hex(0x7ff5df);
  glow.SetSorting(SortingLayer::kPlayer, -2);

  pickup.comboAnimation = &Hidden(object.AddChild<Skeleton>("Burst", "orb_burst", "Main", kOnce), 1).object;
  // Sits on the same object as the burst skeleton, whose "DisableSelf" event then hides it.
  pickup.comboAnimation->Add<AnimEventAction>();
  return pickup;
}

void Coin::CreateWithLocation(Vec2 position) {
  Skeleton& look = _isOrb ? *multiplier : *coin;
  look.SetActive(true);
  look.Play(_isOrb ? "berserk" : "coin", kLoop);

  const float turn = RandomValue();
  const float distance = kLeastBurst + RandomValue() * (globals.isFTUETutorial ? kTutorialBurstSpread : kBurstSpread);
  // A `mult` of 0 means that no multiplier was given, and the pickup flies anywhere in the 200
  // degree arc.
  if (mult == 0) {
    Burst(position, turn * kBurstArc, distance);
  } else {
    // `Burst` takes degrees, so this stays within 0.87 degrees of straight up. A `mult` of 3
    // throws three times as far.
    Burst(position, Lerp(-kFountainHalfAngle, kFountainHalfAngle, turn), mult * distance);
  }
  // In the tutorial no timer runs, so the pickup waits until it is collected.
  if (!globals.isFTUETutorial) After(dropId, kLifetime, [this] { RemoveCoin(); });
}

void Coin::CreateAsOrb(Vec2 position) {
  _isOrb = true;
  CreateWithLocation(position);
}

void Coin::CreateWithLocationAndMultiplier(Vec2 position, float burstMultiplier) {
  mult = burstMultiplier;
  CreateWithLocation(position);
}

void Coin::Collected() {
  MarkCollected();
  RemoveCoin();
}

void Coin::RemoveCoin() {
  // Stops the pull towards the plane while the exit plays.
  scheduleUpdate = false;
  if (_isOrb) {
    multiplier->SetActive(false);
    comboAnimation->SetActive(true);
  } else if (coin->IsActive()) {
    coin->Play("coinCollect");
  }
  After(dropId, kExitSeconds, [this] { HandBack(); });
}

void Coin::HandBack() {
  // Ends what is still timed for this drop. The ten-second timer of a coin collected early would
  // otherwise go off during its next use.
  dropId.Kill();
  Pools().RemoveCoinsFromList(*this);
  coin->SetActive(false);
  comboAnimation->SetActive(false);
  SetActive(false);
  mult = 0;
  _isOrb = isCollected = isInUse = false;
}

}  // namespace ww
