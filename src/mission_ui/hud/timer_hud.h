#pragma once

#include "engine/engine.h"

namespace ww {

/// The clock of a timed mission. Counting down, it scores a point a second and wins the mission at zero.
class TimerHUD : public Component {
 public:
  static TimerHUD& Create(ObjectRef canvas);

  /// Gets ready to count from that many seconds; the number shows with the first tick.
  void CreateWithTime(int seconds);
  void Init(int seconds);
  /// The first tick comes at once.
  void StartTimer();
  void StartWithForwardTimer();
  void StartWithBackwardTimer();

  int time = 0;
  /// Off: the countdown neither scores nor wins.
  bool completeMission = true;

 private:
  void ScheduleFunction();
  void UpdateLabel();
  void Finish();

  Object* face = nullptr;
  Label* gameLabel = nullptr;
  bool forwardTimer = false;
  TweenId schedulerId;
};

}  // namespace ww
