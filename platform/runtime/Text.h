#pragma once
// Text helpers over UTF-8 strings, culture-invariant: Unicode classes and simple case mapping from
// ICU (one code point to one, as .NET's invariant ToUpper/ToLower do), trimming, splitting, joining,
// ordinal comparisons.
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace Engine::Strings {

// Unicode general categories, as .NET's char.IsXxx reads them.
bool IsLetter(char32_t c);         // Lu, Ll, Lt, Lm, Lo
bool IsDigit(char32_t c);          // Nd
bool IsNumber(char32_t c);         // Nd, Nl, No
bool IsLetterOrDigit(char32_t c);  // letter or Nd
bool IsWhiteSpace(char32_t c);     // the White_Space property (spaces, tabs, line ends, U+0085, U+00A0...)
bool IsUpper(char32_t c);          // Lu
bool IsLower(char32_t c);          // Ll
bool IsPunctuation(char32_t c);    // Pc, Pd, Ps, Pe, Pi, Pf, Po
bool IsSymbol(char32_t c);         // Sm, Sc, Sk, So
bool IsControl(char32_t c);        // Cc

char32_t ToUpper(char32_t c);
char32_t ToLower(char32_t c);
std::string ToUpper(std::string_view s);
std::string ToLower(std::string_view s);

// White space (IsWhiteSpace) or any of the code points in `chars` off one or both ends.
std::string_view Trim(std::string_view s);
std::string_view TrimStart(std::string_view s);
std::string_view TrimEnd(std::string_view s);
std::string_view Trim(std::string_view s, std::string_view chars);
std::string_view TrimStart(std::string_view s, std::string_view chars);
std::string_view TrimEnd(std::string_view s, std::string_view chars);
bool IsNullOrWhiteSpace(std::string_view s);

enum class SplitOptions { None = 0, RemoveEmptyEntries = 1, TrimEntries = 2, RemoveEmptyAndTrim = 3 };

// Every item between separators, empty ones included unless the options drop them.
// An empty separator gives the whole text as one item.
std::vector<std::string> Split(std::string_view s, std::string_view separator,
                               SplitOptions options = SplitOptions::None);
std::vector<std::string> Split(std::string_view s, char separator, SplitOptions options = SplitOptions::None);
// Splits at any of the code points in `separators`.
std::vector<std::string> SplitAny(std::string_view s, std::string_view separators,
                                  SplitOptions options = SplitOptions::None);

template <class Range>
std::string Join(std::string_view separator, const Range& items) {
  std::string out;
  bool first = true;
  for (const auto& item : items) {
    if (!first) out += separator;
    out += item;
    first = false;
  }
  return out;
}
inline std::string Join(std::string_view separator, std::initializer_list<std::string_view> items) {
  return Join<std::initializer_list<std::string_view>>(separator, items);
}

// Every occurrence, left to right, not overlapping. ArgumentException when `from` is empty.
std::string Replace(std::string_view s, std::string_view from, std::string_view to);

inline bool StartsWith(std::string_view s, std::string_view prefix) { return s.starts_with(prefix); }
inline bool EndsWith(std::string_view s, std::string_view suffix) { return s.ends_with(suffix); }
inline bool Contains(std::string_view s, std::string_view part) {
  return s.find(part) != std::string_view::npos;
}

// Ordinal comparison by code point; the ignore-case forms compare the simple upper case of each.
int CompareOrdinal(std::string_view a, std::string_view b);
int CompareOrdinalIgnoreCase(std::string_view a, std::string_view b);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);
bool StartsWithIgnoreCase(std::string_view s, std::string_view prefix);
bool EndsWithIgnoreCase(std::string_view s, std::string_view suffix);

}  // namespace Engine::Strings
