#include "platform/runtime/Format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

#include "platform/runtime/Errors.h"

using Engine::Format;
using Engine::FormatNumber;

namespace {
VESK_ENUM(Color, int, Red = 1, Green = 2)

struct Point {
  int x, y;
  std::string ToString() const { return Engine::Format("({0}, {1})", x, y); }
};

constexpr double kInf = std::numeric_limits<double>::infinity();
}  // namespace

TEST(FormatTest, Composite) {
  EXPECT_EQ(Format("v{0}", 3), "v3");
  EXPECT_EQ(Format("{0}/fileInfo", "abc"), "abc/fileInfo");
  EXPECT_EQ(Format("{1}-{0}-{1}", std::string("a"), 'b'), "b-a-b");
  EXPECT_EQ(Format("[{0,5}]", 42), "[   42]");
  EXPECT_EQ(Format("[{0,-5}]", 42), "[42   ]");
  EXPECT_EQ(Format("[{0,6:F1}]", 2.25), "[   2.2]");
  EXPECT_EQ(Format("[{0,-4}]", "\xED\x95\x9C"), "[\xED\x95\x9C   ]");  // one code point, three bytes
  EXPECT_EQ(Format("[{0 , -3 }]", 1), "[1  ]");
  EXPECT_EQ(Format("{0:00}:{1:00}", 5, 7), "05:07");
  EXPECT_EQ(Format("{{{0}}} {{}}", 5), "{5} {}");
  EXPECT_EQ(Format("no args"), "no args");
  EXPECT_EQ(Format("{0} {1} {2}", true, false, Color::Green), "True False Green");
  EXPECT_EQ(Format("{0:D}", Color::Green), "2");
  EXPECT_EQ(Format("{0}", Point{1, 2}), "(1, 2)");
  EXPECT_EQ(Format("[{0}] [{1}]", std::optional<int>(), std::optional<int>(4)), "[] [4]");
  EXPECT_EQ(Format("{0}", static_cast<const char*>(nullptr)), "");
  EXPECT_EQ(Format("{0:yyyy-MM-dd}", Engine::DateTime(2024, 3, 5)), "2024-03-05");
  EXPECT_EQ(Format("{0} {0:hh\\:mm}", Engine::TimeSpan(1, 2, 3)), "01:02:03 01:02");
  EXPECT_EQ(Format("{0}", static_cast<uint8_t>(200)), "200");
  EXPECT_EQ(Format("{0}", static_cast<int8_t>(-5)), "-5");
}

TEST(FormatTest, CompositeErrors) {
  for (std::string_view bad : {"{1}", "{0", "{0:N2", "}", "{", "{a}", "{ 0}", "{0,}", "{0,-}", "{0,x}", "a}b",
                               "{0:{}", "{-1}", "{99999999}"})
    EXPECT_THROW(Format(bad, 1), Engine::FormatException) << bad;
  EXPECT_THROW(Format("{0:Q}", 1), Engine::FormatException);
}

TEST(FormatTest, ShortestRoundTrip) {
  struct Case {
    double value;
    std::string_view text;
  };
  for (auto [value, text] : {
           Case{0, "0"},
           Case{-0.0, "-0"},
           Case{0.1, "0.1"},
           Case{1.0 / 3, "0.3333333333333333"},
           Case{100, "100"},
           Case{1e14, "100000000000000"},
           Case{1e15, "1E+15"},
           Case{1e21, "1E+21"},
           Case{123456789012345680.0, "1.2345678901234568E+17"},
           Case{12345678901234568.0, "12345678901234568"},
           Case{0.0001, "0.0001"},
           Case{0.00001, "1E-05"},
           Case{1.5e-7, "1.5E-07"},
           Case{-2.5, "-2.5"},
           Case{std::numeric_limits<double>::max(), "1.7976931348623157E+308"},
           Case{5e-324, "5E-324"},
           Case{kInf, "Infinity"},
           Case{-kInf, "-Infinity"},
           Case{std::nan(""), "NaN"},
       }) {
    EXPECT_EQ(Engine::ToText(value), text);
    EXPECT_EQ(Format("{0}", value), text);
  }
  struct FloatCase {
    float value;
    std::string_view text;
  };
  for (auto [value, text] : {
           FloatCase{0.1f, "0.1"},
           FloatCase{1e7f, "1E+07"},
           FloatCase{1234567.0f, "1234567"},
           FloatCase{16777216.0f, "16777216"},
           FloatCase{3.4028235e38f, "3.4028235E+38"},
           FloatCase{-1.5f, "-1.5"},
       })
    EXPECT_EQ(Engine::ToText(value), text);
  EXPECT_EQ(FormatNumber(0.1, "G17"), "0.10000000000000001");
  EXPECT_EQ(FormatNumber(0.1f, "G9"), "0.100000001");
  EXPECT_EQ(FormatNumber(1e15, "R"), "1E+15");
  EXPECT_EQ(Engine::ToText(true), "True");
}

