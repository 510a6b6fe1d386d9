#include "enemies/targets/civilian.h"

#include "core/audio_manager.h"
#include "core/data/game_data.h"
#include "core/mission/mission_manager.h"
#include "enemies/targets/rescue_timer.h"
#include "player/player_ping.h"

namespace ww {
namespace {
constexpr float kFirstPlace = 5500_pt;
constexpr float kPlaceGap = 2000_pt;
/// The damage that frees her, for each point of her health.
constexpr float kDamagePerHealth = 30;
}  // namespace

Civilian& Civilian::Create() {
  Assembly assembly;
  auto& civilian = NewObject("Civilian").Add<Civilian>();
  // The health bar is never shown, but draws the aim assist.
  civilian.BuildBody({.rig = "civilian", .animation = "help", .healthBarAt = Vec2{}, .sortingOrder = kSortingOrder});
  civilian.UseHitShape("box", HitTest::kBounds);
  civilian.timer = &RescueTimer::Create(civilian, {0, 3.7f});
  civilian.aimHeight = 1.4f;
  return civilian;
}

void Civilian::SetUp() {
  SetStats({.health = static_cast<float>(Save().currentMission)});
  StandAt(kFirstPlace + kPlaceGap * static_cast<float>(Mission().placementCounter++));
  ping = &PlayerPing::Spawn(object, true, PlayerPing::Type::Yellow);
}

bool Civilian::TakeHit(float damage) {
  timer->Fill(Fraction(damage, stats.maxHealth * kDamagePerHealth));
  return false;
}

void Civilian::Tick() {
  if (!timer->Advance()) return;
  PlaySound(AudioType::Enemy, "levelUp");
  enemySprite->Play("rescued");
  // Nothing should lead the player back to an empty raft.
  ping->SetPing(false);
  aimHeight.reset();
  Mission().AddPoint();
}

}  // namespace ww
