#pragma once
// Dates and durations of 100-nanosecond ticks, with the kind (local, UTC, unspecified) of each date.
// The current time comes from an injectable clock and local time from an injectable time zone, so
// tests can pin both (ScopedClock, ScopedTimeZone).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// A signed duration in ticks of 100 ns.
class TimeSpan {
 public:
  static constexpr int64_t TicksPerMillisecond = 10'000;
  static constexpr int64_t TicksPerSecond = 10'000'000;
  static constexpr int64_t TicksPerMinute = 600'000'000;
  static constexpr int64_t TicksPerHour = 36'000'000'000;
  static constexpr int64_t TicksPerDay = 864'000'000'000;

  constexpr TimeSpan() = default;
  constexpr explicit TimeSpan(int64_t ticks) : ticks_(ticks) {}
  // Throws ArgumentOutOfRangeException when the total does not fit.
  TimeSpan(int hours, int minutes, int seconds);
  TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds = 0);

  static constexpr TimeSpan Zero() { return TimeSpan(0); }
  static constexpr TimeSpan MaxValue() { return TimeSpan(INT64_MAX); }
  static constexpr TimeSpan MinValue() { return TimeSpan(INT64_MIN); }
  static constexpr TimeSpan FromTicks(int64_t ticks) { return TimeSpan(ticks); }
  // Exact to the tick (truncated toward zero). NaN throws ArgumentException, too large OverflowException.
  static TimeSpan FromDays(double value);
  static TimeSpan FromHours(double value);
  static TimeSpan FromMinutes(double value);
  static TimeSpan FromSeconds(double value);
  static TimeSpan FromMilliseconds(double value);

  constexpr int64_t Ticks() const { return ticks_; }
  // Components: whole days, then hours 0..23 etc., all with the sign of the span.
  constexpr int Days() const { return static_cast<int>(ticks_ / TicksPerDay); }
  constexpr int Hours() const { return static_cast<int>(ticks_ / TicksPerHour % 24); }
  constexpr int Minutes() const { return static_cast<int>(ticks_ / TicksPerMinute % 60); }
  constexpr int Seconds() const { return static_cast<int>(ticks_ / TicksPerSecond % 60); }
  constexpr int Milliseconds() const { return static_cast<int>(ticks_ / TicksPerMillisecond % 1000); }
  constexpr double TotalDays() const { return static_cast<double>(ticks_) / TicksPerDay; }
  constexpr double TotalHours() const { return static_cast<double>(ticks_) / TicksPerHour; }
  constexpr double TotalMinutes() const { return static_cast<double>(ticks_) / TicksPerMinute; }
  constexpr double TotalSeconds() const { return static_cast<double>(ticks_) / TicksPerSecond; }
  constexpr double TotalMilliseconds() const { return static_cast<double>(ticks_) / TicksPerMillisecond; }

  // Absolute value; OverflowException for MinValue.
  TimeSpan Duration() const;
  TimeSpan Negate() const;
  TimeSpan operator-() const { return Negate(); }
  // Throw OverflowException on overflow.
  TimeSpan operator+(TimeSpan other) const;
  TimeSpan operator-(TimeSpan other) const;
  TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
  TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }
  TimeSpan operator*(double factor) const;
  TimeSpan operator/(double divisor) const;
  double operator/(TimeSpan other) const {
    return static_cast<double>(ticks_) / static_cast<double>(other.ticks_);
  }
  constexpr auto operator<=>(const TimeSpan&) const = default;

  // "[-][d.]hh:mm:ss[.fffffff]" (the constant "c" form).
  std::string ToString() const;
  // Standard "c", "t", "T", "g", "G" or custom ("hh\\:mm\\:ss", "mm':'ss", "%d"); FormatException when bad.
  std::string ToString(std::string_view format) const;
  // Accepts "[ws][-]{ d | [d.]hh:mm[:ss[.fffffff]] }[ws]"; FormatException / OverflowException.
  static TimeSpan Parse(std::string_view text);
  static std::optional<TimeSpan> TryParse(std::string_view text);

 private:
  int64_t ticks_ = 0;
};

enum class DateTimeKind { Unspecified = 0, Utc = 1, Local = 2 };
enum class DayOfWeek { Sunday = 0, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

// A calendar date and time (proleptic Gregorian, years 1 to 9999) with its kind. Comparison and
// subtraction look at the ticks only, as in .NET; convert kinds first when they differ.
class DateTime {
 public:
  static constexpr int64_t MaxTicks = 3'155'378'975'999'999'999;  // 9999-12-31 23:59:59.9999999
  static constexpr int64_t UnixEpochTicks = 621'355'968'000'000'000;

