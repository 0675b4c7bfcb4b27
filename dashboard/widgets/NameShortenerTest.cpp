/*
 * Runs one table of names through the shortener, with cases on both sides of the length limit, and
 * checks that the fallback is the caller's own.
 */
#include "dashboard/widgets/NameShortener.h"

#include <gtest/gtest.h>

namespace VazDashboard {
namespace {

TEST(NameShortenerTest, LongNamesKeepFourCharactersAndNoNameIsTheFallback) {
  struct Case {
    std::optional<std::string> name;
    const char* shown;
  };
  // The five Korean syllables take fifteen bytes, so a limit counted in bytes would cut them. "Ann
  // Marie" is cut to "Ann " first and then loses the blank.
  const Case cases[] = {{"Lucas", "Lucas"},        {"Olivia", "Oliv..."},     {"Sebastian", "Seba..."},
                        {"Ann Marie", "Ann..."},   {"Mia", "Mia"},            {"", ""},
                        {"지민서하윤", "지민서하윤"}, {"지민서하윤아", "지민서하..."}, {"Đặng Minh", "Đặng..."},
                        {std::nullopt, "Guest"}};
  for (const auto& c : cases) EXPECT_EQ(NameShortener::Shorten(c.name, "Guest"), c.shown) << c.name.value_or("-");
  EXPECT_EQ(NameShortener::Shorten(std::nullopt, "Kivo"), "Kivo");
}

}  // namespace
}  // namespace VazDashboard
