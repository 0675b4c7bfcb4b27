#include "platform/runtime/Encoding.h"

#include "platform/runtime/Utf8.h"

namespace Engine {
namespace {

class Utf8Encoding final : public Encoding {
 public:
  std::string_view WebName() const override { return "utf-8"; }
  // A text in memory is UTF-8 already: its bytes as they are.
  std::vector<uint8_t> GetBytes(std::string_view text) const override { return {text.begin(), text.end()}; }
  std::string GetString(std::span<const uint8_t> bytes) const override {
    return Utf8::Sanitize(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
  }
};

// UTF-16 and UTF-32 in either byte order.
class WideEncoding final : public Encoding {
 public:
  WideEncoding(int unit, bool bigEndian, std::string_view name) : unit_(unit), big_(bigEndian), name_(name) {}
  std::string_view WebName() const override { return name_; }
  std::vector<uint8_t> GetBytes(std::string_view text) const override {
    std::vector<uint8_t> out;
    out.reserve(text.size() * static_cast<std::size_t>(unit_));
    for (std::size_t pos = 0; pos < text.size();) {
      const char32_t cp = Utf8::Decode(text, pos);
      if (unit_ == 2 && cp > 0xFFFF) {
        Put(out, 0xD800 + ((cp - 0x10000) >> 10));
        Put(out, 0xDC00 + ((cp - 0x10000) & 0x3FF));
      } else {
        Put(out, cp);
      }
    }
    return out;
  }
  std::string GetString(std::span<const uint8_t> bytes) const override {
    std::string out;
    const std::size_t units = bytes.size() / static_cast<std::size_t>(unit_);
    for (std::size_t i = 0; i < units; ++i) {
      char32_t cp = Unit(bytes, i);
      if (unit_ == 2 && cp >= 0xD800 && cp <= 0xDBFF && i + 1 < units) {
        const char32_t low = Unit(bytes, i + 1);
        if (low >= 0xDC00 && low <= 0xDFFF) {
          cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
          ++i;
        }
      }
      // Append writes U+FFFD for a lone surrogate or a value past U+10FFFF.
      Utf8::Append(out, cp);
    }
    // Bytes left over that make no whole unit.
    if (bytes.size() % static_cast<std::size_t>(unit_) != 0) Utf8::Append(out, Utf8::kReplacement);
    return out;
  }

 private:
  void Put(std::vector<uint8_t>& out, uint32_t value) const {
    for (int i = 0; i < unit_; ++i)
      out.push_back(static_cast<uint8_t>(value >> (8 * (big_ ? unit_ - 1 - i : i))));
  }
  char32_t Unit(std::span<const uint8_t> bytes, std::size_t index) const {
    uint32_t value = 0;
    for (int i = 0; i < unit_; ++i) {
      const uint32_t b = bytes[index * static_cast<std::size_t>(unit_) + static_cast<std::size_t>(i)];
      value |= b << (8 * (big_ ? unit_ - 1 - i : i));
    }
    return value;
  }
  int unit_;
  bool big_;
  std::string_view name_;
};

// One byte a character: ASCII (up to 0x7F) or Latin-1 (up to 0xFF).
class ByteEncoding final : public Encoding {
 public:
  ByteEncoding(char32_t highest, std::string_view name) : highest_(highest), name_(name) {}
  std::string_view WebName() const override { return name_; }
  std::vector<uint8_t> GetBytes(std::string_view text) const override {
    std::vector<uint8_t> out;
    out.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();) {
      const char32_t cp = Utf8::Decode(text, pos);
      out.push_back(cp <= highest_ ? static_cast<uint8_t>(cp) : static_cast<uint8_t>('?'));
    }
    return out;
  }
  std::string GetString(std::span<const uint8_t> bytes) const override {
    std::string out;
    out.reserve(bytes.size());
    for (uint8_t b : bytes) Utf8::Append(out, b <= highest_ ? static_cast<char32_t>(b) : Utf8::kReplacement);
    return out;
  }

 private:
  char32_t highest_;
  std::string_view name_;
};

}  // namespace

const Encoding& Encoding::UTF8() {
  static const Utf8Encoding e;
  return e;
}
const Encoding& Encoding::Unicode() {
  static const WideEncoding e(2, false, "utf-16");
  return e;
}
const Encoding& Encoding::BigEndianUnicode() {
  static const WideEncoding e(2, true, "utf-16BE");
  return e;
}
const Encoding& Encoding::UTF32() {
  static const WideEncoding e(4, false, "utf-32");
  return e;
}
const Encoding& Encoding::ASCII() {
  static const ByteEncoding e(0x7F, "us-ascii");
  return e;
}
const Encoding& Encoding::Latin1() {
  static const ByteEncoding e(0xFF, "iso-8859-1");
  return e;
}

}  // namespace Engine
