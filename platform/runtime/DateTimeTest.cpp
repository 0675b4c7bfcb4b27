#include "platform/runtime/DateTime.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ctime>

#include "platform/runtime/Errors.h"

using Engine::DateTime;
using Engine::DateTimeKind;
using Engine::TimeSpan;

namespace {

TimeSpan Hours(int h) { return TimeSpan(h, 0, 0); }

// +01:00 in winter, +02:00 from 2024-03-31 01:00 UTC to 2024-10-27 01:00 UTC.
std::shared_ptr<Engine::TimeZone> EuropeLikeZone() {
  return std::make_shared<Engine::TransitionTimeZone>(
      Hours(1), std::vector<Engine::TransitionTimeZone::Transition>{
                    {DateTime(2024, 3, 31, 1, 0, 0, DateTimeKind::Utc), Hours(2)},
                    {DateTime(2024, 10, 27, 1, 0, 0, DateTimeKind::Utc), Hours(1)}});
}

}  // namespace

TEST(DateTimeTest, CalendarFieldsRoundTripEveryDay) {
  for (int year : {1, 4, 100, 400, 1600, 1900, 1970, 2000, 2023, 2024, 2100, 9999}) {
    int dayOfYear = 0;
    for (int month = 1; month <= 12; ++month) {
      for (int day = 1; day <= DateTime::DaysInMonth(year, month); ++day) {
        DateTime d(year, month, day, 13, 14, 15, 16);
        ++dayOfYear;
        ASSERT_EQ(d.Year(), year);
        ASSERT_EQ(d.Month(), month);
        ASSERT_EQ(d.Day(), day);
        ASSERT_EQ(d.DayOfYear(), dayOfYear);
        ASSERT_EQ(d.Hour(), 13);
        ASSERT_EQ(d.Minute(), 14);
        ASSERT_EQ(d.Second(), 15);
        ASSERT_EQ(d.Millisecond(), 16);
      }
    }
  }
  EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), DateTime::UnixEpochTicks);
  EXPECT_EQ(DateTime(9999, 12, 31).AddTicks(TimeSpan::TicksPerDay - 1).Ticks(), DateTime::MaxTicks);
  EXPECT_EQ(DateTime(1, 1, 1).GetDayOfWeek(), Engine::DayOfWeek::Monday);
  EXPECT_EQ(DateTime(2024, 2, 29).GetDayOfWeek(), Engine::DayOfWeek::Thursday);
  EXPECT_EQ(DateTime(2000, 1, 1).GetDayOfWeek(), Engine::DayOfWeek::Saturday);
}

TEST(DateTimeTest, ImpossibleDatesThrow) {
  EXPECT_THROW(DateTime(2023, 2, 29), Engine::ArgumentOutOfRangeException);
  EXPECT_THROW(DateTime(0, 1, 1), Engine::ArgumentOutOfRangeException);
  EXPECT_THROW(DateTime(2024, 13, 1), Engine::ArgumentOutOfRangeException);
  EXPECT_THROW(DateTime(2024, 1, 1, 24, 0, 0), Engine::ArgumentOutOfRangeException);
  EXPECT_THROW(DateTime(-1), Engine::ArgumentOutOfRangeException);
  EXPECT_THROW(DateTime::MaxValue().AddTicks(1), Engine::ArgumentOutOfRangeException);
  EXPECT_THROW(DateTime::MinValue().AddDays(-1), Engine::ArgumentOutOfRangeException);
  EXPECT_THROW(DateTime(2024, 1, 1).AddDays(std::nan("")), Engine::ArgumentOutOfRangeException);
}

