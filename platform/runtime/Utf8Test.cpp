#include "platform/runtime/Utf8.h"

#include <gtest/gtest.h>

#include <random>

#include "platform/runtime/Errors.h"

namespace Utf8 = Engine::Utf8;

TEST(Utf8Test, DecodesValidAndIllFormedInput) {
  struct Case {
    std::string_view bytes;
    std::u32string codePoints;
  };
  const char32_t R = Utf8::kReplacement;
  for (const auto& [bytes, codePoints] : std::initializer_list<Case>{
           {"", U""},
           {"abc", U"abc"},
           {"\xC3\xA9", U"\u00E9"},
           {"\xED\x95\x9C\xEA\xB5\xAD", U"\uD55C\uAD6D"},
           {"\xF0\x9F\x98\x80", U"\U0001F600"},
           {"\xEF\xBF\xBD", {R}},
           {"\x80", {R}},
           {"\xFF", {R}},
           {"a\xC3", {U'a', R}},
           {"\xC0\xAF", {R, R}},                // overlong '/'
           {"\xE0\x80\x80", {R, R, R}},         // overlong NUL
           {"\xED\xA0\x80", {R, R, R}},         // a surrogate
           {"\xF4\x90\x80\x80", {R, R, R, R}},  // past U+10FFFF
           {"\xE2\x82x", {R, U'x'}},            // truncated, then a new character
           {"\xF0\x9F\x98", {R}},               // truncated at the end
           {"\xE2\x82\xAC\x80\xE2\x82\xAC", {U'\u20AC', R, U'\u20AC'}},
       }) {
    EXPECT_EQ(Utf8::ToUtf32(bytes), codePoints) << bytes;
    EXPECT_EQ(Utf8::Length(bytes), codePoints.size()) << bytes;
    EXPECT_EQ(Utf8::Sanitize(bytes), Utf8::FromUtf32(codePoints)) << bytes;
    bool wellFormed = codePoints.find(R) == std::u32string::npos || bytes == "\xEF\xBF\xBD";
    EXPECT_EQ(Utf8::IsValid(bytes), wellFormed) << bytes;
  }
}

TEST(Utf8Test, RandomBytesNeverBreakDecoding) {
  std::mt19937 rng(7);
  for (int i = 0; i < 5000; ++i) {
    std::string s(rng() % 12, '\0');
    for (char& c : s) c = static_cast<char>(rng() % 4 == 0 ? rng() % 0x80 : 0x80 + rng() % 0x80);
    std::string clean = Utf8::Sanitize(s);
    ASSERT_TRUE(Utf8::IsValid(clean));
    ASSERT_EQ(Utf8::Length(clean), Utf8::Length(s));
    ASSERT_EQ(Utf8::FromUtf16(Utf8::ToUtf16(s)), clean);
    size_t n = 0;
    for (char32_t c : Utf8::CodePoints(s)) {
      ASSERT_LE(c, 0x10FFFFu);
      ++n;
    }
    ASSERT_EQ(n, Utf8::Length(s));
  }
}

TEST(Utf8Test, EncodeAndUtf16) {
  EXPECT_EQ(Utf8::Encode(U'A'), "A");
  EXPECT_EQ(Utf8::Encode(0x20AC), "\xE2\x82\xAC");
  EXPECT_EQ(Utf8::Encode(0x1F600), "\xF0\x9F\x98\x80");
  EXPECT_EQ(Utf8::Encode(0xD800), "\xEF\xBF\xBD");
  EXPECT_EQ(Utf8::Encode(0x110000), "\xEF\xBF\xBD");
  std::string text = "a\xF0\x9F\x98\x80\xED\x95\x9C";
  EXPECT_EQ(Utf8::Length(text), 3u);
  EXPECT_EQ(Utf8::Utf16Length(text), 4u);
  EXPECT_EQ(Utf8::ToUtf16(text), (std::u16string{u'a', 0xD83D, 0xDE00, 0xD55C}));
  EXPECT_EQ(Utf8::FromUtf16(Utf8::ToUtf16(text)), text);
  EXPECT_EQ(Utf8::FromUtf16(std::u16string{u'x', 0xD800, u'y', 0xDC00}), "x\xEF\xBF\xBDy\xEF\xBF\xBD");
}

TEST(Utf8Test, IndexingByCodePoints) {
  std::string text =
      "\xED\x95\x9C\xEA\xB5\xAD\xEC\x96\xB4"
      "abc";  // three Hangul syllables, then "abc"
  EXPECT_EQ(Utf8::Substring(text, 1, 2), "\xEA\xB5\xAD\xEC\x96\xB4");
  EXPECT_EQ(Utf8::Substring(text, 3), "abc");
  EXPECT_EQ(Utf8::Substring(text, 6), "");
  EXPECT_EQ(Utf8::At(text, 4), U'b');
  EXPECT_EQ(Utf8::At(text, 0), U'\uD55C');
  EXPECT_EQ(Utf8::ByteOffset(text, 3), 9u);
  EXPECT_EQ(Utf8::ByteOffset(text, 6), text.size());
  EXPECT_EQ(Utf8::IndexOf(text, "b"), 4u);
  EXPECT_EQ(Utf8::IndexOf(text, "\xEA\xB5\xAD"), 1u);
  EXPECT_EQ(Utf8::IndexOf(text, "\xEA\xB5\xAD", 2), std::string_view::npos);
  EXPECT_EQ(Utf8::IndexOf(text, ""), 0u);
  EXPECT_THROW(Utf8::Substring(text, 7), Engine::ArgumentOutOfRangeException);
  EXPECT_THROW(Utf8::Substring(text, 5, 2), Engine::ArgumentOutOfRangeException);
  EXPECT_THROW(Utf8::At(text, 6), Engine::ArgumentOutOfRangeException);
  EXPECT_THROW(Utf8::ByteOffset(text, 7), Engine::ArgumentOutOfRangeException);
}
