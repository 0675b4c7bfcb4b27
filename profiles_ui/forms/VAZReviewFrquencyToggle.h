#pragma once
// The review-frequency choice: 0 never, 1 sometimes (the start), 2 often.
#include "platform/scene/GameObject.h"
#include "profiles_ui/forms/ChoiceLooks.h"

namespace ProfilesUi {

class VAZReviewFrquencyToggle : public Engine::MonoBehaviour {
 public:
  int current = 1;
  ChoiceLooks noneObject, selectObject;

  void Apply(int value);
  void OnClickButton(int choice);
  void Display();
  int currentSelectFrquency() const { return current; }

 protected:
  void Awake() override;
};

}  // namespace ProfilesUi
