#pragma once
// A button: onClick when tapped or submitted while interactable.
#include "platform/input/EventSystem.h"
#include "platform/input/UIEvent.h"
#include "platform/ui/Selectable.h"

namespace Engine {

class Button : public Selectable, public IPointerClickHandler, public ISubmitHandler {
 public:
  using ButtonClickedEvent = UIEvent<>;
  ButtonClickedEvent onClick;

  void OnPointerClick(PointerEventData& e) override;
  void OnSubmit(BaseEventData& e) override;
  // What a tap does: onClick when active and interactable.
  void Press();

 protected:
  void OnCloned(const CloneMap& map) override { onClick.OnCloned(map); }
};

}  // namespace Engine