  constexpr DateTime() = default;
  // Throws ArgumentOutOfRangeException("ticks") outside 0..MaxTicks.
  explicit DateTime(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
  // Throws ArgumentOutOfRangeException for an impossible date or time.
  DateTime(int year, int month, int day, DateTimeKind kind = DateTimeKind::Unspecified);
  DateTime(int year, int month, int day, int hour, int minute, int second,
           DateTimeKind kind = DateTimeKind::Unspecified);
  DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
           DateTimeKind kind = DateTimeKind::Unspecified);

  static constexpr DateTime MinValue() { return DateTime(); }
  static DateTime MaxValue() { return DateTime(MaxTicks); }
  static DateTime UnixEpoch() { return DateTime(UnixEpochTicks, DateTimeKind::Utc); }
  // Current time from the installed clock; Now and Today through the local time zone.
  static DateTime UtcNow();
  static DateTime Now();
  static DateTime Today();
  static DateTime SpecifyKind(DateTime value, DateTimeKind kind) { return DateTime(value.ticks_, kind); }

  static bool IsLeapYear(int year);
  // ArgumentOutOfRangeException for a month outside 1..12 or a year outside 1..9999.
  static int DaysInMonth(int year, int month);

  constexpr int64_t Ticks() const { return ticks_; }
  constexpr DateTimeKind Kind() const { return kind_; }
  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerHour % 24); }
  int Minute() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerMinute % 60); }
  int Second() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerSecond % 60); }
  int Millisecond() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerMillisecond % 1000); }
  DayOfWeek GetDayOfWeek() const { return static_cast<DayOfWeek>((ticks_ / TimeSpan::TicksPerDay + 1) % 7); }
  int DayOfYear() const;
  // Midnight of the same calendar day, same kind.
  DateTime Date() const { return DateTime(ticks_ - ticks_ % TimeSpan::TicksPerDay, kind_); }
  TimeSpan TimeOfDay() const { return TimeSpan(ticks_ % TimeSpan::TicksPerDay); }

  // Wall-clock arithmetic: adding days to a local date keeps its time of day across a DST change.
  // Results outside the calendar throw ArgumentOutOfRangeException.
  DateTime Add(TimeSpan value) const { return AddTicks(value.Ticks()); }
  DateTime AddTicks(int64_t value) const;
  DateTime AddMilliseconds(double value) const;
  DateTime AddSeconds(double value) const;
  DateTime AddMinutes(double value) const;
  DateTime AddHours(double value) const;
  DateTime AddDays(double value) const;
  // The day is clamped to the end of the target month (Jan 31 + 1 month = Feb 28/29).
  DateTime AddMonths(int months) const;
  DateTime AddYears(int years) const;

  // Utc stays; Unspecified is taken as UTC. Clamped to the calendar's ends.
  DateTime ToLocalTime() const;
  // Local and Unspecified are taken as local time (a skipped or repeated hour uses standard time).
  DateTime ToUniversalTime() const;

  // Milliseconds since 1970-01-01 UTC; Local and Unspecified dates are converted from local time first.
  int64_t ToUnixTimeMilliseconds() const;
  int64_t ToUnixTimeSeconds() const;
  // A UTC date; ArgumentOutOfRangeException outside the calendar.
  static DateTime FromUnixTimeMilliseconds(int64_t milliseconds);
  static DateTime FromUnixTimeSeconds(int64_t seconds);

  // Invariant culture; the default is "G" ("MM/dd/yyyy HH:mm:ss"). FormatException for a bad format.
  std::string ToString() const { return ToString("G"); }
  std::string ToString(std::string_view format) const;

  // ISO 8601 forms: "yyyy-MM-dd", "yyyy-MM-ddTHH:mm[:ss[.fffffff]]" (or a space for 'T'), then
  // nothing (Unspecified), "Z" (Utc) or an offset "+hh:mm" (converted to Local); also the invariant
  // "MM/dd/yyyy[ HH:mm[:ss]]". FormatException when the text is none of these.
  static DateTime Parse(std::string_view text);
  static std::optional<DateTime> TryParse(std::string_view text);
  // Exact match of a custom format's numeric fields (yyyy, MM, dd, HH, hh, mm, ss, f..., tt, K, zzz)
  // and literals; FormatException when it does not match.
  static DateTime ParseExact(std::string_view text, std::string_view format);
  static std::optional<DateTime> TryParseExact(std::string_view text, std::string_view format);

  TimeSpan operator-(DateTime other) const { return TimeSpan(ticks_ - other.ticks_); }
  DateTime operator-(TimeSpan value) const { return AddTicks(-value.Ticks()); }
  DateTime operator+(TimeSpan value) const { return AddTicks(value.Ticks()); }
  DateTime& operator+=(TimeSpan value) { return *this = *this + value; }
  DateTime& operator-=(TimeSpan value) { return *this = *this - value; }
  bool operator==(const DateTime& other) const { return ticks_ == other.ticks_; }
  auto operator<=>(const DateTime& other) const { return ticks_ <=> other.ticks_; }

 private:
  int64_t ticks_ = 0;
  DateTimeKind kind_ = DateTimeKind::Unspecified;
};

