#pragma once
// An activity's idle prompt. While `watching` holds, the seconds without a press add up; once they
// pass `rule.seconds`, `onIdle` runs and the count starts again. A press starts it again too.
//
//   WatchIdle([self] { return self && self->isAffordMonitoring; },
//             StartsRoutine(this, &Manager::TutorialAndAffordance));
#include <functional>

#include "platform/scene/GameObject.h"

namespace Activities {

// How an activity's idle count differs from the usual one.
struct IdleRule {
  float seconds = 10;
  // A finger held down keeps restarting the count, not only a new press.
  bool holdRestarts = false;
  // While not watching the count stands; by default it starts again.
  bool pauseKeepsCount = false;
  // The prompt comes once the count reaches `seconds`; by default only past it.
  bool atLimit = false;
  // A new press starts the count again.
  bool pressRestarts = true;
};

class IdleWatch : public Engine::MonoBehaviour {
 public:
  using Action = std::function<void()>;

  static IdleWatch* Add(Engine::GameObject* owner, std::function<bool()> watching, Action onIdle,
                        IdleRule rule = {});

  // One frame of `dt` seconds: true, with the count back at 0, when the prompt is due.
  bool Advance(bool watching, bool pressed, bool held, float dt);
  float Elapsed() const { return elapsed_; }
  // The count starts again, as after a press.
  void Restart() { elapsed_ = 0; }

 protected:
  void Update() override;

 private:
  std::function<bool()> watching_;
  Action onIdle_;
  IdleRule rule_;
  float elapsed_ = 0;
};

}  // namespace Activities
