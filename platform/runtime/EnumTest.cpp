#include "platform/runtime/Enum.h"

#include <gtest/gtest.h>

namespace {
VESK_ENUM(Fruit, int, Apple = 3, Banana, Cherry = -2, Durian = 0x10)

struct Holder {
  VESK_ENUM_IN_CLASS(Mode, unsigned char, Off, On = 7)
};
}  // namespace

TEST(EnumTest, NamesValuesAndParse) {
  struct Case {
    Fruit value;
    int number;
    std::string_view name;
  };
  for (auto [value, number, name] : {Case{Fruit::Apple, 3, "Apple"}, Case{Fruit::Banana, 4, "Banana"},
                                     Case{Fruit::Cherry, -2, "Cherry"}, Case{Fruit::Durian, 16, "Durian"}}) {
    EXPECT_EQ(static_cast<int>(value), number);
    EXPECT_EQ(Engine::EnumName(value), name);
    EXPECT_EQ(Engine::EnumParse<Fruit>(name), value);
  }
  EXPECT_EQ(Engine::EnumValues<Fruit>().size(), 4u);
  EXPECT_EQ(Engine::EnumName(static_cast<Fruit>(99)), "99");
  EXPECT_FALSE(Engine::EnumParse<Fruit>("apple"));
  EXPECT_FALSE(Engine::EnumIsDefined(static_cast<Fruit>(5)));
  EXPECT_EQ(Engine::EnumTypeName<Fruit>(), "Fruit");
}

TEST(EnumTest, InClass) {
  EXPECT_EQ(Engine::EnumName(Holder::Mode::On), "On");
  EXPECT_EQ(Engine::EnumParse<Holder::Mode>("Off"), Holder::Mode::Off);
}

namespace {
VESK_ENUM(Access, int, None = 0, Read = 1, Write = 2, Execute = 4, ReadWrite = 3)
VESK_FLAGS(Access)
}  // namespace

TEST(EnumTest, FlagsFormatAndParseCombinations) {
  struct Case {
    int value;
    std::string_view text;
  };
  // A member with the exact value wins; otherwise the largest members take their bits first.
  for (auto [value, text] :
       {Case{0, "None"}, Case{1, "Read"}, Case{3, "ReadWrite"}, Case{5, "Read, Execute"},
        Case{7, "ReadWrite, Execute"}, Case{6, "Write, Execute"}, Case{8, "8"}, Case{9, "9"}}) {
    auto flags = static_cast<Access>(value);
    EXPECT_EQ(Engine::EnumFormat(flags), text) << value;
    EXPECT_EQ(Engine::EnumParseFlags<Access>(text), flags) << text;
  }
  EXPECT_EQ(Engine::EnumParseFlags<Access>("Execute,Read"), static_cast<Access>(5));
  EXPECT_EQ(Engine::EnumParseFlags<Access>(" Write , 4 "), static_cast<Access>(6));
  for (std::string_view bad : {"", "read", "Read,", "Read, Nope", "1x"})
    EXPECT_FALSE(Engine::EnumParseFlags<Access>(bad)) << bad;
  // A plain enumeration formats only whole members.
  EXPECT_EQ(Engine::EnumFormat(static_cast<Fruit>(7)), "7");
  EXPECT_FALSE(Engine::ParseEnumValue({{"A", 1}, {"B", 2}}, false, "A, B"));
}
