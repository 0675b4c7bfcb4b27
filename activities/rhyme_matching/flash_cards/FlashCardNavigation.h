#pragma once
// The arrow buttons and page markers of the flash-card review row: the panel slides in and out,
// a held arrow scrolls the row by a tenth of its range every frame, and the marker follows the
// scroll bar's value over the page places.
#include <vector>

#include "platform/anim/AnimationCurve.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Scrollbar.h"

namespace FlashCards {

class FlashCardNavigation : public Engine::MonoBehaviour {
 public:
  // Set in the scene.
  Engine::Ref<Engine::Transform> panel;
  Engine::Ref<Engine::Scrollbar> scrollbar;
  std::vector<Engine::Ref<Engine::Transform>> pointParents;
  Engine::Ref<Engine::Transform> point;
  Engine::AnimationCurve showAniCurve = Engine::AnimationCurve::EaseInOut(0, 0, 1, 1);

  void ShowNavigation(bool show);
  // true: the first arrow held, the second released; false: the reverse.
  void PointerDown(bool value);
  void PointerUp();
  void SetPoint();

 protected:
  void Update() override;

 private:
  Engine::Routine Slide(bool show);
  void MoveScroll(float by);

  bool first_ = false, second_ = false;
  Engine::RoutineHandle slide_;
};

}  // namespace FlashCards
