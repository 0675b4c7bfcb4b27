/*
 * Counts seconds in a routine that adds one after each wait until the maximum is reached.
 * Initialize comes before StartTimer, since the default maximum of 0 ends the routine at once.
 */
#include "lessons/widgets/ExerciseTimer.h"

#include "platform/runtime/Format.h"

namespace Lessons {

void ExerciseTimer::Initialize(int maxSeconds) {
  maxTime_ = maxSeconds;
  SetCurrentTime(0);
  if (timerAnimator) timerAnimator->Rebind();
}

void ExerciseTimer::SetCurrentTime(int seconds) {
  currentTime_ = seconds;
  // Minutes wrap at the hour: 3599 shows "59:59", 3600 shows "00:00".
  if (timeText) timeText->SetText(Engine::Format("{0:00}:{1:00}", seconds / 60 % 60, seconds % 60));
}

void ExerciseTimer::StartTimer() {
  ticking_ = true;
  tick_ = StartRoutine(Tick());
  if (timerAnimator) {
    timerAnimator->speed = 1;
    timerAnimator->SetTrigger("PlayTimer");
  }
}

void ExerciseTimer::StopTimer() {
  if (!ticking_) return;
  StopRoutine(tick_);
  ticking_ = false;
  if (timerAnimator) timerAnimator->speed = 0;
}

Engine::Routine ExerciseTimer::Tick() {
  while (!IsDone()) {
    co_await Engine::WaitForSeconds(1.0f);
    SetCurrentTime(currentTime_ + 1);
  }
  // Brings a time set beyond the maximum from outside back to it.
  SetCurrentTime(maxTime_);
  ticking_ = false;
}

}  // namespace Lessons