// Midnight of the local calendar day that contains `value` (converted to local time first).
DateTime LocalMidnight(DateTime value);
// Whole calendar days from a's local date to b's local date; DST changes don't shift it.
int CalendarDaysBetween(DateTime a, DateTime b);

// Source of the current UTC time.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual int64_t UtcTicks() const = 0;

  // The installed clock (the system's unless one was set); nullptr restores the system clock.
  static std::shared_ptr<const Clock> Current();
  static void Set(std::shared_ptr<const Clock> clock);
};

// A clock that moves only when told (tests). Thread-safe.
class ManualClock : public Clock {
 public:
  explicit ManualClock(DateTime utc = DateTime(2020, 1, 1, DateTimeKind::Utc));
  int64_t UtcTicks() const override;
  // A Local or Unspecified date is taken as local time.
  void Set(DateTime value);
  void Advance(TimeSpan delta);

 private:
  struct State;
  std::shared_ptr<State> state_;
};

// A time zone: the UTC offset in force at each UTC instant. Local-to-UTC conversion is derived.
class TimeZone {
 public:
  virtual ~TimeZone() = default;
  virtual TimeSpan GetUtcOffset(int64_t utcTicks) const = 0;

  int64_t UtcToLocal(int64_t utcTicks) const;
  // A wall time that happens twice (clocks back) or never (clocks forward) uses the standard offset,
  // the smaller of the two around it.
  int64_t LocalToUtc(int64_t localTicks) const;
  TimeSpan GetUtcOffsetForLocal(int64_t localTicks) const;
  bool IsAmbiguousLocal(int64_t localTicks) const;
  bool IsInvalidLocal(int64_t localTicks) const;

  // The installed local zone (the system's unless one was set); nullptr restores the system zone.
  static std::shared_ptr<const TimeZone> Local();
  static void SetLocal(std::shared_ptr<const TimeZone> zone);
  // The system's zone (TZ / localtime).
  static std::shared_ptr<const TimeZone> System();

 private:
  std::vector<TimeSpan> ValidOffsetsForLocal(int64_t localTicks) const;
};

class FixedOffsetTimeZone : public TimeZone {
 public:
  explicit FixedOffsetTimeZone(TimeSpan offset) : offset_(offset) {}
  TimeSpan GetUtcOffset(int64_t) const override { return offset_; }

 private:
  TimeSpan offset_;
};

// A zone given by its offset changes: `initial` before the first, each transition's offset from
// its UTC start on. Transitions must be in time order.
class TransitionTimeZone : public TimeZone {
 public:
  struct Transition {
    DateTime utcStart;
    TimeSpan offset;
  };
  TransitionTimeZone(TimeSpan initial, std::vector<Transition> transitions);
  TimeSpan GetUtcOffset(int64_t utcTicks) const override;

 private:
  TimeSpan initial_;
  std::vector<Transition> transitions_;
};

// Installs a clock or a local zone for the life of the object (tests); restores the one before.
class ScopedClock {
 public:
  explicit ScopedClock(std::shared_ptr<const Clock> clock);
  ~ScopedClock();
  ScopedClock(const ScopedClock&) = delete;
  ScopedClock& operator=(const ScopedClock&) = delete;

 private:
  std::shared_ptr<const Clock> previous_;
};

class ScopedTimeZone {
 public:
  explicit ScopedTimeZone(std::shared_ptr<const TimeZone> zone);
  ~ScopedTimeZone();
  ScopedTimeZone(const ScopedTimeZone&) = delete;
  ScopedTimeZone& operator=(const ScopedTimeZone&) = delete;

 private:
  std::shared_ptr<const TimeZone> previous_;
};

}  // namespace Engine