TEST(DateTimeTest, Arithmetic) {
  struct Case {
    DateTime start;
    int months;
    DateTime expected;
  };
  for (auto [start, months, expected] : {
           Case{DateTime(2024, 1, 31), 1, DateTime(2024, 2, 29)},
           Case{DateTime(2023, 1, 31), 1, DateTime(2023, 2, 28)},
           Case{DateTime(2024, 3, 31), -1, DateTime(2024, 2, 29)},
           Case{DateTime(2024, 12, 15), 1, DateTime(2025, 1, 15)},
           Case{DateTime(2024, 1, 15), -13, DateTime(2022, 12, 15)},
       })
    EXPECT_EQ(start.AddMonths(months), expected) << start.ToString("o");
  EXPECT_EQ(DateTime(2024, 2, 29).AddYears(1), DateTime(2025, 2, 28));
  DateTime d(2024, 5, 6, 7, 8, 9);
  EXPECT_EQ(d.AddDays(1.5), DateTime(2024, 5, 7, 19, 8, 9));
  EXPECT_EQ(d.AddHours(-7.25), DateTime(2024, 5, 5, 23, 53, 9));
  EXPECT_EQ(d.AddMilliseconds(0.5).Millisecond(), 1);  // rounded half away from zero
  EXPECT_EQ(d.AddSeconds(-0.0004).Ticks(), d.Ticks());
  EXPECT_EQ((DateTime(2024, 3, 1) - DateTime(2024, 2, 1)).Days(), 29);
  EXPECT_EQ(d - TimeSpan(1, 0, 0, 0), DateTime(2024, 5, 5, 7, 8, 9));
  EXPECT_EQ(d.Date(), DateTime(2024, 5, 6));
  EXPECT_EQ(d.TimeOfDay(), TimeSpan(7, 8, 9));
  EXPECT_LT(DateTime(2024, 1, 1), DateTime(2024, 1, 2));
  EXPECT_EQ(d.AddDays(1).Kind(), DateTimeKind::Unspecified);
}

TEST(DateTimeTest, UnixMillisecondsRoundTrip) {
  struct Case {
    int64_t ms;
    DateTime utc;
  };
  for (auto [ms, utc] : {
           Case{0, DateTime(1970, 1, 1, DateTimeKind::Utc)},
           Case{1700000000123, DateTime(2023, 11, 14, 22, 13, 20, 123, DateTimeKind::Utc)},
           Case{-1, DateTime(1969, 12, 31, 23, 59, 59, 999, DateTimeKind::Utc)},
           Case{-62135596800000, DateTime(1, 1, 1, DateTimeKind::Utc)},
           Case{253402300799999, DateTime(9999, 12, 31, 23, 59, 59, 999, DateTimeKind::Utc)},
       }) {
    EXPECT_EQ(DateTime::FromUnixTimeMilliseconds(ms), utc) << ms;
    EXPECT_EQ(DateTime::FromUnixTimeMilliseconds(ms).Kind(), DateTimeKind::Utc);
    EXPECT_EQ(utc.ToUnixTimeMilliseconds(), ms);
  }
  // Sub-millisecond ticks before 1970 floor to the earlier millisecond.
  EXPECT_EQ(DateTime(DateTime::UnixEpochTicks - 1, DateTimeKind::Utc).ToUnixTimeMilliseconds(), -1);
  EXPECT_THROW(DateTime::FromUnixTimeMilliseconds(253402300800000), Engine::ArgumentOutOfRangeException);

  Engine::ScopedTimeZone zone(std::make_shared<Engine::FixedOffsetTimeZone>(Hours(9)));
  DateTime local(2023, 11, 15, 7, 13, 20, 123, DateTimeKind::Local);
  EXPECT_EQ(local.ToUnixTimeMilliseconds(), 1700000000123);
  EXPECT_EQ(DateTime::FromUnixTimeMilliseconds(1700000000123).ToLocalTime(), local);
}

TEST(DateTimeTest, ClockAndZoneAreInjectable) {
  auto clock = std::make_shared<Engine::ManualClock>(DateTime(2024, 6, 30, 22, 30, 0, DateTimeKind::Utc));
  Engine::ScopedClock useClock(clock);
  Engine::ScopedTimeZone zone(std::make_shared<Engine::FixedOffsetTimeZone>(Hours(2)));
  EXPECT_EQ(DateTime::UtcNow(), DateTime(2024, 6, 30, 22, 30, 0));
  EXPECT_EQ(DateTime::UtcNow().Kind(), DateTimeKind::Utc);
  EXPECT_EQ(DateTime::Now(), DateTime(2024, 7, 1, 0, 30, 0));
  EXPECT_EQ(DateTime::Now().Kind(), DateTimeKind::Local);
  EXPECT_EQ(DateTime::Today(), DateTime(2024, 7, 1));
  clock->Advance(TimeSpan::FromMinutes(45));
  EXPECT_EQ(DateTime::Now(), DateTime(2024, 7, 1, 1, 15, 0));
  // Unspecified is UTC for ToLocalTime, local for ToUniversalTime, as in .NET.
  EXPECT_EQ(DateTime(2024, 1, 1).ToLocalTime(), DateTime(2024, 1, 1, 2, 0, 0));
  EXPECT_EQ(DateTime(2024, 1, 1).ToUniversalTime(), DateTime(2023, 12, 31, 22, 0, 0));
}

