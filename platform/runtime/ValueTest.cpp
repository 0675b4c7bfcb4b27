#include "platform/runtime/Value.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

VESK_ENUM(Level, int, Low = 1, High = 5)
VESK_ENUM(Paint, int, Red = 1, Blue = 2)
VESK_FLAGS(Paint)

struct Item {
  int id = 0;
  std::string title;
  std::vector<double> weights;
  Level level = Level::Low;
  std::optional<int> extra;
  VESK_RECORD(Item, id, title, weights, level, extra)
};

template <class T>
std::optional<T> Convert(const Engine::Value& v) {
  T out{};
  if (!v.ConvertTo(out)) return std::nullopt;
  return out;
}

}  // namespace

TEST(ValueTest, KindsAndAccess) {
  EXPECT_EQ(Engine::Value().GetKind(), Engine::TypeKind::Null);
  EXPECT_EQ(Engine::Value(5).GetKind(), Engine::TypeKind::Int32);
  EXPECT_EQ(Engine::Value(int64_t{5}).GetKind(), Engine::TypeKind::Int64);
  EXPECT_EQ(Engine::Value(5ull).GetKind(), Engine::TypeKind::UInt64);
  EXPECT_EQ(Engine::Value(uint8_t{5}).GetKind(), Engine::TypeKind::Byte);
  EXPECT_EQ(Engine::Value(1.5f).GetKind(), Engine::TypeKind::Single);
  EXPECT_EQ(Engine::Value("x").GetKind(), Engine::TypeKind::String);
  EXPECT_EQ(Engine::Value(u'x').GetKind(), Engine::TypeKind::Char);
  EXPECT_EQ(Engine::Value(Engine::Decimal::Parse("1.50")).ToString(), "1.50");
  EXPECT_EQ(Engine::Value(5).Type(), &Engine::TypeOf<int32_t>());
  EXPECT_THROW(Engine::Value(5).Get<std::string>(), Engine::InvalidOperationException);
  auto list = Engine::Value::NewList();
  list.AsList()->push_back(1);
  Engine::Value alias = list;
  alias.AsList()->push_back("two");
  EXPECT_EQ(list.AsList()->size(), 2u);  // shared, as references are
}

TEST(ValueTest, KindIsTheKindOfTheValuesOwnType) {
  struct Case {
    Engine::Value value;
    Engine::TypeKind kind;
  };
  for (const auto& [value, kind] :
       {Case{true, Engine::TypeKind::Bool}, Case{u'x', Engine::TypeKind::Char},
        Case{int8_t{1}, Engine::TypeKind::SByte}, Case{uint16_t{1}, Engine::TypeKind::UInt16},
        Case{uint32_t{1}, Engine::TypeKind::UInt32}, Case{1.5, Engine::TypeKind::Double},
        Case{Engine::Decimal::Parse("1"), Engine::TypeKind::Decimal},
        Case{Engine::DateTime::UnixEpoch(), Engine::TypeKind::DateTime}, Case{"x", Engine::TypeKind::String},
        Case{Engine::Value::NewList(), Engine::TypeKind::List},
        Case{Engine::Value::NewMap(), Engine::TypeKind::Dictionary},
        Case{Engine::Value::Box(Item{}), Engine::TypeKind::Record},
        Case{Engine::Value::Box(Level::High), Engine::TypeKind::Enum},
        Case{Engine::Value::Box(std::vector<int>{1}), Engine::TypeKind::List}}) {
    EXPECT_EQ(value.GetKind(), kind) << value.ToString();
    ASSERT_TRUE(value.Type()) << value.ToString();
    EXPECT_EQ(value.Type()->kind, kind) << value.ToString();
  }
  EXPECT_EQ(Engine::Value().GetKind(), Engine::TypeKind::Null);
  EXPECT_EQ(Engine::Value().Type(), nullptr);
  // A typed list held as an object is not a ValueList, though both are lists.
  EXPECT_EQ(Engine::Value::Box(std::vector<int>{1}).AsList(), nullptr);
  EXPECT_EQ(Engine::Value::Box(Level::High).ToString(), "High");
}

TEST(ValueTest, InvariantText) {
  struct Case {
    Engine::Value value;
    std::string text;
  };
  for (const auto& [value, text] :
       {Case{true, "True"}, Case{1.5, "1.5"}, Case{1e15, "1E+15"}, Case{1e14, "100000000000000"},
        Case{0.0001, "0.0001"}, Case{0.00001, "1E-05"}, Case{-2.5f, "-2.5"}, Case{std::nan(""), "NaN"},
        Case{-INFINITY, "-Infinity"}, Case{int8_t{-7}, "-7"}, Case{Engine::Value(), ""}})
    EXPECT_EQ(value.ToString(), text);
  EXPECT_EQ(Engine::Value::Box(Level::High).ToString(), "High");
}

