/*
 * Checks the by-day and by-level graphs on one made-up week. MakeWeek can leave out the data or
 * the previous week's values, which lets the cases cover how highlights, edge values and data
 * points depend on them. The by-level test pairs that week with a registry holding a repeated
 * program and one without reports.
 */
#include "dashboard/data/dailymetrics/DailyMetricsReportMapper.h"

#include <gtest/gtest.h>

#include "platform/scene/WorldTest.h"

namespace VazDashboard::Mappers {
namespace {

using Engine::DateTime;
using Engine::DayOfWeek;
using Engine::TimeSpan;
using Model::DailyMetrics::DailyMetricsDataModel;

class DailyMetricsReportMapperTest : public Engine::TestWorld {
 protected:
  // The week of Monday 2025-01-06: 10 minutes and 2 keywords a day, 1 minute more each day.
  static DailyMetricsReportMapper::Week MakeWeek(bool withData, bool withPrevious) {
    DailyMetricsReportMapper::Week week;
    week.From = DateTime(2025, 1, 6);
    week.Until = DateTime(2025, 1, 13);
    // Without data there is nothing to hold edge values, so withPrevious has no effect.
    if (!withData) return week;
    std::vector<Model::DailyReportModel> days;
    // Minutes run from 10 on Monday to 16 on Sunday, and the keywords stay at 2.
    for (int i = 0; i < 7; ++i) days.push_back({week.From.AddDays(i), TimeSpan::FromMinutes(10 + i), 2, {}});
    // The two "rhyme" reports must be added up, to 42 minutes and 4 keywords; "zentri" is there as
    // a program the registry does not know.
    week.Data = std::make_shared<DailyMetricsDataModel>(
        5, days,
        std::vector<Model::LevelReportModel>{{TimeSpan::FromMinutes(30), 3, "rhyme"},
                                             {TimeSpan::FromMinutes(12), 1, "rhyme"},
                                             {TimeSpan::FromMinutes(7), 2, "zentri"}});
    if (withPrevious) week.Data->UpdatePreviousValues(TimeSpan::FromMinutes(6), 4);
    week.Data->UpdateNextValues(TimeSpan::FromMinutes(2), 0);
    return week;
  }
};

TEST_F(DailyMetricsReportMapperTest, DaysMarkTodayAndALineThatDoesNotComeInFromTheLeft) {
  struct Case {
    DateTime today;
    bool data, previous;
    std::vector<int> highlights;
  };
  // Wednesday is column 2 of a week that starts on Monday, Monday is column 0, and the later date
  // falls after the week's end.
  const DateTime wednesday(2025, 1, 8), monday(2025, 1, 6), later(2025, 1, 20);
  // Today's column comes first if today is in the week, then column 0 if no previous value exists.
  // On Monday both are column 0, and it is expected twice.
  for (const auto& c : std::vector<Case>{{wednesday, true, true, {2}},
                                         {wednesday, true, false, {2, 0}},
                                         {later, true, true, {}},
                                         {later, true, false, {0}},
                                         {later, false, false, {0}},
                                         {wednesday, false, false, {2, 0}},
                                         {monday, true, false, {0, 0}}}) {
    auto week = MakeWeek(c.data, c.previous);
    auto graph = DailyMetricsReportMapper::ToGraphDataForTime(week, c.today, 7, DayOfWeek::Monday);
    EXPECT_EQ(graph.HighlightPoints, c.highlights) << c.today.Day() << c.data << c.previous;
    EXPECT_EQ(graph.ColumnCount, 7);
    EXPECT_EQ(graph.DataPoints.size(), c.data ? 7u : 0u);
    EXPECT_EQ(graph.PreviousValue.has_value(), c.previous);
  }
  auto week = MakeWeek(true, true);
  auto time = DailyMetricsReportMapper::ToGraphDataForTime(week, later, 7, DayOfWeek::Monday);
  EXPECT_EQ(time.DataPoints, (std::vector<float>{10, 11, 12, 13, 14, 15, 16}));
  EXPECT_EQ(time.PreviousValue, 8.0f);  // (6 + 10) / 2
  EXPECT_EQ(time.NextValue, 9.0f);      // (2 + 16) / 2
  auto words = DailyMetricsReportMapper::ToGraphDataForKeywords(week, later, 7, DayOfWeek::Monday);
  EXPECT_EQ(words.DataPoints, (std::vector<float>(7, 2.0f)));
  // (4 + 2) / 2, and for the next value (0 + 2) / 2.
  EXPECT_EQ(words.PreviousValue, 3.0f);
  EXPECT_EQ(words.NextValue, 1.0f);

  // Today's index counts from the week's first drawn column.
  week.FirstDailyIndex = 1;
  auto shifted = DailyMetricsReportMapper::ToGraphDataForTime(week, wednesday, 7, DayOfWeek::Monday);
  // Wednesday is day 2 counted from Monday; less the first index of 1, that gives column 1.
  EXPECT_EQ(shifted.HighlightPoints, (std::vector<int>{1}));
  EXPECT_EQ(shifted.StartAtColumnIndex, 1);
}

TEST_F(DailyMetricsReportMapperTest, LevelsArePerConfiguredProgramOnce) {
  auto program = [](const char* id) {
    Configuration::ProgramConfig::Fields f;
    f.id = id;
    return Configuration::ProgramConfig::Construct(f);
  };
  // Three entries but two distinct ids, so two data points are expected.
  Configuration::ProgramConfigRegistry programs({program("rhyme"), program("sound"), program("rhyme")});
  auto week = MakeWeek(true, true);
  auto time = DailyMetricsReportMapper::ToGraphDataByLevelForTime(week, 3, programs);
  // 30 + 12 minutes for "rhyme" and 0 for "sound", which has no reports. The 7 minutes of "zentri"
  // appear nowhere.
  EXPECT_EQ(time.DataPoints, (std::vector<float>{42, 0}));
  EXPECT_TRUE(time.HighlightPoints.empty());
  EXPECT_FALSE(time.PreviousValue);
  // The column count is the argument passed in and does not follow the two data points.
  EXPECT_EQ(time.ColumnCount, 3);
  auto words = DailyMetricsReportMapper::ToGraphDataByLevelForKeywords(week, 3, programs);
  EXPECT_EQ(words.DataPoints, (std::vector<float>{4, 0}));
  EXPECT_TRUE(DailyMetricsReportMapper::ToGraphDataByLevelForTime(MakeWeek(false, false), 3, programs)
                  .DataPoints.empty());
}

}  // namespace
}  // namespace VazDashboard::Mappers
