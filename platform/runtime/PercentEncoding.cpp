#include "platform/runtime/PercentEncoding.h"

#include <vector>

#include "platform/runtime/Hex.h"
#include "platform/runtime/Utf8.h"

namespace Engine {

namespace {

bool IsUnreserved(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
         c == '.' || c == '~';
}

}  // namespace

std::string EscapeDataString(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string clean = Utf8::Sanitize(text);
  std::string out;
  out.reserve(clean.size());
  for (unsigned char c : clean) {
    if (IsUnreserved(c)) {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out;
}

std::string UnescapeDataString(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    if (text[i] != '%' || i + 2 >= text.size() || HexDigitValue(text[i + 1]) < 0 ||
        HexDigitValue(text[i + 2]) < 0) {
      out += text[i++];
      continue;
    }
    // A run of escapes: decode its bytes, keep each ill-formed part in its escaped form.
    std::string bytes;
    std::vector<size_t> sourceOffsets;
    while (i + 2 < text.size() && text[i] == '%' && HexDigitValue(text[i + 1]) >= 0 &&
           HexDigitValue(text[i + 2]) >= 0) {
      sourceOffsets.push_back(i);
      bytes += static_cast<char>(HexDigitValue(text[i + 1]) * 16 + HexDigitValue(text[i + 2]));
      i += 3;
    }
    for (size_t pos = 0; pos < bytes.size();) {
      size_t start = pos;
      char32_t cp = Utf8::Decode(bytes, pos);
      std::string_view piece(bytes.data() + start, pos - start);
      if (cp == Utf8::kReplacement && piece != "\xEF\xBF\xBD") {
        for (size_t k = start; k < pos; ++k) out.append(text.substr(sourceOffsets[k], 3));
      } else {
        out.append(piece);
      }
    }
  }
  return out;
}

}  // namespace Engine
