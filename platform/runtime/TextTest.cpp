#include "platform/runtime/Text.h"

#include <gtest/gtest.h>

#include "platform/runtime/Errors.h"

namespace Text = Engine::Strings;
using Strings = std::vector<std::string>;

TEST(TextTest, UnicodeClasses) {
  struct Case {
    char32_t c;
    bool letter, digit, space, upper, lower, punctuation;
  };
  for (auto [c, letter, digit, space, upper, lower, punctuation] : {
           Case{U'a', true, false, false, false, true, false},
           Case{U'Q', true, false, false, true, false, false},
           Case{U'\uD55C', true, false, false, false, false, false},  // Hangul syllable
           Case{U'\u01C5', true, false, false, false, false, false},  // title case: neither upper nor lower
           Case{U'\u00DF', true, false, false, false, true, false},
           Case{U'7', false, true, false, false, false, false},
           Case{U'\u0663', false, true, false, false, false, false},  // Arabic-Indic three
           Case{U'\u00B2', false, false, false, false, false,
                false},  // superscript two: a number, not a digit
           Case{U' ', false, false, true, false, false, false},
           Case{U'\t', false, false, true, false, false, false},
           Case{U'\u00A0', false, false, true, false, false, false},
           Case{U'\u3000', false, false, true, false, false, false},
           Case{U'\u200B', false, false, false, false, false, false},  // zero width space is not white space
           Case{U'!', false, false, false, false, false, true},
           Case{U'-', false, false, false, false, false, true},
           Case{U'\u00AB', false, false, false, false, false, true},
           Case{U'+', false, false, false, false, false, false},
       }) {
    EXPECT_EQ(Text::IsLetter(c), letter) << static_cast<uint32_t>(c);
    EXPECT_EQ(Text::IsDigit(c), digit) << static_cast<uint32_t>(c);
    EXPECT_EQ(Text::IsLetterOrDigit(c), letter || digit) << static_cast<uint32_t>(c);
    EXPECT_EQ(Text::IsWhiteSpace(c), space) << static_cast<uint32_t>(c);
    EXPECT_EQ(Text::IsUpper(c), upper) << static_cast<uint32_t>(c);
    EXPECT_EQ(Text::IsLower(c), lower) << static_cast<uint32_t>(c);
    EXPECT_EQ(Text::IsPunctuation(c), punctuation) << static_cast<uint32_t>(c);
  }
  EXPECT_TRUE(Text::IsNumber(U'\u00B2'));
  EXPECT_TRUE(Text::IsSymbol(U'+'));
  EXPECT_TRUE(Text::IsControl(U'\n'));
}

TEST(TextTest, InvariantCase) {
  EXPECT_EQ(Text::ToUpper("hello, World"), "HELLO, WORLD");
  EXPECT_EQ(Text::ToLower("\xC3\x80\xC3\x89Z"), "\xC3\xA0\xC3\xA9z");
  EXPECT_EQ(Text::ToUpper("i"), "I");  // not the Turkish dotted I
  EXPECT_EQ(Text::ToUpper("stra\xC3\x9F"
                          "e"),
            "STRA\xC3\x9F"
            "E");  // one to one: sharp s stays
  EXPECT_EQ(Text::ToUpper("\xED\x95\x9C"), "\xED\x95\x9C");
  EXPECT_EQ(Text::ToUpper("a\xFF"), "A\xEF\xBF\xBD");
  EXPECT_EQ(Text::ToLower(U'\u0391'), U'\u03B1');
}

TEST(TextTest, Trim) {
  struct Case {
    std::string_view input, both, start, end;
  };
  for (auto [input, both, start, end] : {
           Case{"  a b  ", "a b", "a b  ", "  a b"},
           Case{"\t\n x\r\n", "x", "x\r\n", "\t\n x"},
           Case{"\xE3\x80\x80x\xC2\xA0", "x", "x\xC2\xA0", "\xE3\x80\x80x"},
           Case{"   ", "", "", ""},
           Case{"", "", "", ""},
       }) {
    EXPECT_EQ(Text::Trim(input), both);
    EXPECT_EQ(Text::TrimStart(input), start);
    EXPECT_EQ(Text::TrimEnd(input), end);
  }
  EXPECT_EQ(Text::Trim("xyaxbyx", "xy"), "axb");
  EXPECT_EQ(Text::TrimStart("//path/", "/"), "path/");
  EXPECT_EQ(Text::TrimEnd("1.500", "0"), "1.5");
  EXPECT_EQ(Text::Trim("\xE2\x80\xA2"
                       "a"
                       "\xE2\x80\xA2",
                       "\xE2\x80\xA2"),
            "a");
  EXPECT_TRUE(Text::IsNullOrWhiteSpace(" \t"));
  EXPECT_FALSE(Text::IsNullOrWhiteSpace(" a"));
}

