/*
 * Walks a counter through a three-entry list and one step past it, comparing each way of reading
 * the round, then resets it.
 */
#include "activities/common/RoundCounter.h"

#include <gtest/gtest.h>

#include <vector>

namespace Activities {
namespace {

TEST(RoundCounterTest, CountsRoundsFromZeroAndReadsAsTheIndex) {
  RoundCounter round;
  std::vector<int> words{10, 20, 30};
  EXPECT_TRUE(round.IsFirst());
  EXPECT_EQ(round.LineUp(), 1);
  EXPECT_EQ(words[round], 10);

  struct Step {
    int index;
    bool first;
    bool finished;
    int lineUp;
    const int* entry;
  };
  // Each row is the state after one more increment. At index 3 the list has run out, so In gives
  // null while LineUp still gives 4.
  for (auto [index, first, finished, lineUp, entry] :
       {Step{1, false, false, 2, &words[1]}, Step{2, false, false, 3, &words[2]},
        Step{3, false, true, 4, nullptr}}) {
    ++round;
    EXPECT_EQ(round, index);
    EXPECT_EQ(round.IsFirst(), first) << index;
    EXPECT_EQ(round.Finished(3), finished) << index;
    EXPECT_EQ(round.LineUp(), lineUp) << index;
    EXPECT_EQ(round.In(words), entry) << index;
  }

  round.Reset();
  EXPECT_EQ(round, 0);
  EXPECT_FALSE(round.Finished(1));
  // With a total of 0 even the first round counts as finished.
  EXPECT_TRUE(round.Finished(0));
}

}  // namespace
}  // namespace Activities
