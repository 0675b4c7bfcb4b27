#include "platform/runtime/Guid.h"

#include <openssl/rand.h>

#include "platform/runtime/Errors.h"
#include "platform/runtime/Hex.h"

namespace Engine {

namespace {

bool IsSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

}  // namespace

Guid Guid::NewGuid() {
  std::array<uint8_t, 16> bytes;
  if (RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1)
    throw CryptographicException("The system's random generator failed.");
  bytes[6] = static_cast<uint8_t>((bytes[6] & 0x0F) | 0x40);
  bytes[8] = static_cast<uint8_t>((bytes[8] & 0x3F) | 0x80);
  return Guid(bytes);
}

std::optional<Guid> Guid::TryParse(std::string_view text) {
  while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
  if (text.size() == 38 &&
      ((text.front() == '{' && text.back() == '}') || (text.front() == '(' && text.back() == ')')))
    text = text.substr(1, 36);
  bool hyphens = text.size() == 36;
  if (!hyphens && text.size() != 32) return std::nullopt;
  std::array<uint8_t, 16> bytes{};
  size_t pos = 0;
  for (size_t b = 0; b < 16; ++b) {
    if (hyphens && (b == 4 || b == 6 || b == 8 || b == 10)) {
      if (text[pos] != '-') return std::nullopt;
      ++pos;
    }
    int hi = HexDigitValue(text[pos]), lo = HexDigitValue(text[pos + 1]);
    if (hi < 0 || lo < 0) return std::nullopt;
    bytes[b] = static_cast<uint8_t>(hi * 16 + lo);
    pos += 2;
  }
  return Guid(bytes);
}

Guid Guid::Parse(std::string_view text) {
  if (auto g = TryParse(text)) return *g;
  throw FormatException("Unrecognized Guid format.");
}

std::string Guid::ToString(std::string_view format) const {
  if (format.empty()) format = "D";
  char f = format.size() == 1 ? format[0] : '?';
  if (std::string_view("DdNnBbPp").find(f) == std::string_view::npos)
    throw FormatException(
        "Format string can be only \"D\", \"d\", \"N\", \"n\", \"P\", \"p\", \"B\" or \"b\".");
  static constexpr char kHex[] = "0123456789abcdef";
  bool hyphens = f != 'N' && f != 'n';
  std::string hex;
  for (size_t b = 0; b < 16; ++b) {
    if (hyphens && (b == 4 || b == 6 || b == 8 || b == 10)) hex += '-';
    hex += kHex[bytes_[b] >> 4];
    hex += kHex[bytes_[b] & 15];
  }
  if (f == 'B' || f == 'b') return "{" + hex + "}";
  if (f == 'P' || f == 'p') return "(" + hex + ")";
  return hex;
}

}  // namespace Engine
