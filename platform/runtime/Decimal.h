#pragma once
// A 128-bit decimal number: a 96-bit unsigned magnitude in three 32-bit words, a power-of-ten scale
// 0..28 and a sign. As four words the flags word holds the scale in bits 16 to 23 and the sign in bit 31.
#include <cstdint>
#include <string>
#include <string_view>

namespace Engine {

class Decimal {
 public:
  constexpr Decimal() = default;
  Decimal(int64_t value);   // NOLINT: numbers convert implicitly, as literals do
  Decimal(uint64_t value);  // NOLINT
  Decimal(int32_t value) : Decimal(static_cast<int64_t>(value)) {}    // NOLINT
  Decimal(uint32_t value) : Decimal(static_cast<uint64_t>(value)) {}  // NOLINT

  // From the four words; a flags word with a scale above 28 or other bits set fails with ArgumentException.
  static Decimal FromBits(uint32_t lo, uint32_t mid, uint32_t hi, uint32_t flags);
  // From magnitude, scale and sign; a scale above 28 fails with ArgumentOutOfRangeException.
  static Decimal FromParts(uint32_t lo, uint32_t mid, uint32_t hi, bool negative, uint8_t scale);

  // Invariant text: optional sign, digits, optional "." and digits, optional exponent. Digits past the
  // 28th decimal place round half to even; a magnitude beyond 96 bits fails with OverflowException,
  // other text with FormatException. TryParse answers false instead.
  static Decimal Parse(std::string_view text);
  static bool TryParse(std::string_view text, Decimal& result);

  // Nearest decimal of a double (15 significant digits, as the platform's conversion does); NaN and
  // infinities, and magnitudes beyond the decimal's range, fail with OverflowException.
  static Decimal FromDouble(double value);
  double ToDouble() const;
  // Truncated toward zero; out of range fails with OverflowException.
  int64_t ToInt64() const;
  uint64_t ToUInt64() const;

  uint32_t Lo() const { return lo_; }
  uint32_t Mid() const { return mid_; }
  uint32_t Hi() const { return hi_; }
  uint32_t Flags() const { return flags_; }
  uint8_t Scale() const { return static_cast<uint8_t>((flags_ >> 16) & 0xFF); }
  bool IsNegative() const { return (flags_ & 0x80000000u) != 0; }
  bool IsZero() const { return lo_ == 0 && mid_ == 0 && hi_ == 0; }

  // General form "G": digits with the scale's fraction digits kept (1.50 stays "1.50"), "-" when negative.
  std::string ToString() const;

  // Numeric comparison (1.5 equals 1.50); zero of either sign compares equal.
  friend bool operator==(const Decimal& a, const Decimal& b) { return Compare(a, b) == 0; }
  friend bool operator<(const Decimal& a, const Decimal& b) { return Compare(a, b) < 0; }
  static int Compare(const Decimal& a, const Decimal& b);

 private:
  uint32_t lo_ = 0, mid_ = 0, hi_ = 0, flags_ = 0;
};

}  // namespace Engine
