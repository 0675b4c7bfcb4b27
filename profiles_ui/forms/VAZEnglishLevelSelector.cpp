#include "profiles_ui/forms/VAZEnglishLevelSelector.h"

namespace ProfilesUi {

void VAZEnglishLevelSelector::Awake() {
  // The starting choice is the member's initial value; a value applied before the first
  // activation stays.
  Display();
}

void VAZEnglishLevelSelector::Apply(int value) {
  current = value;
  Display();
}

void VAZEnglishLevelSelector::OnClickButton(int choice) {
  if (choice >= 0 && choice <= 2) current = 10 * choice + 10;
  Display();
}

void VAZEnglishLevelSelector::Display() {
  ShowChoiceLooks(noneObject, selectObject,
                  [this](size_t i) { return current == 10 * static_cast<int>(i) + 10; });
}

}  // namespace ProfilesUi
