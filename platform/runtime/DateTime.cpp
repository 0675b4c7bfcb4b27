#include "platform/runtime/DateTime.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <ctime>
#include <mutex>

#include "platform/runtime/Errors.h"

namespace Engine {

namespace {

__extension__ typedef __int128 Int128;

constexpr int kDaysToMonth365[] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
constexpr int kDaysToMonth366[] = {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366};
constexpr int64_t kDaysPer400Years = 146097;
constexpr int64_t kDaysPer100Years = 36524;
constexpr int64_t kDaysPer4Years = 1461;

constexpr std::string_view kDayNames[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                          "Thursday", "Friday", "Saturday"};
constexpr std::string_view kMonthNames[] = {"January",   "February", "March",    "April",
                                            "May",       "June",     "July",     "August",
                                            "September", "October",  "November", "December"};

const std::string kUnrepresentable = "The added or subtracted value results in an un-representable DateTime.";

bool IsLeap(int year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

// Days since 0001-01-01, or -1 when the date does not exist.
int64_t DaysFromDate(int year, int month, int day) {
  if (year < 1 || year > 9999 || month < 1 || month > 12) return -1;
  const int* days = IsLeap(year) ? kDaysToMonth366 : kDaysToMonth365;
  if (day < 1 || day > days[month] - days[month - 1]) return -1;
  int64_t y = year - 1;
  return y * 365 + y / 4 - y / 100 + y / 400 + days[month - 1] + day - 1;
}

struct Civil {
  int year, month, day, dayOfYear;
};

Civil CivilFromTicks(int64_t ticks) {
  int64_t n = ticks / TimeSpan::TicksPerDay;
  int64_t y400 = n / kDaysPer400Years;
  n -= y400 * kDaysPer400Years;
  int64_t y100 = n / kDaysPer100Years;
  if (y100 == 4) y100 = 3;
  n -= y100 * kDaysPer100Years;
  int64_t y4 = n / kDaysPer4Years;
  n -= y4 * kDaysPer4Years;
  int64_t y1 = n / 365;
  if (y1 == 4) y1 = 3;
  n -= y1 * 365;
  Civil c{};
  c.year = static_cast<int>(y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1);
  c.dayOfYear = static_cast<int>(n + 1);
  bool leap = y1 == 3 && (y4 != 24 || y100 == 3);
  const int* days = leap ? kDaysToMonth366 : kDaysToMonth365;
  int m = static_cast<int>(n >> 5) + 1;
  while (n >= days[m]) ++m;
  c.month = m;
  c.day = static_cast<int>(n - days[m - 1] + 1);
  return c;
}

int64_t TimeToTicks(int hour, int minute, int second) {
  if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59)
    throw ArgumentOutOfRangeException(
        "", "", "Hour, Minute, and Second parameters describe an un-representable DateTime.");
  return hour * TimeSpan::TicksPerHour + minute * TimeSpan::TicksPerMinute +
         second * TimeSpan::TicksPerSecond;
}

int64_t DateToTicks(int year, int month, int day) {
  int64_t days = DaysFromDate(year, month, day);
  if (days < 0)
    throw ArgumentOutOfRangeException(
        "", "", "Year, Month, and Day parameters describe an un-representable DateTime.");
  return days * TimeSpan::TicksPerDay;
}

TimeSpan SpanFromDouble(double value, int64_t scale) {
  if (std::isnan(value))
    throw ArgumentException("TimeSpan does not accept floating point Not-a-Number values.");
  double ticks = value * static_cast<double>(scale);
  if (ticks >= 9223372036854775807.0 || ticks < -9223372036854775808.0)
    throw OverflowException("TimeSpan overflowed because the duration is too long.");
  return TimeSpan(static_cast<int64_t>(ticks));
}

void AppendPadded(std::string& out, int64_t value, int width) {
  std::string digits = std::to_string(value < 0 ? -value : value);
  if (value < 0) out += '-';
  if (static_cast<int>(digits.size()) < width) out.append(width - digits.size(), '0');
  out += digits;
}

// Fraction of a second as `digits` digits (truncated).
int64_t FractionDigits(int64_t ticksOfSecond, int digits) {
  int64_t v = ticksOfSecond;
  for (int i = digits; i < 7; ++i) v /= 10;
  return v;
}

// Appends a 'F' fraction: trailing zeros dropped; when nothing is left the '.' before it goes too.
void AppendTrimmedFraction(std::string& out, int64_t ticksOfSecond, int digits) {
  int64_t v = FractionDigits(ticksOfSecond, digits);
  int width = digits;
  while (width > 0 && v % 10 == 0) {
    v /= 10;
    --width;
  }
  if (width == 0) {
    if (!out.empty() && out.back() == '.') out.pop_back();
    return;
  }
  AppendPadded(out, v, width);
}

int RepeatCount(std::string_view format, size_t pos) {
  size_t end = pos;
  while (end < format.size() && format[end] == format[pos]) ++end;
  return static_cast<int>(end - pos);
}

// Copies a quoted literal starting at format[pos] (the quote); returns the length consumed.
size_t AppendQuoted(std::string& out, std::string_view format, size_t pos) {
  char quote = format[pos];
  size_t i = pos + 1;
  while (i < format.size() && format[i] != quote) {
    if (format[i] == '\\') {
      if (++i >= format.size()) throw FormatException("Input string was not in a correct format.");
    }
    out += format[i++];
  }
  if (i >= format.size())
    throw FormatException("Cannot find a matching quote character for the character '" +
                          std::string(1, quote) + "'.");
  return i - pos + 1;
}

void AppendOffset(std::string& out, TimeSpan offset, int tokenLength) {
  int64_t minutes = offset.Ticks() / TimeSpan::TicksPerMinute;
  out += minutes < 0 ? '-' : '+';
  if (minutes < 0) minutes = -minutes;
  if (tokenLength == 1) {
    out += std::to_string(minutes / 60);
  } else {
    AppendPadded(out, minutes / 60, 2);
    if (tokenLength >= 3) {
      out += ':';
      AppendPadded(out, minutes % 60, 2);
    }
  }
}

std::string_view ExpandStandardDateFormat(char c) {
  switch (c) {
    case 'd':
      return "MM/dd/yyyy";
    case 'D':
      return "dddd, dd MMMM yyyy";
    case 'f':
      return "dddd, dd MMMM yyyy HH:mm";
    case 'F':
      return "dddd, dd MMMM yyyy HH:mm:ss";
    case 'g':
      return "MM/dd/yyyy HH:mm";
    case 'G':
      return "MM/dd/yyyy HH:mm:ss";
    case 'm':
    case 'M':
      return "MMMM dd";
    case 'o':
    case 'O':
      return "yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'fffffffK";
    case 'r':
    case 'R':
      return "ddd, dd MMM yyyy HH':'mm':'ss 'GMT'";
    case 's':
      return "yyyy'-'MM'-'dd'T'HH':'mm':'ss";
    case 't':
      return "HH:mm";
    case 'T':
      return "HH:mm:ss";
    case 'u':
      return "yyyy'-'MM'-'dd HH':'mm':'ss'Z'";
    case 'U':
      return "dddd, dd MMMM yyyy HH:mm:ss";
    case 'y':
    case 'Y':
      return "yyyy MMMM";
    default:
      throw FormatException("Input string was not in a correct format.");
  }
}

std::string FormatCustomDate(DateTime dt, std::string_view format) {
  std::string out;
  Civil c = CivilFromTicks(dt.Ticks());
  int64_t fraction = dt.Ticks() % TimeSpan::TicksPerSecond;
  for (size_t i = 0; i < format.size();) {
    char ch = format[i];
    int n = 1;
    switch (ch) {
      case 'g':
        n = RepeatCount(format, i);
        out += "A.D.";
        break;
      case 'h': {
        n = RepeatCount(format, i);
        int h = dt.Hour() % 12;
        AppendPadded(out, h == 0 ? 12 : h, n >= 2 ? 2 : 1);
        break;
      }
      case 'H':
        n = RepeatCount(format, i);
        AppendPadded(out, dt.Hour(), n >= 2 ? 2 : 1);
        break;
      case 'm':
        n = RepeatCount(format, i);
        AppendPadded(out, dt.Minute(), n >= 2 ? 2 : 1);
        break;
      case 's':
        n = RepeatCount(format, i);
        AppendPadded(out, dt.Second(), n >= 2 ? 2 : 1);
        break;
      case 'f':
      case 'F':
        n = RepeatCount(format, i);
        if (n > 7) throw FormatException("Input string was not in a correct format.");
        if (ch == 'f')
          AppendPadded(out, FractionDigits(fraction, n), n);
        else
          AppendTrimmedFraction(out, fraction, n);
        break;
      case 't':
        n = RepeatCount(format, i);
        out += n == 1 ? (dt.Hour() < 12 ? "A" : "P") : (dt.Hour() < 12 ? "AM" : "PM");
        break;
      case 'd':
        n = RepeatCount(format, i);
        if (n <= 2)
          AppendPadded(out, c.day, n);
        else if (n == 3)
          out += kDayNames[static_cast<int>(dt.GetDayOfWeek())].substr(0, 3);
        else
          out += kDayNames[static_cast<int>(dt.GetDayOfWeek())];
        break;
      case 'M':
        n = RepeatCount(format, i);
        if (n <= 2)
          AppendPadded(out, c.month, n);
        else if (n == 3)
          out += kMonthNames[c.month - 1].substr(0, 3);
        else
          out += kMonthNames[c.month - 1];
        break;
      case 'y':
        n = RepeatCount(format, i);
        if (n <= 2)
          AppendPadded(out, c.year % 100, n);
        else
          AppendPadded(out, c.year, n);
        break;
      case 'z': {
        n = RepeatCount(format, i);
        TimeSpan offset = dt.Kind() == DateTimeKind::Utc
                              ? TimeSpan::Zero()
                              : TimeZone::Local()->GetUtcOffsetForLocal(dt.Ticks());
        AppendOffset(out, offset, std::min(n, 3));
        break;
      }
      case 'K':
        if (dt.Kind() == DateTimeKind::Utc)
          out += 'Z';
        else if (dt.Kind() == DateTimeKind::Local)
          AppendOffset(out, TimeZone::Local()->GetUtcOffsetForLocal(dt.Ticks()), 3);
        break;
      case ':':
      case '/':
        out += ch;
        break;
      case '\'':
      case '"':
        n = static_cast<int>(AppendQuoted(out, format, i));
        break;
      case '%':
        // "%d" is the custom "d", not the standard one.
        if (i + 1 < format.size() && format[i + 1] != '%') {
          out += FormatCustomDate(dt, format.substr(i + 1, 1));
          n = 2;
        } else {
          throw FormatException("Input string was not in a correct format.");
        }
        break;
      case '\\':
        if (i + 1 >= format.size()) throw FormatException("Input string was not in a correct format.");
        out += format[i + 1];
        n = 2;
        break;
      default:
        out += ch;
        break;
    }
    i += n;
  }
  return out;
}

// Custom time-span formats: every character is a field, a quoted literal or an escaped one.
std::string FormatCustomSpan(TimeSpan span, std::string_view format) {
  std::string out;
  int64_t t = span.Ticks();
  // Components of the magnitude; the sign is not shown by custom formats, as in .NET.
  uint64_t mag = t < 0 ? 0 - static_cast<uint64_t>(t) : static_cast<uint64_t>(t);
  int64_t days = static_cast<int64_t>(mag / TimeSpan::TicksPerDay);
  int hours = static_cast<int>(mag / TimeSpan::TicksPerHour % 24);
  int minutes = static_cast<int>(mag / TimeSpan::TicksPerMinute % 60);
  int seconds = static_cast<int>(mag / TimeSpan::TicksPerSecond % 60);
  int64_t fraction = static_cast<int64_t>(mag % TimeSpan::TicksPerSecond);
  auto bad = [] { return FormatException("Input string was not in a correct format."); };
  for (size_t i = 0; i < format.size();) {
    char ch = format[i];
    int n = RepeatCount(format, i);
    switch (ch) {
      case 'd':
        if (n > 8) throw bad();
        AppendPadded(out, days, n);
        break;
      case 'h':
        if (n > 2) throw bad();
        AppendPadded(out, hours, n);
        break;
      case 'm':
        if (n > 2) throw bad();
        AppendPadded(out, minutes, n);
        break;
      case 's':
        if (n > 2) throw bad();
        AppendPadded(out, seconds, n);
        break;
      case 'f':
        if (n > 7) throw bad();
        AppendPadded(out, FractionDigits(fraction, n), n);
        break;
      case 'F':
        if (n > 7) throw bad();
        AppendTrimmedFraction(out, fraction, n);
        break;
      case '\'':
      case '"':
        n = static_cast<int>(AppendQuoted(out, format, i));
        break;
      case '%':
        if (i + 1 >= format.size() || format[i + 1] == '%') throw bad();
        out += FormatCustomSpan(span, format.substr(i + 1, 1));
        n = 2;
        break;
      case '\\':
        if (i + 1 >= format.size()) throw bad();
        out += format[i + 1];
        n = 2;
        break;
      default:
        throw bad();
    }
    i += n;
  }
  return out;
}

// ---- parsing helpers ----

struct Cursor {
  std::string_view s;
  size_t pos = 0;
  bool AtEnd() const { return pos >= s.size(); }
  char Peek() const { return AtEnd() ? '\0' : s[pos]; }
  bool Eat(char c) {
    if (Peek() != c) return false;
    ++pos;
    return true;
  }
  // Exactly `min`..`max` digits.
  std::optional<int64_t> Digits(int min, int max, int* count = nullptr) {
    int64_t v = 0;
    int n = 0;
    while (n < max && pos < s.size() && s[pos] >= '0' && s[pos] <= '9') {
      v = v * 10 + (s[pos++] - '0');
      ++n;
    }
    if (n < min) return std::nullopt;
    if (count) *count = n;
    return v;
  }
  void SkipSpaces() {
    while (pos < s.size() && (s[pos] == ' ' || s[pos] == '\t')) ++pos;
  }
};

// ":mm[:ss[.fffffff]]" after `hours`, as ticks within the day.
std::optional<int64_t> ParseClockRest(Cursor& c, int64_t hours) {
  if (!c.Eat(':')) return std::nullopt;
  auto m = c.Digits(2, 2);
  if (!m) return std::nullopt;
  int64_t s = 0, f = 0;
  if (c.Eat(':')) {
    auto ss = c.Digits(2, 2);
    if (!ss) return std::nullopt;
    s = *ss;
    if (c.Eat('.')) {
      int count = 0;
      size_t start = c.pos;
      if (!c.Digits(1, 7, &count)) return std::nullopt;
      for (int k = 0; k < 7; ++k) f = f * 10 + (k < count ? c.s[start + k] - '0' : 0);
    }
  }
  if (hours > 23 || *m > 59 || s > 59) return std::nullopt;
  return hours * TimeSpan::TicksPerHour + *m * TimeSpan::TicksPerMinute + s * TimeSpan::TicksPerSecond + f;
}

// Fraction digits after the '.' as ticks; digits beyond the seventh are dropped.
std::optional<int64_t> ParseFraction(Cursor& c) {
  int count = 0;
  size_t start = c.pos;
  auto v = c.Digits(1, 64, &count);
  if (!v) return std::nullopt;
  int64_t ticks = 0;
  for (int i = 0; i < 7; ++i) ticks = ticks * 10 + (i < count ? c.s[start + i] - '0' : 0);
  return ticks;
}

std::optional<TimeSpan> ParseOffset(Cursor& c) {
  char sign = c.Peek();
  if (sign != '+' && sign != '-') return std::nullopt;
  ++c.pos;
  auto h = c.Digits(2, 2);
  if (!h || *h > 14) return std::nullopt;
  int64_t m = 0;
  if (c.Eat(':')) {
    auto mm = c.Digits(2, 2);
    if (!mm) return std::nullopt;
    m = *mm;
  } else if (auto mm = c.Digits(2, 2)) {
    m = *mm;
  }
  if (m > 59) return std::nullopt;
  int64_t ticks = *h * TimeSpan::TicksPerHour + m * TimeSpan::TicksPerMinute;
  return TimeSpan(sign == '-' ? -ticks : ticks);
}

// A date with a UTC offset becomes local time, as .NET's round-trip parse does.
std::optional<DateTime> ApplyZone(int64_t ticks, std::optional<TimeSpan> offset, bool utc) {
  if (utc) return DateTime(ticks, DateTimeKind::Utc);
  if (!offset) return DateTime(ticks, DateTimeKind::Unspecified);
  int64_t utcTicks = ticks - offset->Ticks();
  if (utcTicks < 0 || utcTicks > DateTime::MaxTicks) return std::nullopt;
  return DateTime(utcTicks, DateTimeKind::Utc).ToLocalTime();
}

std::optional<DateTime> ParseIso(std::string_view text) {
  Cursor c{text};
  c.SkipSpaces();
  int64_t year = 0, month = 0, day = 0;
  int64_t hour = 0, minute = 0, second = 0, fraction = 0;
  auto y = c.Digits(4, 4);
  if (!y) return std::nullopt;
  if (c.Eat('-')) {
    auto mo = c.Digits(2, 2);
    if (!mo || !c.Eat('-')) return std::nullopt;
    auto d = c.Digits(2, 2);
    if (!d) return std::nullopt;
    year = *y, month = *mo, day = *d;
  } else {
    return std::nullopt;
  }
  bool hasTime = false;
  if (c.Peek() == 'T' ||
      (c.Peek() == ' ' && c.pos + 1 < text.size() && text[c.pos + 1] >= '0' && text[c.pos + 1] <= '9')) {
    ++c.pos;
    hasTime = true;
    auto h = c.Digits(2, 2);
    if (!h || !c.Eat(':')) return std::nullopt;
    auto mi = c.Digits(2, 2);
    if (!mi) return std::nullopt;
    hour = *h, minute = *mi;
    if (c.Eat(':')) {
      auto s = c.Digits(2, 2);
      if (!s) return std::nullopt;
      second = *s;
      if (c.Eat('.') || c.Eat(',')) {
        auto f = ParseFraction(c);
        if (!f) return std::nullopt;
        fraction = *f;
      }
    }
  }
  bool utc = false;
  std::optional<TimeSpan> offset;
  if (hasTime) {
    if (c.Eat('Z') || c.Eat('z')) {
      utc = true;
    } else if (c.Peek() == '+' || c.Peek() == '-') {
      offset = ParseOffset(c);
      if (!offset) return std::nullopt;
    }
  }
  c.SkipSpaces();
  if (!c.AtEnd()) return std::nullopt;
  int64_t days = DaysFromDate(static_cast<int>(year), static_cast<int>(month), static_cast<int>(day));
  if (days < 0 || hour > 23 || minute > 59 || second > 59) return std::nullopt;
  int64_t ticks = days * TimeSpan::TicksPerDay + hour * TimeSpan::TicksPerHour +
                  minute * TimeSpan::TicksPerMinute + second * TimeSpan::TicksPerSecond + fraction;
  return ApplyZone(ticks, offset, utc);
}

// "MM/dd/yyyy[ HH:mm[:ss]]" (month and day may have one digit).
std::optional<DateTime> ParseInvariant(std::string_view text) {
  Cursor c{text};
  c.SkipSpaces();
  auto mo = c.Digits(1, 2);
  if (!mo || !c.Eat('/')) return std::nullopt;
  auto d = c.Digits(1, 2);
  if (!d || !c.Eat('/')) return std::nullopt;
  auto y = c.Digits(4, 4);
  if (!y) return std::nullopt;
  int64_t hour = 0, minute = 0, second = 0;
  c.SkipSpaces();
  if (!c.AtEnd()) {
    auto h = c.Digits(1, 2);
    if (!h || !c.Eat(':')) return std::nullopt;
    auto mi = c.Digits(2, 2);
    if (!mi) return std::nullopt;
    hour = *h, minute = *mi;
    if (c.Eat(':')) {
      auto s = c.Digits(2, 2);
      if (!s) return std::nullopt;
      second = *s;
    }
    c.SkipSpaces();
    if (c.Peek() == 'A' || c.Peek() == 'P') {
      bool pm = c.Peek() == 'P';
      ++c.pos;
      if (!c.Eat('M') || hour < 1 || hour > 12) return std::nullopt;
      hour = hour % 12 + (pm ? 12 : 0);
    }
  }
  c.SkipSpaces();
  if (!c.AtEnd()) return std::nullopt;
  int64_t days = DaysFromDate(static_cast<int>(*y), static_cast<int>(*mo), static_cast<int>(*d));
  if (days < 0 || hour > 23 || minute > 59 || second > 59) return std::nullopt;
  return DateTime(days * TimeSpan::TicksPerDay + hour * TimeSpan::TicksPerHour +
                      minute * TimeSpan::TicksPerMinute + second * TimeSpan::TicksPerSecond,
                  DateTimeKind::Unspecified);
}

std::optional<DateTime> ParseExactImpl(std::string_view text, std::string_view format) {
  if (format.size() == 1) {
    if (format[0] == 'o' || format[0] == 'O' || format[0] == 's') return ParseIso(text);
    try {
      format = ExpandStandardDateFormat(format[0]);
    } catch (const FormatException&) {
      return std::nullopt;
    }
  }
  Cursor c{text};
  int64_t year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0, fraction = 0;
  int pm = -1;  // -1: no designator
  bool hour12 = false, utc = false;
  std::optional<TimeSpan> offset;
  auto literal = [&](char ch) { return c.Eat(ch); };
  for (size_t i = 0; i < format.size();) {
    char ch = format[i];
    int n = RepeatCount(format, i);
    std::optional<int64_t> v;
    switch (ch) {
      case 'y':
        v = n <= 2 ? c.Digits(n == 1 ? 1 : 2, 2) : c.Digits(n, std::max(n, 4));
        if (!v) return std::nullopt;
        year = n <= 2 ? 2000 + *v - (*v > 49 ? 100 : 0) : *v;
        break;
      case 'M':
        if (n > 2) {
          bool found = false;
          for (int m = 0; m < 12 && !found; ++m) {
            std::string_view name = n == 3 ? kMonthNames[m].substr(0, 3) : kMonthNames[m];
            if (text.substr(c.pos, name.size()) == name) {
              c.pos += name.size();
              month = m + 1;
              found = true;
            }
          }
          if (!found) return std::nullopt;
          break;
        }
        v = c.Digits(n, 2);
        if (!v) return std::nullopt;
        month = *v;
        break;
      case 'd':
        if (n > 2) {
          bool found = false;
          for (auto name : kDayNames) {
            std::string_view want = n == 3 ? name.substr(0, 3) : name;
            if (text.substr(c.pos, want.size()) == want) {
              c.pos += want.size();
              found = true;
              break;
            }
          }
          if (!found) return std::nullopt;
          break;
        }
        v = c.Digits(n, 2);
        if (!v) return std::nullopt;
        day = *v;
        break;
      case 'H':
      case 'h':
        v = c.Digits(std::min(n, 2), 2);
        if (!v) return std::nullopt;
        hour = *v;
        hour12 = ch == 'h';
        break;
      case 'm':
        v = c.Digits(std::min(n, 2), 2);
        if (!v) return std::nullopt;
        minute = *v;
        break;
      case 's':
        v = c.Digits(std::min(n, 2), 2);
        if (!v) return std::nullopt;
        second = *v;
        break;
      case 'f':
      case 'F': {
        if (n > 7) return std::nullopt;
        int count = 0;
        size_t start = c.pos;
        v = c.Digits(ch == 'f' ? n : 0, n, &count);
        if (!v) return std::nullopt;
        fraction = 0;
        for (int k = 0; k < 7; ++k) fraction = fraction * 10 + (k < count ? text[start + k] - '0' : 0);
        break;
      }
      case 't':
        if (c.Peek() != 'A' && c.Peek() != 'P') return std::nullopt;
        pm = c.Peek() == 'P';
        ++c.pos;
        if (n >= 2 && !c.Eat('M')) return std::nullopt;
        break;
      case 'K':
      case 'z':
        if (c.Eat('Z')) {
          utc = true;
        } else if (c.Peek() == '+' || c.Peek() == '-') {
          offset = ParseOffset(c);
          if (!offset) return std::nullopt;
        } else if (ch == 'z') {
          return std::nullopt;
        }
        break;
      case '\'':
      case '"': {
        std::string lit;
        n = static_cast<int>(AppendQuoted(lit, format, i));
        for (char l : lit)
          if (!literal(l)) return std::nullopt;
        break;
      }
      case '\\':
        if (i + 1 >= format.size() || !literal(format[i + 1])) return std::nullopt;
        n = 2;
        break;
      case '%':
        n = 1;
        break;
      default:
        for (int k = 0; k < n; ++k)
          if (!literal(ch)) return std::nullopt;
        break;
    }
    i += n;
  }
  if (!c.AtEnd()) return std::nullopt;
  if (hour12) {
    if (hour < 1 || hour > 12) return std::nullopt;
    hour %= 12;
  }
  if (pm == 1) {
    if (hour >= 12 && !hour12) return std::nullopt;
    if (hour < 12) hour += 12;
  }
  int64_t days = DaysFromDate(static_cast<int>(year), static_cast<int>(month), static_cast<int>(day));
  if (days < 0 || hour > 23 || minute > 59 || second > 59) return std::nullopt;
  int64_t ticks = days * TimeSpan::TicksPerDay + hour * TimeSpan::TicksPerHour +
                  minute * TimeSpan::TicksPerMinute + second * TimeSpan::TicksPerSecond + fraction;
  return ApplyZone(ticks, offset, utc);
}

// ---- clock and zone registry ----

class SystemClock : public Clock {
 public:
  int64_t UtcTicks() const override {
    auto now = std::chrono::system_clock::now().time_since_epoch();
    return DateTime::UnixEpochTicks + std::chrono::duration_cast<std::chrono::nanoseconds>(now).count() / 100;
  }
};

class SystemTimeZone : public TimeZone {
 public:
  TimeSpan GetUtcOffset(int64_t utcTicks) const override {
    int64_t seconds = (utcTicks - DateTime::UnixEpochTicks) / TimeSpan::TicksPerSecond;
    std::time_t t = static_cast<std::time_t>(seconds);
    std::tm tm{};
    if (!localtime_r(&t, &tm)) return TimeSpan::Zero();
    return TimeSpan(static_cast<int64_t>(tm.tm_gmtoff) * TimeSpan::TicksPerSecond);
  }
};

// These outlive the process's exit handlers (they are never destroyed): a pool thread still
// finishing a request's continuation while the app quits may read the time.
std::mutex& RegistryMutex() {
  static auto* m = new std::mutex;
  return *m;
}
// Process-wide, not per world: a test installs its clock and zone through a scope (ScopedClock,
// ScopedTimeZone) that must hold through the world resets it makes.
std::shared_ptr<const Clock>& InstalledClock() {
  static auto* clock = new std::shared_ptr<const Clock>;
  return *clock;
}
std::shared_ptr<const TimeZone>& InstalledZone() {
  static auto* zone = new std::shared_ptr<const TimeZone>;
  return *zone;
}

}  // namespace

// ---- TimeSpan ----

TimeSpan::TimeSpan(int hours, int minutes, int seconds) : TimeSpan(0, hours, minutes, seconds, 0) {}

TimeSpan::TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds) {
  Int128 ms = (static_cast<Int128>(days) * 86400 + static_cast<Int128>(hours) * 3600 +
               static_cast<Int128>(minutes) * 60 + seconds) *
                  1000 +
              milliseconds;
  Int128 ticks = ms * TicksPerMillisecond;
  if (ticks > INT64_MAX || ticks < INT64_MIN)
    throw ArgumentOutOfRangeException("", "", "TimeSpan overflowed because the duration is too long.");
  ticks_ = static_cast<int64_t>(ticks);
}

