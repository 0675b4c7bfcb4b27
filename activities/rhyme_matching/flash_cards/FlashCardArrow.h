#pragma once
// One arrow of the review row's navigation: held, it scrolls the row (first arrow one way, second
// the other) until released.
#include "platform/input/EventSystem.h"
#include "platform/scene/GameObject.h"

namespace FlashCards {

class FlashCardNavigation;

class FlashCardArrow : public Engine::MonoBehaviour,
                       public Engine::IPointerDownHandler,
                       public Engine::IPointerUpHandler {
 public:
  Engine::Ref<FlashCardNavigation> navigation;
  bool first = true;

  void OnPointerDown(Engine::PointerEventData&) override;
  void OnPointerUp(Engine::PointerEventData&) override;
};

}  // namespace FlashCards