TEST(DateTimeTest, CalendarDaysSurviveDaylightSaving) {
  Engine::ScopedTimeZone zone(EuropeLikeZone());
  // The spring-forward day is 23 hours long, the fall-back day 25.
  DateTime spring(2024, 3, 31, DateTimeKind::Local);
  EXPECT_EQ(spring.AddDays(1).ToUnixTimeMilliseconds() - spring.ToUnixTimeMilliseconds(), 23 * 3600000LL);
  DateTime fall(2024, 10, 27, DateTimeKind::Local);
  EXPECT_EQ(fall.AddDays(1).ToUnixTimeMilliseconds() - fall.ToUnixTimeMilliseconds(), 25 * 3600000LL);

  // A local time of day stays put across the change.
  DateTime before(2024, 3, 30, 9, 0, 0, DateTimeKind::Local);
  EXPECT_EQ(before.AddDays(1).ToUniversalTime(), DateTime(2024, 3, 31, 7, 0, 0, DateTimeKind::Utc));
  EXPECT_EQ(before.ToUniversalTime(), DateTime(2024, 3, 30, 8, 0, 0, DateTimeKind::Utc));

  // Midnight of the local day that holds a UTC instant.
  EXPECT_EQ(Engine::LocalMidnight(DateTime(2024, 7, 1, 22, 30, 0, DateTimeKind::Utc)),
            DateTime(2024, 7, 2, DateTimeKind::Local));
  EXPECT_EQ(Engine::CalendarDaysBetween(DateTime(2024, 3, 30, 23, 30, 0, DateTimeKind::Local),
                                        DateTime(2024, 4, 6, 0, 30, 0, DateTimeKind::Local)),
            7);
  EXPECT_EQ(Engine::CalendarDaysBetween(DateTime(2024, 10, 28, DateTimeKind::Local),
                                        DateTime(2024, 10, 26, DateTimeKind::Local)),
            -2);

  // Skipped (02:30 on the spring day) and repeated (02:30 on the fall day) wall times use standard time.
  const auto& tz = *Engine::TimeZone::Local();
  DateTime skipped(2024, 3, 31, 2, 30, 0, DateTimeKind::Local);
  DateTime repeated(2024, 10, 27, 2, 30, 0, DateTimeKind::Local);
  EXPECT_TRUE(tz.IsInvalidLocal(skipped.Ticks()));
  EXPECT_TRUE(tz.IsAmbiguousLocal(repeated.Ticks()));
  EXPECT_FALSE(tz.IsAmbiguousLocal(before.Ticks()));
  EXPECT_EQ(skipped.ToUniversalTime(), DateTime(2024, 3, 31, 1, 30, 0));
  EXPECT_EQ(repeated.ToUniversalTime(), DateTime(2024, 10, 27, 1, 30, 0));
  EXPECT_EQ(DateTime(2024, 10, 27, 0, 30, 0, DateTimeKind::Utc).ToLocalTime(),
            DateTime(2024, 10, 27, 2, 30, 0));
  EXPECT_EQ(DateTime(2024, 10, 27, 1, 30, 0, DateTimeKind::Utc).ToLocalTime(),
            DateTime(2024, 10, 27, 2, 30, 0));
}

