#pragma once
// Culture-invariant formatting as .NET does it: composite format strings ("{0,-5:N2}"), standard and
// custom numeric formats, number parsing that never throws, and .NET's rounding helpers.
//
//   Engine::Format("v{0}", 3)                  -> "v3"
//   Engine::Format("{0:00}:{1:00}", 5, 7)       -> "05:07"
//   Engine::Format("[{0,6:F1}]", 2.25)          -> "[   2.2]"   (exact binary value, ties to even)
//   Engine::Format("{0:yyyy-MM-dd}", date)      -> "2024-03-05"
//
// Doubles print in their shortest round-trip form ("0.1", "1E+15", "NaN", "Infinity", "-Infinity").
// Standard formats with a precision ("F2", "N2", "E3", "G17", "P1") round the exact binary value
// and send exact ties to the even digit, as .NET Core 3.0 and later do (0.125 -> "0.12", 2.5 ->
// "2"); custom formats ("0.00", "#,0") first take 15 significant digits (7 for float), then round
// half away from zero (1.005 "0.00" -> "1.01"), also as .NET does. Integers are exact, and their
// ties round away from zero. A negative value that shows as zero ("F2" or "0.00" of -0.001) shows
// no minus sign; only the round-trip forms write negative zero as "-0".
#include <concepts>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/runtime/DateTime.h"
#include "platform/runtime/Enum.h"

namespace Engine {

// ---- numbers to text ----

// Shortest text that parses back to the same value; .NET's layout ("1E+15", "1E-05", "-0").
std::string ToText(double value);
std::string ToText(float value);
inline std::string ToText(bool value) { return value ? "True" : "False"; }

// .NET ToString(format) of a number. `byteWidth` (1, 2, 4, 8) is the width of the original type, for
// "X" of negative values. An unknown format letter or a bad precision throws FormatException.
std::string FormatNumber(int64_t value, std::string_view format, int byteWidth = 8);
std::string FormatNumber(uint64_t value, std::string_view format);
std::string FormatNumber(double value, std::string_view format);
std::string FormatNumber(float value, std::string_view format);

// ---- rounding, as .NET's Math.Round ----

enum class MidpointRounding { ToEven = 0, AwayFromZero = 1 };

// Rounds to `digits` decimals (0..15; ArgumentOutOfRangeException otherwise).
double Round(double value, int digits = 0, MidpointRounding mode = MidpointRounding::ToEven);
// Banker's rounding: 0.5 -> 0, 1.5 -> 2, 2.5 -> 2.
double RoundHalfEven(double value, int digits = 0);
double RoundHalfAwayFromZero(double value, int digits = 0);
// Unity's Mathf.RoundToInt (ties to even); NaN gives 0, values beyond int saturate.
int RoundToInt(float value);

// ---- parsing that never throws ----
// Integers: optional white space around, optional leading '+' or '-', ASCII digits only (no group
// separators, no decimal point); out of range fails. Floating point: white space, sign, digits with
// an optional '.', optional exponent ("1e-3"), group separators ',' in the integer part, "NaN",
// "Infinity", "-Infinity" (any case); magnitudes beyond the type give infinity, as .NET Core does.

std::optional<int32_t> TryParseInt(std::string_view text);
std::optional<int64_t> TryParseInt64(std::string_view text);
std::optional<uint32_t> TryParseUInt(std::string_view text);
std::optional<uint64_t> TryParseUInt64(std::string_view text);
std::optional<double> TryParseDouble(std::string_view text);
std::optional<float> TryParseFloat(std::string_view text);
// "True" / "False" in any case, with white space around.
std::optional<bool> TryParseBool(std::string_view text);

// Throwing forms: FormatException for bad text, OverflowException for an out-of-range integer.
int32_t ParseInt(std::string_view text);
int64_t ParseInt64(std::string_view text);
double ParseDouble(std::string_view text);

// ---- composite formatting ----

// One argument of Format: a view of the caller's value, valid for the call.
class FormatArg {
 public:
  enum class Kind { Signed, Unsigned, Float, Double, Bool, Char, Text, Date, Span, Custom };
  using CustomFn = std::string (*)(const void* object, std::string_view format);

  FormatArg(Kind kind) : kind_(kind) {}
  static FormatArg Signed(int64_t v, int width) {
    FormatArg a(Kind::Signed);
    a.i_ = v;
    a.width_ = width;
    return a;
  }
  static FormatArg Unsigned(uint64_t v) {
    FormatArg a(Kind::Unsigned);
    a.u_ = v;
    return a;
  }
  static FormatArg Of(double v) {
    FormatArg a(Kind::Double);
    a.d_ = v;
    return a;
  }
  static FormatArg Of(float v) {
    FormatArg a(Kind::Float);
    a.f_ = v;
    return a;
  }
  static FormatArg Text(std::string_view v) {
    FormatArg a(Kind::Text);
    a.text_ = v;
    return a;
  }
  static FormatArg Custom(const void* object, CustomFn fn) {
    FormatArg a(Kind::Custom);
    a.object_ = object;
    a.fn_ = fn;
    return a;
  }
  static FormatArg Of(const DateTime* v) {
    FormatArg a(Kind::Date);
    a.object_ = v;
    return a;
  }
  static FormatArg Of(const TimeSpan* v) {
    FormatArg a(Kind::Span);
    a.object_ = v;
    return a;
  }
  static FormatArg Of(bool v) {
    FormatArg a(Kind::Bool);
    a.i_ = v;
    return a;
  }
  static FormatArg Of(char v) {
    FormatArg a(Kind::Char);
    a.i_ = v;
    return a;
  }