TimeSpan TimeSpan::FromDays(double value) { return SpanFromDouble(value, TicksPerDay); }
TimeSpan TimeSpan::FromHours(double value) { return SpanFromDouble(value, TicksPerHour); }
TimeSpan TimeSpan::FromMinutes(double value) { return SpanFromDouble(value, TicksPerMinute); }
TimeSpan TimeSpan::FromSeconds(double value) { return SpanFromDouble(value, TicksPerSecond); }
TimeSpan TimeSpan::FromMilliseconds(double value) { return SpanFromDouble(value, TicksPerMillisecond); }

TimeSpan TimeSpan::Duration() const {
  if (ticks_ == INT64_MIN)
    throw OverflowException(
        "The duration cannot be returned for TimeSpan.MinValue because the absolute value of "
        "TimeSpan.MinValue exceeds the value of TimeSpan.MaxValue.");
  return TimeSpan(ticks_ < 0 ? -ticks_ : ticks_);
}

TimeSpan TimeSpan::Negate() const {
  if (ticks_ == INT64_MIN)
    throw OverflowException("Negating the minimum value of a twos complement number is invalid.");
  return TimeSpan(-ticks_);
}

TimeSpan TimeSpan::operator+(TimeSpan other) const {
  int64_t r;
  if (__builtin_add_overflow(ticks_, other.ticks_, &r))
    throw OverflowException("TimeSpan overflowed because the duration is too long.");
  return TimeSpan(r);
}

