#include "profiles_ui/forms/VAZReviewPreferencesToggle.h"

namespace ProfilesUi {

void VAZReviewPreferencesToggle::Awake() {
  // The starting choice is the member's initial value; a value applied before the first
  // activation stays.
  Display();
}

void VAZReviewPreferencesToggle::Apply(std::vector<bool> list) {
  current = std::move(list);
  Display();
}

void VAZReviewPreferencesToggle::OnClickButton(int position) {
  if (position < 0) return;
  // A position past a short list is on (see Flag); flipping it writes the list out to it.
  while (static_cast<int>(current.size()) <= position) current.push_back(true);
  current[position] = !current[position];
  Display();
}

void VAZReviewPreferencesToggle::Display() {
  ShowChoiceLooks(noneObject, selectObject, [this](size_t i) { return Flag(static_cast<int>(i)); });
}

bool VAZReviewPreferencesToggle::isCorrectList(const std::vector<bool>& list) const {
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i] != Flag(static_cast<int>(i))) return true;
  return false;
}

bool VAZReviewPreferencesToggle::Flag(int position) const {
  return position >= static_cast<int>(current.size()) || current[position];
}

}  // namespace ProfilesUi
