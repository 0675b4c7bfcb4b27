/*
 * Taps buttons on a test canvas and checks which answers a ChoiceSet reports and when it locks.
 * Build wires a set to the fixture: its judge accepts only "hat" and its onAnswer appends to
 * answers, which the tests then compare as one line of text made by Shown. Taps go to positions,
 * not to button pointers, so spots and the order in which buttons are added decide which index is
 * chosen.
 */
#include "activities/common/ChoiceSet.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "activities/common/Shuffles.h"
#include "platform/runtime/Random.h"
#include "platform/ui/UiSceneTest.h"

namespace Activities {
namespace {

using Engine::Vector2;

// Three buttons in a row on the test canvas.
class ChoiceSetTest : public Engine::UiTest {
 protected:
  Engine::Button* MakeButton(const char* name, Vector2 at) {
    return MakeImage(name, at, {100, 100})->gameObject()->AddComponent<Engine::Button>();
  }
  // Buttons are added in the order of spots, so a tap on spots[i] chooses index i.
  void Build(ChoiceSet& set) {
    for (int i = 0; i < 3; ++i) buttons.push_back(MakeButton(names[i], spots[i]));
    for (auto* button : buttons) set.Add(button);
    set.judge = [](int, const std::string& value) { return value == "hat"; };
    set.onAnswer = [this](const ChoiceSet::Answer& a) { answers.push_back(a); };
  }
  std::string Shown(const ChoiceSet::Answer& a) {
    std::string shown = a.question + ":";
    for (const auto& choice : a.choices) shown += " " + choice;
    return shown + " -> " + std::to_string(a.index) + " " + a.answer + (a.correct ? " right" : " wrong");
  }

  const char* names[3] = {"a", "b", "c"};
  Vector2 spots[3] = {{-300, 0}, {0, 0}, {300, 0}};
  std::vector<Engine::Button*> buttons;
  std::vector<ChoiceSet::Answer> answers;
};

TEST_F(ChoiceSetTest, TapIsJudgedRecordedAndLocksUntilUnlocked) {
  ChoiceSet set;
  Build(set);
  set.question = "which is hat";
  set.Deal({"cat", "hat", "mat"});
  Tap(spots[0]);
  Tap(spots[1]);  // locked: the first answer is being judged
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(Shown(answers[0]), "which is hat: cat hat mat -> 0 cat wrong");
  EXPECT_TRUE(set.IsLocked());
  for (auto* button : buttons) EXPECT_FALSE(button->interactable());

  set.Unlock();
  for (auto* button : buttons) EXPECT_TRUE(button->interactable());
  Tap(spots[1]);
  ASSERT_EQ(answers.size(), 2u);
  EXPECT_EQ(Shown(answers[1]), "which is hat: cat hat mat -> 1 hat right");
}

TEST_F(ChoiceSetTest, RightAnswerLockOnlyAndButtonsThatStayInteractable) {
  ChoiceSet set({ChoiceSet::Options::LockOn::RightAnswer, false});
  Build(set);
  set.Lock();
  Tap(spots[1]);
  EXPECT_TRUE(answers.empty());
  for (auto* button : buttons) EXPECT_TRUE(button->interactable());

  set.Unlock();
  set.Deal({"cat", "hat"});  // the third button stands for ""
  // Wrong answers are recorded but leave the set open; the tap on spots[1] locks it, so the last
  // tap adds nothing and the count stays at three.
  Tap(spots[0]);
  Tap(spots[2]);
  EXPECT_FALSE(set.IsLocked());
  Tap(spots[1]);
  Tap(spots[0]);
  EXPECT_TRUE(set.IsLocked());
  ASSERT_EQ(answers.size(), 3u);
  EXPECT_EQ(Shown(answers[1]), ": cat hat  -> 2  wrong");
  EXPECT_EQ(Shown(answers[2]), ": cat hat  -> 1 hat right");
}

TEST_F(ChoiceSetTest, ShuffledDealAndYesNo) {
  ChoiceSet set;
  Build(set);
  std::vector<std::string> words{"cat", "hat", "mat"};
  Engine::Random::InitState(5);
  set.Deal(words, true);
  // Seeding again with the same number makes Shuffled draw the same sequence as Deal did; a random
  // draw in between would part the two results.
  Engine::Random::InitState(5);
  EXPECT_EQ(set.Values(), Activities::Shuffled(words));
  EXPECT_EQ(set.IndexOf(buttons[2]), 2);
  EXPECT_EQ(set.IndexOf(nullptr), -1);
  EXPECT_EQ(set.ButtonAt(3), nullptr);
  EXPECT_EQ(set.ValueAt(-1), "");

  ChoiceSet yesNo;
  // Placed at y 200, clear of the first set's row at y 0, whose buttons still answer into the same
  // vector; the count of one shows that only this set replied.
  auto* yes = MakeButton("yes", {0, 200});
  auto* no = MakeButton("no", {200, 200});
  yesNo.AddYesNo(yes, no);
  yesNo.judge = [](int, const std::string& value) { return value == "no"; };
  yesNo.onAnswer = [this](const ChoiceSet::Answer& a) { answers.push_back(a); };
  Tap({200, 200});
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(Shown(answers[0]), ": yes no -> 1 no right");
}

// An owner that drops the set in its answer, and buttons gone before a tap, do no harm.
TEST_F(ChoiceSetTest, SetDroppedInItsAnswerOrButtonsDestroyed) {
  auto set = std::make_unique<ChoiceSet>();
  Build(*set);
  // Destroys the set from within its own callback, so nothing of it may be touched once onAnswer
  // returns. The buttons live on, and the second tap must not reach the destroyed set.
  set->onAnswer = [&](const ChoiceSet::Answer&) { set.reset(); };
  Tap(spots[0]);
  EXPECT_EQ(set, nullptr);
  Tap(spots[1]);

  ChoiceSet other;
  auto* button = MakeButton("gone", {0, -200});
  other.Add(button, "x");
  Engine::Destroy(button->gameObject());
  StepFrames(1);
  other.Lock();
  other.Unlock();
  other.Choose(0);
  EXPECT_EQ(other.ButtonAt(0), nullptr);
}

}  // namespace
}  // namespace Activities