TimeSpan TimeSpan::operator-(TimeSpan other) const {
  int64_t r;
  if (__builtin_sub_overflow(ticks_, other.ticks_, &r))
    throw OverflowException("TimeSpan overflowed because the duration is too long.");
  return TimeSpan(r);
}

TimeSpan TimeSpan::operator*(double factor) const {
  if (std::isnan(factor))
    throw ArgumentException("TimeSpan does not accept floating point Not-a-Number values.");
  return SpanFromDouble(std::round(static_cast<double>(ticks_) * factor), 1);
}

TimeSpan TimeSpan::operator/(double divisor) const {
  if (std::isnan(divisor))
    throw ArgumentException("TimeSpan does not accept floating point Not-a-Number values.");
  return SpanFromDouble(std::round(static_cast<double>(ticks_) / divisor), 1);
}

std::string TimeSpan::ToString() const { return ToString("c"); }

std::string TimeSpan::ToString(std::string_view format) const {
  if (format.empty()) format = "c";
  if (format.size() == 1) {
    char f = format[0];
    if (f != 'c' && f != 't' && f != 'T' && f != 'g' && f != 'G')
      throw FormatException("Input string was not in a correct format.");
    std::string out;
    if (ticks_ < 0) out += '-';
    uint64_t mag = ticks_ < 0 ? 0 - static_cast<uint64_t>(ticks_) : static_cast<uint64_t>(ticks_);
    uint64_t days = mag / TicksPerDay;
    int64_t fraction = static_cast<int64_t>(mag % TicksPerSecond);
    int hours = static_cast<int>(mag / TicksPerHour % 24);
    int minutes = static_cast<int>(mag / TicksPerMinute % 60);
    int seconds = static_cast<int>(mag / TicksPerSecond % 60);
    if (f == 'g') {
      if (days) out += std::to_string(days) + ':';
      out += std::to_string(hours) + ':';
    } else if (f == 'G') {
      out += std::to_string(days) + ':';
      AppendPadded(out, hours, 2);
      out += ':';
    } else {
      if (days) out += std::to_string(days) + '.';
      AppendPadded(out, hours, 2);
      out += ':';
    }
    AppendPadded(out, minutes, 2);
    out += ':';
    AppendPadded(out, seconds, 2);
    if (f == 'g') {
      if (fraction) {
        out += '.';
        AppendTrimmedFraction(out, fraction, 7);
      }
    } else if (f == 'G' || fraction) {
      out += '.';
      AppendPadded(out, fraction, 7);
    }
    return out;
  }
  return FormatCustomSpan(*this, format);
}

