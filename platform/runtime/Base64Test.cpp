#include "platform/runtime/Base64.h"

#include <gtest/gtest.h>

#include <random>

#include "platform/runtime/Errors.h"

namespace Base64 = Engine::Base64;

TEST(Base64Test, Rfc4648Vectors) {
  struct Case {
    std::string_view plain, encoded;
  };
  for (auto [plain, encoded] :
       {Case{"", ""}, Case{"f", "Zg=="}, Case{"fo", "Zm8="}, Case{"foo", "Zm9v"}, Case{"foob", "Zm9vYg=="},
        Case{"fooba", "Zm9vYmE="}, Case{"foobar", "Zm9vYmFy"}}) {
    EXPECT_EQ(Base64::Encode(plain), encoded);
    EXPECT_EQ(Base64::DecodeToString(encoded), plain);
  }
  std::vector<uint8_t> high = {0xFB, 0xFF, 0xBF};
  EXPECT_EQ(Base64::Encode(high), "+/+/");
  EXPECT_EQ(Base64::Decode("+/+/"), high);
}

TEST(Base64Test, RoundTripsEveryLength) {
  std::mt19937 rng(3);
  for (size_t n = 0; n < 200; ++n) {
    std::vector<uint8_t> bytes(n);
    for (auto& b : bytes) b = static_cast<uint8_t>(rng());
    std::string text = Base64::Encode(bytes);
    ASSERT_EQ(text.size(), (n + 2) / 3 * 4);
    ASSERT_EQ(text.find_first_of("\r\n"), std::string::npos);
    ASSERT_EQ(Base64::Decode(text), bytes);
  }
}

TEST(Base64Test, RejectsBadInput) {
  for (std::string_view bad : {"Zg=", "Zg", "Z", "Zm9v!A==", "Zg===", "Z===", "=Zg=", "Zm=v",
                               "Zg==Zg==", "Zm9v-_==", "\xC3\xA9\xC3\xA9"}) {
    EXPECT_FALSE(Base64::TryDecode(bad)) << bad;
    EXPECT_THROW(Base64::Decode(bad), Engine::FormatException) << bad;
  }
  // White space is skipped, as .NET does.
  EXPECT_EQ(Base64::DecodeToString(" Zm9v\r\nYmFy\t"), "foobar");
}
