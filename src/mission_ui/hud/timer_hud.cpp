/*
 * Counts seconds up or down on one repeating schedule and shows them on a plate. Set the time with
 * `CreateWithTime` or `Init`, then start it; `StartTimer` alone keeps the direction last chosen.
 */
#include "mission_ui/hud/timer_hud.h"

#include "core/events.h"
#include "core/mission/mission_manager.h"
#include "core/observer.h"
#include "mission_ui/widgets/kit.h"
#include "player/player_controller.h"

namespace ww {
namespace {

constexpr float kLingerSeconds = 3;

}  // namespace

TimerHUD& TimerHUD::Create(ObjectRef canvas) {
  Assembly assembly;
  Box box = Box("TimerHUD").In(canvas).At(anchor::kTop, {0, -52}).With<TimerHUD>().Hidden();
  TimerHUD& timer = box.Get<TimerHUD>();
  kit::Plate({164, 68}).In(box).As(timer.face).Children({kit::Counter("kit/clock", timer.gameLabel, {130, 48})});
  return timer;
}

void TimerHUD::CreateWithTime(int seconds) {
  SetActive(true);
  Init(seconds);
}

void TimerHUD::Init(int seconds) {
  time = seconds;
  face->SetActive(false);
}

void TimerHUD::StartTimer() {
  schedulerId.Kill();
  Every(schedulerId, 0, 1, [this] { ScheduleFunction(); });
}

void TimerHUD::StartWithForwardTimer() {
  forwardTimer = true;
  StartTimer();
}

void TimerHUD::StartWithBackwardTimer() {
  forwardTimer = false;
  StartTimer();
}

void TimerHUD::ScheduleFunction() {
  // Seconds in which the plane isn't flying are skipped and not made up later. Counting down from
  // 60, the first tick shows 59.
  if (!Plane().IsFlying()) return;
  time += forwardTimer ? 1 : -1;
  UpdateLabel();
  if (forwardTimer) return;
  if (completeMission) Mission().AddPoint();
  if (time == 0) Finish();
}

void TimerHUD::UpdateLabel() {
  gameLabel->SetText(std::to_string(time));
  face->SetActive(true);
}

void TimerHUD::Finish() {
  // The same id then holds the delayed hiding, so starting the timer again within three seconds
  // cancels it.
  schedulerId.Kill();
  Observer::DispatchCustomEvents({events::kDeactiveLaser, events::kGeneratorDestroyed});
  if (completeMission) Mission().MissionComplete();
  After(schedulerId, kLingerSeconds, [this] { SetActive(false); });
}

}  // namespace ww
