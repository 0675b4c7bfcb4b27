#include "platform/runtime/Decimal.h"

#include <cmath>
#include <cstdio>

#include "platform/runtime/Errors.h"

namespace Engine {

namespace {
__extension__ typedef unsigned __int128 U128;

constexpr U128 kMax96 = (static_cast<U128>(1) << 96) - 1;

U128 Magnitude(const Decimal& d) {
  return (static_cast<U128>(d.Hi()) << 64) | (static_cast<U128>(d.Mid()) << 32) | d.Lo();
}

Decimal Make(U128 magnitude, bool negative, int scale) {
  return Decimal::FromParts(static_cast<uint32_t>(magnitude), static_cast<uint32_t>(magnitude >> 32),
                            static_cast<uint32_t>(magnitude >> 64), negative, static_cast<uint8_t>(scale));
}

std::string U128ToString(U128 v) {
  char buf[48];
  char* p = buf + sizeof buf;
  do {
    *--p = static_cast<char>('0' + static_cast<int>(v % 10));
    v /= 10;
  } while (v > 0);
  return std::string(p, buf + sizeof buf);
}
}  // namespace

Decimal::Decimal(int64_t value) {
  uint64_t m = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
  lo_ = static_cast<uint32_t>(m);
  mid_ = static_cast<uint32_t>(m >> 32);
  flags_ = value < 0 ? 0x80000000u : 0;
}

Decimal::Decimal(uint64_t value) {
  lo_ = static_cast<uint32_t>(value);
  mid_ = static_cast<uint32_t>(value >> 32);
}

Decimal Decimal::FromBits(uint32_t lo, uint32_t mid, uint32_t hi, uint32_t flags) {
  if ((flags & 0x7F00FFFFu) != 0 || ((flags >> 16) & 0xFF) > 28)
    throw ArgumentException(
        "Decimal byte array constructor requires an array of length four containing valid decimal bytes.");
  Decimal d;
  d.lo_ = lo;
  d.mid_ = mid;
  d.hi_ = hi;
  d.flags_ = flags;
  return d;
}

Decimal Decimal::FromParts(uint32_t lo, uint32_t mid, uint32_t hi, bool negative, uint8_t scale) {
  if (scale > 28)
    throw ArgumentOutOfRangeException("scale", std::to_string(scale),
                                      "Decimal's scale value must be between 0 and 28, inclusive.");
  return FromBits(lo, mid, hi, (static_cast<uint32_t>(scale) << 16) | (negative ? 0x80000000u : 0));
}

bool Decimal::TryParse(std::string_view text, Decimal& result) {
  try {
    result = Parse(text);
    return true;
  } catch (const Exception&) {
    return false;
  }
}

Decimal Decimal::Parse(std::string_view text) {
  std::size_t i = 0, n = text.size();
  auto isSpace = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
  while (i < n && isSpace(text[i])) ++i;
  while (n > i && isSpace(text[n - 1])) --n;
  bool negative = false;
  if (i < n && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  // Collect significant digits and the decimal exponent they carry.
  std::string digits;
  int exponent = 0;
  bool anyDigit = false, point = false;
  for (; i < n; ++i) {
    char c = text[i];
    if (c >= '0' && c <= '9') {
      anyDigit = true;
      if (digits.empty() && c == '0') {
        if (point) --exponent;
        continue;
      }
      digits.push_back(c);
      if (point) --exponent;
    } else if (c == '.' && !point) {
      point = true;
    } else {
      break;
    }
  }
  if (!anyDigit) throw FormatException("Input string was not in a correct format.");
  if (i < n && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    bool expNegative = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) expNegative = text[i++] == '-';
    if (i == n) throw FormatException("Input string was not in a correct format.");
    int e = 0;
    for (; i < n && text[i] >= '0' && text[i] <= '9'; ++i) e = std::min(e * 10 + (text[i] - '0'), 100000);
    exponent += expNegative ? -e : e;
  }
  if (i != n) throw FormatException("Input string was not in a correct format.");
  const int count = static_cast<int>(digits.size());
  if (count == 0) return Make(0, false, std::min(std::max(-exponent, 0), 28));
  // Keep as many leading digits as the scale (at most 28) and 96 bits allow; round the rest half to even.
  int scale = -exponent;
  int keep = count;
  if (scale > 28) {
    keep -= scale - 28;
    scale = 28;
  }
  while (keep > 29 && scale > 0) {
    --keep;
    --scale;
  }
  auto overflow = [] { return OverflowException("Value was either too large or too small for a Decimal."); };
  if (keep > 29) throw overflow();
  auto accumulate = [&](int k, U128& out) {
    U128 m = 0;
    for (int d = 0; d < k; ++d) {
      m = m * 10 + static_cast<unsigned>(digits[static_cast<std::size_t>(d)] - '0');
      if (m > kMax96) return false;
    }
    out = m;
    return true;
  };
  U128 m = 0;
  while (keep > 0 && !accumulate(keep, m)) {
    if (scale == 0) throw overflow();
    --keep;
    --scale;
  }
  if (keep < 0) keep = -1;
  if (keep >= 0 && keep < count) {
    int first = digits[static_cast<std::size_t>(keep)] - '0';
    bool restNonZero = false;
    for (int k = keep + 1; k < count; ++k) restNonZero |= digits[static_cast<std::size_t>(k)] != '0';
    if (first > 5 || (first == 5 && (restNonZero || (m & 1) != 0))) {
      ++m;
      if (m > kMax96) {
        if (scale == 0) throw overflow();
        m = (m + 5) / 10;
        --scale;
      }
    }
  }
  if (keep < 0) m = 0;
  for (; scale < 0; ++scale) {
    if (m > kMax96 / 10) throw overflow();
    m *= 10;
  }
  return Make(m, negative, scale);
}

Decimal Decimal::FromDouble(double value) {
  if (!std::isfinite(value) || std::fabs(value) >= 7.9228162514264338e28)
    throw OverflowException("Value was either too large or too small for a Decimal.");
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.15g", value);
  Decimal d = Parse(buf);
  // Drop trailing zeros of the fraction, as the platform's conversion does.
  U128 m = Magnitude(d);
  int scale = d.Scale();
  while (scale > 0 && m % 10 == 0) {
    m /= 10;
    --scale;
  }
  return Make(m, d.IsNegative() && m != 0, scale);
}

double Decimal::ToDouble() const { return std::strtod(ToString().c_str(), nullptr); }

int64_t Decimal::ToInt64() const {
  U128 m = Magnitude(*this);
  for (int s = Scale(); s > 0; --s) m /= 10;
  if (IsNegative()) {
    if (m > static_cast<U128>(INT64_MAX) + 1)
      throw OverflowException("Value was either too large or too small for an Int64.");
    return static_cast<int64_t>(0 - static_cast<uint64_t>(m));
  }
  if (m > static_cast<U128>(INT64_MAX))
    throw OverflowException("Value was either too large or too small for an Int64.");
  return static_cast<int64_t>(m);
}

uint64_t Decimal::ToUInt64() const {
  U128 m = Magnitude(*this);
  for (int s = Scale(); s > 0; --s) m /= 10;
  if ((IsNegative() && m != 0) || m > UINT64_MAX)
    throw OverflowException("Value was either too large or too small for a UInt64.");
  return static_cast<uint64_t>(m);
}

std::string Decimal::ToString() const {
  std::string digits = U128ToString(Magnitude(*this));
  std::size_t scale = Scale();
  std::string out;
  if (IsNegative() && !IsZero()) out.push_back('-');
  if (scale == 0) return out.append(digits);
  if (digits.size() <= scale) digits = std::string(scale - digits.size() + 1, '0').append(digits);
  out.append(digits, 0, digits.size() - scale);
  out.push_back('.');
  out.append(digits, digits.size() - scale, scale);
  return out;
}

int Decimal::Compare(const Decimal& a, const Decimal& b) {
  bool an = a.IsNegative() && !a.IsZero(), bn = b.IsNegative() && !b.IsZero();
  if (an != bn) return an ? -1 : 1;
  // Bring both to the larger scale; 96 bits times 10^28 fits in 192 bits, so compare in two steps.
  U128 ma = Magnitude(a), mb = Magnitude(b);
  int sa = a.Scale(), sb = b.Scale();
  // Scale the one with the smaller scale up while it fits, otherwise scale the other down (lossless
  // comparison via quotient and remainder).
  while (sa < sb && ma <= (~static_cast<U128>(0)) / 10) {
    ma *= 10;
    ++sa;
  }
  while (sb < sa && mb <= (~static_cast<U128>(0)) / 10) {
    mb *= 10;
    ++sb;
  }
  int result = 0;
  if (sa == sb) {
    result = ma < mb ? -1 : (ma > mb ? 1 : 0);
  } else {
    // Cannot scale further: the larger-magnitude side (in integer terms) wins.
    result = sa < sb ? 1 : -1;
  }
  return an ? -result : result;
}

}  // namespace Engine
