#pragma once
// Answer buttons, each standing for one value of the round (a word, a count, "yes" or "no"). A tap
// on an open set is judged; the set locks while the owner gives its feedback (Unlock opens it again)
// and one answer goes to `onAnswer`: the question, the values as the buttons show them, the tapped
// one and the judge's verdict. A locked set takes no tap. Yes/no is a set of the two.
//
//   ChoiceSet set;
//   set.AddYesNo(yesButton, noButton);
//   set.judge = [this](int, const std::string& value) { return (value == "yes") == isRealWord; };
//   set.onAnswer = [this](const ChoiceSet::Answer& a) { ...feedback, record...; };
//   set.Deal(words, /*shuffle=*/true);
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/Button.h"

namespace Activities {

class ChoiceSet {
 public:
  struct Options {
    // Which taps lock the set until Unlock: every answer, or only a right one (a wrong one may be
    // tried again at once).
    enum class LockOn { EveryAnswer, RightAnswer };
    LockOn lockOn = LockOn::EveryAnswer;
    // A locked set switches its buttons' interactable off; otherwise they stay interactable and only
    // the set refuses their taps.
    bool lockInteractable = true;
  };
  struct Answer {
    int index = -1;
    std::string question;
    std::vector<std::string> choices;
    std::string answer;
    bool correct = false;
  };
  // Whether choice `index`, standing for `value`, answers the round.
  using Judge = std::function<bool(int index, const std::string& value)>;

  ChoiceSet();
  explicit ChoiceSet(Options options);
  ChoiceSet(const ChoiceSet&) = delete;
  ChoiceSet& operator=(const ChoiceSet&) = delete;

  Judge judge;
  std::function<void(const Answer&)> onAnswer;
  // What the round asks, as the answers record it.
  std::string question;

  // A choice for `button` standing for `value`; its taps come to the set. Its index is returned.
  int Add(Engine::Button* button, std::string value = {});
  // The two choices "yes" and "no".
  void AddYesNo(Engine::Button* yes, Engine::Button* no);
  // New values for the choices in order, shuffled first when asked (the kit's shuffle); values past
  // the choices are left out, choices past the values stand for "".
  void Deal(std::vector<std::string> values, bool shuffle = false);

  int size() const;
  Engine::Button* ButtonAt(int index) const;
  // The index of `button`'s choice, -1 when it is none of them.
  int IndexOf(const Engine::Button* button) const;
  const std::string& ValueAt(int index) const;
  // The values in choice order.
  std::vector<std::string> Values() const;

  void Lock();
  void Unlock();
  bool IsLocked() const;

  // A tap on choice `index`, as its button gives it: judged and handed on while the set is open.
  void Choose(int index);

 private:
  struct Choice {
    Engine::Ref<Engine::Button> button;
    std::string value;
  };
  struct State {
    Options options;
    bool locked = false;
    std::vector<Choice> choices;
  };
  void ApplyLock() const;

  std::shared_ptr<State> state_;
};

}  // namespace Activities
