#pragma once
// The play-time clock of the activities: whole seconds counted up to a maximum, shown as
// minutes and seconds of two digits ("05:07"). Activities start it with 3599 s and read
// CurrentTime when they finish.
#include <string>

#include "platform/anim/Animator.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"

namespace Lessons {

class ExerciseTimer : public Engine::MonoBehaviour {
 public:
  Engine::Ref<Engine::Animator> timerAnimator;
  Engine::Ref<Engine::Text> timeText;

  void Initialize(int maxSeconds);
  void StartTimer();
  // Freezes the clock; nothing when it is not running.
  void StopTimer();

  int CurrentTime() const { return currentTime_; }
  void SetCurrentTime(int seconds);
  int MaxTime() const { return maxTime_; }
  bool IsDone() const { return currentTime_ >= maxTime_; }
  std::string TimeText() const { return timeText ? timeText->text() : std::string(); }

 private:
  Engine::Routine Tick();

  int currentTime_ = 0;
  int maxTime_ = 0;
  Engine::RoutineHandle tick_;
  bool ticking_ = false;
};

}  // namespace Lessons