std::optional<TimeSpan> TimeSpan::TryParse(std::string_view text) {
  Cursor c{text};
  c.SkipSpaces();
  bool negative = c.Eat('-');
  int count = 0;
  auto first = c.Digits(1, 10, &count);
  if (!first) return std::nullopt;
  Int128 ticks = 0;
  if (c.Eat('.')) {
    auto h = c.Digits(1, 2);
    auto clock = h ? ParseClockRest(c, *h) : std::nullopt;
    if (!clock) return std::nullopt;
    ticks = static_cast<Int128>(*first) * TicksPerDay + *clock;
  } else if (c.Peek() == ':') {
    auto clock = ParseClockRest(c, *first);
    if (!clock) return std::nullopt;
    ticks = *clock;
  } else {
    ticks = static_cast<Int128>(*first) * TicksPerDay;
  }
  c.SkipSpaces();
  if (!c.AtEnd()) return std::nullopt;
  if (negative) ticks = -ticks;
  if (ticks > INT64_MAX || ticks < INT64_MIN) return std::nullopt;
  return TimeSpan(static_cast<int64_t>(ticks));
}

TimeSpan TimeSpan::Parse(std::string_view text) {
  if (auto v = TryParse(text)) return *v;
  throw FormatException("String '" + std::string(text) + "' was not recognized as a valid TimeSpan.");
}

