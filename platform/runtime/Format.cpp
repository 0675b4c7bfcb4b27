#include "platform/runtime/Format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "platform/runtime/Errors.h"

namespace Engine {

namespace {

const char* const kBadFormat = "Input string was not in a correct format.";
const char* const kBadSpecifier = "Format specifier was invalid.";

// value = 0.d1d2d3... x 10^scale; `digits` has no leading or trailing zeros and is empty for zero.
struct Number {
  std::string digits;
  int scale = 0;
  bool negative = false;
  bool IsZero() const { return digits.empty(); }
};

void Normalize(Number& n) {
  size_t lead = n.digits.find_first_not_of('0');
  if (lead == std::string::npos) {
    n.digits.clear();
    n.scale = 0;
    return;
  }
  n.digits.erase(0, lead);
  n.scale -= static_cast<int>(lead);
  n.digits.erase(n.digits.find_last_not_of('0') + 1);
}

Number FromUnsigned(uint64_t value, bool negative) {
  Number n;
  n.digits = std::to_string(value);
  n.scale = static_cast<int>(n.digits.size());
  n.negative = negative;
  Normalize(n);
  return n;
}

Number FromSigned(int64_t value) {
  uint64_t mag = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
  return FromUnsigned(mag, value < 0);
}

// Parses the text of std::to_chars (fixed "123.456" or scientific "1.23456e+02").
Number FromCharsText(std::string_view text, bool negative) {
  Number n;
  n.negative = negative;
  size_t e = text.find('e');
  std::string_view mantissa = text.substr(0, e);
  int exponent = 0;
  if (e != std::string_view::npos)
    std::from_chars(text.data() + e + 1 + (text[e + 1] == '+'), text.end(), exponent);
  size_t dot = mantissa.find('.');
  std::string_view intPart = mantissa.substr(0, dot);
  n.digits.assign(intPart);
  if (dot != std::string_view::npos) n.digits.append(mantissa.substr(dot + 1));
  n.scale = static_cast<int>(intPart.size()) + exponent;
  Normalize(n);
  return n;
}

template <class F>
Number FloatShortest(F value) {
  char buf[64];
  auto r = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific);
  return FromCharsText(std::string_view(buf, r.ptr - buf), std::signbit(value));
}

// `count` significant digits, the exact binary value rounded with ties to even.
template <class F>
Number FloatSignificant(F value, int count) {
  std::string buf(static_cast<size_t>(count) + 32, '\0');
  auto r = std::to_chars(buf.data(), buf.data() + buf.size(), std::fabs(value), std::chars_format::scientific,
                         std::max(count - 1, 0));
  return FromCharsText(std::string_view(buf.data(), r.ptr - buf.data()), std::signbit(value));
}

// `decimals` digits after the point, the exact binary value rounded with ties to even.
template <class F>
Number FloatFixed(F value, int decimals) {
  std::string buf(static_cast<size_t>(decimals) + 360, '\0');
  auto r = std::to_chars(buf.data(), buf.data() + buf.size(), std::fabs(value), std::chars_format::fixed,
                         decimals);
  return FromCharsText(std::string_view(buf.data(), r.ptr - buf.data()), std::signbit(value));
}

// Keeps the first `count` digits, rounding half away from zero on the digit string.
void RoundDigits(Number& n, int count) {
  if (n.IsZero() || count >= static_cast<int>(n.digits.size())) return;
  if (count < 0) {
    n.digits.clear();
    n.scale = 0;
    return;
  }
  bool up = n.digits[count] >= '5';
  n.digits.resize(count);
  if (up) {
    int i = count - 1;
    while (i >= 0 && n.digits[i] == '9') n.digits[i--] = '0';
    if (i >= 0) {
      ++n.digits[i];
    } else {
      n.digits.insert(n.digits.begin(), '1');
      ++n.scale;
    }
  }
  Normalize(n);
}

// Rounds to `decimals` digits after the point.
void RoundDecimals(Number& n, int decimals) { RoundDigits(n, n.scale + decimals); }

std::string IntegerDigits(const Number& n) {
  if (n.scale <= 0) return "0";
  std::string s = n.digits.substr(0, std::min<size_t>(n.digits.size(), n.scale));
  s.append(n.scale - s.size(), '0');
  return s;
}

std::string FractionDigits(const Number& n, int count) {
  std::string s;
  for (int i = 0; i < count; ++i) {
    int index = n.scale + i;
    s += index >= 0 && index < static_cast<int>(n.digits.size()) ? n.digits[index] : '0';
  }
  return s;
}

void Group(std::string& intDigits) {
  for (int i = static_cast<int>(intDigits.size()) - 3; i > 0; i -= 3) intDigits.insert(i, 1, ',');
}

std::string FixedBody(const Number& n, int decimals, bool group) {
  std::string s = IntegerDigits(n);
  if (group) Group(s);
  if (decimals > 0) s += '.' + FractionDigits(n, decimals);
  return s;
}

void AppendExponent(std::string& out, int exponent, char e, int minDigits, bool plus) {
  out += e;
  if (exponent < 0)
    out += '-';
  else if (plus)
    out += '+';
  std::string digits = std::to_string(exponent < 0 ? -exponent : exponent);
  if (static_cast<int>(digits.size()) < minDigits) out.append(minDigits - digits.size(), '0');
  out += digits;
}

// "d.ddd" with `decimals` digits after the point and a three-digit exponent ("E" format).
std::string ScientificBody(const Number& n, int decimals, char e) {
  std::string s(1, n.IsZero() ? '0' : n.digits[0]);
  if (decimals > 0) {
    s += '.';
    for (int i = 1; i <= decimals; ++i) s += i < static_cast<int>(n.digits.size()) ? n.digits[i] : '0';
  }
  AppendExponent(s, n.IsZero() ? 0 : n.scale - 1, e, 3, true);
  return s;
}

// "G": fixed unless the point sits beyond `maxDigits` digits or more than three zeros precede the
// first digit; no trailing zeros.
std::string GeneralBody(const Number& n, int maxDigits, char e) {
  if (n.IsZero()) return "0";
  std::string s;
  if (n.scale > maxDigits || n.scale < -3) {
    s += n.digits[0];
    if (n.digits.size() > 1) s += '.' + n.digits.substr(1);
    AppendExponent(s, n.scale - 1, e, 2, true);
    return s;
  }
  s = IntegerDigits(n);
  int fraction = static_cast<int>(n.digits.size()) - n.scale;
  if (fraction > 0) s += '.' + FractionDigits(n, fraction);
  return s;
}

struct Standard {
  char letter;
  int precision;  // -1 when absent
};

// A standard format is one letter and at most three digits ("N2", "X8"); anything else is custom.
std::optional<Standard> ParseStandard(std::string_view format) {
  if (format.empty()) return Standard{'G', -1};
  char c = format[0];
  if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) return std::nullopt;
  if (format.size() == 1) return Standard{c, -1};
  if (format.size() > 10) return std::nullopt;
  int p = 0;
  for (char d : format.substr(1)) {
    if (d < '0' || d > '9') return std::nullopt;
    p = p * 10 + (d - '0');
  }
  // Far beyond any real use; refuse rather than allocate without bound.
  if (p > 999) throw FormatException(kBadSpecifier);
  return Standard{c, p};
}

