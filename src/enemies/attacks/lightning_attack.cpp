/*
 * Picks a column near the plane, warns with a brightening strip and then drops a bolt there.
 * PlayLightningAnim fixes the column and runs the timed steps, Update burns the plane while the
 * bolt shows, and LateUpdate holds the strike in place.
 */
#include "enemies/attacks/lightning_attack.h"

#include "core/globals.h"
#include "enemies/attacks/enemy_fire.h"
#include "enemies/steering.h"

namespace ww {
namespace {
constexpr float kScatter = 1000_pt;
constexpr float kReach = 120_pt;
constexpr float kBoltSeconds = 0.5f;
constexpr float kDamagePerFrame = 15;
constexpr Vec2 kBoltScale{1, 1.5f};
constexpr float kAlertHeight = 40;
constexpr float kFirstAlertAlpha = 0.5f;
constexpr int kSortingOrder = 10;
}  // namespace

LightningAttack& LightningAttack::Create(ObjectRef parent) {
  Assembly assembly;
  LightningAttack& strike = NewObject("LightningAttack", parent).Add<LightningAttack>();
  strike.alert = &strike.object.AddChild<Sprite>("Alert", "enemy_shots/warning");
  strike.alert->SetSorting(SortingLayer::kEnemies, kSortingOrder);
  strike.alert->tiledWidth = kAlertHeight;
  // The strip is tiled along its width, so a quarter turn stands its 40 units upright.
  strike.alert->object.SetRotation(90);
  strike.lightning = &strike.object.AddChild<Skeleton>("Bolt", "lightning_strike", "bolt");
  strike.lightning->SetSorting(SortingLayer::kEnemies, kSortingOrder);
  strike.lightning->object.SetScale(kBoltScale);
  strike.SetActive(false);
  return strike;
}

void LightningAttack::PlayLightningAnim() {
  // Chosen once, before the warning, so the plane can still fly out of the column or into it.
  mainPosX = PlayerPosition().x + RandomRange(-kScatter, kScatter);
  lightning->SetActive(false);
  alert->SetActive(true);
  alert->color = kWhite.WithAlpha(kFirstAlertAlpha);
  SetActive(true);

  // Otherwise the steps of a replaced strike could hide the new one early.
  strikeId.Kill();
  Sequence(strikeId)
      .Then(ColorTo(alert, lightningColor, attackDelay))
      .Call([this] {
        alert->SetActive(false);
        lightning->SetActive(true);
      })
      .Wait(kBoltSeconds)
      .Call([this] { SetActive(false); });
}

void LightningAttack::Update() {
  // Only x counts, since the bolt fills the height. At 60 frames a second the bolt lasts about 30
  // frames, which is up to 450 damage.
  if (lightning->IsActive() && std::abs(PlayerPosition().x - mainPosX) < kReach) BurnPlayer(kDamagePerFrame, true);
}

void LightningAttack::LateUpdate() { SetPosition({mainPosX, (Globals::LOWERBOUNDARY + globals.UPPERBOUNDARY) / 2}); }

}  // namespace ww
