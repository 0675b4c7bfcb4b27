#include "platform/runtime/Text.h"

#include <unicode/uchar.h>

#include "platform/runtime/Errors.h"
#include "platform/runtime/Utf8.h"

namespace Engine::Strings {

namespace {

int8_t Category(char32_t c) { return u_charType(static_cast<UChar32>(c)); }

bool InChars(char32_t c, std::string_view chars) {
  for (char32_t x : Utf8::CodePoints(chars))
    if (x == c) return true;
  return false;
}

template <class Pred>
std::string_view TrimStartIf(std::string_view s, Pred pred) {
  size_t pos = 0;
  while (pos < s.size()) {
    size_t next = pos;
    if (!pred(Utf8::Decode(s, next))) break;
    pos = next;
  }
  return s.substr(pos);
}

template <class Pred>
std::string_view TrimEndIf(std::string_view s, Pred pred) {
  // Walk forward, remembering where the last kept code point ends.
  size_t keep = 0;
  for (size_t pos = 0; pos < s.size();) {
    char32_t c = Utf8::Decode(s, pos);
    if (!pred(c)) keep = pos;
  }
  return s.substr(0, keep);
}

void AddItem(std::vector<std::string>& out, std::string_view item, SplitOptions options) {
  int o = static_cast<int>(options);
  if (o & static_cast<int>(SplitOptions::TrimEntries)) item = Trim(item);
  if ((o & static_cast<int>(SplitOptions::RemoveEmptyEntries)) && item.empty()) return;
  out.emplace_back(item);
}

template <class Map>
std::string MapCase(std::string_view s, Map map) {
  std::string out;
  out.reserve(s.size());
  for (size_t pos = 0; pos < s.size();) Utf8::Append(out, map(Utf8::Decode(s, pos)));
  return out;
}

}  // namespace

bool IsLetter(char32_t c) {
  int8_t t = Category(c);
  return t == U_UPPERCASE_LETTER || t == U_LOWERCASE_LETTER || t == U_TITLECASE_LETTER ||
         t == U_MODIFIER_LETTER || t == U_OTHER_LETTER;
}
bool IsDigit(char32_t c) { return Category(c) == U_DECIMAL_DIGIT_NUMBER; }
bool IsNumber(char32_t c) {
  int8_t t = Category(c);
  return t == U_DECIMAL_DIGIT_NUMBER || t == U_LETTER_NUMBER || t == U_OTHER_NUMBER;
}
bool IsLetterOrDigit(char32_t c) { return IsLetter(c) || IsDigit(c); }
bool IsWhiteSpace(char32_t c) { return u_isUWhiteSpace(static_cast<UChar32>(c)); }
bool IsUpper(char32_t c) { return Category(c) == U_UPPERCASE_LETTER; }
bool IsLower(char32_t c) { return Category(c) == U_LOWERCASE_LETTER; }
bool IsPunctuation(char32_t c) {
  int8_t t = Category(c);
  return t == U_CONNECTOR_PUNCTUATION || t == U_DASH_PUNCTUATION || t == U_START_PUNCTUATION ||
         t == U_END_PUNCTUATION || t == U_INITIAL_PUNCTUATION || t == U_FINAL_PUNCTUATION ||
         t == U_OTHER_PUNCTUATION;
}
bool IsSymbol(char32_t c) {
  int8_t t = Category(c);
  return t == U_MATH_SYMBOL || t == U_CURRENCY_SYMBOL || t == U_MODIFIER_SYMBOL || t == U_OTHER_SYMBOL;
}
bool IsControl(char32_t c) { return Category(c) == U_CONTROL_CHAR; }

char32_t ToUpper(char32_t c) { return static_cast<char32_t>(u_toupper(static_cast<UChar32>(c))); }
char32_t ToLower(char32_t c) { return static_cast<char32_t>(u_tolower(static_cast<UChar32>(c))); }
std::string ToUpper(std::string_view s) {
  return MapCase(s, [](char32_t c) { return ToUpper(c); });
}
std::string ToLower(std::string_view s) {
  return MapCase(s, [](char32_t c) { return ToLower(c); });
}

std::string_view Trim(std::string_view s) { return TrimEnd(TrimStart(s)); }
std::string_view TrimStart(std::string_view s) {
  return TrimStartIf(s, [](char32_t c) { return IsWhiteSpace(c); });
}
std::string_view TrimEnd(std::string_view s) {
  return TrimEndIf(s, [](char32_t c) { return IsWhiteSpace(c); });
}
std::string_view Trim(std::string_view s, std::string_view chars) {
  return TrimEnd(TrimStart(s, chars), chars);
}
std::string_view TrimStart(std::string_view s, std::string_view chars) {
  return TrimStartIf(s, [&](char32_t c) { return InChars(c, chars); });
}
std::string_view TrimEnd(std::string_view s, std::string_view chars) {
  return TrimEndIf(s, [&](char32_t c) { return InChars(c, chars); });
}
bool IsNullOrWhiteSpace(std::string_view s) { return TrimStart(s).empty(); }

std::vector<std::string> Split(std::string_view s, std::string_view separator, SplitOptions options) {
  std::vector<std::string> out;
  if (separator.empty()) {
    AddItem(out, s, options);
    return out;
  }
  size_t start = 0;
  while (true) {
    size_t at = s.find(separator, start);
    if (at == std::string_view::npos) break;
    AddItem(out, s.substr(start, at - start), options);
    start = at + separator.size();
  }
  AddItem(out, s.substr(start), options);
  return out;
}

std::vector<std::string> Split(std::string_view s, char separator, SplitOptions options) {
  return Split(s, std::string_view(&separator, 1), options);
}

std::vector<std::string> SplitAny(std::string_view s, std::string_view separators, SplitOptions options) {
  std::vector<std::string> out;
  size_t start = 0;
  for (size_t pos = 0; pos < s.size();) {
    size_t here = pos;
    char32_t c = Utf8::Decode(s, pos);
    if (InChars(c, separators)) {
      AddItem(out, s.substr(start, here - start), options);
      start = pos;
    }
  }
  AddItem(out, s.substr(start), options);
  return out;
}

std::string Replace(std::string_view s, std::string_view from, std::string_view to) {
  if (from.empty()) throw ArgumentException("String cannot be of zero length.", "oldValue");
  std::string out;
  size_t start = 0;
  while (true) {
    size_t at = s.find(from, start);
    if (at == std::string_view::npos) break;
    out.append(s.substr(start, at - start));
    out.append(to);
    start = at + from.size();
  }
  out.append(s.substr(start));
  return out;
}

namespace {
template <class Map>
int CompareMapped(std::string_view a, std::string_view b, Map map) {
  size_t i = 0, j = 0;
  while (i < a.size() && j < b.size()) {
    char32_t x = map(Utf8::Decode(a, i));
    char32_t y = map(Utf8::Decode(b, j));
    if (x != y) return x < y ? -1 : 1;
  }
  if (i < a.size()) return 1;
  if (j < b.size()) return -1;
  return 0;
}
}  // namespace

int CompareOrdinal(std::string_view a, std::string_view b) {
  return CompareMapped(a, b, [](char32_t c) { return c; });
}

int CompareOrdinalIgnoreCase(std::string_view a, std::string_view b) {
  return CompareMapped(a, b, [](char32_t c) { return ToUpper(c); });
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) { return CompareOrdinalIgnoreCase(a, b) == 0; }

bool StartsWithIgnoreCase(std::string_view s, std::string_view prefix) {
  size_t i = 0, j = 0;
  while (j < prefix.size()) {
    if (i >= s.size()) return false;
    if (ToUpper(Utf8::Decode(s, i)) != ToUpper(Utf8::Decode(prefix, j))) return false;
  }
  return true;
}

bool EndsWithIgnoreCase(std::string_view s, std::string_view suffix) {
  size_t n = Utf8::Length(s), m = Utf8::Length(suffix);
  if (m > n) return false;
  return EqualsIgnoreCase(s.substr(Utf8::ByteOffset(s, n - m)), suffix);
}

}  // namespace Engine::Strings
