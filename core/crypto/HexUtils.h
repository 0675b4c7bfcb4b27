#pragma once
// Bytes to lower-case hexadecimal text and back.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Utils {

class HexUtils {
 public:
  static constexpr std::string_view HexChars = "0123456789abcdef";

  // Two lower-case digits per byte, high half first; an empty array gives an empty text.
  static std::string BytesToHex(std::span<const uint8_t> bytes);
  // The same for a range (Utils::IO::CheckByteRange, so an empty array is refused).
  static std::string BytesToHex(std::span<const uint8_t> bytes, int offset, int count);
  // Digits 0-9, a-f and A-F; an odd length is ::Engine::ArgumentException "The hex length must be an
  // even number." ("hex"); any other character ::Engine::FormatException "Invalid hex character: c".
  static std::vector<uint8_t> HexToBytes(std::string_view hex);
};

}  // namespace Utils