// A value shown as zero carries no minus sign in the fixed, number, percent, currency and
// scientific forms ("F2" of -0.001 is "0.00"); the round-trip forms keep "-0".
Number Unsigned0(Number n) {
  if (n.IsZero()) n.negative = false;
  return n;
}

std::string Signed(const Number& n, std::string body) { return n.negative ? "-" + body : body; }

std::string PercentText(const Number& n, std::string body) { return (n.negative ? "-" : "") + body + " %"; }

std::string CurrencyText(const Number& n, std::string body) {
  return n.negative ? "(\xC2\xA4" + body + ")" : "\xC2\xA4" + body;
}

// ---- custom numeric formats ----

// Splits at ';' outside quotes and escapes.
std::vector<std::string_view> SplitSections(std::string_view format) {
  std::vector<std::string_view> out;
  size_t start = 0;
  for (size_t i = 0; i < format.size(); ++i) {
    char c = format[i];
    if (c == '\\') {
      ++i;
    } else if (c == '\'' || c == '"') {
      size_t close = format.find(c, i + 1);
      i = close == std::string_view::npos ? format.size() : close;
    } else if (c == ';') {
      out.push_back(format.substr(start, i - start));
      start = i + 1;
      if (out.size() == 2) break;
    }
  }
  out.push_back(format.substr(std::min(start, format.size())));
  return out;
}