TEST(FormatTest, StandardNumericFormats) {
  struct Case {
    double value;
    std::string_view format, text;
  };
  for (auto [value, format, text] : {
           Case{2.5, "F0", "2"},  // exact ties go to the even digit
           Case{3.5, "F0", "4"},
           Case{0.125, "F2", "0.12"},
           Case{0.375, "F2", "0.38"},
           Case{1.005, "F2", "1.00"},  // 1.00499999999999989...
           Case{2.25, "F1", "2.2"},
           Case{2.26, "F1", "2.3"},
           Case{-0.001, "F2", "0.00"},
           Case{-0.0, "N1", "0.0"},
           Case{-0.0, "G5", "-0"},
           Case{1234.5, "F", "1234.50"},
           Case{1e20, "F0", "100000000000000000000"},
           Case{0.1, "F20", "0.10000000000000000555"},
           Case{1234567.891, "N2", "1,234,567.89"},
           Case{-1234.5, "N", "-1,234.50"},
           Case{999.996, "N2", "1,000.00"},
           Case{0.5, "N0", "0"},
           Case{1234.5678, "E", "1.234568E+003"},
           Case{1234.5678, "e2", "1.23e+003"},
           Case{0.000123, "E1", "1.2E-004"},
           Case{0, "E2", "0.00E+000"},
           Case{0.125, "P", "12.50 %"},
           Case{0.5, "P1", "50.0 %"},
           Case{-0.25, "P0", "-25 %"},
           Case{1234.5, "C",
                "\xC2\xA4"
                "1,234.50"},
           Case{-3, "C0",
                "(\xC2\xA4"
                "3)"},
           Case{123.456, "G4", "123.5"},
           Case{123456, "G3", "1.23E+05"},
           Case{0.00001234, "G3", "1.23E-05"},
           Case{1.5, "g", "1.5"},
           Case{std::nan(""), "F2", "NaN"},
           Case{kInf, "N2", "Infinity"},
           Case{-kInf, "E", "-Infinity"},
       })
    EXPECT_EQ(FormatNumber(value, format), text) << value << " " << format;
  for (std::string_view bad : {"D", "X2", "Z", "Q1", "D1000"})
    EXPECT_THROW(FormatNumber(1.5, bad), Engine::FormatException) << bad;
}

TEST(FormatTest, IntegerFormats) {
  struct Case {
    int64_t value;
    std::string_view format, text;
  };
  for (auto [value, format, text] : {
           Case{7, "D2", "07"},
           Case{-7, "D3", "-007"},
           Case{123, "D2", "123"},
           Case{1234, "", "1234"},
           Case{1234, "N", "1,234.00"},
           Case{1234, "N0", "1,234"},
           Case{-1234567, "N0", "-1,234,567"},
           Case{5, "F1", "5.0"},
           Case{12350, "E2", "1.24E+004"},  // exact digits: ties away from zero
           Case{12345, "G3", "1.23E+04"},
           Case{12345, "G5", "12345"},
           Case{255, "X2", "FF"},
           Case{10, "X2", "0A"},
           Case{255, "x", "ff"},
           Case{255, "X4", "00FF"},
           Case{1, "P0", "100 %"},
           Case{INT64_MIN, "D", "-9223372036854775808"},
       })
    EXPECT_EQ(FormatNumber(value, format), text) << value << " " << format;
  EXPECT_EQ(Format("{0:X}", -1), "FFFFFFFF");
  EXPECT_EQ(Format("{0:X}", static_cast<int8_t>(-1)), "FF");
  EXPECT_EQ(Format("{0:X}", int64_t{-1}), "FFFFFFFFFFFFFFFF");
  EXPECT_EQ(Format("{0:N0}", std::numeric_limits<uint64_t>::max()), "18,446,744,073,709,551,615");
  for (std::string_view bad : {"R", "Z", "X1000"})
    EXPECT_THROW(FormatNumber(int64_t{5}, bad), Engine::FormatException);
}