TEST(ValueTest, LenientConversions) {
  EXPECT_EQ(Convert<int32_t>(int64_t{5}), 5);
  EXPECT_EQ(Convert<int32_t>(int64_t{1} << 40), std::nullopt);
  EXPECT_EQ(Convert<int32_t>(2.5), 2);
  EXPECT_EQ(Convert<int32_t>(3.5), 4);
  EXPECT_EQ(Convert<int32_t>(-2.5), -2);
  EXPECT_EQ(Convert<int32_t>(std::string(" 12 ")), 12);
  EXPECT_EQ(Convert<int32_t>(std::string("x")), std::nullopt);
  EXPECT_EQ(Convert<int32_t>(std::string("1.5")), std::nullopt);
  EXPECT_EQ(Convert<uint32_t>(-1), std::nullopt);
  EXPECT_EQ(Convert<int32_t>(true), 1);
  EXPECT_EQ(Convert<bool>(0.0), false);
  EXPECT_EQ(Convert<bool>(std::string(" TRUE ")), true);
  EXPECT_EQ(Convert<bool>(std::string("yes")), std::nullopt);
  EXPECT_EQ(Convert<double>(std::string("1e3")), 1000.0);
  EXPECT_EQ(Convert<std::string>(1.5), "1.5");
  EXPECT_EQ(Convert<std::string>(false), "False");
  EXPECT_EQ(Convert<Level>(5), Level::High);
  EXPECT_EQ(Convert<Level>(std::string("High")), std::nullopt);
  EXPECT_EQ(Convert<std::optional<int>>(7), std::optional<int>(7));
  EXPECT_EQ(Convert<int32_t>(Engine::Value()), 0);
  EXPECT_EQ(Convert<Engine::Decimal>(std::string("12.345"))->ToString(), "12.345");
  EXPECT_EQ(Convert<int32_t>(Engine::Decimal::Parse("2.5")), 2);
  int untouched = 3;
  EXPECT_FALSE(Engine::Value("x").ConvertTo(untouched));
  EXPECT_EQ(untouched, 3);
}

TEST(ValueTest, RecordsToAndFromValues) {
  Item item;
  item.id = 4;
  item.title = "cat";
  item.weights = {0.5, 2};
  item.level = Level::High;
  Engine::Value tree = Engine::Value::TreeOf(item);
  ASSERT_TRUE(tree.AsMap());
  EXPECT_EQ(tree.AsMap()->at("title"), Engine::Value("cat"));
  EXPECT_EQ(tree.AsMap()->at("level"), Engine::Value(int64_t{5}));
  EXPECT_EQ(tree.AsMap()->at("extra"), Engine::Value());
  EXPECT_EQ(tree.AsMap()->at("weights").AsList()->size(), 2u);

  Item back;
  ASSERT_TRUE(tree.ConvertTo(back));
  EXPECT_EQ(back.id, 4);
  EXPECT_EQ(back.title, "cat");
  EXPECT_EQ(back.weights, (std::vector<double>{0.5, 2}));
  EXPECT_EQ(back.level, Level::High);

  Engine::Value boxed = Engine::Value::From(item);
  ASSERT_TRUE(boxed.As<Item>());
  EXPECT_EQ(boxed.As<Item>()->title, "cat");
  Item copy;
  ASSERT_TRUE(boxed.ConvertTo(copy));
  EXPECT_EQ(copy.id, 4);

  auto map = std::make_shared<Engine::ValueMap>();
  map->emplace("id", "12");
  map->emplace("unknown", 1);
  Item fromMap;
  ASSERT_TRUE(Engine::Value(map).ConvertTo(fromMap));
  EXPECT_EQ(fromMap.id, 12);
  map->emplace("title", Engine::Value::NewList());
  EXPECT_FALSE(Engine::Value(map).ConvertTo(fromMap));
}

TEST(ValueTest, Equality) {
  EXPECT_EQ(Engine::Value(1), Engine::Value(1));
  EXPECT_NE(Engine::Value(1), Engine::Value(int64_t{1}));  // kinds differ, as boxed numbers do
  auto a = Engine::Value::NewList(), b = Engine::Value::NewList();
  a.AsList()->push_back("x");
  b.AsList()->push_back("x");
  EXPECT_EQ(a, b);
}