constexpr std::string_view kPerMille = "\xE2\x80\xB0";

struct CustomLayout {
  int intPlaceholders = 0;
  int minIntDigits = 0;
  int fracPlaceholders = 0;
  int minFracDigits = 0;
  bool group = false;
  int scaleShift = 0;  // +2 per '%', +3 per per-mille, -3 per scaling comma
  bool scientific = false;
  int minExpDigits = 0;
  bool expPlus = false;
  bool hasPoint = false;
};

CustomLayout AnalyzeSection(std::string_view s) {
  CustomLayout l;
  int firstZero = -1;
  int pendingCommas = 0;
  bool afterPoint = false;
  for (size_t i = 0; i < s.size(); ++i) {
    char c = s[i];
    switch (c) {
      case '0':
      case '#':
        if (l.scientific) break;
        if (afterPoint) {
          ++l.fracPlaceholders;
          if (c == '0') l.minFracDigits = l.fracPlaceholders;
        } else {
          if (pendingCommas > 0) l.group = true;
          pendingCommas = 0;
          if (c == '0' && firstZero < 0) firstZero = l.intPlaceholders;
          ++l.intPlaceholders;
        }
        break;
      case '.':
        if (!afterPoint && !l.scientific) {
          afterPoint = true;
          l.hasPoint = true;
          l.scaleShift -= 3 * pendingCommas;
          pendingCommas = 0;
        }
        break;
      case ',':
        if (!afterPoint && !l.scientific && l.intPlaceholders > 0) ++pendingCommas;
        break;
      case '%':
        l.scaleShift += 2;
        break;
      case 'E':
      case 'e': {
        size_t j = i + 1;
        bool plus = false;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) plus = s[j++] == '+';
        size_t zeros = 0;
        while (j + zeros < s.size() && s[j + zeros] == '0') ++zeros;
        if (zeros > 0 && !l.scientific) {
          l.scientific = true;
          l.minExpDigits = static_cast<int>(zeros);
          l.expPlus = plus;
          i = j + zeros - 1;
        }
        break;
      }
      case '\\':
        ++i;
        break;
      case '\'':
      case '"': {
        size_t close = s.find(c, i + 1);
        i = close == std::string_view::npos ? s.size() : close;
        break;
      }
      default:
        if (s.substr(i, kPerMille.size()) == kPerMille) {
          l.scaleShift += 3;
          i += kPerMille.size() - 1;
        }
        break;
    }
  }
  if (!afterPoint && !l.scientific) l.scaleShift -= 3 * pendingCommas;
  l.minIntDigits = firstZero < 0 ? 0 : l.intPlaceholders - firstZero;
  return l;
}

