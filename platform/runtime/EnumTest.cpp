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
