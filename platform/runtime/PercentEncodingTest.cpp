#include "platform/runtime/PercentEncoding.h"

#include <gtest/gtest.h>

TEST(PercentEncodingTest, EscapeDataString) {
  struct Case {
    std::string_view plain, escaped;
  };
  for (auto [plain, escaped] : {
           Case{"abc-_.~XYZ019", "abc-_.~XYZ019"},
           Case{"a b", "a%20b"},
           Case{"a+b=c&d/e?f#g%", "a%2Bb%3Dc%26d%2Fe%3Ff%23g%25"},
           Case{"\xC3\xA9", "%C3%A9"},
           Case{"\xF0\x9F\x98\x80", "%F0%9F%98%80"},
           Case{"Zm9v+/==", "Zm9v%2B%2F%3D%3D"},
           Case{"", ""},
       }) {
    EXPECT_EQ(Engine::EscapeDataString(plain), escaped);
    EXPECT_EQ(Engine::UnescapeDataString(escaped), plain);
  }
  EXPECT_EQ(Engine::EscapeDataString("\xFF"), "%EF%BF%BD");
}

TEST(PercentEncodingTest, UnescapeKeepsWhatItCannotDecode) {
  struct Case {
    std::string_view input, output;
  };
  for (auto [input, output] : {
           Case{"%41%62c", "Abc"}, Case{"%e2%82%ac", "\xE2\x82\xAC"}, Case{"100%", "100%"}, Case{"%4", "%4"},
           Case{"%zz%41", "%zzA"}, Case{"a+b", "a+b"},
           Case{"%FF%41", "%FFA"},            // a lone byte that is no UTF-8 stays escaped
           Case{"%C3%A9%C3", "\xC3\xA9%C3"},  // a truncated sequence stays escaped
       })
    EXPECT_EQ(Engine::UnescapeDataString(input), output) << input;
}