TEST(DecimalTest, ParseFormatAndBits) {
  struct Case {
    std::string_view text;
    std::string_view formatted;
  };
  for (auto [text, formatted] :
       {Case{"0", "0"}, Case{"1.50", "1.50"}, Case{"-12.345", "-12.345"}, Case{"0.001", "0.001"},
        Case{"79228162514264337593543950335", "79228162514264337593543950335"}, Case{"1e3", "1000"},
        Case{"1.0000000000000000000000000001", "1.0000000000000000000000000001"},
        Case{"0.00000000000000000000000000015", "0.0000000000000000000000000002"},
        Case{"0.00000000000000000000000000025", "0.0000000000000000000000000002"}})
    EXPECT_EQ(Engine::Decimal::Parse(text).ToString(), formatted) << text;
  EXPECT_THROW(Engine::Decimal::Parse("79228162514264337593543950336"), Engine::OverflowException);
  EXPECT_THROW(Engine::Decimal::Parse("1.2.3"), Engine::FormatException);
  EXPECT_THROW(Engine::Decimal::FromBits(1, 0, 0, 29u << 16), Engine::ArgumentException);
  EXPECT_THROW(Engine::Decimal::FromBits(1, 0, 0, 1), Engine::ArgumentException);
  auto d = Engine::Decimal::FromBits(1234, 0, 0, (2u << 16) | 0x80000000u);
  EXPECT_EQ(d.ToString(), "-12.34");
  EXPECT_EQ(Engine::Decimal::Parse("1.5"), Engine::Decimal::Parse("1.50"));
  EXPECT_EQ(Engine::Decimal::FromDouble(0.1).ToString(), "0.1");
  EXPECT_EQ(Engine::Decimal::Parse("-7.9").ToInt64(), -7);
}

TEST(ValueTest, TypeDescriptors) {
  Engine::Value type = Engine::Value::OfType(Engine::TypeOf<int>());
  EXPECT_EQ(type.AsTypeDescriptor(), &Engine::TypeOf<int>());
  EXPECT_EQ(type.Type(), &Engine::Value::TypeDescriptorType());
  EXPECT_EQ(type.Type()->fullName, "System.Type");
  EXPECT_EQ(type.ToString(), "System.Int32");
  EXPECT_EQ(type, Engine::Value::OfType(Engine::TypeOf<int>()));
  EXPECT_NE(type, Engine::Value::OfType(Engine::TypeOf<float>()));
  EXPECT_FALSE(type.IsNull());
  EXPECT_EQ(Engine::Value(3).AsTypeDescriptor(), nullptr);
}

namespace {
struct Box {
  int x = 0;
  VESK_RECORD(Box, x)
};
}  // namespace

TEST(ValueTest, HandlesReadAsNullOnceTheirObjectIsGone) {
  auto object = std::make_shared<Box>();
  auto alive = std::make_shared<bool>(true);
  struct State {
    std::shared_ptr<Box> object;
    std::shared_ptr<bool> alive;
  };
  auto deref = [](const void* s) -> void* {
    auto* state = static_cast<const State*>(s);
    return *state->alive ? state->object.get() : nullptr;
  };
  Engine::Value handle =
      Engine::Value::Handle(std::make_shared<State>(State{object, alive}), deref, Engine::TypeOf<Box>());
  EXPECT_FALSE(handle.IsNull());
  EXPECT_EQ(handle.As<Box>(), object.get());
  EXPECT_EQ(handle.Type(), &Engine::TypeOf<Box>());
  EXPECT_NE(handle, Engine::Value());
  *alive = false;
  EXPECT_TRUE(handle.IsNull());
  EXPECT_EQ(handle, Engine::Value());
  EXPECT_EQ(handle.GetKind(), Engine::TypeKind::Null);
  EXPECT_EQ(handle.Type(), nullptr);
  EXPECT_EQ(handle.Data(), nullptr);
  EXPECT_EQ(handle.As<Box>(), nullptr);
  EXPECT_EQ(handle.ToString(), "");
}

TEST(ValueTest, FlagsEnumsShowTheirCombinedNames) {
  EXPECT_TRUE(Engine::TypeOf<Paint>().IsFlags());
  EXPECT_FALSE(Engine::TypeOf<Level>().IsFlags());
  EXPECT_EQ(Engine::Value::Box(static_cast<Paint>(3)).ToString(), "Red, Blue");
  EXPECT_EQ(Engine::Value::Box(static_cast<Level>(3)).ToString(), "3");
}
