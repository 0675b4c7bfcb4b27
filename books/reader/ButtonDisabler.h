#pragma once
// Keeps a page button disabled while the page animations it starts play: for the longest
// length among the animations its template bindings call. A page stop enables it at once.
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"

namespace VeskBook2::UI {

class ButtonDisabler : public Engine::MonoBehaviour {
 public:
  float DisableTime() const { return disableTime_; }
  void OnClick();
  void ResetButton();

 protected:
  void Start() override;

 private:
  Engine::Routine EnableAfter(float seconds);
  Engine::Ref<Engine::Button> button_;
  float disableTime_ = 0;
  Engine::RoutineHandle enabling_;
};

}  // namespace VeskBook2::UI