TEST(DateTimeTest, SystemZoneFollowsTz) {
  // A POSIX rule needs no zone database: Central European time with its summer time.
  const char* old = std::getenv("TZ");
  std::string saved = old ? old : "";
  setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
  tzset();
  const auto& tz = *Engine::TimeZone::System();
  EXPECT_EQ(tz.GetUtcOffset(DateTime(2024, 1, 15, DateTimeKind::Utc).Ticks()), Hours(1));
  EXPECT_EQ(tz.GetUtcOffset(DateTime(2024, 7, 1, DateTimeKind::Utc).Ticks()), Hours(2));
  EXPECT_EQ(tz.GetUtcOffset(DateTime(2024, 3, 31, 0, 59, 59, DateTimeKind::Utc).Ticks()), Hours(1));
  EXPECT_EQ(tz.GetUtcOffset(DateTime(2024, 3, 31, 1, 0, 0, DateTimeKind::Utc).Ticks()), Hours(2));
  EXPECT_TRUE(tz.IsInvalidLocal(DateTime(2024, 3, 31, 2, 30, 0).Ticks()));
  EXPECT_TRUE(tz.IsAmbiguousLocal(DateTime(2024, 10, 27, 2, 30, 0).Ticks()));
  EXPECT_EQ(tz.LocalToUtc(DateTime(2024, 7, 1, 12, 0, 0).Ticks()), DateTime(2024, 7, 1, 10, 0, 0).Ticks());
  // Before 1970 too.
  EXPECT_EQ(tz.GetUtcOffset(DateTime(1960, 1, 1, DateTimeKind::Utc).Ticks()), Hours(1));
  if (old)
    setenv("TZ", saved.c_str(), 1);
  else
    unsetenv("TZ");
  tzset();
}

TEST(DateTimeTest, Formats) {
  Engine::ScopedTimeZone zone(std::make_shared<Engine::FixedOffsetTimeZone>(TimeSpan(9, 30, 0)));
  DateTime d(2024, 3, 5, 14, 7, 9, 45, DateTimeKind::Unspecified);
  d = d.AddTicks(6789);
  DateTime utc = DateTime::SpecifyKind(d, DateTimeKind::Utc);
  DateTime local = DateTime::SpecifyKind(d, DateTimeKind::Local);
  struct Case {
    DateTime value;
    std::string_view format;
    std::string_view text;
  };
  for (auto [value, format, text] : {
           Case{d, "yyyy-MM-dd", "2024-03-05"},
           Case{d, "yyyyMMdd", "20240305"},
           Case{d, "yyyyMMdd-HHmmssfff", "20240305-140709045"},
           Case{d, "yyyy.MM.dd.HH.mm.ss", "2024.03.05.14.07.09"},
           Case{d, "yyyy. MM. dd", "2024. 03. 05"},
           Case{d, "hh:mm:ss", "02:07:09"},
           Case{d, "h:m:s tt", "2:7:9 PM"},
           Case{d, "H t", "14 P"},
           Case{d, "d/M/yy", "5/3/24"},
           Case{d, "ddd dddd MMM MMMM", "Tue Tuesday Mar March"},
           Case{d, "fffffff ff f FFFFFFF", "0456789 04 0 0456789"},
           Case{DateTime(2024, 1, 1, 0, 0, 0, 500), "ss.FFF", "00.5"},
           Case{DateTime(2024, 1, 1), "ss.FFF", "00"},
           Case{d, "'Day' d \"of\" MMMM", "Day 5 of March"},
           Case{d, "\\y\\y yy", "yy 24"},
           Case{d, "%d", "5"},
           Case{d, "%M", "3"},
           Case{utc, "yyyy-MM-ddTHH:mm:ss.fffZ", "2024-03-05T14:07:09.045Z"},
           Case{d, "G", "03/05/2024 14:07:09"},
           Case{d, "", "03/05/2024 14:07:09"},
           Case{d, "d", "03/05/2024"},
           Case{d, "D", "Tuesday, 05 March 2024"},
           Case{d, "s", "2024-03-05T14:07:09"},
           Case{d, "u", "2024-03-05 14:07:09Z"},
           Case{d, "t", "14:07"},
           Case{d, "T", "14:07:09"},
           Case{d, "M", "March 05"},
           Case{d, "y", "2024 March"},
           Case{d, "o", "2024-03-05T14:07:09.0456789"},
           Case{utc, "o", "2024-03-05T14:07:09.0456789Z"},
           Case{local, "o", "2024-03-05T14:07:09.0456789+09:30"},
           Case{local, "r", "Tue, 05 Mar 2024 04:37:09 GMT"},
           Case{local, "zzz z", "+09:30 +9"},
           Case{utc, "K|zz", "Z|+00"},
           Case{DateTime(5, 1, 1), "yyyy y yyyyy", "0005 5 00005"},
       })
    EXPECT_EQ(value.ToString(format), text) << format;
  EXPECT_EQ(d.ToString(), "03/05/2024 14:07:09");
  for (std::string_view bad : {"Q", "ffffffff", "'unclosed", "yyyy\\"})
    EXPECT_THROW(d.ToString(bad), Engine::FormatException) << bad;
}

