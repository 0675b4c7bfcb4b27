#pragma once
// Texts and numbers the profile screens share: a child's name as titles show it, and the birth
// time stamp (whole seconds from 1970-01-01 00:00 to 00:00 of a calendar date, no time zone) with
// the date texts of the forms.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ProfilesUi {

namespace ProfileTexts {

// The size of a step's title, its heading across the top of the panel, and of the words on its
// buttons and in its field.
inline constexpr int kTitleSize = 30;
inline constexpr int kWordSize = 24;

// The format that colours a child's name in titles.
inline constexpr const char* kNameColor = "<color=#5a86ee>{0}</color>";

// The name cut to its first five characters and "..." once it has `longFrom` characters or more.
std::string ShortName(std::string_view name, size_t longFrom);
// The name, cut as above, in the title colour.
std::string TitleName(std::string_view name, size_t longFrom);

struct Date {
  int year = 1970;
  int month = 1;
  int day = 1;
  bool operator==(const Date&) const = default;
};

// Days of a month by the Gregorian rule; 0 for a month outside 1..12.
int DaysInMonth(int year, int month);
// Whole seconds from 1970-01-01 to the date; none when the date is not a calendar date or does not
// fit a signed 32-bit value.
std::optional<int32_t> BirthTimeStamp(Date date);
Date DateOfStamp(int64_t seconds);
// "2019-3-7": year, month and day without leading zeros.
std::string PlainDateText(Date date);
// "2019-03-07".
std::string PaddedDateText(Date date);
// "yyyy-M-d" or "yyyy-MM-dd" read back; none for any other text.
std::optional<Date> ParseDateText(std::string_view text);

}  // namespace ProfileTexts

}  // namespace ProfilesUi
