/*
 * Turns button clicks into judged answers. The choices, options and lock sit in one shared state;
 * Add ties each button to an index, and Choose judges that index, locks the set if the options ask
 * for it and then reports to the owner.
 */
#include "activities/common/ChoiceSet.h"

#include <utility>

#include "activities/common/Shuffles.h"

namespace Activities {

ChoiceSet::ChoiceSet() : state_(std::make_shared<State>()) {}

ChoiceSet::ChoiceSet(Options options) : state_(std::make_shared<State>()) { state_->options = options; }

int ChoiceSet::Add(Engine::Button* button, std::string value) {
  // Taken before the push, so it is the new choice's own position.
  int index = size();
  state_->choices.push_back({button, std::move(value)});
  if (button) {
    // The button can outlive the set; once the state is gone, the listener does nothing.
    std::weak_ptr<State> weak = state_;
    button->onClick.AddListener([this, weak, index] {
      if (weak.lock()) Choose(index);
    });
    if (state_->options.lockInteractable) button->SetInteractable(!state_->locked);
  }
  return index;
}

void ChoiceSet::AddYesNo(Engine::Button* yes, Engine::Button* no) {
  Add(yes, "yes");
  Add(no, "no");
}

// Only the values change. Buttons and their listeners stay, so the indexes captured in Add still
// fit.
void ChoiceSet::Deal(std::vector<std::string> values, bool shuffle) {
  if (shuffle) Shuffle(values);
  for (size_t i = 0; i < state_->choices.size(); ++i)
    state_->choices[i].value = i < values.size() ? std::move(values[i]) : std::string();
}

int ChoiceSet::size() const { return static_cast<int>(state_->choices.size()); }

Engine::Button* ChoiceSet::ButtonAt(int index) const {
  return index >= 0 && index < size() ? state_->choices[static_cast<size_t>(index)].button.Get() : nullptr;
}

int ChoiceSet::IndexOf(const Engine::Button* button) const {
  // A null argument matches nothing, not even a choice whose button is null.
  for (int i = 0; i < size(); ++i)
    if (button && state_->choices[static_cast<size_t>(i)].button.Get() == button) return i;
  return -1;
}

const std::string& ChoiceSet::ValueAt(int index) const {
  // Static, so that the returned reference stays valid for an index out of range.
  static const std::string none;
  return index >= 0 && index < size() ? state_->choices[static_cast<size_t>(index)].value : none;
}

std::vector<std::string> ChoiceSet::Values() const {
  std::vector<std::string> values;
  for (const auto& choice : state_->choices) values.push_back(choice.value);
  return values;
}

void ChoiceSet::ApplyLock() const {
  if (!state_->options.lockInteractable) return;
  for (const auto& choice : state_->choices)
    if (choice.button) choice.button->SetInteractable(!state_->locked);
}

void ChoiceSet::Lock() {
  state_->locked = true;
  ApplyLock();
}

void ChoiceSet::Unlock() {
  state_->locked = false;
  ApplyLock();
}

bool ChoiceSet::IsLocked() const { return state_->locked; }

void ChoiceSet::Choose(int index) {
  if (state_->locked || index < 0 || index >= size()) return;
  // Kept alive through the owner's calls, which may drop the set.
  std::shared_ptr<State> keep = state_;
  // Holds copies, so a Deal made from onAnswer does not alter the answer being reported.
  Answer answer;
  answer.index = index;
  answer.question = question;
  answer.choices = Values();
  answer.answer = ValueAt(index);
  // Without a judge every answer counts as wrong.
  answer.correct = judge && judge(index, answer.answer);
  // Locked before onAnswer runs, so an Unlock made there lasts. With RightAnswer, a wrong tap
  // leaves the set open.
  if (answer.correct || keep->options.lockOn == Options::LockOn::EveryAnswer) Lock();
  if (onAnswer) onAnswer(answer);
}

}  // namespace Activities