// ---- DateTime ----

DateTime::DateTime(int64_t ticks, DateTimeKind kind) : ticks_(ticks), kind_(kind) {
  if (ticks < 0 || ticks > MaxTicks)
    throw ArgumentOutOfRangeException(
        "ticks", std::to_string(ticks),
        "Ticks must be between DateTime.MinValue.Ticks and DateTime.MaxValue.Ticks.");
}

DateTime::DateTime(int year, int month, int day, DateTimeKind kind)
    : ticks_(DateToTicks(year, month, day)), kind_(kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind)
    : ticks_(DateToTicks(year, month, day) + TimeToTicks(hour, minute, second)), kind_(kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
                   DateTimeKind kind)
    : DateTime(year, month, day, hour, minute, second, kind) {
  if (millisecond < 0 || millisecond > 999)
    throw ArgumentOutOfRangeException("millisecond", std::to_string(millisecond),
                                      "Valid values are between 0 and 999, inclusive.");
  ticks_ += millisecond * TimeSpan::TicksPerMillisecond;
}

DateTime DateTime::UtcNow() { return DateTime(Clock::Current()->UtcTicks(), DateTimeKind::Utc); }
DateTime DateTime::Now() { return UtcNow().ToLocalTime(); }
DateTime DateTime::Today() { return Now().Date(); }

