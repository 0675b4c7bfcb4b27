#pragma once
// Makes a loaded 3D character touchable, and with `isDraggable` draggable: once its loader has built
// the model (at its start without a loader) the character goes to the layer of `layerMask`, gets a
// reference finder, a trigger collider and, when draggable, a drag handler, a shadow switch and
// press scaling; then OnInitialize runs.
#include <functional>
#include <vector>

#include "platform/scene/GameObject.h"

namespace Lessons {
class LessonCharacterLoader;
}  // namespace Lessons

namespace ZentriExerciseNumbers {

class CharacterTouchable : public Engine::MonoBehaviour {
 public:
  int layerMask = 0;
  bool isDraggable = false;
  float scalingPower = 0.4f;
  float scalingTime = 0.5f;
  bool turnOnShadowWhenHit = false;
  Engine::Ref<Lessons::LessonCharacterLoader> characterLoader;
  std::vector<std::function<void()>> OnInitialize;

  bool initialized() const { return initialized_; }

 protected:
  void Awake() override;
  void Start() override;

 private:
  void SetUp();
  bool initialized_ = false;
};

}  // namespace ZentriExerciseNumbers
