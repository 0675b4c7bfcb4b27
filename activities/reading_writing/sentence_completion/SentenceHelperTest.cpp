/*
 * Checks the sentence rules on plain values, with no scene needed. The joint and width tests run
 * tables of cases, the first passing its segments through MakeSegments and SetConnectors in that
 * order. The choice test looks at counts and flags that hold whatever the shuffle gives, and the
 * last two cover gaps left without a word and the learning record with its JSON form.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "activities/reading_writing/sentence_completion/SentenceHelper.h"
#include "platform/runtime/Random.h"

namespace ReadSentence {
namespace {

struct JointCase {
  std::vector<std::string> sentence;
  std::vector<std::string> answers;
  // Per segment: left joint, right joint.
  std::vector<std::pair<bool, bool>> joints;
};

TEST(SentenceHelperTest, EachJointIsDrawnByOneSegment) {
  // The cases put the gap last, first and doubled, and the final one has no gap because its answer
  // is not in the sentence. At each inner boundary exactly one of the two facing flags is true: in
  // the first case "like" draws neither side, since "I" and the gap "apples" do.
  const std::vector<JointCase> cases{
      {{"I", "like", "apples"}, {"apples"}, {{true, true}, {false, false}, {true, true}}},
      {{"apples", "are", "red"}, {"apples"}, {{true, true}, {false, true}, {false, true}}},
      {{"I", "like", "red", "apples"}, {"red", "apples"}, {{true, true}, {false, false}, {true, true}, {false, true}}},
      {{"The", "big", "dog"}, {"zebra"}, {{true, true}, {false, true}, {false, true}}},
  };
  for (const auto& c : cases) {
    auto segments = MakeSegments(c.sentence, c.answers, "s", "h");
    SetConnectors(segments);
    // Stops here on a length mismatch, as the loop indexes both lists by the same `i`.
    ASSERT_EQ(segments.size(), c.joints.size());
    for (size_t i = 0; i < segments.size(); ++i) {
      EXPECT_EQ(segments[i].connectStart, c.joints[i].first) << c.sentence[i];
      EXPECT_EQ(segments[i].connectEnd, c.joints[i].second) << c.sentence[i];
    }
  }
}

// The text is 100 wide with 10 of room on each side, and a joint adds 20. One joint gives 140 and
// moves the text 10, half the joint's width, away from it.
TEST(SentenceHelperTest, WidthsCountTheDrawnJointsAndTextsMoveFromALoneOne) {
  struct Case {
    bool left, right;
    float width, center;
  } cases[]{{true, true, 100 + 20 + 40, 0}, {true, false, 100 + 20 + 20, 10}, {false, true, 140, -10},
            {false, false, 120, 0}};
  for (const auto& c : cases) {
    SentenceQuest q;
    q.connectStart = c.left;
    q.connectEnd = c.right;
    EXPECT_FLOAT_EQ(SizeSegment(q, 100, 10, 20), c.width);
    EXPECT_FLOAT_EQ(q.size, c.width);
    EXPECT_FLOAT_EQ(q.textCenter, c.center);
  }
}

TEST(SentenceHelperTest, ChoicesFollowTheKindOfSentence) {
  // Runs over several seeds because the wrong words are shuffled; the answer's place at the front
  // must not depend on that.
  for (int seed = 0; seed < 20; ++seed) {
    Engine::Random::InitState(seed);
    // ShortWord: always the first answer, then two wrong words.
    auto shortWord = PlanChoices(QuestType::ShortWord, {"apples", "pears"}, {"a", "b", "c"});
    ASSERT_EQ(shortWord.examples.size(), 3u);
    EXPECT_EQ(shortWord.examples[0].txt, "apples");
    EXPECT_TRUE(shortWord.examples[0].isAnswer);
    EXPECT_FALSE(shortWord.examples[1].isAnswer);
    EXPECT_FALSE(shortWord.examples[2].isAnswer);
    EXPECT_TRUE(shortWord.sameSize);
    EXPECT_EQ(shortWord.answerCount, 1);
  }
  // Three answers already fill the three places, so neither wrong word gets in.
  auto three = PlanChoices(QuestType::LongSentence, {"x", "y", "z"}, {"a", "b"});
  EXPECT_EQ(three.examples.size(), 3u);
  EXPECT_TRUE(std::all_of(three.examples.begin(), three.examples.end(), [](auto& e) { return e.isAnswer; }));
  // A single answer leaves two places, which wrong words take.
  auto one = PlanChoices(QuestType::LongSentence, {"x"}, {"a", "b", "c"});
  ASSERT_EQ(one.examples.size(), 3u);
  EXPECT_EQ(std::count_if(one.examples.begin(), one.examples.end(), [](auto& e) { return e.isAnswer; }), 1);
  // The wrong word is ignored here: the choices are exactly the sentence's answers.
  auto whole = PlanChoices(QuestType::WholeSentence, {"I", "like", "it"}, {"a"});
  EXPECT_EQ(whole.examples.size(), 3u);
  EXPECT_FALSE(whole.sameSize);
  EXPECT_EQ(whole.answerCount, 3);
}

TEST(SentenceHelperTest, KindsAndGapsThatNoChoiceFills) {
  EXPECT_EQ(QuestTypeOf(1), QuestType::ShortWord);
  EXPECT_EQ(QuestTypeOf(2), QuestType::LongSentence);
  EXPECT_EQ(QuestTypeOf(3), QuestType::WholeSentence);
  EXPECT_FALSE(QuestTypeOf(0));
  EXPECT_FALSE(QuestTypeOf(4));

  // "a" also occurs twice but is no gap, so only "cat" needs two offered copies.
  auto twice = MakeSegments({"a", "cat", "and", "a", "cat"}, {"cat"}, "", "");
  EXPECT_EQ(UnfillableGaps(twice, {"cat"}), std::vector<std::string>{"cat"});
  EXPECT_TRUE(UnfillableGaps(twice, {"cat", "cat"}).empty());
  // A ShortWord sentence holding two answers offers only the first.
  auto two = MakeSegments({"red", "apples"}, {"red", "apples"}, "", "");
  EXPECT_EQ(UnfillableGaps(two, OfferedAnswers(QuestType::ShortWord, {"red", "apples"})),
            std::vector<std::string>{"apples"});
  EXPECT_TRUE(UnfillableGaps(two, OfferedAnswers(QuestType::LongSentence, {"red", "apples"})).empty());
}

// Removing "cat" takes the first of the two and keeps the order of the rest. "Cat" against "cat"
// shows that the judgement is case-sensitive.
TEST(SentenceHelperTest, TheRecordDropsOneTriedWordAndJudgesExactly) {
  SentenceDataCollection r;
  r.AddRandomInfo("cat", true);
  r.AddRandomInfo("hat");
  r.AddRandomInfo("cat");
  r.RemoveRandomInfo("cat");
  EXPECT_EQ(r.randomInfo, (std::vector<std::string>{"hat", "cat"}));
  r.answer = "Cat";
  r.SetResult("cat");
  EXPECT_FALSE(r.isCorrect);
  r.answer = "cat";
  r.SetResult("cat");
  EXPECT_TRUE(r.isCorrect);
  // Pins the field names and their order in the JSON, so renaming or reordering the record's
  // fields fails here.
  EXPECT_EQ(Engine::JsonUtility::ToJson(r),
            R"({"part":"","randomInfo":["hat","cat"],"lineUp":0,"question":"cat","answer":"cat","isCorrect":true})");
}

}  // namespace
}  // namespace ReadSentence
