/*
 * Stages the fight with the two dragons: eruption, first dragon, burning river, second dragon,
 * rain of fire and the survivor's revenge. Control runs on timers started in `Init`: deaths and
 * river damage are checked four times a second, and twice a second `StateCheck` may move `_dState`
 * on from `State1` to `State3` as health falls. `RiverFire` waits for an event sent from a
 * dragon's animation. The second dragon exists from `Create` on but sleeps until
 * `CreateSecondDragon`, so `StateCheck` and `AvengeIfDead` test `initialized` before they use her.
 */
#include "bosses/dragons/dragon_manager.h"

#include "bosses/boss_factory.h"
#include "bosses/boss_spiders.h"
#include "bosses/dragons/dragon.h"
#include "bosses/dragons/dragon_fire.h"
#include "core/audio_manager.h"
#include "core/events.h"
#include "core/globals.h"
#include "core/mission/game_manager.h"
#include "core/mission/game_shared_data.h"
#include "core/observer.h"
#include "core/pickups/coin.h"
#include "enemies/steering.h"
#include "mission_ui/hud/boss_hud.h"
#include "player/player_controller.h"

namespace ww {
namespace {
constexpr float kEruptionHeight = -3;
constexpr float kEruptionSeconds = 0.45f;
constexpr float kSlowMotionSeconds = 1.1f;
constexpr int kEntryCoins = 35;
constexpr int kScatteredPuffs = 35;
constexpr int kCentralPuffs = 25;

constexpr int kFlamesPerRow = 5;
constexpr float kFlameSpacing = 800_pt;
constexpr float kRiverDamage = 25;
constexpr float kRiverPeriod = 0.25f;

constexpr float kStatePeriod = 0.5f;
// Shares of one dragon's full health.
constexpr float kSisterComesBelow = 0.7f;
// With a full health of 35000 the sister is called when the first drops under 24500, and the rain
// starts when the two together hold less than 50750, say 20000 and 30000.
constexpr float kRainBelow = 1.45f;

constexpr int kDropsPerRain = 16;
constexpr float kRainPeriod = 20;

void Awaken(Dragon& dragon) {
  dragon.SetActive(true);
  dragon.Init();
  // Has to follow `Init`, which gives her the stats.
  dragon.SetEnemyDifficulty();
}
}  // namespace

DragonManager& DragonManager::Create() {
  Assembly assembly;
  DragonManager& manager = NewObject("DragonManager").Add<DragonManager>();
  manager._entryAnimation = &manager.object.AddChild<Skeleton>("Eruption", "dragon_eruption");
  manager._entryAnimation->SetSorting(SortingLayer::kEnemies);
  manager._entryAnimation->SetActive(false);
  manager.flameParent = &NewObject("Flames", manager);
  manager.smokeParent = &NewObject("Smoke", manager);
  manager._dragon1 = &Dragon::Create(manager);
  manager._dragon2 = &Dragon::Create(manager);
  return manager;
}

void DragonManager::Init() {
  // A second call does nothing, so the timers and the river listener are set up once.
  if (std::exchange(initialized, true)) return;
  After(*this, 0.16f, [] { PlaySound(AudioType::Enemy, "dragonSistersIntro"); });
  CreateEntryAnimation();
  CreateFirstDragon();
  FollowEntryCam();
  camFollowSeq = Sequence(*this).Call([this] { FollowEntryCam(); }).Loop();
  Every(*this, kRiverPeriod, kRiverPeriod, [this] {
    CheckDeaths();
    RiverDamage();
  });
  Every(*this, kStatePeriod, kStatePeriod, [this] { StateCheck(); });
  Observer::RegisterCustomEvent(*this, events::kRiverFire, [this] { RiverFire(); });
}

void DragonManager::CreateEntryAnimation() {
  _entryAnimation->SetActive(true);
  _entryAnimation->SetPosition({PlayerPosition().x + kEntryDistance, kEruptionHeight});
  _entryAnimation->Play("animation", kOnce, {.speed = 3});
  After(*this, kEruptionSeconds, [this] { EndEntry(); });
  Director().timeManager->SetTimescaleWithDelay(1, kSlowMotionSeconds);
}

void DragonManager::CreateFirstDragon() {
  Awaken(*_dragon1);
  BossFactory::CreateBossHud(*_dragon1, "Zeduzad1");
}

void DragonManager::EndEntry() {
  _entryAnimation->SetActive(false);
  _isEntryOver = true;
  const float dragonX = _dragon1->Position().x;
  spiders = {PostBoundarySpider(dragonX + 400_pt, BoundarySpiders::Side::kConstant),
             PostBoundarySpider(dragonX - GROUND_WIDTH - 200_pt, BoundarySpiders::Side::kConstant)};

  const Vec2 crater = _entryAnimation->Position();
  // The arena is fixed round the crater, 3250 points wide, wherever the plane is by now.
  globals.RIGHTBOUNDARY = crater.x + 100_pt;
  globals.LEFTBOUNDARY = crater.x - 3150_pt;
  SpawnCoinsOnEntry();
  for (int puff = 0; puff < kScatteredPuffs; ++puff) {
    InstantiateSmoke(crater + Vec2{RandomRange(-400_pt, 800_pt), -100_pt});
  }
  for (int puff = 0; puff < kCentralPuffs; ++puff) InstantiateSmoke(crater);

  _dragon1->SetSkin("dragonGreen");
  _dragon1->EntryFly();
}

void DragonManager::SpawnCoinsOnEntry() const {
  for (int spawned = 0; spawned < kEntryCoins; ++spawned) {
    Coin* coin = Pools().TakeCoin();
    if (!coin) return;
    const Vec2 scatter{RandomRange(-600_pt, 600_pt), RandomRange(0, 100_pt)};
    coin->CreateWithLocationAndMultiplier(_entryAnimation->Position() + scatter, 3);
  }
}

void DragonManager::InstantiateSmoke(Vec2 position) {
  constexpr Color kHot{1, 0.75f, 0};
  constexpr Color kCooling{1, 0.04f, 0};
  constexpr Color kAsh{0.23f, 0.23f, 0.23f};

  Sprite& puff = smokeParent->AddChild<Sprite>("Puff", "dragon_parts/puff");
  puff.SetSorting(SortingLayer::kEnemies, 1);
  puff.color = kHot;
  puff.SetPosition(position);
  puff.object.SetScale(RandomRange(2.5f, 3.9f));
  puff.object.SetRotation(RandomRange(0, 360));
  MoveBy(puff, {RandomRange(-500_pt, 500_pt), RandomRange(0, 1000_pt)}, 0.5f).Play();
  // The steps hold references to the puff, so its destruction has to stay the last of them.
  Sequence(puff)
      .Then(ColorTo(&puff, kCooling, 0.25f))
      .Then(ColorTo(&puff, kAsh, 0.5f))
      .With(ScaleTo(puff, 0, RandomRange(0.5f, 0.8f)))
      .Call([&puff] { puff.object.Destroy(); });
}

void DragonManager::FollowEntryCam() const {
  globals.bossPosition = _isEntryOver ? _dragon1->Hip() + Vec2{300_pt, 100_pt} : _entryAnimation->Position().xy();
}

void DragonManager::RiverFire() {
  // Until this event the camera's point follows the entry and the river does no harm.
  camFollowSeq.Kill();
  _allowRiverDmg = true;
  if (!globals.gameplayStarted) Director().StartGameplay();
  // Two rows of five: the first stands at 0, 800 and so on to 3200, the second at 400 to 3600, so
  // neighbouring flames are 400 points apart.
  for (float offset : {0.0f, kFlameSpacing / 2}) {
    for (int index = 0; index < kFlamesPerRow; ++index) InstantiateFlames(index, offset);
  }
  // Not once her sister has been called, who comes up at the right station.
  After(*this, 2, [this] { _dragon1->setAllowChangeLocations(_dState == DragonManagerStates::State1); });
}

void DragonManager::InstantiateFlames(int index, float offset) {
  Skeleton& flame = flameParent->AddChild<Skeleton>("Flame", "river_flame", "idle");
  flame.SetSorting(SortingLayer::kEnemies, 2);
  flame.timeScale = RandomRange(0.9f, 1.15f);
  const float along = static_cast<float>(index) * kFlameSpacing + offset;
  flame.SetPosition({_dragon1->Position().x - GROUND_WIDTH + along, Globals::LOWERBOUNDARY - 70_pt});
  flame.object.SetScale({2, 0});
  ScaleTo(flame, 2, kRiverPeriod).Play();
}

void DragonManager::RiverDamage() {
  const bool isLow = PlayerPosition().y < Globals::LOWERBOUNDARY + kFlameHeight;
  // 25 points four times a second: 100 a second for a plane that stays low and can be hit.
  if (isLow && _allowRiverDmg && Plane().canHit) Plane().GotHit(kRiverDamage);
}

void DragonManager::CheckDeaths() {
  // Asked both ways round, as either may fall first. If both fell since the last check, neither is
  // enraged.
  AvengeIfDead(*_dragon1, *_dragon2);
  AvengeIfDead(*_dragon2, *_dragon1);
  // Boss mode outlasts them only when they fell together, before either had become the boss whose death wins.
  const bool bothDead = _dragon1->IsDead() && _dragon2->IsDead();
  if (bothDead && std::exchange(globals.isBossMode, false) && IsArenaGame()) Director().GameOver();
}

void DragonManager::AvengeIfDead(const Dragon& fallen, Dragon& sister) {
  // An uninitialized sister has no state machine for `EnterKillMode` to use. If the first dragon
  // dies before the second is awake, nothing happens yet; the check comes round each quarter
  // second and takes effect once she is up.
  if (!fallen.IsDead() || !sister.initialized || sister.IsDead() || sister.IsInKillMode()) return;
  sister.EnterKillMode();
  sister.isBoss = true;
  for (BoundarySpiders* spider : spiders) {
    if (spider) spider->Destroy();
  }
  rainId.Kill();
}

void DragonManager::DragonDead() {
  if (--numberOfDragons == 0) globals.isBossMode = false;
}

void DragonManager::StateCheck() {
  const Attributes& first = _dragon1->stats;
  if (_dState == DragonManagerStates::State1 && first.health < kSisterComesBelow * first.maxHealth) {
    _dState = DragonManagerStates::State2;
    // The sister rises at the right station, so it has to be empty. The two seconds before she
    // comes match the length of the crossing, and the ban below keeps the first from following the
    // plane back.
    if (_dragon1->Station() == DragonPosition::RIGHT) _dragon1->MoveLeft();
    _dragon1->setAllowChangeLocations(false);
    After(*this, 2, [this] { CreateSecondDragon(); });
  }
  // Until `Init` has run, the sister's health isn't set and the sum would mean nothing.
  if (_dState == DragonManagerStates::State2 && _dragon2->initialized &&
      first.health + _dragon2->stats.health < kRainBelow * first.maxHealth) {
    _dState = DragonManagerStates::State3;
    Shootup();
  }
}

void DragonManager::CreateSecondDragon() {
  Awaken(*_dragon2);
  // Has to follow `Awaken`, whose set-up places her by the plane's present x and hides her sprite;
  // `Entry` then shows it.
  _dragon2->SetPosition(_dragon1->InitialPosition());
  _dragon2->SetSkin("dragonBlue");
  _dragon2->Entry();
  if (BossHud* hud = Director().Instantiate<BossHud>("BossHud")) hud->SetDragonSkin(*_dragon2, "Zeduzad2");
}

void DragonManager::Shootup() {
  // The twenty-second timer may still call this after a death; returning here sets no further
  // timer and so ends the cycle.
  if (_dragon1->IsDead() || _dragon2->IsDead()) return;
  _dragon1->ShootUp();
  _dragon2->ShootUp();
  Sequence(rainId).Delay(4).Call(RainOfFire).Wait(0.4f).Loop(kDropsPerRain);
  After(*this, kRainPeriod, [this] { Shootup(); });
}

void DragonManager::RainOfFire() {
  // Falls straight down, within 1000 points either side of where the plane is at this moment. When
  // no bullet or flame can be had, the drop is skipped.
  FireDragonFireball({.from = {PlayerPosition().x + RandomRange(-1000_pt, 1000_pt), 1850_pt},
                      .heading = -90,
                      .range = 6500_pt,
                      .seconds = 6,
                      .damage = 100,
                      .radius = 150_pt,
                      .picture = kDragonFireHalo});
}

}  // namespace ww
