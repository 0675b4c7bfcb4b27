/*
 * Converts bytes to hex text through the HexChars table, and hex text back to bytes through
 * HexValue, which also rejects wrong characters. HexToBytes checks the length before it looks at a
 * digit, so an odd length is reported ahead of a bad character.
 */
#include "core/crypto/HexUtils.h"

#include <algorithm>

#include "core/io/ByteRange.h"
#include "platform/runtime/Errors.h"
#include "platform/runtime/Utf8.h"

namespace Utils {

namespace {
int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  throw ::Engine::FormatException(std::string("Invalid hex character: ") + c);
}
}  // namespace

std::string HexUtils::BytesToHex(std::span<const uint8_t> bytes) {
  std::string text;
  text.reserve(bytes.size() * 2);
  for (uint8_t b : bytes) {
    text.push_back(HexChars[b >> 4]);
    text.push_back(HexChars[b & 0xF]);
  }
  return text;
}

std::string HexUtils::BytesToHex(std::span<const uint8_t> bytes, int offset, int count) {
  return BytesToHex(IO::CheckedRange(bytes, offset, count));
}

std::vector<uint8_t> HexUtils::HexToBytes(std::string_view hex) {
  // Lengths and the character named in the error are counted in characters, not UTF-8 bytes: no
  // character beyond ASCII is a digit, so the first such one ends the conversion whole.
  if (std::any_of(hex.begin(), hex.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; })) {
    std::vector<char32_t> chars;
    for (char32_t c : ::Engine::Utf8::CodePoints(hex)) chars.push_back(c);
    if (chars.size() % 2 != 0)
      throw ::Engine::ArgumentException("The hex length must be an even number.", "hex");
    for (char32_t c : chars)
      if (c >= 0x80)
        throw ::Engine::FormatException("Invalid hex character: " + ::Engine::Utf8::Encode(c));
      else
        HexValue(static_cast<char>(c));
  }
  if (hex.size() % 2 != 0) throw ::Engine::ArgumentException("The hex length must be an even number.", "hex");
  std::vector<uint8_t> bytes(hex.size() / 2);
  for (size_t i = 0; i < bytes.size(); ++i) {
    // Separate statements fix the order, so "zq" names z. For "fe", 15 << 4 | 14 gives 0xFE.
    int high = HexValue(hex[2 * i]);
    int low = HexValue(hex[2 * i + 1]);
    bytes[i] = static_cast<uint8_t>(high << 4 | low);
  }
  return bytes;
}

}  // namespace Utils
