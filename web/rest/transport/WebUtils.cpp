/*
 * Converts between DateTime and the fixed 29-character HTTP date. Both directions share the name
 * tables, so the text is English whatever the locale. Parsing checks layout, names, digits and
 * ranges in turn and sets the caller's date only once everything agrees.
 */
#include "web/rest/transport/WebUtils.h"

#include <array>
#include <cctype>
#include <cstdio>

namespace VeskWeb {

namespace {

// Order matters: the index is compared with, and looked up by, the numeric day of the week, Sunday
// being 0.
constexpr std::array<std::string_view, 7> kDays = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr std::array<std::string_view, 12> kMonths = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                      "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// Reads exactly count digits, with no sign or blank allowed: "2024" builds up as 2, 20, 202, 2024.
// On failure value may hold a partial number.
bool Digits(std::string_view text, std::size_t at, std::size_t count, int& value) {
  if (at + count > text.size()) return false;
  value = 0;
  for (std::size_t i = at; i < at + count; ++i) {
    if (!std::isdigit(static_cast<unsigned char>(text[i]))) return false;
    value = value * 10 + (text[i] - '0');
  }
  return true;
}

}  // namespace

bool WebUtils::ParseHttpDate(std::string_view text, ::Engine::DateTime& date) {
  // "ddd, dd MMM yyyy HH:mm:ss GMT": 29 characters at fixed places.
  if (text.size() != 29 || text.substr(3, 2) != ", " || text[7] != ' ' || text[11] != ' ' ||
      text[16] != ' ' || text[19] != ':' || text[22] != ':' || text.substr(25) != " GMT")
    return false;
  int dayName = -1, month = -1;
  for (std::size_t i = 0; i < kDays.size(); ++i)
    if (text.substr(0, 3) == kDays[i]) dayName = static_cast<int>(i);
  for (std::size_t i = 0; i < kMonths.size(); ++i)
    if (text.substr(8, 3) == kMonths[i]) month = static_cast<int>(i) + 1;
  int day, year, hour, minute, second;
  if (dayName < 0 || month < 0 || !Digits(text, 5, 2, day) || !Digits(text, 12, 4, year) ||
      !Digits(text, 17, 2, hour) || !Digits(text, 20, 2, minute) || !Digits(text, 23, 2, second))
    return false;
  // Checked before the DateTime is built, with the year first because DaysInMonth depends on it. A
  // leap second, 60, is refused.
  if (year < 1 || day < 1 || day > ::Engine::DateTime::DaysInMonth(year, month) || hour > 23 || minute > 59 ||
      second > 59)
    return false;
  ::Engine::DateTime parsed(year, month, day, hour, minute, second, ::Engine::DateTimeKind::Utc);
  // A valid date under the wrong day name still fails: 1 June 2024 gives 6, so only Sat passes.
  if (static_cast<int>(parsed.GetDayOfWeek()) != dayName) return false;
  date = parsed;
  return true;
}

std::string WebUtils::GetHttpDate(::Engine::DateTime date) {
  ::Engine::DateTime utc = date.ToUniversalTime();
  char text[40];
  // The string copies supply the terminating zero that %s needs, and they live until the call
  // ends.
  std::snprintf(text, sizeof text, "%s, %02d %s %04d %02d:%02d:%02d GMT",
                std::string(kDays[static_cast<int>(utc.GetDayOfWeek())]).c_str(), utc.Day(),
                std::string(kMonths[utc.Month() - 1]).c_str(), utc.Year(), utc.Hour(), utc.Minute(),
                utc.Second());
  return text;
}

}  // namespace VeskWeb