TEST(FormatTest, CustomNumericFormats) {
  struct Case {
    double value;
    std::string_view format, text;
  };
  for (auto [value, format, text] : {
           Case{5, "00", "05"},
           Case{123, "00", "123"},
           Case{2.25, "0.0", "2.3"},  // 15 digits, then half away from zero
           Case{1.005, "0.00", "1.01"},
           Case{-2.25, "0.0", "-2.3"},
           Case{3.14159, "00.00", "03.14"},
           Case{3, "0.#", "3"},
           Case{3.5, "0.#", "3.5"},
           Case{0.5, "#.##", ".5"},
           Case{0, "#", ""},
           Case{0, "0", "0"},
           Case{-0.001, "0.00", "0.00"},
           Case{1234567, "#,0", "1,234,567"},
           Case{1234.5, "#,##0.00", "1,234.50"},
           Case{1234567890, "0,,", "1235"},
           Case{1234567, "#,##0,K", "1,235K"},
           Case{0.25, "0%", "25%"},
           Case{0.0025, "0.0\xE2\x80\xB0", "2.5\xE2\x80\xB0"},
           Case{12345, "0.00E+00", "1.23E+04"},
           Case{0.00012, "0.0e0", "1.2e-4"},
           Case{12345, "00.0E+0", "12.3E+3"},
           Case{5, "0' units'", "5 units"},
           Case{5, "\\#0", "#5"},
           Case{5551234567, "(###) ###-####", "(555) 123-4567"},
           Case{-1.25, "0.0;(0.0);zero", "(1.3)"},
           Case{0, "0.0;(0.0);zero", "zero"},
           Case{2, "0.0;(0.0);zero", "2.0"},
           Case{-2, "0.0;;zero", "-2.0"},
           Case{1.5, ".00", "1.50"},
           Case{1.0, "x.##", "x1"},
           Case{0.5, ".00", ".50"},
           Case{5, "abc", "abc"},
           Case{99.95, "0.0", "100.0"},
       })
    EXPECT_EQ(FormatNumber(value, format), text) << value << " " << format;
  EXPECT_EQ(FormatNumber(int64_t{-5}, "00"), "-05");
  EXPECT_EQ(FormatNumber(int64_t{15}, "0,0"), "15");
}

TEST(FormatTest, Rounding) {
  struct Case {
    double value;
    double even, away;
  };
  for (auto [value, even, away] : {Case{0.5, 0, 1}, Case{1.5, 2, 2}, Case{2.5, 2, 3}, Case{-2.5, -2, -3},
                                   Case{-0.5, -0.0, -1}, Case{2.4, 2, 2}, Case{2.6, 3, 3}}) {
    EXPECT_EQ(Engine::RoundHalfEven(value), even) << value;
    EXPECT_EQ(Engine::RoundHalfAwayFromZero(value), away) << value;
  }
  EXPECT_DOUBLE_EQ(Engine::Round(1.25, 1), 1.2);
  EXPECT_DOUBLE_EQ(Engine::Round(1.25, 1, Engine::MidpointRounding::AwayFromZero), 1.3);
  EXPECT_THROW(Engine::Round(1, 16), Engine::ArgumentOutOfRangeException);
  EXPECT_EQ(Engine::RoundToInt(2.5f), 2);
  EXPECT_EQ(Engine::RoundToInt(-1.5f), -2);
  EXPECT_EQ(Engine::RoundToInt(3e10f), std::numeric_limits<int>::max());
  EXPECT_EQ(Engine::RoundToInt(std::nanf("")), 0);
}