// Writes `n` (already scaled and rounded) through the section's placeholders and literals.
std::string RenderSection(std::string_view s, const CustomLayout& l, const Number& n, int exponent) {
  // Integer digits without leading zeros, padded to the minimum.
  std::string intDigits;
  if (l.scientific) {
    for (int i = 0; i < l.intPlaceholders; ++i)
      intDigits += i < static_cast<int>(n.digits.size()) ? n.digits[i] : '0';
    size_t lead = intDigits.find_first_not_of('0');
    intDigits = lead == std::string::npos ? "" : intDigits.substr(lead);
  } else if (n.scale > 0) {
    intDigits = IntegerDigits(n);
  }
  if (static_cast<int>(intDigits.size()) < l.minIntDigits)
    intDigits.insert(0, l.minIntDigits - intDigits.size(), '0');
  std::string fracDigits;
  if (l.scientific) {
    for (int i = 0; i < l.fracPlaceholders; ++i) {
      size_t index = l.intPlaceholders + i;
      fracDigits += index < n.digits.size() ? n.digits[index] : '0';
    }
  } else {
    fracDigits = FractionDigits(n, l.fracPlaceholders);
  }
  size_t shown = fracDigits.find_last_not_of('0');
  shown = shown == std::string::npos ? 0 : shown + 1;
  fracDigits.resize(std::max<size_t>(shown, l.minFracDigits));

  std::string out;
  int intIndex = 0, fracIndex = 0;
  bool afterPoint = false, expDone = false;
  const int total = static_cast<int>(intDigits.size());
  auto emitIntDigit = [&](int fromRight) {
    out += intDigits[total - 1 - fromRight];
    if (l.group && fromRight > 0 && fromRight % 3 == 0) out += ',';
  };
  for (size_t i = 0; i < s.size(); ++i) {
    char c = s[i];
    switch (c) {
      case '0':
      case '#':
        if (afterPoint) {
          if (fracIndex < static_cast<int>(fracDigits.size())) out += fracDigits[fracIndex];
          ++fracIndex;
        } else {
          int position = l.intPlaceholders - 1 - intIndex;  // digit position from the right
          if (intIndex == 0)
            for (int p = total - 1; p > position; --p) emitIntDigit(p);
          if (position < total) emitIntDigit(position);
          ++intIndex;
        }
        break;
      case '.':
        if (!afterPoint) {
          afterPoint = true;
          // With no integer placeholder, the integer digits go before the point.
          if (l.intPlaceholders == 0 && !l.scientific) out += intDigits;
          if (!fracDigits.empty()) out += '.';
        } else {
          out += c;
        }
        break;
      case ',':
        break;
      case 'E':
      case 'e':
        if (l.scientific && !expDone) {
          size_t j = i + 1;
          if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
          size_t zeros = 0;
          while (j + zeros < s.size() && s[j + zeros] == '0') ++zeros;
          if (zeros > 0) {
            AppendExponent(out, exponent, c, l.minExpDigits, l.expPlus);
            i = j + zeros - 1;
            expDone = true;
            afterPoint = true;  // placeholders after the exponent are literals no more
            fracIndex = l.fracPlaceholders;
            break;
          }
        }
        out += c;
        break;
      case '\\':
        if (i + 1 < s.size()) out += s[++i];
        break;
      case '\'':
      case '"': {
        size_t close = s.find(c, i + 1);
        size_t end = close == std::string_view::npos ? s.size() : close;
        out.append(s.substr(i + 1, end - i - 1));
        i = end;
        break;
      }
      default:
        out += c;
        break;
    }
  }
  return out;
}

std::string FormatCustom(Number n, std::string_view format) {
  auto sections = SplitSections(format);
  std::string_view section = sections[0];
  bool useMinus = n.negative;
  if (n.negative && sections.size() >= 2 && !sections[1].empty()) {
    section = sections[1];
    useMinus = false;
  }
  auto render = [](std::string_view sec, Number value, bool& zero) {
    CustomLayout l = AnalyzeSection(sec);
    value.scale += value.IsZero() ? 0 : l.scaleShift;
    int exponent = 0;
    if (l.scientific) {
      int significant = std::max(l.intPlaceholders + l.fracPlaceholders, 1);
      RoundDigits(value, significant);
      exponent = value.IsZero() ? 0 : value.scale - l.intPlaceholders;
    } else {
      RoundDecimals(value, l.fracPlaceholders);
    }
    zero = value.IsZero();
    return RenderSection(sec, l, value, exponent);
  };
  bool zero = false;
  std::string out = render(section, n, zero);
  if (zero && sections.size() == 3 && !sections[2].empty()) {
    bool ignored;
    return render(sections[2], Number{}, ignored);
  }
  if (useMinus && !zero) out.insert(0, "-");
  return out;
}