  // The argument's text under `format` (empty: the default text).
  std::string ToString(std::string_view format) const;

 private:
  Kind kind_;
  int width_ = 8;
  int64_t i_ = 0;
  uint64_t u_ = 0;
  double d_ = 0;
  float f_ = 0;
  std::string_view text_;
  const void* object_ = nullptr;
  CustomFn fn_ = nullptr;
};

template <class T>
FormatArg MakeArg(const T& value);

namespace detail {

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <class T>
concept HasToStringWithFormat = requires(const T& t, std::string_view f) {
  { t.ToString(f) } -> std::convertible_to<std::string>;
};
template <class T>
concept HasToString = requires(const T& t) {
  { t.ToString() } -> std::convertible_to<std::string>;
};
template <class T>
concept HasFreeToString = requires(const T& t) {
  { ToString(t) } -> std::convertible_to<std::string>;
};

template <class T>
std::string CustomToString(const void* object, std::string_view format) {
  const T& value = *static_cast<const T*>(object);
  if constexpr (NamedEnum<T>) {
    using U = std::underlying_type_t<T>;
    if (format.empty() || format == "G" || format == "g" || format == "F" || format == "f")
      return EnumName(value);
    if constexpr (std::is_signed_v<U>)
      return FormatNumber(static_cast<int64_t>(value), format, sizeof(U));
    else
      return FormatNumber(static_cast<uint64_t>(value), format);
  } else if constexpr (HasToStringWithFormat<T>) {
    return std::string(value.ToString(format));
  } else if constexpr (HasToString<T>) {
    return std::string(value.ToString());
  } else {
    return std::string(ToString(value));
  }
}

template <class T>
std::string OptionalToString(const void* object, std::string_view format) {
  const auto& value = *static_cast<const std::optional<T>*>(object);
  if (!value) return {};
  return MakeArg(*value).ToString(format);
}

}  // namespace detail

template <class T>
FormatArg MakeArg(const T& value) {
  using D = std::decay_t<T>;
  if constexpr (std::is_same_v<D, bool>) {
    return FormatArg::Of(value);
  } else if constexpr (std::is_same_v<D, char>) {
    return FormatArg::Of(value);
  } else if constexpr (std::is_integral_v<D> && std::is_signed_v<D>) {
    return FormatArg::Signed(value, sizeof(D));
  } else if constexpr (std::is_integral_v<D>) {
    return FormatArg::Unsigned(value);
  } else if constexpr (std::is_same_v<D, float> || std::is_same_v<D, double>) {
    return FormatArg::Of(value);
  } else if constexpr (std::is_same_v<D, long double>) {
    return FormatArg::Of(static_cast<double>(value));
  } else if constexpr (std::is_array_v<T>) {
    return FormatArg::Text(std::string_view(value));
  } else if constexpr (std::is_same_v<D, const char*> || std::is_same_v<D, char*>) {
    return FormatArg::Text(value ? std::string_view(value) : std::string_view());
  } else if constexpr (std::is_convertible_v<const D&, std::string_view>) {
    return FormatArg::Text(std::string_view(value));
  } else if constexpr (std::is_same_v<D, DateTime> || std::is_same_v<D, TimeSpan>) {
    return FormatArg::Of(&value);
  } else if constexpr (detail::IsOptional<D>::value) {
    return FormatArg::Custom(&value, &detail::OptionalToString<typename D::value_type>);
  } else if constexpr (std::is_enum_v<D> && !NamedEnum<D>) {
    return MakeArg(static_cast<std::underlying_type_t<D>>(value));
  } else {
    static_assert(NamedEnum<D> || detail::HasToStringWithFormat<D> || detail::HasToString<D> ||
                      detail::HasFreeToString<D>,
                  "Engine::Format: the type has no ToString");
    return FormatArg::Custom(&value, &detail::CustomToString<D>);
  }
}

// Composite formatting over already-made arguments. FormatException for a bad index, an unclosed
// or stray brace, or a bad alignment.
std::string FormatArgs(std::string_view format, std::span<const FormatArg> args);

template <class... Args>
std::string Format(std::string_view format, const Args&... args) {
  if constexpr (sizeof...(Args) == 0) {
    return FormatArgs(format, {});
  } else {
    const FormatArg list[] = {MakeArg(args)...};
    return FormatArgs(format, list);
  }
}

}  // namespace Engine