TEST(TextTest, SplitAndJoin) {
  using O = Text::SplitOptions;
  struct Case {
    std::string_view input, separator;
    O options;
    Strings items;
  };
  for (const auto& [input, separator, options, items] : std::initializer_list<Case>{
           {"a,,b", ",", O::None, {"a", "", "b"}},
           {",a,", ",", O::None, {"", "a", ""}},
           {"", ",", O::None, {""}},
           {"", ",", O::RemoveEmptyEntries, {}},
           {"a,,b,", ",", O::RemoveEmptyEntries, {"a", "b"}},
           {" a , b ,  ", ",", O::TrimEntries, {"a", "b", ""}},
           {" a , b ,  ", ",", O::RemoveEmptyAndTrim, {"a", "b"}},
           {"a--b--", "--", O::None, {"a", "b", ""}},
           {"abc", "", O::None, {"abc"}},
       })
    EXPECT_EQ(Text::Split(input, separator, options), items) << input;
  EXPECT_EQ(Text::Split("1|2", '|'), (Strings{"1", "2"}));
  EXPECT_EQ(Text::SplitAny("a b\tc\xE3\x80\x80"
                           "d",
                           " \t\xE3\x80\x80"),
            (Strings{"a", "b", "c", "d"}));
  EXPECT_EQ(Text::Join(", ", Strings{"a", "b", "c"}), "a, b, c");
  EXPECT_EQ(Text::Join("-", {"x"}), "x");
  EXPECT_EQ(Text::Join("-", Strings{}), "");
}

TEST(TextTest, ReplaceAndSearch) {
  EXPECT_EQ(Text::Replace("aaa", "aa", "b"), "ba");
  EXPECT_EQ(Text::Replace("a.b.c", ".", ""), "abc");
  EXPECT_EQ(Text::Replace("abc", "x", "y"), "abc");
  EXPECT_EQ(Text::Replace("{0}{0}", "{0}", "{0}{0}"), "{0}{0}{0}{0}");
  EXPECT_THROW(Text::Replace("abc", "", "x"), Engine::ArgumentException);
  EXPECT_TRUE(Text::StartsWith("prefix_rest", "prefix"));
  EXPECT_TRUE(Text::EndsWith("file.png", ".png"));
  EXPECT_TRUE(Text::Contains("haystack", "st"));
  EXPECT_FALSE(Text::Contains("haystack", "x"));
}

TEST(TextTest, OrdinalComparisons) {
  EXPECT_LT(Text::CompareOrdinal("a", "b"), 0);
  EXPECT_LT(Text::CompareOrdinal("B", "a"), 0);
  EXPECT_GT(Text::CompareOrdinal("ab", "a"), 0);
  EXPECT_EQ(Text::CompareOrdinalIgnoreCase("HeLLo", "hello"), 0);
  EXPECT_LT(Text::CompareOrdinalIgnoreCase("abc", "ABD"), 0);
  EXPECT_TRUE(
      Text::EqualsIgnoreCase("\xC3\x84"
                             "BC",
                             "\xC3\xA4"
                             "bc"));
  EXPECT_FALSE(
      Text::EqualsIgnoreCase("Stra\xC3\x9F"
                             "e",
                             "STRASSE"));
  EXPECT_TRUE(Text::StartsWithIgnoreCase("Hello World", "hello"));
  EXPECT_FALSE(Text::StartsWithIgnoreCase("He", "hello"));
  EXPECT_TRUE(Text::EndsWithIgnoreCase("IMAGE.PNG", ".png"));
  EXPECT_FALSE(Text::EndsWithIgnoreCase("png", "x.png"));
}