bool DateTime::IsLeapYear(int year) {
  if (year < 1 || year > 9999)
    throw ArgumentOutOfRangeException("year", std::to_string(year), "Year must be between 1 and 9999.");
  return IsLeap(year);
}

int DateTime::DaysInMonth(int year, int month) {
  if (month < 1 || month > 12)
    throw ArgumentOutOfRangeException("month", std::to_string(month),
                                      "Month must be between one and twelve.");
  const int* days = IsLeapYear(year) ? kDaysToMonth366 : kDaysToMonth365;
  return days[month] - days[month - 1];
}

int DateTime::Year() const { return CivilFromTicks(ticks_).year; }
int DateTime::Month() const { return CivilFromTicks(ticks_).month; }
int DateTime::Day() const { return CivilFromTicks(ticks_).day; }
int DateTime::DayOfYear() const { return CivilFromTicks(ticks_).dayOfYear; }

DateTime DateTime::AddTicks(int64_t value) const {
  int64_t r;
  if (__builtin_add_overflow(ticks_, value, &r) || r < 0 || r > MaxTicks)
    throw ArgumentOutOfRangeException("value", "", kUnrepresentable);
  return DateTime(r, kind_);
}

namespace {
// Whole milliseconds of value*scale, rounded half away from zero, as .NET's Add* methods do.
int64_t ScaledMillisecondsToTicks(double value, double scale) {
  double ms = value * scale;
  ms = ms < 0 ? ms - 0.5 : ms + 0.5;
  // Beyond the calendar either way: 315537897600000 ms is the whole range.
  if (!(ms > -315537897600000.0 && ms < 315537897600000.0))
    throw ArgumentOutOfRangeException("value", "", "Value to add was out of range.");
  return static_cast<int64_t>(ms) * TimeSpan::TicksPerMillisecond;
}
}  // namespace

