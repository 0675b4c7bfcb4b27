#pragma once
// A scroll arrow of the coding strip. A touch press and release of the arrow report (pressed, by
// touch) and (released, by touch); a dragged block that comes over the arrow reports (pressed, by
// drag) and, when it leaves, (released, by drag). The arrow's side is the start of its object's name,
// "left_" or "right_".
#include <functional>

#include "platform/input/EventSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"

namespace Coding {

class ButtonEventHandler : public Engine::MonoBehaviour,
                           public Engine::IPointerDownHandler,
                           public Engine::IPointerUpHandler {
 public:
  // (pressed, by a dragged block).
  std::function<void(bool, bool)> OnPress;
  // A dragged block hovers over the arrow.
  bool isTrigger = false;
  // Pressed by touch.
  bool isDown = false;
  // Set only by the scene: while set the arrow ignores everything.
  bool isPlay = false;
  Engine::Ref<Engine::Button> button;
  // Set in the scene: a hovering block counts only on the strip's side of this x (in the
  // coordinates of the arrow's parent): below it for the right arrow, above it for the left one.
  float dragLimitX = 0;

  bool IsRight() const;
  // Each frame a block is dragged: whether it lies over the arrow, and its x in the arrow's parent.
  void BlockOver(bool over, float blockX);

  void OnPointerDown(Engine::PointerEventData& e) override;
  void OnPointerUp(Engine::PointerEventData& e) override;

 protected:
  void Awake() override;

 private:
  bool Pressable() const;
};

}  // namespace Coding
