#pragma once
// Text encodings: the bytes of a text (UTF-8 in memory) in an encoding, and the text that bytes in
// an encoding stand for (UTF-8's bytes are the text's own). No encoding writes a byte-order mark. Decoding
// never fails: a unit or sequence that makes no character reads as U+FFFD; encoding a character that ASCII or
// Latin-1 cannot hold writes '?'.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Encoding {
 public:
  virtual ~Encoding() = default;
  // The encoding's name ("utf-8", "utf-16", "utf-16BE", "utf-32", "us-ascii", "iso-8859-1").
  virtual std::string_view WebName() const = 0;
  virtual std::vector<uint8_t> GetBytes(std::string_view text) const = 0;
  virtual std::string GetString(std::span<const uint8_t> bytes) const = 0;

  static const Encoding& UTF8();
  // UTF-16, least significant byte first.
  static const Encoding& Unicode();
  static const Encoding& BigEndianUnicode();
  // UTF-32, least significant byte first.
  static const Encoding& UTF32();
  static const Encoding& ASCII();
  static const Encoding& Latin1();
};

}  // namespace Engine