DateTime DateTime::AddMilliseconds(double value) const {
  return AddTicks(ScaledMillisecondsToTicks(value, 1));
}
DateTime DateTime::AddSeconds(double value) const { return AddTicks(ScaledMillisecondsToTicks(value, 1000)); }
DateTime DateTime::AddMinutes(double value) const {
  return AddTicks(ScaledMillisecondsToTicks(value, 60000));
}
DateTime DateTime::AddHours(double value) const {
  return AddTicks(ScaledMillisecondsToTicks(value, 3600000));
}
DateTime DateTime::AddDays(double value) const {
  return AddTicks(ScaledMillisecondsToTicks(value, 86400000));
}

DateTime DateTime::AddMonths(int months) const {
  if (months < -120000 || months > 120000)
    throw ArgumentOutOfRangeException("months", std::to_string(months),
                                      "Months value must be between +/-120000.");
  Civil c = CivilFromTicks(ticks_);
  int64_t total = static_cast<int64_t>(c.year) * 12 + (c.month - 1) + months;
  int64_t year = total / 12;
  int month = static_cast<int>(total % 12) + 1;
  if (year < 1 || year > 9999)
    throw ArgumentOutOfRangeException("months", std::to_string(months), kUnrepresentable);
  int day = std::min(c.day, DaysInMonth(static_cast<int>(year), month));
  return DateTime(DateToTicks(static_cast<int>(year), month, day) + ticks_ % TimeSpan::TicksPerDay, kind_);
}

DateTime DateTime::AddYears(int years) const {
  if (years < -10000 || years > 10000)
    throw ArgumentOutOfRangeException("years", std::to_string(years),
                                      "Years value must be between +/-10000.");
  return AddMonths(years * 12);
}

DateTime DateTime::ToLocalTime() const {
  if (kind_ == DateTimeKind::Local) return *this;
  int64_t local = TimeZone::Local()->UtcToLocal(ticks_);
  return DateTime(std::clamp<int64_t>(local, 0, MaxTicks), DateTimeKind::Local);
}

DateTime DateTime::ToUniversalTime() const {
  if (kind_ == DateTimeKind::Utc) return *this;
  int64_t utc = TimeZone::Local()->LocalToUtc(ticks_);
  return DateTime(std::clamp<int64_t>(utc, 0, MaxTicks), DateTimeKind::Utc);
}

int64_t DateTime::ToUnixTimeMilliseconds() const {
  int64_t utc = kind_ == DateTimeKind::Utc ? ticks_ : TimeZone::Local()->LocalToUtc(ticks_);
  // Floor division keeps dates before 1970 on the right millisecond.
  int64_t delta = utc - UnixEpochTicks;
  int64_t ms = delta / TimeSpan::TicksPerMillisecond;
  if (delta % TimeSpan::TicksPerMillisecond < 0) --ms;
  return ms;
}

int64_t DateTime::ToUnixTimeSeconds() const {
  int64_t ms = ToUnixTimeMilliseconds();
  return ms / 1000 - (ms % 1000 < 0 ? 1 : 0);
}

DateTime DateTime::FromUnixTimeMilliseconds(int64_t milliseconds) {
  constexpr int64_t kMin = -62135596800000, kMax = 253402300799999;
  if (milliseconds < kMin || milliseconds > kMax)
    throw ArgumentOutOfRangeException(
        "milliseconds", std::to_string(milliseconds),
        "Valid values are between -62135596800000 and 253402300799999, inclusive.");
  return DateTime(UnixEpochTicks + milliseconds * TimeSpan::TicksPerMillisecond, DateTimeKind::Utc);
}

DateTime DateTime::FromUnixTimeSeconds(int64_t seconds) {
  constexpr int64_t kMin = -62135596800, kMax = 253402300799;
  if (seconds < kMin || seconds > kMax)
    throw ArgumentOutOfRangeException("seconds", std::to_string(seconds),
                                      "Valid values are between -62135596800 and 253402300799, inclusive.");
  return DateTime(UnixEpochTicks + seconds * TimeSpan::TicksPerSecond, DateTimeKind::Utc);
}

std::string DateTime::ToString(std::string_view format) const {
  if (format.empty()) format = "G";
  if (format.size() == 1) {
    char f = format[0];
    DateTime value = *this;
    // "r" and "U" show UTC; "r" converts local dates, "U" converts every kind but UTC.
    if ((f == 'r' || f == 'R') && kind_ == DateTimeKind::Local) value = ToUniversalTime();
    if (f == 'U') value = DateTime(ToUniversalTime().Ticks(), DateTimeKind::Utc);
    return FormatCustomDate(value, ExpandStandardDateFormat(f));
  }
  return FormatCustomDate(*this, format);
}

std::optional<DateTime> DateTime::TryParse(std::string_view text) {
  if (auto v = ParseIso(text)) return v;
  return ParseInvariant(text);
}