TEST(FormatTest, ParseIntegers) {
  struct Case {
    std::string_view text;
    std::optional<int32_t> value;
  };
  for (auto [text, value] : {
           Case{"42", 42},
           Case{" -42 ", -42},
           Case{"+7", 7},
           Case{"007", 7},
           Case{"2147483647", 2147483647},
           Case{"-2147483648", INT32_MIN},
           Case{"2147483648", std::nullopt},
           Case{"99999999999999999999999", std::nullopt},
           Case{"1,000", std::nullopt},
           Case{"1.0", std::nullopt},
           Case{"", std::nullopt},
           Case{"-", std::nullopt},
           Case{"0x10", std::nullopt},
           Case{"1 2", std::nullopt},
           Case{"\xEF\xBC\x91", std::nullopt},
       })
    EXPECT_EQ(Engine::TryParseInt(text), value) << text;
  EXPECT_EQ(Engine::TryParseInt64("-9223372036854775808"), INT64_MIN);
  EXPECT_EQ(Engine::TryParseInt64("9223372036854775808"), std::nullopt);
  EXPECT_EQ(Engine::TryParseUInt64("18446744073709551615"), UINT64_MAX);
  EXPECT_EQ(Engine::TryParseUInt("-1"), std::nullopt);
  EXPECT_EQ(Engine::TryParseUInt("-0"), 0u);
  EXPECT_THROW(Engine::ParseInt("x"), Engine::FormatException);
  EXPECT_THROW(Engine::ParseInt("2147483648"), Engine::OverflowException);
  EXPECT_EQ(Engine::ParseInt(" 12"), 12);
  EXPECT_EQ(Engine::TryParseBool(" true "), true);
  EXPECT_EQ(Engine::TryParseBool("FALSE"), false);
  EXPECT_EQ(Engine::TryParseBool("yes"), std::nullopt);
}

TEST(FormatTest, ParseFloatingPoint) {
  struct Case {
    std::string_view text;
    std::optional<double> value;
  };
  for (auto [text, value] : {
           Case{"1.5", 1.5},
           Case{" -2.5e3 ", -2500.0},
           Case{"1,234.5", 1234.5},
           Case{".5", 0.5},
           Case{"5.", 5.0},
           Case{"1E+15", 1e15},
           Case{"-Infinity", -kInf},
           Case{"infinity", kInf},
           Case{"1e400", kInf},
           Case{"-1e400", -kInf},
           Case{"1e-400", 0.0},
           Case{"0.1", 0.1},
           Case{"abc", std::nullopt},
           Case{"1.2.3", std::nullopt},
           Case{"e5", std::nullopt},
           Case{"1e", std::nullopt},
           Case{"", std::nullopt},
           Case{",5", std::nullopt},
           Case{"0x1p3", std::nullopt},
       })
    EXPECT_EQ(Engine::TryParseDouble(text), value) << text;
  EXPECT_TRUE(std::isnan(*Engine::TryParseDouble("NaN")));
  EXPECT_EQ(Engine::TryParseFloat("0.1"), 0.1f);
  EXPECT_EQ(Engine::TryParseFloat("1e39"), std::numeric_limits<float>::infinity());
  // Every shortest text parses back to the same double.
  for (double v : {0.1, 1.0 / 3, 1e-300, 123456.789, 5e-324, 1.7976931348623157e308})
    EXPECT_EQ(Engine::TryParseDouble(Engine::ToText(v)), v);
  EXPECT_THROW(Engine::ParseDouble("1..2"), Engine::FormatException);
}

TEST(FormatTest, ArbitraryFormatsNeverCrash) {
  // Format strings are data in places (text tables); any of them gives text or a FormatException.
  std::mt19937 rng(11);
  const std::string alphabet = "0#.,%E+-;'\"\\aN2X{}:yMdHhmsfFtKz/ ";
  auto randomText = [&](size_t maxLength) {
    std::string s(rng() % maxLength, ' ');
    for (char& c : s) c = alphabet[rng() % alphabet.size()];
    return s;
  };
  const double doubles[] = {0.0, -0.0, 1.5, -1234.5678, 1e300, -1e-300, 0.1, kInf, std::nan("")};
  for (int i = 0; i < 20000; ++i) {
    std::string format = randomText(10);
    for (double d : doubles) {
      try {
        FormatNumber(d, format);
      } catch (const Engine::FormatException&) {
      }
    }
    try {
      FormatNumber(int64_t{-987654321}, format);
    } catch (const Engine::FormatException&) {
    }
    try {
      Engine::DateTime(2024, 3, 5, 14, 7, 9).ToString(format);
    } catch (const Engine::FormatException&) {
    }
    try {
      Engine::TimeSpan(-1, 2, 3, 4, 5).ToString(format);
    } catch (const Engine::FormatException&) {
    }
    try {
      Format(format, 1, "x", 2.5);
    } catch (const Engine::FormatException&) {
    }
    Engine::DateTime::TryParse(format);
    Engine::DateTime::TryParseExact(randomText(12), format);
    Engine::TimeSpan::TryParse(format);
    Engine::TryParseDouble(format);
    Engine::TryParseInt(format);
  }
}
