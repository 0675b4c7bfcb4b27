/*
 * Checks the path from stored statistics through the local source and the model to the graph, then
 * the model's range errors and the random source. The fixture fixes the time at Wednesday 12 March
 * 2025, 15:00 local, in a zone of +2, so expected periods and columns can be written as plain
 * dates. Tests that need data fill the Records fake before calling Get, which builds a new source
 * over it.
 */
#include "dashboard/data/prewriting/LocalPrewritingAnalysisDataSource.h"
#include "dashboard/data/prewriting/PrewritingAnalysisMapper.h"
#include "dashboard/data/prewriting/PrewritingAnalysisModel.h"
#include "dashboard/data/prewriting/PrewritingCategory.h"
#include "dashboard/data/prewriting/PrewritingDailyModel.h"
#include "dashboard/data/prewriting/RandomPrewritingAnalysisDataSource.h"

#include <gtest/gtest.h>

#include "dashboard/core/DashboardTest.h"
#include "platform/runtime/Errors.h"
#include "records/database/OfflineDataCollection.h"

namespace VazDashboard::Repository::PrewritingAnalysis {
namespace {

using Engine::DateTime;
using Engine::DateTimeKind;
using Engine::TimeSpan;
using Model::PrewritingCategory;

// Canned first record and statistics per local day; remembers the windows asked.
class Records : public ::VeskData::OfflineDataCollection {
 public:
  ::VeskData::OptTime first;
  // Keyed by local midnight. The lookup uses the exact start of the window, so a query from
  // another time of day finds nothing.
  std::map<DateTime, Engine::OrderedMap<std::string, ::VeskData::HandwritingStatistics>> byDay;
  std::vector<std::pair<DateTime, DateTime>> windows;
  std::pair<::VeskData::OptTime, ::VeskData::OptTime> GetDateRange(const ::VeskData::OptText&,
                                                                   const ::VeskData::OptText&) override {
    // One value serves as both ends, as the source reads only the first. Unset stands for a
    // profile without records.
    return {first, first};
  }
  Engine::OrderedMap<std::string, ::VeskData::HandwritingStatistics> GetHandwritingStatistics(
      const ::VeskData::OptText&, ::VeskData::OptTime from, ::VeskData::OptTime until) override {
    windows.emplace_back(*from, *until);
    auto found = byDay.find(*from);
    return found == byDay.end() ? Engine::OrderedMap<std::string, ::VeskData::HandwritingStatistics>{}
                                : found->second;
  }
};

::VeskData::HandwritingStatistics Row(float speed, float accuracy) {
  ::VeskData::HandwritingStatistics row;
  row.Speed = speed, row.Accuracy = accuracy;
  return row;
}

class PrewritingAnalysisTest : public DashboardTest {
 protected:
  void SetUp() override {
    DashboardTest::SetUp();
    // Converted with the zone member, which is already in force because members are built before
    // SetUp runs.
    clock->Set(Local(2025, 3, 12, 15).ToUniversalTime());  // Wednesday
  }
  static DateTime Local(int y, int m, int d, int h = 0, int mi = 0) {
    return DateTime(y, m, d, h, mi, 0, DateTimeKind::Local);
  }
  Analysis Get() {
    return LocalPrewritingAnalysisDataSource(records, Engine::DayOfWeek::Monday).GetAsync("p").Result();
  }

