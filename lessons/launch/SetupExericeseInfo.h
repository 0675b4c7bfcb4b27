#pragma once
// A developer exercise button: a click sets the current exercise (type and content id) directly,
// with the intro requested and learning records off. It opens no scene itself.
#include "lessons/state/ExerciseType.h"
#include "platform/scene/GameObject.h"

namespace Lessons {

class SetupExericeseInfo : public Engine::MonoBehaviour {
 public:
  ExerciseType exerciseType = ExerciseType::none;
  int ExerciseID() const { return exerciseID_; }
  void SetExerciseID(int id) { exerciseID_ = id; }
  void OnClick();

 protected:
  void Start() override;

 private:
  int exerciseID_ = 0;
};

}  // namespace Lessons
