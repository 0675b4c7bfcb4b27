#include "platform/runtime/Utf8.h"

#include "platform/runtime/Errors.h"

namespace Engine::Utf8 {

char32_t Decode(std::string_view s, size_t& pos) {
  const auto byte = [&](size_t i) { return static_cast<unsigned char>(s[i]); };
  unsigned char b0 = byte(pos);
  if (b0 < 0x80) {
    ++pos;
    return b0;
  }
  int length;
  char32_t cp;
  // Bounds of the second byte exclude overlong forms, surrogates and values past U+10FFFF.
  unsigned char lo = 0x80, hi = 0xBF;
  if (b0 >= 0xC2 && b0 <= 0xDF) {
    length = 2;
    cp = b0 & 0x1F;
  } else if (b0 >= 0xE0 && b0 <= 0xEF) {
    length = 3;
    cp = b0 & 0x0F;
    if (b0 == 0xE0) lo = 0xA0;
    if (b0 == 0xED) hi = 0x9F;
  } else if (b0 >= 0xF0 && b0 <= 0xF4) {
    length = 4;
    cp = b0 & 0x07;
    if (b0 == 0xF0) lo = 0x90;
    if (b0 == 0xF4) hi = 0x8F;
  } else {
    ++pos;
    return kReplacement;
  }
  size_t i = pos + 1;
  for (int k = 1; k < length; ++k, ++i) {
    if (i >= s.size()) {
      pos = i;
      return kReplacement;
    }
    unsigned char b = byte(i);
    if (b < (k == 1 ? lo : 0x80) || b > (k == 1 ? hi : 0xBF)) {
      // The bad byte starts the next sequence.
      pos = i;
      return kReplacement;
    }
    cp = (cp << 6) | (b & 0x3F);
  }
  pos = i;
  return cp;
}

void Append(std::string& out, char32_t cp) {
  if ((cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) cp = kReplacement;
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

std::string Encode(char32_t cp) {
  std::string s;
  Append(s, cp);
  return s;
}

bool IsValid(std::string_view s) {
  for (size_t pos = 0; pos < s.size();) {
    size_t start = pos;
    // A real U+FFFD is the three bytes EF BF BD; any other replacement marks bad input.
    if (Decode(s, pos) == kReplacement && s.substr(start, pos - start) != "\xEF\xBF\xBD") return false;
  }
  return true;
}

std::string Sanitize(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  for (size_t pos = 0; pos < s.size();) Append(out, Decode(s, pos));
  return out;
}

size_t Length(std::string_view s) {
  size_t n = 0;
  for (size_t pos = 0; pos < s.size(); ++n) Decode(s, pos);
  return n;
}

size_t Utf16Length(std::string_view s) {
  size_t n = 0;
  for (size_t pos = 0; pos < s.size();) n += Decode(s, pos) > 0xFFFF ? 2 : 1;
  return n;
}

size_t ByteOffset(std::string_view s, size_t index) {
  size_t pos = 0;
  for (size_t i = 0; i < index; ++i) {
    if (pos >= s.size())
      throw ArgumentOutOfRangeException(
          "index", std::to_string(index),
          "Index was out of range. Must be non-negative and less than the size of the "
          "collection.");
    Decode(s, pos);
  }
  return pos;
}

char32_t At(std::string_view s, size_t index) {
  size_t pos = ByteOffset(s, index);
  if (pos >= s.size())
    throw ArgumentOutOfRangeException("index", std::to_string(index),
                                      "Index was outside the bounds of the array.");
  return Decode(s, pos);
}

std::string Substring(std::string_view s, size_t start, size_t count) {
  size_t from;
  try {
    from = ByteOffset(s, start);
  } catch (const ArgumentOutOfRangeException&) {
    throw ArgumentOutOfRangeException("startIndex", std::to_string(start),
                                      "startIndex cannot be larger than length of string.");
  }
  if (count == std::string_view::npos) return std::string(s.substr(from));
  size_t to = from;
  for (size_t i = 0; i < count; ++i) {
    if (to >= s.size())
      throw ArgumentOutOfRangeException("length", std::to_string(count),
                                        "Index and length must refer to a location within the string.");
    Decode(s, to);
  }
  return std::string(s.substr(from, to - from));
}

size_t IndexOf(std::string_view s, std::string_view needle, size_t start) {
  size_t index = 0;
  for (size_t pos = 0; pos <= s.size(); ++index) {
    if (index >= start && s.substr(pos, needle.size()) == needle) return index;
    if (pos == s.size()) break;
    Decode(s, pos);
  }
  return std::string_view::npos;
}

std::u16string ToUtf16(std::string_view s) {
  std::u16string out;
  out.reserve(s.size());
  for (size_t pos = 0; pos < s.size();) {
    char32_t cp = Decode(s, pos);
    if (cp > 0xFFFF) {
      cp -= 0x10000;
      out += static_cast<char16_t>(0xD800 + (cp >> 10));
      out += static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
    } else {
      out += static_cast<char16_t>(cp);
    }
  }
  return out;
}

std::string FromUtf16(std::u16string_view s) {
  std::string out;
  out.reserve(s.size());
  for (size_t i = 0; i < s.size(); ++i) {
    char32_t c = s[i];
    if (c >= 0xD800 && c <= 0xDBFF && i + 1 < s.size() && s[i + 1] >= 0xDC00 && s[i + 1] <= 0xDFFF) {
      c = 0x10000 + ((c - 0xD800) << 10) + (s[i + 1] - 0xDC00);
      ++i;
    }
    Append(out, c);
  }
  return out;
}

std::u32string ToUtf32(std::string_view s) {
  std::u32string out;
  out.reserve(s.size());
  for (size_t pos = 0; pos < s.size();) out += Decode(s, pos);
  return out;
}

std::string FromUtf32(std::u32string_view s) {
  std::string out;
  out.reserve(s.size());
  for (char32_t c : s) Append(out, c);
  return out;
}

}  // namespace Engine::Utf8