  Engine::ScopedTimeZone zone{std::make_shared<Engine::FixedOffsetTimeZone>(TimeSpan::FromHours(2))};
  // Must stay declared before scopedClock, whose initialiser uses it; members are built in
  // declaration order.
  std::shared_ptr<Engine::ManualClock> clock = std::make_shared<Engine::ManualClock>();
  Engine::ScopedClock scopedClock{clock};
  std::shared_ptr<Records> records = std::make_shared<Records>();
};

// Without a first record the period falls back to today alone. Wednesday is two columns after
// Monday, hence start column 2, and the single point is 0 because no rows exist. No day lies
// before the week, so there is no previous value.
TEST_F(PrewritingAnalysisTest, AProfileWithoutRecordsGetsTodayAtItsColumn) {
  auto model = Get();
  EXPECT_EQ(model->FromInclusive(), Local(2025, 3, 12));
  EXPECT_EQ(model->NumberOfDays(), 1);
  auto graph = Mappers::PrewritingAnalysisMapper::ToGraphDataSpeed(
      *model, Local(2025, 3, 12), 7, Engine::DayOfWeek::Monday, PrewritingCategory::All);
  EXPECT_EQ(graph.StartAtColumnIndex, 2);
  EXPECT_EQ(graph.DataPoints, std::vector<float>{0.0f});
  EXPECT_EQ(graph.HighlightPoints, std::vector<int>{0});
  EXPECT_EQ(graph.ColumnCount, 7);
  EXPECT_FALSE(graph.PreviousValue);
}

// The first record falls at 17:30, yet the period and the first window begin at that day's
// midnight, so the whole Monday counts.
TEST_F(PrewritingAnalysisTest, DaysAreLocalCalendarDaysFromTheFirstRecordsMidnight) {
  records->first = Local(2025, 3, 10, 17, 30).ToUniversalTime();  // Monday evening
  records->byDay[Local(2025, 3, 10)].Add("letters", Row(2, 0.6f));
  records->byDay[Local(2025, 3, 11)].Add("letters", Row(4, 0.5f));
  records->byDay[Local(2025, 3, 11)].Add("shapes", Row(1, 1));
  auto model = Get();
  EXPECT_EQ(model->FromInclusive(), Local(2025, 3, 10));
  ASSERT_EQ(records->windows.size(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(records->windows[i].first, Local(2025, 3, 10 + static_cast<int>(i)));
    EXPECT_EQ(records->windows[i].second, Local(2025, 3, 11 + static_cast<int>(i)));
  }
  // Speeds per category over the largest (2, 4, 0 -> 0.5, 1, 0); accuracy and All as computed.
  std::vector<float> speeds;
  for (int d = 10; d <= 12; ++d)
    speeds.push_back(model->GetScoreAtDate(PrewritingCategory::Letters, Local(2025, 3, d)).Speed);
  EXPECT_EQ(speeds, (std::vector<float>{0.5f, 1.0f, 0.0f}));
  const auto all = model->GetScoreAtDate(PrewritingCategory::All, Local(2025, 3, 10));
  // Only letters have a row that day: 2 / 5 = 0.4 from the raw speed, and 0.6 / 5 = 0.12. Averaged
  // after scaling, the speed would be 0.5 / 5 = 0.1.
  EXPECT_FLOAT_EQ(all.Speed, 0.4f);
  EXPECT_FLOAT_EQ(all.Accuracy, 0.12f);
  const auto empty = model->GetScoreAtDate(PrewritingCategory::Numbers, Local(2025, 3, 12));
  EXPECT_EQ(std::pair(empty.Speed, empty.Accuracy), std::pair(0.0f, 0.0f));

  auto graph = Mappers::PrewritingAnalysisMapper::ToGraphDataAccuracy(
      *model, Local(2025, 3, 12), 7, Engine::DayOfWeek::Monday,
      Mappers::PrewritingAnalysisMapper::CategoryOfKey("letters"));
  EXPECT_EQ(graph.StartAtColumnIndex, 0);
  EXPECT_EQ(graph.DataPoints, (std::vector<float>{0.6f, 0.5f, 0.0f}));  // Monday to Wednesday
}

// The record of 20 February is older than the lower limit, so the period starts on Sunday the 9th
// and has four days. The zone set here replaces the fixture's; both are at +2 on 12 March, so the
// clock still reads 15:00.
TEST_F(PrewritingAnalysisTest, OldRecordsStartTheDayBeforeTheWeekAndASpringForwardDayIsOneDay) {
  // Clocks move from +1 to +2 at 2025-03-09 02:00 local: that Sunday is one 23-hour day.
  Engine::ScopedTimeZone spring{std::make_shared<Engine::TransitionTimeZone>(
      TimeSpan::FromHours(1),
      std::vector<Engine::TransitionTimeZone::Transition>{
          {DateTime(2025, 3, 9, 1, 0, 0, DateTimeKind::Utc), TimeSpan::FromHours(2)}})};
  records->first = Local(2025, 2, 20, 9).ToUniversalTime();
  records->byDay[Local(2025, 3, 9)].Add("lines", Row(1, 0.25f));
  auto model = Get();
  EXPECT_EQ(model->FromInclusive(), Local(2025, 3, 9));  // Sunday, before Monday's week
  EXPECT_EQ(model->NumberOfDays(), 4);
  ASSERT_EQ(records->windows.size(), 4u);
  EXPECT_EQ(records->windows[0], std::pair(Local(2025, 3, 9), Local(2025, 3, 10)));
  // Midnight to midnight runs from 23:00 UTC on the 8th to 22:00 UTC on the 9th.
  EXPECT_EQ((records->windows[0].second.ToUniversalTime() - records->windows[0].first.ToUniversalTime())
                .TotalHours(),
            23.0);
  auto graph = Mappers::PrewritingAnalysisMapper::ToGraphDataAccuracy(
      *model, Local(2025, 3, 12), 7, Engine::DayOfWeek::Monday, PrewritingCategory::Lines);
  // Sunday's accuracy becomes the previous value, which leaves three points, Monday to Wednesday.
  EXPECT_EQ(graph.PreviousValue, 0.25f);
  EXPECT_EQ(graph.StartAtColumnIndex, 0);
  EXPECT_EQ(graph.DataPoints.size(), 3u);
  EXPECT_EQ(Mappers::PrewritingAnalysisMapper::CategoryOfKey("other"), PrewritingCategory::All);
}

TEST_F(PrewritingAnalysisTest, ModelRangeChecks) {
  try {
    // Both times are cut to the same midnight, which leaves an empty period.
    Model::PrewritingAnalysisModel("p", Local(2025, 3, 12, 5), Local(2025, 3, 12, 20));
    FAIL();
  } catch (const Engine::ArgumentOutOfRangeException& e) {
    EXPECT_NE(std::string(e.what()).find("untilExclusive must be later than fromInclusive."),
              std::string::npos);
  }
  Model::PrewritingAnalysisModel model("p", Local(2025, 3, 10), Local(2025, 3, 12));
  Model::PrewritingDailyModel inside(Local(2025, 3, 11)), outside(Local(2025, 3, 12));
  inside.Line = {3, 4};
  // Scores are stored in order until one is refused, so inside is kept although the call throws.
  EXPECT_THROW(model.SetDailyScores({inside, outside}), Engine::ArgumentOutOfRangeException);
  EXPECT_EQ(model.GetScoreAtDate(PrewritingCategory::Lines, Local(2025, 3, 11, 18)).Accuracy, 4.0f);  // kept
  EXPECT_THROW(model.GetScoreAtDate(PrewritingCategory::Lines, Local(2025, 3, 12)),
               Engine::ArgumentOutOfRangeException);
  // The 11th has a stored score, so this error comes from the category and not from an empty slot.
  EXPECT_THROW(model.GetScoreAtDate(static_cast<PrewritingCategory>(9), Local(2025, 3, 11)),
               Engine::ArgumentOutOfRangeException);
}

// The start lies 30 days to 1 day back and today is included, which gives 31 down to 2 days. The
// second call finds the same start because the generator is seeded again from the same profile.
TEST_F(PrewritingAnalysisTest, RandomModelRunsFromUpToAMonthAgoThroughToday) {
  RandomPrewritingAnalysisDataSource source;
  auto model = source.GetAsync("p").Result();
  EXPECT_EQ(model->UntilExclusive(), Local(2025, 3, 13));
  EXPECT_GE(model->NumberOfDays(), 2);
  EXPECT_LE(model->NumberOfDays(), 31);
  EXPECT_EQ(source.GetAsync("p").Result()->FromInclusive(), model->FromInclusive());
  EXPECT_THROW(source.GetAllAsync().Result(), Engine::NotImplementedException);
}

}  // namespace
}  // namespace VazDashboard::Repository::PrewritingAnalysis
