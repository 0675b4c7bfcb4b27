/*
 * Checks the segment bookkeeping and the watched share against figures worked out by hand. The
 * first test feeds rows of segments to a fresh collector each; the second takes one collector
 * through openings and closings that do not pair up.
 */
#include "content/video/PlayTimeCollector.h"

#include <gtest/gtest.h>

namespace {

using VeskMedia::PlayTimeCollector;

TEST(PlayTimeCollectorTest, DistinctWholeSecondsOverTheLength) {
  struct Segment {
    double start, end;
  };
  struct Case {
    const char* what;
    std::vector<Segment> segments;
    double length;
    double share;
  };
  // In the second row 49.6 rounds to 50 and 100.4 to 100, so the share is 50 / 100 = 0.5.
  for (const auto& c : std::vector<Case>{
           {"watched again counts once", {{0, 30.2}, {20.0, 100.4}}, 100.4, 1.0},
           {"the first half", {{0, 49.6}}, 100.4, 0.5},
           {"halves round to even", {{10.5, 12.5}}, 8, 0.25},
           {"skipped seconds stay out", {{0, 10}, {50, 60}}, 100, 0.2},
           {"a third is cut to four decimals", {{0, 1}}, 3, 0.3333},
           {"no length", {{0, 10}}, 0, 0},
           {"shorter than half a second", {{0, 0.4}}, 0.4, 0},
           {"nothing closed", {}, 100, 0},
       }) {
    PlayTimeCollector collector;
    for (const auto& s : c.segments) {
      collector.StartCollection(s.start);
      collector.EndOfCollection(s.end);
    }
    EXPECT_DOUBLE_EQ(collector.GetPlayingPercentage(c.length), c.share) << c.what;
    // Asking twice must give the same share, so the query may not add to what was collected.
    EXPECT_DOUBLE_EQ(collector.GetPlayingPercentage(c.length), c.share) << c.what << " (again)";
  }
}

TEST(PlayTimeCollectorTest, SegmentsOpenAndClose) {
  PlayTimeCollector collector;
  collector.EndOfCollection(5);  // nothing open
  collector.StartCollection(0);
  collector.StartCollection(10);  // the first open segment is lost
  collector.EndOfCollection(20);
  collector.StartCollection(30);
  collector.EndOfCollection(25);  // before its start: discarded
  ASSERT_EQ(collector.Collections().size(), 1u);
  EXPECT_EQ(collector.Collections()[0].StartTime(), 10);
  EXPECT_EQ(collector.Collections()[0].EndTime(), 20);
  collector.StartTotalTimer();
  // Elapsed wall-clock time differs from run to run, so just its sign is checked.
  EXPECT_GE(collector.GetTotalTime(), 0);
}

}  // namespace
