/*
 * Checks HexUtils in both directions and matches errors by message as well as by type. The error
 * cases pin down two orders: length before digits, and the first character of a pair before the
 * second.
 */
#include "core/crypto/HexUtils.h"

#include <gtest/gtest.h>

#include "platform/runtime/Errors.h"

namespace Utils {
namespace {

TEST(HexUtilsTest, BytesToHex) {
  EXPECT_EQ(HexUtils::BytesToHex(std::vector<uint8_t>{0x00, 0xAB}), "00ab");
  EXPECT_EQ(HexUtils::BytesToHex(std::vector<uint8_t>{}), "");
  std::vector<uint8_t> bytes{0x01, 0xFE, 0x7F};
  EXPECT_EQ(HexUtils::BytesToHex(bytes, 1, 2), "fe7f");
  // A zero count is accepted within a non-empty array, while the next check shows that an empty
  // array is refused even for offset 0 and count 0.
  EXPECT_EQ(HexUtils::BytesToHex(bytes, 1, 0), "");
  EXPECT_THROW(HexUtils::BytesToHex(std::vector<uint8_t>{}, 0, 0), ::Engine::ArgumentOutOfRangeException);
}

TEST(HexUtilsTest, HexToBytes) {
  EXPECT_EQ(HexUtils::HexToBytes("0aFf"), (std::vector<uint8_t>{0x0A, 0xFF}));
  EXPECT_TRUE(HexUtils::HexToBytes("").empty());
  // The round trip over all 256 byte values puts each digit in both the high and the low half.
  std::vector<uint8_t> all(256);
  for (int i = 0; i < 256; ++i) all[i] = static_cast<uint8_t>(i);
  EXPECT_EQ(HexUtils::HexToBytes(HexUtils::BytesToHex(all)), all);
}

TEST(HexUtilsTest, HexToBytesErrors) {
  try {
    HexUtils::HexToBytes("abc");
    FAIL();
  } catch (const ::Engine::ArgumentException& e) {
    EXPECT_EQ(e.Message(), "The hex length must be an even number.");
    EXPECT_EQ(e.ParamName(), "hex");
  }
  // Both texts have an odd number of characters but an even number of UTF-8 bytes (2 and 4), so
  // counting bytes would let them pass the length check.
  for (std::string_view odd : {"\u00e9", "ab\u00e9"}) {
    try {
      HexUtils::HexToBytes(odd);
      ADD_FAILURE() << odd;
    } catch (const ::Engine::ArgumentException& e) {
      EXPECT_EQ(e.Message(), "The hex length must be an even number.") << odd;
    }
  }
  struct Case {
    std::string_view hex;
    std::string message;
  };
  // The first character of a pair is tested first.
  for (const auto& c :
       {Case{"0g", "Invalid hex character: g"}, Case{"x0", "Invalid hex character: x"},
        Case{"zq", "Invalid hex character: z"}, Case{"0x1f", "Invalid hex character: x"},
        Case{"0 ", "Invalid hex character:  "},
        // Characters, not bytes: one beyond ASCII counts once and is named whole.
        Case{"\u00e90", "Invalid hex character: \u00e9"}, Case{"g\u00e9", "Invalid hex character: g"},
        Case{"0a\U0001F600b", "Invalid hex character: \U0001F600"}}) {
    try {
      HexUtils::HexToBytes(c.hex);
      // ADD_FAILURE lets the remaining cases run, whereas FAIL would leave the test.
      ADD_FAILURE() << c.hex;
    } catch (const ::Engine::FormatException& e) {
      EXPECT_EQ(std::string(e.what()), c.message);
    }
  }
}

}  // namespace
}  // namespace Utils
