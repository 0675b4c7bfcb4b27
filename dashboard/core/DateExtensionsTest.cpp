#include "dashboard/core/DateExtensions.h"

#include <gtest/gtest.h>

#include "dashboard/core/SizeUnit.h"
#include "dashboard/core/StorageSizeUtil.h"
#include "dashboard/core/StringExtensions.h"
#include "dashboard/core/StringUtil.h"
#include "dashboard/core/TransformExtensions.h"
#include "platform/runtime/Format.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/scene/WorldTest.h"

namespace VazDashboard::Extensions {
namespace {

using Engine::DateTime;
using Engine::DateTimeKind;
using Engine::DayOfWeek;

DateTime Local(int y, int m, int d, int h = 0) { return DateTime(y, m, d, h, 0, 0, DateTimeKind::Local); }
std::string Text(const DateTime& t) { return t.ToString("yyyy-MM-dd HH:mm"); }

TEST(DateExtensionsTest, WeekColumnsAndDaysOverMonthAndYearEnds) {
  EXPECT_EQ(DateExtensions::IndexOfDay(DayOfWeek::Sunday, DayOfWeek::Monday), 6);
  EXPECT_EQ(DateExtensions::IndexOfDay(DayOfWeek::Monday, DayOfWeek::Monday), 0);
  EXPECT_EQ(DateExtensions::IndexOfDay(DayOfWeek::Saturday, DayOfWeek::Sunday), 6);
  EXPECT_EQ(DateExtensions::IndexOfDay(Local(2026, 12, 29), DayOfWeek::Wednesday), 6);  // a Tuesday

  struct Case {
    DateTime date;
    DayOfWeek day;
    const char* next;
    const char* thisWeekFromMonday;
  };
  const Case cases[] = {
      // Wednesday 2026-12-30 15:00 -> Monday of its week two days earlier; next Monday over the year end.
      {Local(2026, 12, 30, 15), DayOfWeek::Monday, "2027-01-04 15:00", "2026-12-28 15:00"},
      // Sunday 2027-01-03: its Monday-first week began six days earlier, in the old year.
      {Local(2027, 1, 3, 9), DayOfWeek::Monday, "2027-01-04 09:00", "2026-12-28 09:00"},
      // A Monday for Monday: 7 days later; for Sunday: the next day, over a month end.
      {Local(2027, 5, 31, 8), DayOfWeek::Monday, "2027-06-07 08:00", "2027-05-31 08:00"},
      {Local(2027, 5, 31, 8), DayOfWeek::Sunday, "2027-06-06 08:00", "2027-06-06 08:00"},
      // Leap day.
      {Local(2028, 2, 28, 12), DayOfWeek::Tuesday, "2028-02-29 12:00", "2028-02-29 12:00"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Text(DateExtensions::Next(c.date, c.day)), c.next) << Text(c.date);
    EXPECT_EQ(Text(DateExtensions::DayThisWeek(c.date, c.day, DayOfWeek::Monday)), c.thisWeekFromMonday)
        << Text(c.date);
  }
  // The Sunday-based week of Wednesday 2026-12-30.
  EXPECT_EQ(Text(DateExtensions::DayThisWeek(Local(2026, 12, 30), DayOfWeek::Sunday)), "2026-12-27 00:00");
  EXPECT_EQ(Text(DateExtensions::DayThisWeek(Local(2026, 12, 30), DayOfWeek::Saturday)), "2027-01-02 00:00");
}

TEST(DateExtensionsTest, DaysAreCalendarDaysAcrossASpringForward) {
  // A zone at UTC+1 that moves to UTC+2 at 01:00 UTC on Sunday 2027-03-28.
  Engine::ScopedTimeZone zone(std::make_shared<Engine::TransitionTimeZone>(
      Engine::TimeSpan::FromHours(1),
      std::vector<Engine::TransitionTimeZone::Transition>{
          {DateTime(2027, 3, 28, 1, 0, 0, DateTimeKind::Utc), Engine::TimeSpan::FromHours(2)}}));
  DateTime saturdayNoon = Local(2027, 3, 27, 12);
  DateTime sunday = DateExtensions::Next(saturdayNoon, DayOfWeek::Sunday);
  EXPECT_EQ(Text(sunday), "2027-03-28 12:00");
  EXPECT_EQ((sunday.ToUniversalTime() - saturdayNoon.ToUniversalTime()).TotalHours(), 23);
  EXPECT_EQ(Text(DateExtensions::DayThisWeek(Local(2027, 3, 29, 12), DayOfWeek::Sunday, DayOfWeek::Monday)),
            "2027-04-04 12:00");
}

TEST(DateExtensionsTest, WeekNumbersCountFromTheMonthsFirstMonday) {
  struct Case {
    DateTime date;
    int week;
    const char* firstOfMonth;
  };
  const Case cases[] = {
      // September 2027 begins on a Wednesday: the 1st belongs to August's Monday weeks (from 2 Aug).
      {Local(2027, 9, 1), 5, "2027-08-01 00:00"},
      {Local(2027, 9, 6), 1, "2027-09-01 00:00"},  // the first Monday
      {Local(2027, 9, 13, 23), 2, "2027-09-01 00:00"},
      // January 2027 begins on a Friday: the 1st goes back to December 2026 (first Monday the 7th).
      {Local(2027, 1, 1), 4, "2026-12-01 00:00"},
      {Local(2027, 2, 1), 1, "2027-02-01 00:00"},  // a month that begins on a Monday
  };
  for (const auto& c : cases) {
    DateTime first;
    EXPECT_EQ(DateExtensions::WeekNumberOfMonth(c.date, first), c.week) << Text(c.date);
    EXPECT_EQ(Text(first), c.firstOfMonth) << Text(c.date);
  }
}

class DashboardUtilitiesTest : public Engine::TestWorld {};

TEST_F(DashboardUtilitiesTest, TextsSizesAndPaths) {
  std::string out = "old";
  EXPECT_FALSE(StringExtensions::TryFormat("{1}", out, 5));
  EXPECT_EQ(out, "");
  EXPECT_TRUE(StringExtensions::TryFormat("{0} months", out, 3));
  EXPECT_EQ(out, "3 months");

  const std::string blank = " \t", word = "a", empty;
  EXPECT_TRUE(StringUtil::IsNullOrEmpty(nullptr));
  EXPECT_TRUE(StringUtil::IsNullOrEmpty(&empty));
  EXPECT_FALSE(StringUtil::IsNullOrEmpty(&blank));
  EXPECT_TRUE(StringUtil::IsNullOrWhitespace(&blank));
  EXPECT_FALSE(StringUtil::IsNullOrWhitespace(&word));

  EXPECT_EQ(StorageSizeUtil::ToSize(1572864, SizeUnit::MB), "1.50");
  EXPECT_EQ(StorageSizeUtil::ToSize(0, SizeUnit::TB), "0.00");
  EXPECT_EQ(StorageSizeUtil::ToSize(1023, SizeUnit::Byte), "1023.00");

  auto* a = Engine::GameObject::Create("A");
  auto* b = Engine::GameObject::Create("B", a->transform());
  EXPECT_EQ(TransformExtensions::GetPath(a->transform()), "/A");
  EXPECT_EQ(TransformExtensions::GetPath(b->transform()), "/A/B");
}

}  // namespace
}  // namespace VazDashboard::Extensions
