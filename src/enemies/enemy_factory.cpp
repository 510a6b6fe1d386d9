/*
 * Feeds a mission's enemies into play one at a time. CheckQueue picks the current entry and arms a
 * routine that waits for room, then for the delay, and spawns; GenerateEnemy advances the counters
 * and calls CheckQueue again, which keeps the chain going. The chain stops when the queue is
 * disabled, a list that does not repeat runs out or a survival wave meets its quota. ChangeWave
 * starts it again after a break.
 */
#include "enemies/enemy_factory.h"

#include "core/data/game_data.h"
#include "core/events.h"
#include "core/globals.h"
#include "core/mission/game_shared_data.h"
#include "core/observer.h"
#include "enemies/enemy.h"
#include "enemies/queue_kinds.h"

namespace ww {
namespace {
constexpr float kOpeningDelay = 1.2f;
constexpr float kRoomPollSeconds = 0.5f;
constexpr float kBreakBetweenWaves = 8;

bool HasRoomFor(const PList& entry) {
  // Fillers are in the list but take no room: with 3 of them and a CountOnScreen of 4, a spawn may
  // go ahead while fewer than 7 are listed.
  return std::ssize(Pools().enemyList) < globals.numberOfEnemies + entry.Int("CountOnScreen");
}
}  // namespace

EnemyFactory& EnemyFactory::Create() {
  EnemyFactory& factory = NewObject("EnemyFactory").Add<EnemyFactory>();
  factory.Init();
  return factory;
}

void EnemyFactory::Init() {
  const PList& mission = Design().GetEnemyQueue(CurrentMissionKey());
  _repeatable = mission.Bool("RepeatEnemies");
  _eInfo = &mission["EnemyInfo"];
  _sInfo = mission.FindDict("StageInfo");
  _wInfo = mission.FindDict("WaveInfo");
  _isEnabled = IsSurvivalGame() || !IsFirstFlight();

  if (_wInfo) {
    globals.totalEnemiesInCurrentWave = Wave(1).Int("EnemyCount");
    Observer::RegisterCustomEvent(*this, events::kNewWave, [this] { ChangeWave(); });
  }
  After(pendingSpawn, kOpeningDelay, [this] { CheckQueue(); });
}

void EnemyFactory::SetEnabled(bool value) {
  _isEnabled = value;
  pendingSpawn.Kill();
  if (value) {
    CheckQueue();
  } else {
    StopRoutines();
  }
}

void EnemyFactory::Reset() { _eCount = _interEnemyCount = 0; }

void EnemyFactory::CheckQueue() {
  if (!_isEnabled) return;
  const PList* entry = ChooseEntry();
  if (!entry) return;

  SetTimerOnGeneration(*entry);
  const PList* event = entry->FindDict("event");
  // Sent when the entry's first spawn is armed, so ahead of the wait for room and the delay.
  if (event && _interEnemyCount == 0) Observer::DispatchCustomEvent(event->Text("Name"));
}

const PList* EnemyFactory::ChooseEntry() {
  const int length = _eInfo->Count();
  if (length == 0 || (!_repeatable && _eCount >= length)) return nullptr;

  // After the last of 3 entries _eCount is 3, so it wraps to 0 and a new pass begins. An entry
  // that spawns several enemies comes through here for each of them, and the inner test keeps
  // those from counting as passes.
  if (_repeatable && _eCount % length == 0) {
    _eCount = 0;
    if (_interEnemyCount == 0) ++disableReward;
  }
  const int number = _eCount + 1;
  if (!_repeatable) {
    currentVal = std::max(currentVal, number);
    // The tutorial holds the queue on its second and third entries until a lesson is over.
    if (!globals.canProceedInEnemyFactory) _eCount = 1;
  }
  return &(*_eInfo)[Numbered("Enemy", number)];
}

void EnemyFactory::SetTimerOnGeneration(const PList& entry) {
  pendingSpawn.Kill();
  Run(GenerateWhenDue(&entry), pendingSpawn);
}

Routine EnemyFactory::GenerateWhenDue(const PList* entry) {
  while (_isEnabled && !HasRoomFor(*entry)) co_await Seconds{kRoomPollSeconds};
  co_await Seconds{entry->Float("DelayTime")};
  // A full quota ends the routine without calling CheckQueue, so nothing more is armed until
  // ChangeWave does it.
  if (!IsSurvivalGame() || enemiesGeneratedInCurrentWave < globals.totalEnemiesInCurrentWave) GenerateEnemy(*entry);
}

void EnemyFactory::GenerateEnemy(const PList& entry) {
  if (IsSurvivalGame()) ++enemiesGeneratedInCurrentWave;
  Enemy* enemy = SpawnFromQueue(entry);
  if (enemy && disableReward > 1) {
    enemy->stats.xp = 0;
    enemy->stats.coinAwarded = 0;
  }
  // Counts the attempt even if nothing was spawned, so an entry that yields null cannot hold up
  // the queue.
  if (++_interEnemyCount >= entry.Int("Count")) {
    _interEnemyCount = 0;
    ++_eCount;
  }
  CheckQueue();
}

const PList& EnemyFactory::Wave(int number) const {
  // In a table of 3 waves, number 7 reads Wave3 and number 0 reads Wave1.
  return (*_wInfo)[Numbered("Wave", std::clamp(number, 1, _wInfo->Count()))];
}

void EnemyFactory::ChangeWave() {
  // The heads-up display hears of a new wave first, and has already counted it.
  Save().coins += Wave(globals.survivalModeWaveCounter - 1).Int("RewardCoins");
  ScheduleFunction(kBreakBetweenWaves, [this] {
    globals.totalEnemiesInCurrentWave = Wave(globals.survivalModeWaveCounter).Int("EnemyCount");
    enemiesGeneratedInCurrentWave = 0;
    // A used-up list of 5 entries leaves _eCount at 5, and 5 % 5 + 1 starts again at the first.
    SetTimerOnGeneration((*_eInfo)[Numbered("Enemy", _eCount % _eInfo->Count() + 1)]);
  });
}

Routine EnemyFactory::RunAction(float delay, Callback action) {
  co_await Seconds{delay};
  if (action) action();
}

}  // namespace ww
