#pragma once
// One mitten slot below "MittensParty": its first child is the mitten's shadow, its other child the
// draggable mitten. A press of its own mitten starts the trace and hides the shadow; a release on a
// kitten's head gives the mitten to that kitten, anywhere else it slides back into the slot.
#include "platform/scene/GameObject.h"

namespace ZentriExerciseNumbers {
class DragHandler;
}

namespace ZentriExerciseNumbersKittensMittens {

class NumberKsMsGameManager;

class NumberKsMsMitten : public Engine::MonoBehaviour {
 public:
  Engine::Ref<NumberKsMsGameManager> numberKsMsGameManager;
  Engine::Ref<Engine::GameObject> shadow;
  bool dragCanbe = false;

  ZentriExerciseNumbers::DragHandler* Mitten() const;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void OnPress(ZentriExerciseNumbers::DragHandler* handler);
  void OnRelease(ZentriExerciseNumbers::DragHandler* handler);
  int stateToken_ = 0, pressToken_ = 0, releaseToken_ = 0;
};

}  // namespace ZentriExerciseNumbersKittensMittens
