/*
 * Checks the read-activity rules with small tables of cases, weighted towards the boundaries: list
 * counts one off the required number, activity types just outside 1 to 3, and scores on either
 * side of each threshold.
 */
#include "masterdata/read/ReadContentRules.h"

#include <gtest/gtest.h>

namespace {

using namespace Orvane;

MasterInfoReadWritingActivity WritingRow(size_t keywords, size_t sounds, size_t effects, size_t guidance) {
  MasterInfoReadWritingActivity row;
  row.ReadWritingActivityMid = 10001;
  row.Keyword.assign(keywords, "cat");
  row.KeywordAudio.assign(sounds, "cat_audio");
  row.SoundEffect.assign(effects, "fx");
  row.GuidanceSentence.assign(guidance, "say");
  return row;
}

TEST(ReadContentRulesTest, ReadWritingRowsAreCheckedInOrder) {
  struct Case {
    size_t keywords, sounds, effects, guidance;
    std::string refusal;  // a part of the reason; empty: accepted
  };
  // The last case breaks all three count rules at once and must report the unequal counts, which
  // pins the order of the checks. The case with no keywords and no sounds is accepted.
  for (const auto& c : {Case{3, 3, 5, 3, ""}, Case{0, 0, 5, 3, ""}, Case{3, 2, 5, 3, "unequal counts"},
                        Case{3, 3, 4, 3, "five effect sounds"}, Case{3, 3, 6, 3, "five effect sounds"},
                        Case{3, 3, 5, 2, "three guidance"}, Case{3, 2, 4, 2, "unequal counts"}}) {
    auto row = WritingRow(c.keywords, c.sounds, c.effects, c.guidance);
    auto refusal = ReadWritingRowRefusal(&row);
    if (c.refusal.empty()) {
      // The message is streamed only on failure, when the refusal holds a value, so an empty
      // optional is not dereferenced.
      EXPECT_FALSE(refusal) << *refusal;
    } else {
      // ASSERT leaves the test here, because the next check dereferences the refusal.
      ASSERT_TRUE(refusal) << c.refusal;
      EXPECT_NE(refusal->find(c.refusal), std::string::npos) << *refusal;
    }
  }
  EXPECT_TRUE(ReadWritingRowRefusal(nullptr));
}

TEST(ReadContentRulesTest, ActivityTypesOutsideOneToThreeKeepTheKindInForce) {
  struct Case {
    int activityType;
    SentenceQuestType current;
    SentenceQuestType kind;
  };
  using T = SentenceQuestType;
  // For types 1 to 3 the current kind differs from the expected one, so merely returning it would
  // fail.
  for (auto c : {Case{1, T::WholeSentence, T::ShortWord}, Case{2, T::ShortWord, T::LongSentence},
                 Case{3, T::ShortWord, T::WholeSentence}, Case{0, T::LongSentence, T::LongSentence},
                 Case{4, T::WholeSentence, T::WholeSentence}, Case{-1, T::ShortWord, T::ShortWord}}) {
    MasterInfoReadSentenceCompletion row;
    row.ActivityType = c.activityType;
    EXPECT_EQ(SentenceQuestTypeOf(row, c.current), c.kind) << c.activityType;
  }
}

TEST(ReadContentRulesTest, ScoresPickTheirStampSound) {
  struct Case {
    float score;
    int sound;
  };
  for (auto [score, sound] : {Case{1.0f, 1}, Case{0.8f, 1}, Case{0.79f, 2}, Case{0.5f, 2}, Case{0.49f, 3},
                              Case{0.0f, 3}, Case{-1.0f, 3}})
    EXPECT_EQ(AssessmentStampSound(score), sound) << score;
}

}  // namespace
