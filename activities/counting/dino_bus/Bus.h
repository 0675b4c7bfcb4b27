#pragma once
// The dinosaur bus: it drives into the scene to the first point of the route (out-expo, wheels
// turning), and at the end drives the route point by point, one segment per 1 / driveSpeed seconds.
#include <functional>
#include <vector>

#include "platform/runtime/Math.h"
#include "platform/scene/GameObject.h"

namespace ZentriExerciseNumbers {
class CharacterTouchable;
}

namespace ZentriExerciseNumbersDino {

class Bus : public Engine::MonoBehaviour {
 public:
  float driveSpeed = 1;
  float wheelSpeed = 1;
  std::vector<Engine::Ref<Engine::Transform>> wheels;
  Engine::Vector3 prevPos;
  std::vector<Engine::Vector3> pointsToGo;
  int currentPointIndex = 0;
  float elapsedTime = 0;
  Engine::Ref<ZentriExerciseNumbers::CharacterTouchable> characterTouchable;

  void OnInitliaze();
  Engine::Transform* Inside();
  Engine::Routine ComeIntoTheScene(float time);
  void StartDrive(std::function<void()> onComplete);
  void RotateWheels();
  bool driving() const { return driving_; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  Engine::Routine Drive(std::function<void()> onComplete);
  Engine::Routine TurnWheelsFor(float time);
  Engine::Ref<Engine::Transform> inside_;
  bool initialized_ = false;
  bool driving_ = false;
  size_t initializeToken_ = 0;
};

}  // namespace ZentriExerciseNumbersDino
