#pragma once

#include "core/data/plist.h"
#include "engine/engine.h"

namespace ww {

/// A mission's enemy queue, from data/EnemyDataNew.plist. It walks a list of entries, once or repeatedly; each spawn
/// waits for room on the screen and then for the entry's delay. In survival a quota cuts the walk into waves.
class EnemyFactory : public Component {
 public:
  /// The queue of the current mission, already started. In the first flight it is off until it is enabled.
  static EnemyFactory& Create();

  /// On, it takes up the current entry at once. Off, it drops every pending spawn.
  void SetEnabled(bool value);
  /// Back to the first entry.
  void Reset();
  /// Arms the next spawn, in place of any that is pending.
  void CheckQueue();
  /// Calls back after the delay, unless the queue is switched off first.
  void ScheduleFunction(float delay, Callback callBack) { Run(RunAction(delay, std::move(callBack))); }

  /// Clearing it directly lets a pending spawn go ahead.
  bool _isEnabled = true;
  /// The entries "Enemy1" and up. A staged mission points it at each stage's list in turn.
  const PList* _eInfo = nullptr;
  /// The stages "Stage1" and up, or null.
  const PList* _sInfo = nullptr;
  /// The highest entry begun in a list that does not repeat.
  int currentVal = 0;

 private:
  void Init();
  /// Null once a list that does not repeat is used up.
  const PList* ChooseEntry();
  void SetTimerOnGeneration(const PList& entry);
  Routine GenerateWhenDue(const PList* entry);
  void GenerateEnemy(const PList& entry);
  /// Waves beyond the table are like its last.
  const PList& Wave(int number) const;
  void ChangeWave();
  static Routine RunAction(float delay, Callback action);

  const PList* _wInfo = nullptr;
  TweenId pendingSpawn;
  bool _repeatable = false;
  /// Entries finished, and enemies generated from the current one.
  int _eCount = 0;
  int _interEnemyCount = 0;
  /// Passes begun through a repeating list. Only the first pays.
  int disableReward = 0;
  int enemiesGeneratedInCurrentWave = 0;
};

}  // namespace ww
