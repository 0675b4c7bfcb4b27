/*
 * Steps a prompt count through its spoken and silent prompts under both counting rules, and with a
 * spoken number other than the default.
 */
#include "activities/common/PromptCount.h"

#include <gtest/gtest.h>

#include <vector>

namespace Activities {
namespace {

TEST(PromptCountTest, FirstThreePromptsSpeakAndTheCountFollowsItsRule) {
  struct Case {
    PromptCount::Counts counts;
    std::vector<int> countAfter;
  };
  // The same for both rules: under Every the count runs on to 5, yet Left stops at 0 instead of
  // reaching -2.
  const std::vector<int> leftAfter{2, 1, 0, 0, 0};
  for (const auto& [counts, countAfter] : {Case{PromptCount::Counts::Every, {1, 2, 3, 4, 5}},
                                           Case{PromptCount::Counts::Spoken, {1, 2, 3, 3, 3}}}) {
    PromptCount prompts(counts);
    EXPECT_EQ(prompts, 0);
    EXPECT_EQ(prompts.Left(), 3);
    for (size_t i = 0; i < countAfter.size(); ++i) {
      // Speaks must be asked before Next, which moves the count: at i = 2 the count is 2 and still
      // speaks, then becomes 3.
      EXPECT_EQ(prompts.Speaks(), i < 3) << i;
      EXPECT_EQ(prompts.Next(), i < 3) << i;
      EXPECT_EQ(prompts, countAfter[i]) << i;
      EXPECT_EQ(prompts.Left(), leftAfter[i]) << i;
    }
    prompts.Reset();
    EXPECT_EQ(prompts, 0);
    EXPECT_TRUE(prompts.Speaks());
    EXPECT_EQ(prompts.Left(), 3);
  }
}

TEST(PromptCountTest, OwnNumberOfSpokenPrompts) {
  PromptCount prompts(PromptCount::Counts::Every, 1);
  EXPECT_TRUE(prompts.Next());
  EXPECT_EQ(prompts.Left(), 0);
  EXPECT_FALSE(prompts.Next());
  // One spoken and one silent prompt, both counted under Every.
  EXPECT_EQ(prompts, 2);
}

}  // namespace
}  // namespace Activities
