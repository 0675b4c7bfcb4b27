/*
 * Feeds hand-built rows to the addition rules and checks the results, mostly through small tables
 * of cases. The values sit on the edges where a rule changes, such as a sum of 10 or a key of
 * 20000, and each test builds its own rows.
 */
#include "masterdata/zentri/stem/AdditionRules.h"

#include <gtest/gtest.h>

#include "platform/runtime/Errors.h"

namespace {

using namespace Orvane;
using Ranges = std::vector<NumberRange>;

TEST(AdditionRulesTest, RandomRangePairsAreTheGames) {
  struct Case {
    std::vector<int32_t> randomRange;
    Ranges games;
  };
  // {4, 4} shows that a range may hold a single number, and {7} that a lone entry makes no game.
  for (const auto& c : {Case{{1, 5, 3, 9}, Ranges{{1, 5}, {3, 9}}}, Case{{1, 5, 7}, Ranges{{1, 5}}},
                        Case{{4, 4}, Ranges{{4, 4}}}, Case{{7}, Ranges{}}, Case{{}, Ranges{}}}) {
    MasterInfoZentri2StemAddition row;
    row.RandomRange = c.randomRange;
    EXPECT_EQ(AdditionGameRanges(row), c.games) << c.randomRange.size();
  }
  MasterInfoZentri2StemAddition bad;
  // The second pair is the bad one: a valid first pair does not save the row.
  bad.RandomRange = {1, 5, 9, 3};
  EXPECT_THROW(AdditionGameRanges(bad), Engine::InvalidDataException);
}

TEST(AdditionRulesTest, KindLettersCompareUpperCased) {
  using Kind = std::optional<AdditionGameKind>;
  struct Case {
    std::optional<std::string> type;
    Kind kind;
  };
  // "AB" gives no kind because the whole text is compared, not its first letter.
  for (const auto& c : {Case{"A", AdditionGameKind::Addition}, Case{"a", AdditionGameKind::Addition},
                        Case{"b", AdditionGameKind::LogBridge}, Case{"C", std::nullopt},
                        Case{"", std::nullopt}, Case{"AB", std::nullopt}, Case{std::nullopt, std::nullopt}}) {
    MasterInfoZentri2StemAddition row;
    row.Type = c.type;
    EXPECT_EQ(AdditionKind(row), c.kind) << c.type.value_or("(null)");
  }
}

TEST(AdditionRulesTest, AddendRangesFollowTheKindTheSumAndTheKey) {
  struct Case {
    int key;
    std::string type;
    int sum;
    NumberRange range;
  };
  // Sum 10 with kind "c" still starts from 1, since only sums above 10 start from 10. Key 20001
  // starts from 10 although its kind is "a": there the key decides.
  for (const auto& c :
       {Case{10001, "c", 15, {10, 14}}, Case{10001, "D", 12, {10, 11}}, Case{10001, "c", 10, {1, 9}},
        Case{10001, "a", 15, {1, 14}}, Case{10001, "", 2, {1, 1}}, Case{20001, "a", 13, {10, 12}}}) {
    MasterInfoZentri2StemAdditionQuiz row;
    row.Zentri2StemAdditionQuizMid = c.key;
    row.Type = c.type;
    EXPECT_EQ(FirstAddendRange(row, c.sum), c.range) << c.key << " " << c.type << " " << c.sum;
  }
  MasterInfoZentri2StemAdditionQuiz cake;
  cake.Zentri2StemAdditionQuizMid = 20001;
  // The cake range would run from 10 to 9, so it is empty.
  EXPECT_THROW(FirstAddendRange(cake, 10), Engine::InvalidDataException);
  MasterInfoZentri2StemAdditionQuiz quiz;
  quiz.Zentri2StemAdditionQuizMid = 10001;
  // Here the range would run from 1 to 0; 2 is the smallest sum with a first addend.
  EXPECT_THROW(FirstAddendRange(quiz, 1), Engine::InvalidDataException);
}

TEST(AdditionRulesTest, QuizSumsAndOrderAndNumberWords) {
  MasterInfoZentri2StemAdditionQuiz row;
  row.Type = "a";
  EXPECT_TRUE(DrawsSumsAtRandom(row));
  row.Type = "b";
  EXPECT_FALSE(DrawsSumsAtRandom(row));
  row.NumberAnswer = {3, 6};
  EXPECT_EQ(QuizSumRange(row), (NumberRange{3, 6}));
  for (std::vector<int32_t> bad :
       {std::vector<int32_t>{3}, std::vector<int32_t>{}, std::vector<int32_t>{6, 3}}) {
    row.NumberAnswer = bad;
    EXPECT_THROW(QuizSumRange(row), Engine::InvalidDataException) << bad.size();
  }
  struct Case {
    std::string entry;
    std::string word;
  };
  // The last case returns "x/" because the piece before the cut is not empty and so comes before
  // "two".
  for (const auto& c : {Case{"zentri_voice/kivo_seven", "seven"}, Case{"seven", "seven"},
                        Case{"zentri_voice/kivo_", ""}, Case{"", ""}, Case{"x/zentri_voice/kivo_two", "x/"}})
    EXPECT_EQ(NumberWord(c.entry), c.word) << c.entry;
  MasterInfoZentri2StemAdditionQuiz cake;
  cake.Zentri2StemAdditionQuizMid = 20001;
  EXPECT_TRUE(IsCakeAddition(cake));
  // The limit itself still belongs to the renewed quiz.
  cake.Zentri2StemAdditionQuizMid = 20000;
  EXPECT_FALSE(IsCakeAddition(cake));
}

}  // namespace
