/*
 * Checks that failed needs are kept in the order they were checked, and which of them the frame's
 * columns raise for complete, empty and uneven content.
 */
#include "activities/common/RowChecks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Activities {
namespace {

TEST(RowChecksTest, FailedNeedsAreKeptInOrder) {
  RowChecks need;
  // The call hands back the condition it was given, and a need that holds leaves no entry.
  EXPECT_TRUE(need(true, "holds"));
  EXPECT_FALSE(need(false, "first"));
  EXPECT_FALSE(need(false, "second"));
  EXPECT_FALSE(need.ok());
  EXPECT_EQ(need.failed(), (std::vector<std::string>{"first", "second"}));
}

TEST(RowChecksTest, FrameColumns) {
  struct Case {
    std::string introText, introSound;
    std::vector<std::string> outroTexts, outroSounds;
    std::vector<std::string> failed;
  };
  // No outro at all passes, as 0 equals 0. A missing text or a missing sound gives the same single
  // intro failure, and the last row fails both needs, intro first.
  for (auto& c : std::vector<Case>{
           {"Hi", "intro", {"Bye"}, {"outro"}, {}},
           {"Hi", "intro", {}, {}, {}},
           {"", "intro", {"Bye"}, {"outro"}, {"an intro text and sound"}},
           {"Hi", "", {"Bye"}, {"outro"}, {"an intro text and sound"}},
           {"Hi", "intro", {"Bye"}, {"outro", "outro2"}, {"outro lists of equal length"}},
           {"", "", {"Bye"}, {}, {"an intro text and sound", "outro lists of equal length"}},
       }) {
    RowChecks need;
    // Passing whole lists picks the template overload, which hands their sizes to the counting
    // one.
    need.FrameColumns(c.introText, c.introSound, c.outroTexts, c.outroSounds);
    EXPECT_EQ(need.failed(), c.failed) << c.introText << "/" << c.introSound;
    EXPECT_EQ(need.ok(), c.failed.empty());
  }
}

}  // namespace
}  // namespace Activities
