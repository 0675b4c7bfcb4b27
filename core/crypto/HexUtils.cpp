#include "core/crypto/HexUtils.h"

#include "core/io/ByteRange.h"
#include "platform/runtime/Errors.h"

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
  if (hex.size() % 2 != 0) throw ::Engine::ArgumentException("The hex length must be an even number.", "hex");
  std::vector<uint8_t> bytes(hex.size() / 2);
  for (size_t i = 0; i < bytes.size(); ++i) {
    int high = HexValue(hex[2 * i]);
    int low = HexValue(hex[2 * i + 1]);
    bytes[i] = static_cast<uint8_t>(high << 4 | low);
  }
  return bytes;
}

}  // namespace Utils
