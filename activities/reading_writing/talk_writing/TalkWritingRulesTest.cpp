/*
 * Checks the rules at their edges, without a scene. The row test starts from a row that just
 * passes and spoils it in one way per case, so that a failure points to a single rule.
 */
#include "activities/reading_writing/talk_writing/TalkWritingRules.h"

#include <gtest/gtest.h>

#include <numeric>
#include <string>
#include <vector>

namespace TalkWriting {
namespace {

// The pairs sit on and just beside the two limits: 9 of 15 is 900 against 900 and stays at 2,
// while 10 of 15 is 1000 against 900 and gets 3. The 0 of 0 case takes the early return.
TEST(TalkWritingRulesTest, StarRatingEdges) {
  struct Case {
    int count, limit, stars;
  };
  for (const auto& c : std::vector<Case>{
           {9, 15, 2},   // exactly 60 %
           {10, 15, 3},  // above 60 %
           {3, 10, 1},   // exactly 30 %
           {4, 10, 2},   // above 30 %
           {6, 10, 2},
           {7, 10, 3},
           {0, 9, 1},
           {9, 9, 3},
           {0, 0, 1},
       }) {
    EXPECT_EQ(GetStarByScore(c.count, c.limit), c.stars) << c.count << "/" << c.limit;
  }
}

TEST(TalkWritingRulesTest, LogWidthsKeepTheBridgeAndNeverShrink) {
  // The texts add up to 500, which leaves 588 of the 1088 units, or 147 for each of the four logs.
  auto four = LogWidths({100, 200, 150, 50});
  ASSERT_EQ(four.size(), 4u);
  EXPECT_FLOAT_EQ(std::accumulate(four.begin(), four.end(), 0.0f), 1088.0f);
  EXPECT_FLOAT_EQ(four[0], 100 + 147.0f);
  // Texts over the bridge's width keep their own widths.
  auto wide = LogWidths({700, 600});
  // Together these are 1300 wide, so the share would be -106 without the lower bound of zero.
  EXPECT_EQ(wide, (std::vector<float>{700, 600}));
  EXPECT_TRUE(LogWidths({}).empty());
}

TEST(TalkWritingRulesTest, KeysAreTheWordsLettersThenFillers) {
  // A fixed order in place of a shuffle makes the chosen fillers predictable.
  const std::string fillers = "yxwvutsrqponmlkjihgfedcba";
  auto cat = KeyLetters("Cat", fillers);
  EXPECT_EQ(cat.size(), 13u);
  EXPECT_EQ(std::string(cat.begin(), cat.begin() + 3), "cat");
  // Ten fillers complete the 13 keys; t is passed over between u and s because "cat" already has
  // it.
  EXPECT_EQ(std::string(cat.begin() + 3, cat.end()), "yxwvusrqpo");
  auto letter = KeyLetters("letter", fillers);
  // The second t and the second e add no key, so nine fillers follow these four.
  EXPECT_EQ(std::string(letter.begin(), letter.begin() + 4), "letr");
  EXPECT_EQ(letter.size(), 13u);
  // More than 13 distinct letters: no fillers.
  EXPECT_EQ(KeyLetters("abcdefghijklmn", fillers).size(), 14u);
}

// Its lists are mostly at the smallest length allowed, such as six effects and four letter sounds
// for "cats", so taking away one entry breaks the rule. The empty second sentence is fine, since
// only the number of sentences is checked.
Orvane::MasterInfoTalkWritingActivity GoodRow() {
  Orvane::MasterInfoTalkWritingActivity row;
  row.SentenceSet = {"I", "like", "cats", "."};
  row.AnswerSet = 2;
  row.AnswerAudio = {"tw_cats"};
  row.LetterAudio = {"l_c", "l_a", "l_t", "l_s"};
  row.WrongText = {"dogs", "fish", "birds"};
  row.WrongAudio = {"tw_dogs", "tw_fish", "tw_birds"};
  row.SoundEffect = {"smile", "walk", "show", "updown", "tap", "del"};
  row.GuidanceSentence = {"Drag the word.", "", "Spell the word."};
  row.GuidanceAudio = {"g0", "g1", "g2", "g3"};
  row.IntroSentence = "Let's talk and write!";
  row.IntroSentenceAudio = "intro";
  row.OutroSentence = {"Well done!"};
  row.OutroSentenceAudio = {"outro_01"};
  return row;
}

TEST(TalkWritingRulesTest, RowChecks) {
  struct Case {
    const char* name;
    // A plain function pointer suffices because the lambdas below capture nothing.
    void (*spoil)(Orvane::MasterInfoTalkWritingActivity&);
    std::vector<std::string> failed;
  };
  for (const auto& c : std::vector<Case>{
           {"good row", [](auto&) {}, {}},
           {"five effects", [](auto& r) { r.SoundEffect.pop_back(); }, {"six effect sounds"}},
           {"three narration sounds", [](auto& r) { r.GuidanceAudio.pop_back(); }, {"four narration sounds"}},
           {"answer index out of range", [](auto& r) { r.AnswerSet = 4; },
            {"a key word among the sentence's segments"}},
           {"letter sound missing", [](auto& r) { r.LetterAudio.pop_back(); },
            {"a letter sound per letter of the key word"}},
           {"two wrong texts", [](auto& r) { r.WrongText.pop_back(); }, {"three wrong texts with their sounds"}},
           {"wrong sound missing", [](auto& r) { r.WrongAudio.pop_back(); },
            {"three wrong texts with their sounds"}},
           {"fourteen distinct letters", [](auto& r) {
              r.SentenceSet[2] = "abcdefghijklmn";
              // Fourteen sounds keep the letter sound rule satisfied, so only the limit on
              // distinct letters fails.
              r.LetterAudio.assign(14, "l");
            },
            {"at most 13 distinct letters in the key word"}},
           {"outro lists differ", [](auto& r) { r.OutroSentenceAudio.push_back("outro_02"); },
            {"outro lists of equal length"}},
       }) {
    SCOPED_TRACE(c.name);
    auto row = GoodRow();
    c.spoil(row);
    Activities::RowChecks need;
    CheckTalkWritingRow(need, row);
    // Comparing the whole list also catches a rule that fails without being expected to.
    EXPECT_EQ(need.failed(), c.failed);
  }
}

}  // namespace
}  // namespace TalkWriting