std::string NonFinite(double value) {
  if (std::isnan(value)) return "NaN";
  return value < 0 ? "-Infinity" : "Infinity";
}

template <class F>
std::string FormatFloating(F value, std::string_view format, int roundTripDigits, int customDigits) {
  if (!std::isfinite(value)) {
    if (auto st = ParseStandard(format)) {
      char c = st->letter;
      if (c == 'D' || c == 'd' || c == 'X' || c == 'x') throw FormatException(kBadSpecifier);
    }
    return NonFinite(value);
  }
  auto st = ParseStandard(format);
  if (!st) return FormatCustom(FloatSignificant(value, customDigits), format);
  int p = st->precision;
  switch (st->letter) {
    case 'R':
    case 'r':
    case 'G':
    case 'g': {
      char e = st->letter == 'g' ? 'e' : 'E';
      if (p <= 0 || st->letter == 'R' || st->letter == 'r') {
        Number n = FloatShortest(value);
        return Signed(n,
                      GeneralBody(n, std::max<int>(static_cast<int>(n.digits.size()), roundTripDigits), e));
      }
      Number n = FloatSignificant(value, p);
      return Signed(n, GeneralBody(n, p, e));
    }
    case 'F':
    case 'f':
      if (p < 0) p = 2;
      {
        Number n = Unsigned0(FloatFixed(value, p));
        return Signed(n, FixedBody(n, p, false));
      }
    case 'N':
    case 'n': {
      if (p < 0) p = 2;
      Number n = Unsigned0(FloatFixed(value, p));
      return Signed(n, FixedBody(n, p, true));
    }
    case 'E':
    case 'e': {
      if (p < 0) p = 6;
      Number n = Unsigned0(FloatSignificant(value, p + 1));
      return Signed(n, ScientificBody(n, p, st->letter));
    }
    case 'P':
    case 'p': {
      if (p < 0) p = 2;
      Number n = Unsigned0(FloatFixed(value, p + 2));
      if (!n.IsZero()) n.scale += 2;
      return PercentText(n, FixedBody(n, p, true));
    }
    case 'C':
    case 'c': {
      if (p < 0) p = 2;
      Number n = Unsigned0(FloatFixed(value, p));
      return CurrencyText(n, FixedBody(n, p, true));
    }
    default:
      throw FormatException(kBadSpecifier);
  }
}

std::string Hex(uint64_t value, int minDigits, bool upper) {
  const char* digits = upper ? "0123456789ABCDEF" : "0123456789abcdef";
  std::string s;
  do {
    s.insert(s.begin(), digits[value & 15]);
    value >>= 4;
  } while (value);
  if (static_cast<int>(s.size()) < minDigits) s.insert(0, minDigits - s.size(), '0');
  return s;
}

std::string FormatInteger(Number n, uint64_t bits, std::string_view format) {
  auto st = ParseStandard(format);
  if (!st) return FormatCustom(n, format);
  int p = st->precision;
  switch (st->letter) {
    case 'G':
    case 'g':
      if (p > 0 && static_cast<int>(n.digits.size()) > p) {
        RoundDigits(n, p);
        return Signed(n, GeneralBody(n, p, st->letter == 'g' ? 'e' : 'E'));
      }
      [[fallthrough]];
    case 'D':
    case 'd': {
      std::string s = IntegerDigits(n);
      if (p > static_cast<int>(s.size())) s.insert(0, p - s.size(), '0');
      return Signed(n, s);
    }
    case 'X':
    case 'x':
      return Hex(bits, p, st->letter == 'X');
    case 'F':
    case 'f':
      return Signed(n, FixedBody(n, p < 0 ? 2 : p, false));
    case 'N':
    case 'n':
      return Signed(n, FixedBody(n, p < 0 ? 2 : p, true));
    case 'E':
    case 'e': {
      if (p < 0) p = 6;
      RoundDigits(n, p + 1);
      return Signed(n, ScientificBody(n, p, st->letter));
    }
    case 'P':
    case 'p':
      if (!n.IsZero()) n.scale += 2;
      return PercentText(n, FixedBody(n, p < 0 ? 2 : p, true));
    case 'C':
    case 'c':
      return CurrencyText(n, FixedBody(n, p < 0 ? 2 : p, true));
    default:
      throw FormatException(kBadSpecifier);
  }
}

