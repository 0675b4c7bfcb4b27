#include "profiles_ui/forms/VAZReviewFrquencyToggle.h"

namespace ProfilesUi {

void VAZReviewFrquencyToggle::Awake() {
  // The starting choice is the member's initial value; a value applied before the first
  // activation stays.
  Display();
}

void VAZReviewFrquencyToggle::Apply(int value) {
  current = value;
  Display();
}

void VAZReviewFrquencyToggle::OnClickButton(int choice) { Apply(choice); }

void VAZReviewFrquencyToggle::Display() {
  ShowChoiceLooks(noneObject, selectObject, [this](size_t i) { return static_cast<int>(i) == current; });
}

}  // namespace ProfilesUi
