/*
 * Turns dates into birth time stamps and texts and back, and shortens names for titles.
 * DaysFromCivil and DateOfStamp both count in years that start in March, which puts the leap day
 * at the year's end. DaysInMonth is the shared check: BirthTimeStamp and ParseDateText give none
 * for a day it does not allow.
 */
#include "profiles_ui/forms/ProfileTexts.h"

#include <charconv>
#include <cstdio>
#include <limits>

#include "platform/runtime/Format.h"
#include "platform/runtime/Text.h"
#include "platform/runtime/Utf8.h"

namespace ProfilesUi {

namespace ProfileTexts {

namespace {

// Days from 1970-01-01 to a proleptic Gregorian date.
int64_t DaysFromCivil(int64_t y, int m, int d) {
  // January and February count to the year before: 1970-01-01 becomes day 306 of the year 1969 and
  // comes out as 0 after the last subtraction.
  y -= m <= 2;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const int64_t yoe = y - era * 400;
  const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

std::optional<int> ParseInt(std::string_view text) {
  int value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text has to be a number: "07" gives 7, while "7a", " 7" and an empty text give none.
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

}  // namespace

std::string ShortName(std::string_view name, size_t longFrom) {
  // With longFrom 6, "Amy" stays and "Oliver" becomes "Olive...".
  if (Engine::Utf8::Length(name) < longFrom) return std::string(name);
  return Engine::Utf8::Substring(name, 0, 5) + "...";
}

std::string TitleName(std::string_view name, size_t longFrom) {
  return Engine::Format(kNameColor, ShortName(name, longFrom));
}

int DaysInMonth(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12) return 0;
  bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return month == 2 && leap ? 29 : kDays[month - 1];
}

std::optional<int32_t> BirthTimeStamp(Date date) {
  if (date.day < 1 || date.day > DaysInMonth(date.year, date.month)) return std::nullopt;
  int64_t seconds = DaysFromCivil(date.year, date.month, date.day) * 86400;
  // The midnights that fit run from 1901-12-14 to 2038-01-19.
  if (seconds < std::numeric_limits<int32_t>::min() || seconds > std::numeric_limits<int32_t>::max())
    return std::nullopt;
  return static_cast<int32_t>(seconds);
}

Date DateOfStamp(int64_t seconds) {
  // Rounds down to the whole day, so −1 second belongs to 1969-12-31 and not to 1970-01-01.
  int64_t z = (seconds >= 0 ? seconds : seconds - 86399) / 86400 + 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const int64_t doe = z - era * 146097;
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  // mp counts the months from March as 0, so 10 and 11 are January and February of the next
  // calendar year.
  const int64_t mp = (5 * doy + 2) / 153;
  int day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  int year = static_cast<int>(yoe + era * 400 + (month <= 2));
  return {year, month, day};
}

std::string PlainDateText(Date date) {
  return std::to_string(date.year) + "-" + std::to_string(date.month) + "-" + std::to_string(date.day);
}

std::string PaddedDateText(Date date) {
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
  return text;
}

std::optional<Date> ParseDateText(std::string_view text) {
  auto parts = Engine::Strings::Split(text, '-');
  if (parts.size() != 3) return std::nullopt;
  auto year = ParseInt(parts[0]), month = ParseInt(parts[1]), day = ParseInt(parts[2]);
  if (!year || !month || !day) return std::nullopt;
  Date date{*year, *month, *day};
  if (date.day < 1 || date.day > DaysInMonth(date.year, date.month)) return std::nullopt;
  return date;
}

}  // namespace ProfileTexts

}  // namespace ProfilesUi
