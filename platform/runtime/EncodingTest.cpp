#include "platform/runtime/Encoding.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

std::vector<uint8_t> B(std::initializer_list<int> bytes) {
  std::vector<uint8_t> out;
  for (int b : bytes) out.push_back(static_cast<uint8_t>(b));
  return out;
}

// "é😀" in every encoding, both ways; what an encoding cannot hold becomes '?' or U+FFFD.
TEST(EncodingTest, EachEncodingWritesAndReadsItsBytes) {
  const std::string text = "A\xC3\xA9\xF0\x9F\x98\x80";
  struct Case {
    const Encoding* encoding;
    std::vector<uint8_t> bytes;
    std::string back;
  };
  for (const auto& [encoding, bytes, back] :
       {Case{&Encoding::UTF8(), B({0x41, 0xC3, 0xA9, 0xF0, 0x9F, 0x98, 0x80}), text},
        Case{&Encoding::Unicode(), B({0x41, 0, 0xE9, 0, 0x3D, 0xD8, 0x00, 0xDE}), text},
        Case{&Encoding::BigEndianUnicode(), B({0, 0x41, 0, 0xE9, 0xD8, 0x3D, 0xDE, 0x00}), text},
        Case{&Encoding::UTF32(), B({0x41, 0, 0, 0, 0xE9, 0, 0, 0, 0x00, 0xF6, 0x01, 0}), text},
        Case{&Encoding::Latin1(), B({0x41, 0xE9, '?'}), "A\xC3\xA9?"},
        Case{&Encoding::ASCII(), B({0x41, '?', '?'}), "A??"}}) {
    EXPECT_EQ(encoding->GetBytes(text), bytes) << encoding->WebName();
    EXPECT_EQ(encoding->GetString(bytes), back) << encoding->WebName();
  }
}

TEST(EncodingTest, BytesThatMakeNoCharacterReadAsReplacements) {
  const std::string r = "\xEF\xBF\xBD";
  EXPECT_EQ(Encoding::UTF8().GetString(B({0x61, 0xFF, 0x62})), "a" + r + "b");
  EXPECT_EQ(Encoding::Unicode().GetString(B({0x00, 0xD8, 0x61, 0})), r + "a");  // a lone high surrogate
  EXPECT_EQ(Encoding::Unicode().GetString(B({0x61, 0, 0x62})), "a" + r);        // half a unit at the end
  EXPECT_EQ(Encoding::UTF32().GetString(B({0, 0, 0x11, 0})), r);                // past U+10FFFF
  EXPECT_EQ(Encoding::ASCII().GetString(B({0x80})), r);
}

}  // namespace
}  // namespace Engine