size_t CodePoints(std::string_view s) {
  size_t n = 0;
  for (unsigned char c : s)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

bool IsSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

std::string_view TrimSpaces(std::string_view s) {
  while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
  return s;
}

// Magnitude and sign of an integer text, or nothing.
std::optional<std::pair<uint64_t, bool>> ParseIntegerText(std::string_view text) {
  text = TrimSpaces(text);
  bool negative = false;
  if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
    negative = text[0] == '-';
    text.remove_prefix(1);
  }
  if (text.empty()) return std::nullopt;
  uint64_t v = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    if (__builtin_mul_overflow(v, 10u, &v) || __builtin_add_overflow(v, static_cast<uint64_t>(c - '0'), &v))
      return std::nullopt;
  }
  return std::make_pair(v, negative);
}

template <class T>
std::optional<T> ParseSigned(std::string_view text) {
  auto r = ParseIntegerText(text);
  if (!r) return std::nullopt;
  auto [mag, negative] = *r;
  using U = std::make_unsigned_t<T>;
  U limit = negative ? static_cast<U>(std::numeric_limits<T>::max()) + 1 : std::numeric_limits<T>::max();
  if (mag > limit) return std::nullopt;
  return negative ? static_cast<T>(0 - static_cast<U>(mag)) : static_cast<T>(mag);
}

template <class T>
std::optional<T> ParseUnsigned(std::string_view text) {
  auto r = ParseIntegerText(text);
  if (!r) return std::nullopt;
  auto [mag, negative] = *r;
  if (negative && mag != 0) return std::nullopt;
  if (mag > std::numeric_limits<T>::max()) return std::nullopt;
  return static_cast<T>(mag);
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'A' && x <= 'Z') x += 32;
    if (y >= 'A' && y <= 'Z') y += 32;
    if (x != y) return false;
  }
  return true;
}

template <class F>
std::optional<F> ParseFloating(std::string_view text) {
  text = TrimSpaces(text);
  bool negative = false;
  if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
    negative = text[0] == '-';
    text.remove_prefix(1);
  }
  if (EqualsIgnoreCase(text, "NaN")) return std::numeric_limits<F>::quiet_NaN();
  if (EqualsIgnoreCase(text, "Infinity") || text == "\xE2\x88\x9E")
    return negative ? -std::numeric_limits<F>::infinity() : std::numeric_limits<F>::infinity();
  std::string clean;
  size_t i = 0;
  int intDigits = 0, fracDigits = 0;
  bool nonZero = false;
  for (; i < text.size(); ++i) {
    char c = text[i];
    if (c >= '0' && c <= '9') {
      clean += c;
      ++intDigits;
      nonZero |= c != '0';
    } else if (c == ',' && intDigits > 0) {
      continue;
    } else {
      break;
    }
  }
  if (i < text.size() && text[i] == '.') {
    clean += '.';
    for (++i; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
      clean += text[i];
      ++fracDigits;
      nonZero |= text[i] != '0';
    }
  }
  if (intDigits + fracDigits == 0) return std::nullopt;
  int64_t exponent = 0;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    clean += 'e';
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) clean += text[i++];
    size_t start = i;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
      clean += text[i];
      if (exponent < 100000) exponent = exponent * 10 + (text[i] - '0');
    }
    if (i == start) return std::nullopt;
    if (clean[clean.size() - (i - start) - 1] == '-') exponent = -exponent;
  }
  if (i != text.size()) return std::nullopt;
  F value{};
  auto r = std::from_chars(clean.data(), clean.data() + clean.size(), value, std::chars_format::general);
  if (r.ec == std::errc::result_out_of_range) {
    // Too large gives infinity, too small gives zero.
    value = nonZero && exponent + intDigits > 0 ? std::numeric_limits<F>::infinity() : F(0);
  } else if (r.ec != std::errc() || r.ptr != clean.data() + clean.size()) {
    return std::nullopt;
  }
  return negative ? -value : value;
}

}  // namespace

