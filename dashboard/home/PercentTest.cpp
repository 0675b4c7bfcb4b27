/*
 * Checks that a share is cut down to the same whole percent from two integers, a double and a
 * float.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "dashboard/home/Percent.h"

namespace VazDashboard {
namespace {

TEST(PercentTest, SharesAreFlooredAndFloatErrorDoesNotDropAPercent) {
  struct Case {
    std::int64_t part;
    std::int64_t whole;
    int percent;
  };
  const Case cases[] = {{29, 100, 29}, {53, 100, 53}, {57, 100, 57}, {2, 3, 66}, {1, 3, 33}, {0, 5, 0},
                        {5, 5, 100}, {999, 1000, 99}, {1, 101, 0}, {7, 0, 0}, {3, -2, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.part) + "/" + std::to_string(c.whole));
    EXPECT_EQ(c.percent, Percent::Floored(c.part, c.whole));
    // The share overload takes a finished quotient, so rows without a positive whole stop here: 7
    // / 0 has no finite share, and 3 / -2 would give -150, not 0.
    if (c.whole > 0) {
      EXPECT_EQ(c.percent, Percent::Floored(static_cast<double>(c.part) / static_cast<double>(c.whole)));
      EXPECT_EQ(c.percent, Percent::Floored(static_cast<float>(c.part) / static_cast<float>(c.whole)));
    }
  }
  EXPECT_EQ(29, Percent::Floored(0.29));
  EXPECT_EQ(57, Percent::Floored(0.57f));
  // 0.99 percent lies farther below 1 than the tolerance reaches, so it stays 0.
  EXPECT_EQ(0, Percent::Floored(0.0099));
}

}  // namespace
}  // namespace VazDashboard