TEST(DateTimeTest, Parse) {
  Engine::ScopedTimeZone zone(std::make_shared<Engine::FixedOffsetTimeZone>(Hours(2)));
  struct Case {
    std::string_view text;
    DateTime value;
    DateTimeKind kind;
  };
  for (auto [text, value, kind] : {
           Case{"2024-03-05", DateTime(2024, 3, 5), DateTimeKind::Unspecified},
           Case{"2024-03-05T14:07", DateTime(2024, 3, 5, 14, 7, 0), DateTimeKind::Unspecified},
           Case{"2024-03-05 14:07:09", DateTime(2024, 3, 5, 14, 7, 9), DateTimeKind::Unspecified},
           Case{"2024-03-05T14:07:09.0456789", DateTime(2024, 3, 5, 14, 7, 9).AddTicks(456789),
                DateTimeKind::Unspecified},
           Case{"2024-03-05T14:07:09.045Z", DateTime(2024, 3, 5, 14, 7, 9, 45), DateTimeKind::Utc},
           Case{"2024-03-05T14:07:09.123456789Z", DateTime(2024, 3, 5, 14, 7, 9).AddTicks(1234567),
                DateTimeKind::Utc},
           Case{"2024-03-05T14:07:09+09:00", DateTime(2024, 3, 5, 7, 7, 9), DateTimeKind::Local},
           Case{"2024-03-05T14:07:09-0130", DateTime(2024, 3, 5, 17, 37, 9), DateTimeKind::Local},
           Case{"03/05/2024 14:07:09", DateTime(2024, 3, 5, 14, 7, 9), DateTimeKind::Unspecified},
           Case{"3/5/2024", DateTime(2024, 3, 5), DateTimeKind::Unspecified},
           Case{" 3/5/2024 2:07 PM ", DateTime(2024, 3, 5, 14, 7, 0), DateTimeKind::Unspecified},
       }) {
    auto parsed = DateTime::TryParse(text);
    ASSERT_TRUE(parsed) << text;
    EXPECT_EQ(*parsed, value) << text;
    EXPECT_EQ(parsed->Kind(), kind) << text;
  }
  for (std::string_view bad : {"", "2024", "2024-02-30", "2024-03-05T25:00", "2024-03-05T10:00:00Q",
                               "2024-3-5", "13/01/2024", "hello", "2024-03-05T10:00:00+15:00"})
    EXPECT_FALSE(DateTime::TryParse(bad)) << bad;
  EXPECT_THROW(DateTime::Parse("nope"), Engine::FormatException);

  // Round trip through "o" keeps ticks and kind.
  for (auto kind : {DateTimeKind::Utc, DateTimeKind::Unspecified, DateTimeKind::Local}) {
    DateTime v(DateTime(2031, 12, 31, 23, 59, 58).AddTicks(1234567).Ticks(), kind);
    DateTime back = DateTime::Parse(v.ToString("o"));
    EXPECT_EQ(back, v);
    EXPECT_EQ(back.Kind(), kind);
  }
}

TEST(DateTimeTest, ParseExact) {
  struct Case {
    std::string_view text, format;
    std::optional<DateTime> value;
  };
  for (auto [text, format, value] : {
           Case{"20240305", "yyyyMMdd", DateTime(2024, 3, 5)},
           Case{"2024.03.05.14.07.09", "yyyy.MM.dd.HH.mm.ss", DateTime(2024, 3, 5, 14, 7, 9)},
           Case{"20240305-140709045", "yyyyMMdd-HHmmssfff", DateTime(2024, 3, 5, 14, 7, 9, 45)},
           Case{"02:07:09 PM", "hh:mm:ss tt", DateTime(1, 1, 1, 14, 7, 9)},
           Case{"12:00 AM", "hh:mm tt", DateTime(1, 1, 1, 0, 0, 0)},
           Case{"5 March 24", "d MMMM yy", DateTime(2024, 3, 5)},
           Case{"2024-03-05T14:07:09.045Z", "yyyy-MM-ddTHH:mm:ss.fffZ", DateTime(2024, 3, 5, 14, 7, 9, 45)},
           Case{"2024030", "yyyyMMdd", std::nullopt},
           Case{"202403051", "yyyyMMdd", std::nullopt},
           Case{"20240230", "yyyyMMdd", std::nullopt},
           Case{"13:00 PM", "hh:mm tt", std::nullopt},
       }) {
    auto parsed = DateTime::TryParseExact(text, format);
    EXPECT_EQ(parsed.has_value(), value.has_value()) << text;
    if (parsed && value) {
      EXPECT_EQ(*parsed, *value) << text;
    }
  }
  EXPECT_THROW(DateTime::ParseExact("x", "yyyy"), Engine::FormatException);
}