std::string ToText(double value) { return FormatFloating(value, "R", 15, 15); }
std::string ToText(float value) { return FormatFloating(value, "R", 7, 7); }

std::string FormatNumber(int64_t value, std::string_view format, int byteWidth) {
  uint64_t bits = static_cast<uint64_t>(value);
  if (byteWidth < 8) bits &= (uint64_t{1} << (8 * byteWidth)) - 1;
  return FormatInteger(FromSigned(value), bits, format);
}

std::string FormatNumber(uint64_t value, std::string_view format) {
  return FormatInteger(FromUnsigned(value, false), value, format);
}

std::string FormatNumber(double value, std::string_view format) {
  return FormatFloating(value, format, 15, 15);
}
std::string FormatNumber(float value, std::string_view format) { return FormatFloating(value, format, 7, 7); }

double Round(double value, int digits, MidpointRounding mode) {
  if (digits < 0 || digits > 15)
    throw ArgumentOutOfRangeException("digits", std::to_string(digits),
                                      "Rounding digits must be between 0 and 15, inclusive.");
  if (!std::isfinite(value)) return value;
  static constexpr double kPower10[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                        1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
  if (std::fabs(value) >= 1e16) return value;
  double power = kPower10[digits];
  double scaled = value * power;
  if (mode == MidpointRounding::ToEven) {
    scaled = std::nearbyint(scaled);
  } else {
    double whole;
    double fraction = std::modf(scaled, &whole);
    if (std::fabs(fraction) >= 0.5) whole += fraction < 0 ? -1 : 1;
    scaled = whole;
  }
  return scaled / power;
}

double RoundHalfEven(double value, int digits) { return Round(value, digits, MidpointRounding::ToEven); }
double RoundHalfAwayFromZero(double value, int digits) {
  return Round(value, digits, MidpointRounding::AwayFromZero);
}

int RoundToInt(float value) {
  if (std::isnan(value)) return 0;
  double r = std::nearbyint(static_cast<double>(value));
  if (r >= 2147483647.0) return std::numeric_limits<int>::max();
  if (r <= -2147483648.0) return std::numeric_limits<int>::min();
  return static_cast<int>(r);
}

std::optional<int32_t> TryParseInt(std::string_view text) { return ParseSigned<int32_t>(text); }
std::optional<int64_t> TryParseInt64(std::string_view text) { return ParseSigned<int64_t>(text); }
std::optional<uint32_t> TryParseUInt(std::string_view text) { return ParseUnsigned<uint32_t>(text); }
std::optional<uint64_t> TryParseUInt64(std::string_view text) { return ParseUnsigned<uint64_t>(text); }
std::optional<double> TryParseDouble(std::string_view text) { return ParseFloating<double>(text); }
std::optional<float> TryParseFloat(std::string_view text) { return ParseFloating<float>(text); }

std::optional<bool> TryParseBool(std::string_view text) {
  text = TrimSpaces(text);
  if (EqualsIgnoreCase(text, "True")) return true;
  if (EqualsIgnoreCase(text, "False")) return false;
  return std::nullopt;
}

namespace {
template <class T>
T ParseOrThrow(std::string_view text, std::optional<T> (*parse)(std::string_view), const char* typeName) {
  if (auto v = parse(text)) return *v;
  // A well-formed integer that does not fit is an overflow, not a format error.
  if (ParseIntegerText(text))
    throw OverflowException(std::string("Value was either too large or too small for an ") + typeName + ".");
  throw FormatException("The input string '" + std::string(text) + "' was not in a correct format.");
}
}  // namespace

int32_t ParseInt(std::string_view text) { return ParseOrThrow<int32_t>(text, &TryParseInt, "Int32"); }
int64_t ParseInt64(std::string_view text) { return ParseOrThrow<int64_t>(text, &TryParseInt64, "Int64"); }
double ParseDouble(std::string_view text) {
  if (auto v = TryParseDouble(text)) return *v;
  throw FormatException("The input string '" + std::string(text) + "' was not in a correct format.");
}

std::string FormatArg::ToString(std::string_view format) const {
  switch (kind_) {
    case Kind::Signed:
      return FormatNumber(i_, format, width_);
    case Kind::Unsigned:
      return FormatNumber(u_, format);
    case Kind::Double:
      return FormatNumber(d_, format);
    case Kind::Float:
      return FormatNumber(f_, format);
    case Kind::Bool:
      return i_ ? "True" : "False";
    case Kind::Char:
      return std::string(1, static_cast<char>(i_));
    case Kind::Text:
      return std::string(text_);
    case Kind::Date:
      return static_cast<const DateTime*>(object_)->ToString(format);
    case Kind::Span:
      return static_cast<const TimeSpan*>(object_)->ToString(format);
    case Kind::Custom:
      return fn_(object_, format);
  }
  return {};
}

std::string FormatArgs(std::string_view format, std::span<const FormatArg> args) {
  std::string out;
  out.reserve(format.size() + 16 * args.size());
  const size_t n = format.size();
  size_t i = 0;
  auto bad = [] { return FormatException(kBadFormat); };
  while (i < n) {
    char c = format[i];
    if (c == '}') {
      if (i + 1 < n && format[i + 1] == '}') {
        out += '}';
        i += 2;
        continue;
      }
      throw bad();
    }
    if (c != '{') {
      out += c;
      ++i;
      continue;
    }
    if (i + 1 < n && format[i + 1] == '{') {
      out += '{';
      i += 2;
      continue;
    }
    ++i;
    // {index[,alignment][:format]}
    if (i >= n || format[i] < '0' || format[i] > '9') throw bad();
    size_t index = 0;
    while (i < n && format[i] >= '0' && format[i] <= '9') {
      index = index * 10 + (format[i++] - '0');
      if (index >= 1000000) throw bad();
    }
    if (index >= args.size())
      throw FormatException(
          "Index (zero based) must be greater than or equal to zero and less than the size of the argument "
          "list.");
    while (i < n && format[i] == ' ') ++i;
    int alignment = 0;
    if (i < n && format[i] == ',') {
      ++i;
      while (i < n && format[i] == ' ') ++i;
      bool left = false;
      if (i < n && format[i] == '-') {
        left = true;
        ++i;
      }
      if (i >= n || format[i] < '0' || format[i] > '9') throw bad();
      while (i < n && format[i] >= '0' && format[i] <= '9') {
        alignment = alignment * 10 + (format[i++] - '0');
        if (alignment >= 1000000) throw bad();
      }
      if (left) alignment = -alignment;
      while (i < n && format[i] == ' ') ++i;
    }
    std::string_view itemFormat;
    if (i < n && format[i] == ':') {
      size_t start = ++i;
      while (i < n && format[i] != '}') {
        if (format[i] == '{') throw bad();
        ++i;
      }
      itemFormat = format.substr(start, i - start);
    }
    if (i >= n || format[i] != '}') throw bad();
    ++i;
    std::string text = args[index].ToString(itemFormat);
    size_t width = static_cast<size_t>(alignment < 0 ? -alignment : alignment);
    size_t length = CodePoints(text);
    if (alignment > 0 && length < width) out.append(width - length, ' ');
    out += text;
    if (alignment < 0 && length < width) out.append(width - length, ' ');
  }
  return out;
}

}  // namespace Engine
