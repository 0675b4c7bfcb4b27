#pragma once
// UTF-8 text as code points. Decoding never fails: each ill-formed sequence (overlong forms,
// surrogates, values past U+10FFFF, stray or missing continuation bytes) reads as one U+FFFD per
// maximal bad subpart, as the Unicode standard recommends.
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>

namespace Engine::Utf8 {

inline constexpr char32_t kReplacement = 0xFFFD;

// Decodes the code point at `pos` and moves `pos` past it. `pos` must be below s.size().
char32_t Decode(std::string_view s, size_t& pos);
// Appends the UTF-8 form of `cp`; surrogates and values past U+10FFFF append U+FFFD.
void Append(std::string& out, char32_t cp);
std::string Encode(char32_t cp);

bool IsValid(std::string_view s);
// The text with every ill-formed sequence replaced by U+FFFD.
std::string Sanitize(std::string_view s);

// Number of code points.
size_t Length(std::string_view s);
// Number of UTF-16 code units (code points past U+FFFF count twice).
size_t Utf16Length(std::string_view s);

// Byte offset of code point `index`; s.size() when index equals the length.
// ArgumentOutOfRangeException past the end.
size_t ByteOffset(std::string_view s, size_t index);
// The code point at `index`; ArgumentOutOfRangeException past the end.
char32_t At(std::string_view s, size_t index);
// `count` code points from `start` (all the rest by default); ArgumentOutOfRangeException when the
// range leaves the text.
std::string Substring(std::string_view s, size_t start, size_t count = std::string_view::npos);
// The code-point index of the first `needle` at or after code point `start`, or npos.
size_t IndexOf(std::string_view s, std::string_view needle, size_t start = 0);

std::u16string ToUtf16(std::string_view s);
// Unpaired surrogates become U+FFFD.
std::string FromUtf16(std::u16string_view s);
std::u32string ToUtf32(std::string_view s);
std::string FromUtf32(std::u32string_view s);

// Code points of a text, for range-for:  for (char32_t c : Utf8::CodePoints(text)) ...
class CodePoints {
 public:
  class iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = char32_t;
    using difference_type = std::ptrdiff_t;
    using pointer = void;
    using reference = char32_t;

    iterator() = default;
    iterator(std::string_view s, size_t pos) : s_(s), pos_(pos) { Load(); }
    char32_t operator*() const { return value_; }
    iterator& operator++() {
      pos_ = next_;
      Load();
      return *this;
    }
    iterator operator++(int) {
      iterator old = *this;
      ++*this;
      return old;
    }
    bool operator==(const iterator& other) const { return pos_ == other.pos_; }
    // Byte offset of the current code point.
    size_t Offset() const { return pos_; }

   private:
    void Load() {
      next_ = pos_;
      if (pos_ < s_.size()) value_ = Decode(s_, next_);
    }
    std::string_view s_;
    size_t pos_ = 0;
    size_t next_ = 0;
    char32_t value_ = 0;
  };

  explicit CodePoints(std::string_view s) : s_(s) {}
  iterator begin() const { return iterator(s_, 0); }
  iterator end() const { return iterator(s_, s_.size()); }

 private:
  std::string_view s_;
};

}  // namespace Engine::Utf8
