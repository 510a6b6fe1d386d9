/*
 * Builds two cages that each hold a sidekick, and sets the captive loose once its cage opens. Both
 * make their parts in `Create`, place them in a later set-up call and then check at each step for
 * their opening condition: a ring filled by hits for one, a generator that is down for the other.
 * Either way the cage plays its end animation, `Captive::Free` releases the sidekick in timed
 * stages and the mission is completed.
 */
#include "enemies/targets/cages.h"

#include "core/data/game_data.h"
#include "core/events.h"
#include "core/globals.h"
#include "core/mission/mission_manager.h"
#include "core/observer.h"
#include "enemies/structures/generator.h"
#include "enemies/structures/turrets.h"
#include "enemies/targets/rescue_timer.h"
#include "player/sidekicks/sidekick.h"
#include "stage/dynamic_zoom.h"

namespace ww {
namespace {
constexpr int kCageOrder = -8;
constexpr float kOpeningSeconds = 0.3f;
constexpr float kFlashSeconds = 1.5f;

constexpr float kCageDepth = 0.5f;
constexpr float kCageReachSquared = 2000_pt;
constexpr float kGuardDistance = 6;
constexpr float kDamageToOpen = 1350;
/// What the log reports of a hit: the share of the ring, in percent.
constexpr float kPercentPerDamage = 100 / kDamageToOpen;
/// Rockets are slow, and fill the ring by this measure as well.
constexpr float kRocketDamageToOpen = 1000;

constexpr Vec2 kMastSite{4000_pt, -0.5f};
constexpr float kMastGeneratorHealth = 25000;
}  // namespace

Captive& Captive::Create(ObjectRef cage, SidekickType type, Vec2 localPosition) {
  Assembly assembly;
  auto& captive = NewObject("Captive", cage).Add<Captive>();
  captive.object.SetLocalPosition(localPosition);
  captive.sidekick = &Sidekick::Create(type, captive);
  captive.sidekick->SetEnabled(false);
  captive.powerUpEffect = &captive.object.AddChild<Skeleton>("Flash", "powerup_burst", "powerUp", kOnce);
  captive.powerUpEffect->SetSorting(SortingLayer::kEnemies);
  captive.powerUpEffect->object.SetScale(2);
  captive.powerUpEffect->SetActive(false);
  return captive;
}

void Captive::Init(std::string_view pose) {
  sidekick->Init();
  // The pose, place and layer are set after the sidekick's own `Init`, so that they override
  // whatever it chose.
  sidekick->sidekickSkeleton->Play(pose, kLoop);
  sidekick->object.SetLocalPosition({});
  sidekick->sidekickSkeleton->sortingLayer = SortingLayer::kDefault;
}

// The release is spread over time: the sidekick is enabled after 0.5 seconds and updated again
// from 0.6 seconds on, while the flash hides after 1.5. Without `joinsTheFight` it gets its
// updates back, but `StartSidekick` is not called.
void Captive::Free(bool joinsTheFight) {
  Skeleton& look = *sidekick->sidekickSkeleton;
  look.sortingLayer = SortingLayer::kPlayer;
  look.PlayThenLoop("select", "idle");
  powerUpEffect->SetActive(true);
  After(*this, kFlashSeconds, [this] { powerUpEffect->SetActive(false); });

  sidekick->object.SetParent(nullptr);
  sidekick->UnscheduleUpdate();
  // The sequence is tied to the sidekick and captures it instead of `this`, because the sidekick
  // has just left the cage and the stages need nothing else of the captive.
  Sidekick& freed = *sidekick;
  Sequence(freed).Wait(0.5f).Call([&freed] { freed.SetEnabled(true); }).Wait(0.1f).Call([&freed, joinsTheFight] {
    freed.scheduleUpdate = true;
    if (joinsTheFight) freed.StartSidekick();
  });
}

CagedSideKick& CagedSideKick::Create() {
  Assembly assembly;
  auto& cage = NewObject("CagedSideKick").Add<CagedSideKick>();
  // The health bar is never shown, but draws the aim assist.
  cage.BuildBody({.rig = "sidekick_cage", .animation = "idle", .healthBarAt = Vec2{}, .sortingOrder = kCageOrder});
  cage.enemySprite->defaultMix = kOpeningSeconds;
  cage.captive = &Captive::Create(cage, SidekickType::Rockem, {0, 2.04f});
  cage.timer = &RescueTimer::Create(cage, {0, 5.6f});
  cage.guards = {&Turret::Create(cage), &Turret::Create(cage)};
  // The cage stands `kCageDepth` below the lower boundary, so raising the turrets by as much puts
  // them level with it.
  cage.guards[0]->object.SetLocalPosition({-kGuardDistance, kCageDepth});
  cage.guards[1]->object.SetLocalPosition({kGuardDistance, kCageDepth});
  cage.aimHeight = 2;
  return cage;
}

void CagedSideKick::SetUp() {
  SetPosition({5900_pt, Globals::LOWERBOUNDARY - kCageDepth});
  captive->Init("menuIdle");
  AddMarkersShortly();
  for (Turret* guard : guards) {
    guard->Init();
    // Detached only now, because their places are relative to the cage, which first had to reach
    // its site.
    guard->object.SetParent(nullptr);
  }
  DynamicZoom::Create(enemySprite, 2, 400_pt, 1300_pt);
}

bool CagedSideKick::CheckCollision(Vec2 point) { return DistanceSquared(point, Position()) < kCageReachSquared; }

bool CagedSideKick::TakeHit(float damage) {
  // Leaving the drain aside, the three factors make a full ring cost 675, 1350 or 2700 damage.
  const float effect = damage * ByDifficulty(2.0f, 1.0f, 0.5f);
  Log("Clamped{}", Clamp01(effect * kPercentPerDamage));
  Log("Original{}", effect * kPercentPerDamage / 10);
  timer->Fill(effect / kDamageToOpen);
  // Comes on top of the first fill: at factor 1, a hit of 135 adds 0.1, and with the rocket gun
  // another 0.135.
  if (Save().FrontGun == static_cast<int>(FrontGunType::Rocket)) timer->Fill(effect / kRocketDamageToOpen);
  return false;
}

void CagedSideKick::Tick() {
  if (!timer->Advance()) return;
  enemySprite->Play("end", kLoop);
  captive->Free(true);
  Mission().MissionComplete();
  Mission().AddPoint();
}

CagedZapper& CagedZapper::Create() {
  Assembly assembly;
  auto& mast = NewObject("CagedZapper").Add<CagedZapper>();
  mast.cage = &mast.object.AddChild<Skeleton>("Body", "zapper_cage", "idle");
  mast.cage->SetSorting(SortingLayer::kEnemies, kCageOrder);
  mast.cage->defaultMix = kOpeningSeconds;
  mast.captive = &Captive::Create(mast, SidekickType::Zapper, {0, 7.6f});
  // Relative to the mast, so the mast's own height is subtracted to leave the generator level with
  // the lower boundary.
  mast.generator = &Generator::Create(mast, {1000_pt, Globals::LOWERBOUNDARY - kMastSite.y});
  return mast;
}

void CagedZapper::Init() {
  SetPosition(kMastSite);
  captive->Init("locked");
  generator->Init();
  // Must follow the generator's `Init` to have the last word on its health: 7500, 25000 or 37500
  // by difficulty.
  generator->stats.SetFullHealth(kMastGeneratorHealth * ByDifficulty(0.3f, 1.0f, 1.5f));
  generator->object.SetParent(nullptr);
  isLocked = true;
}

void CagedZapper::Update() {
  // The lock is set at the end of `Init` and cleared on opening, so the mission is completed once
  // and never before set-up.
  if (!isLocked || !Generator::IsDown(generator)) return;
  isLocked = false;
  cage->Play("end", kLoop);
  captive->Free(false);
  Mission().MissionComplete();
  Observer::DispatchCustomEvent(events::kDeactiveLaser);
}

}  // namespace ww