DateTime DateTime::Parse(std::string_view text) {
  if (auto v = TryParse(text)) return *v;
  throw FormatException("String '" + std::string(text) + "' was not recognized as a valid DateTime.");
}

std::optional<DateTime> DateTime::TryParseExact(std::string_view text, std::string_view format) {
  try {
    return ParseExactImpl(text, format);
  } catch (const FormatException&) {
    return std::nullopt;
  }
}

DateTime DateTime::ParseExact(std::string_view text, std::string_view format) {
  if (auto v = TryParseExact(text, format)) return *v;
  throw FormatException("String '" + std::string(text) + "' was not recognized as a valid DateTime.");
}

DateTime LocalMidnight(DateTime value) { return value.ToLocalTime().Date(); }

int CalendarDaysBetween(DateTime a, DateTime b) {
  int64_t da = LocalMidnight(a).Ticks() / TimeSpan::TicksPerDay;
  int64_t db = LocalMidnight(b).Ticks() / TimeSpan::TicksPerDay;
  return static_cast<int>(db - da);
}

// ---- clocks ----

std::shared_ptr<const Clock> Clock::Current() {
  std::lock_guard lock(RegistryMutex());
  if (!InstalledClock()) InstalledClock() = std::make_shared<SystemClock>();
  return InstalledClock();
}

void Clock::Set(std::shared_ptr<const Clock> clock) {
  std::lock_guard lock(RegistryMutex());
  InstalledClock() = clock ? std::move(clock) : std::make_shared<SystemClock>();
}

struct ManualClock::State {
  std::atomic<int64_t> ticks;
};

ManualClock::ManualClock(DateTime utc) : state_(std::make_shared<State>()) { Set(utc); }

int64_t ManualClock::UtcTicks() const { return state_->ticks.load(); }

void ManualClock::Set(DateTime value) { state_->ticks.store(value.ToUniversalTime().Ticks()); }

void ManualClock::Advance(TimeSpan delta) { state_->ticks.fetch_add(delta.Ticks()); }

ScopedClock::ScopedClock(std::shared_ptr<const Clock> clock) : previous_(Clock::Current()) {
  Clock::Set(std::move(clock));
}
ScopedClock::~ScopedClock() { Clock::Set(previous_); }

// ---- time zones ----

int64_t TimeZone::UtcToLocal(int64_t utcTicks) const { return utcTicks + GetUtcOffset(utcTicks).Ticks(); }

// Offsets o for which local - o maps back to local under this zone.
std::vector<TimeSpan> TimeZone::ValidOffsetsForLocal(int64_t localTicks) const {
  std::vector<TimeSpan> candidates;
  for (int64_t probe : {localTicks - TimeSpan::TicksPerDay, localTicks, localTicks + TimeSpan::TicksPerDay}) {
    TimeSpan o = GetUtcOffset(probe);
    if (std::find(candidates.begin(), candidates.end(), o) == candidates.end()) candidates.push_back(o);
    TimeSpan o2 = GetUtcOffset(probe - o.Ticks());
    if (std::find(candidates.begin(), candidates.end(), o2) == candidates.end()) candidates.push_back(o2);
  }
  std::vector<TimeSpan> valid;
  for (TimeSpan o : candidates)
    if (GetUtcOffset(localTicks - o.Ticks()) == o) valid.push_back(o);
  std::sort(valid.begin(), valid.end());
  return valid;
}

TimeSpan TimeZone::GetUtcOffsetForLocal(int64_t localTicks) const {
  auto valid = ValidOffsetsForLocal(localTicks);
  if (!valid.empty()) return valid.front();
  // Skipped hour: the standard (smaller) of the offsets on either side.
  TimeSpan before = GetUtcOffset(localTicks - TimeSpan::TicksPerDay);
  TimeSpan after = GetUtcOffset(localTicks + TimeSpan::TicksPerDay);
  return std::min(before, after);
}

int64_t TimeZone::LocalToUtc(int64_t localTicks) const {
  return localTicks - GetUtcOffsetForLocal(localTicks).Ticks();
}

bool TimeZone::IsAmbiguousLocal(int64_t localTicks) const {
  return ValidOffsetsForLocal(localTicks).size() > 1;
}

bool TimeZone::IsInvalidLocal(int64_t localTicks) const { return ValidOffsetsForLocal(localTicks).empty(); }

std::shared_ptr<const TimeZone> TimeZone::System() {
  static const auto* zone = new std::shared_ptr<const TimeZone>(std::make_shared<SystemTimeZone>());
  return *zone;
}

std::shared_ptr<const TimeZone> TimeZone::Local() {
  std::lock_guard lock(RegistryMutex());
  return InstalledZone() ? InstalledZone() : System();
}

void TimeZone::SetLocal(std::shared_ptr<const TimeZone> zone) {
  std::lock_guard lock(RegistryMutex());
  InstalledZone() = std::move(zone);
}

TransitionTimeZone::TransitionTimeZone(TimeSpan initial, std::vector<Transition> transitions)
    : initial_(initial), transitions_(std::move(transitions)) {
  for (size_t i = 1; i < transitions_.size(); ++i)
    if (transitions_[i].utcStart < transitions_[i - 1].utcStart)
      throw ArgumentException("Transitions must be in time order.", "transitions");
}

TimeSpan TransitionTimeZone::GetUtcOffset(int64_t utcTicks) const {
  TimeSpan offset = initial_;
  for (const auto& t : transitions_) {
    if (t.utcStart.Ticks() > utcTicks) break;
    offset = t.offset;
  }
  return offset;
}

ScopedTimeZone::ScopedTimeZone(std::shared_ptr<const TimeZone> zone) {
  std::lock_guard lock(RegistryMutex());
  previous_ = InstalledZone();
  InstalledZone() = std::move(zone);
}

ScopedTimeZone::~ScopedTimeZone() { TimeZone::SetLocal(previous_); }

}  // namespace Engine
