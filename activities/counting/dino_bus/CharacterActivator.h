#pragma once
// Shows or hides its object once the character loader on the same object has built its model.
#include "platform/scene/GameObject.h"

namespace Lessons {
class LessonCharacterLoader;
}

namespace ZentriExerciseNumbersDino {

class CharacterActivator : public Engine::MonoBehaviour {
 public:
  bool activateWhenLoaded = true;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  Engine::Ref<Lessons::LessonCharacterLoader> loader_;
  size_t loadToken_ = 0;
};

}  // namespace ZentriExerciseNumbersDino
