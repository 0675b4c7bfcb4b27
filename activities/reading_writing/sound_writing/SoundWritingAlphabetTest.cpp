/*
 * Drives one slot through right, wrong and empty letters in simulated time, checking what is
 * visible, what is reported and when. Judge starts a routine and records its report, Advance steps
 * the world frame by frame, and both share elapsed, so report times are relative to the key.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "activities/reading_writing/sound_writing/SoundWritingAlphabet.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/WorldTest.h"

namespace SoundWriting {
namespace {

class SoundWritingAlphabetTest : public Engine::TestWorld {
 protected:
  SoundWritingAlphabetTest() {
    auto* root = Engine::GameObject::Create("Sign");
    slot = WritingFrame::SpellingKeyboard::MakeSlot<SoundWritingAlphabet>(
        "Alphabet0", root->transform(), {},
        {.size = {100, 120}, .textSize = {100, 110}, .controller = "Alphabet"});
    slot->Initiailze("c", "wrong", "typing_wrong");
  }
  // Judges `letter` and notes the report's result and its time after the key.
  void Judge(const std::string& letter, bool forceWrong) {
    // Cleared so that a report left from an earlier Judge cannot satisfy the next check.
    report.reset();
    const float from = elapsed;
    // The zero-delay checks rely on the routine running up to its first wait inside StartRoutine.
    slot->StartRoutine(slot->JudgeAnswer(
        letter, [this, from](bool ok) { report = std::make_pair(ok, elapsed - from); }, forceWrong));
  }
  void Advance(float seconds) {
    // The small margin keeps float rounding in the sum from adding an extra frame.
    for (float t = 0; t < seconds - 1e-4f; t += kFrame) {
      // elapsed grows after the step, so a report made during a step carries the time at which
      // that frame began.
      Step();
      elapsed += kFrame;
    }
  }
  bool TextShown() const { return slot->txt->gameObject()->activeSelf(); }
  bool SignShown() const { return slot->wrongSign->gameObject()->activeSelf(); }

  SoundWritingAlphabet* slot = nullptr;
  std::optional<std::pair<bool, float>> report;
  float elapsed = 0;
};

TEST_F(SoundWritingAlphabetTest, ARightLetterShowsAtOnceInTheTypedCaseAndClosesTheSlot) {
  for (const char* typed : {"c", "C"}) {
    SCOPED_TRACE(typed);
    // Opens the slot again, since the pass before closed it.
    slot->Initiailze("c", "wrong", "typing_wrong");
    EXPECT_FALSE(TextShown());
    Judge(typed, false);
    ASSERT_TRUE(report);
    EXPECT_TRUE(report->first);
    EXPECT_FLOAT_EQ(report->second, 0);
    EXPECT_TRUE(TextShown());
    EXPECT_EQ(slot->Letter(), typed);
    EXPECT_EQ(slot->state, AlphabetAni::ANSWERED);
    EXPECT_FALSE(slot->isInput);
    // Closed: a later try of the unit gets the stored result at once, whatever is typed.
    Judge("x", true);
    ASSERT_TRUE(report);
    EXPECT_TRUE(report->first);
    EXPECT_EQ(slot->Letter(), typed);
  }
}

TEST_F(SoundWritingAlphabetTest, AWrongLetterShowsWithItsSignThenGoesAndReportsAboutASecondLater) {
  struct Case {
    const char* name;
    const char* typed;
    bool forceWrong;
  };
  // The second case types the right letter, so only forceWrong can make it fail.
  for (const auto& c : {Case{"another letter", "a", false},
                        Case{"the right letter in a unit of another length", "c", true}}) {
    SCOPED_TRACE(c.name);
    slot->Initiailze("c", "wrong", "typing_wrong");
    Judge(c.typed, c.forceWrong);
    EXPECT_FALSE(report);
    EXPECT_TRUE(TextShown());
    EXPECT_EQ(slot->Letter(), c.typed);
    EXPECT_TRUE(SignShown());
    EXPECT_EQ(slot->state, AlphabetAni::NONE);
    // 0.6 s lies past the sign's half second but short of the report; the next 0.5 s brings the
    // total to 1.1 s.
    Advance(0.6f);
    EXPECT_FALSE(SignShown());
    EXPECT_FALSE(TextShown());
    EXPECT_FALSE(report);
    Advance(0.5f);
    ASSERT_TRUE(report);
    EXPECT_FALSE(report->first);
    EXPECT_NEAR(report->second, 1.0f, 0.15f);
    EXPECT_TRUE(slot->isInput);
    EXPECT_EQ(slot->wrongLetter, c.typed);
  }
}

TEST_F(SoundWritingAlphabetTest, AnEmptyLetterReportsWrongAtOnce) {
  Judge("", true);
  ASSERT_TRUE(report);
  EXPECT_FALSE(report->first);
  EXPECT_FLOAT_EQ(report->second, 0);
  EXPECT_FALSE(TextShown());
  EXPECT_FALSE(SignShown());
  EXPECT_TRUE(slot->isInput);
}

}  // namespace
}  // namespace SoundWriting
