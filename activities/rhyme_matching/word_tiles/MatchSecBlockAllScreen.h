#pragma once
// The full-screen blocker of the word-tile play, shown from a right drop until its reaction ends.
#include "platform/scene/GameObject.h"

namespace ExerciseMatchSec {

class MatchSecBlockAllScreen : public Engine::MonoBehaviour {
 public:
  Engine::Ref<Engine::GameObject> blocker;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  int triedId_ = 0, finishId_ = 0;
};

}  // namespace ExerciseMatchSec