TEST(TimeSpanTest, ComponentsAndFactories) {
  TimeSpan t(1, 2, 3, 4, 5);
  EXPECT_EQ(t.Days(), 1);
  EXPECT_EQ(t.Hours(), 2);
  EXPECT_EQ(t.Minutes(), 3);
  EXPECT_EQ(t.Seconds(), 4);
  EXPECT_EQ(t.Milliseconds(), 5);
  EXPECT_DOUBLE_EQ(TimeSpan::FromMinutes(90).TotalHours(), 1.5);
  EXPECT_EQ(TimeSpan::FromSeconds(1.23456789).Ticks(), 12345678);  // truncated to the tick
  EXPECT_EQ(TimeSpan::FromMilliseconds(-1.5).Ticks(), -15000);
  EXPECT_EQ((-t).Hours(), -2);
  EXPECT_EQ((-t).Duration(), t);
  EXPECT_THROW(TimeSpan::FromDays(1e300), Engine::OverflowException);
  EXPECT_THROW(TimeSpan::FromSeconds(std::nan("")), Engine::ArgumentException);
  EXPECT_THROW(TimeSpan::MaxValue() + TimeSpan(1), Engine::OverflowException);
  EXPECT_THROW(TimeSpan::MinValue().Duration(), Engine::OverflowException);
}

TEST(TimeSpanTest, FormatsAndParse) {
  TimeSpan t = TimeSpan(1, 2, 3, 4, 5) + TimeSpan(67);
  struct Case {
    TimeSpan value;
    std::string_view format, text;
  };
  for (auto [value, format, text] : {
           Case{t, "c", "1.02:03:04.0050067"},
           Case{-t, "c", "-1.02:03:04.0050067"},
           Case{TimeSpan(0, 5, 0), "c", "00:05:00"},
           Case{TimeSpan(0, 0, 0), "", "00:00:00"},
           Case{t, "g", "1:2:03:04.0050067"},
           Case{TimeSpan(0, 1, 30), "g", "0:01:30"},
           Case{TimeSpan(0, 1, 30), "G", "0:00:01:30.0000000"},
           Case{t, "hh\\:mm\\:ss", "02:03:04"},
           Case{t, "mm':'ss", "03:04"},
           Case{t, "%d", "1"},
           Case{t, "dd\\.hh", "01.02"},
           Case{t, "ss\\.fff", "04.005"},
           Case{TimeSpan(0, 0, 4), "ss\\.FFF", "04"},
           Case{-t, "hh\\:mm", "02:03"},
       })
    EXPECT_EQ(value.ToString(format), text) << format;
  EXPECT_EQ(t.ToString(), "1.02:03:04.0050067");
  for (std::string_view bad : {"hh:mm", "x", "hhh", "'open"})
    EXPECT_THROW(t.ToString(bad), Engine::FormatException);

  struct ParseCase {
    std::string_view text;
    std::optional<TimeSpan> value;
  };
  for (auto [text, value] : {
           ParseCase{"1.02:03:04.0050067", t},
           ParseCase{"-1.02:03:04.0050067", -t},
           ParseCase{"00:05:00", TimeSpan(0, 5, 0)},
           ParseCase{"5:30", TimeSpan(5, 30, 0)},
           ParseCase{"3", TimeSpan(3, 0, 0, 0)},
           ParseCase{" 00:00:01.5 ", TimeSpan::FromSeconds(1.5)},
           ParseCase{"24:00:00", std::nullopt},
           ParseCase{"00:60", std::nullopt},
           ParseCase{"abc", std::nullopt},
           ParseCase{"", std::nullopt},
           ParseCase{"1:2:3:4", std::nullopt},
       }) {
    EXPECT_EQ(TimeSpan::TryParse(text), value) << text;
  }
  EXPECT_THROW(TimeSpan::Parse("x"), Engine::FormatException);
}
