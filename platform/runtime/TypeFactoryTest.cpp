#include "platform/runtime/TypeFactory.h"

#include <gtest/gtest.h>

#include <array>

#include "platform/runtime/Value.h"

namespace {

using Engine::TypeFactory;
using Engine::TypeOf;

struct FactoryPoint {
  int x = 0;
  int y = 0;
  VESK_RECORD(FactoryPoint, x, y)
};

// Restores the default limits after each test.
class TypeFactoryTest : public ::testing::Test {
 protected:
  void TearDown() override { TypeFactory::SetLimits({}); }
};

TEST_F(TypeFactoryTest, NamesAndFactsOfMadeTypes) {
  const auto& point = TypeOf<FactoryPoint>();
  struct Case {
    const Engine::TypeInfo& type;
    std::string fullName;
    int rank;
  };
  for (const Case& c : {
           Case{TypeFactory::ArrayOf(TypeOf<int>()), "System.Int32[]", 1},
           Case{TypeFactory::ArrayOf(TypeOf<int>(), 2), "System.Int32[,]", 2},
           Case{TypeFactory::ArrayOf(point, 3), point.fullName + "[,,]", 3},
           Case{TypeFactory::ListOf(point), "System.Collections.Generic.List`1[" + point.fullName + "]", 0},
           Case{TypeFactory::DictionaryOf(TypeOf<std::string>(), point),
                "System.Collections.Generic.Dictionary`2[System.String," + point.fullName + "]", 0},
           Case{TypeFactory::ArrayOf(TypeFactory::ListOf(TypeOf<float>())),
                "System.Collections.Generic.List`1[System.Single][]", 1},
       }) {
    EXPECT_EQ(c.type.fullName, c.fullName);
    EXPECT_EQ(c.type.ArrayRank(), c.rank) << c.fullName;
    EXPECT_EQ(Engine::TypeRegistry::Find(c.fullName), &c.type);
    EXPECT_EQ(c.type.GetTypeCode(), Engine::TypeCode::Object);
  }
  // Asked again, the same type; a C++ instantiation registered first is the one given.
  EXPECT_EQ(&TypeFactory::ArrayOf(TypeOf<int>(), 2), &TypeFactory::ArrayOf(TypeOf<int>(), 2));
  EXPECT_EQ(&TypeFactory::ListOf(TypeOf<std::string>()), &TypeOf<std::vector<std::string>>());
  const auto& list = TypeFactory::ListOf(point);
  EXPECT_EQ(list.facts.genericDefinition, &Engine::TypeRegistry::ListDefinition());
  const Engine::TypeInfo* args[] = {&TypeOf<std::string>(), &point};
  EXPECT_EQ(&TypeFactory::Construct(Engine::TypeRegistry::DictionaryDefinition(), args),
            &TypeFactory::DictionaryOf(TypeOf<std::string>(), point));
  EXPECT_THROW(TypeFactory::Construct(Engine::TypeRegistry::ListDefinition(), args),
               Engine::ArgumentException);
}

TEST_F(TypeFactoryTest, ByReferenceAndPointerDescriptorsAreNamesOnly) {
  const auto& byRef = TypeFactory::ByRefOf(TypeOf<int>());
  const auto& pointer = TypeFactory::PointerOf(TypeOf<float>());
  EXPECT_EQ(byRef.fullName, "System.Int32&");
  EXPECT_TRUE(byRef.IsByRef());
  EXPECT_EQ(byRef.element, &TypeOf<int>());
  EXPECT_EQ(pointer.fullName, "System.Single*");
  EXPECT_TRUE(pointer.IsPointer());
  EXPECT_THROW(byRef.make(), Engine::NotSupportedException);
  EXPECT_THROW(TypeFactory::ByRefOf(byRef), Engine::ArgumentException);
  EXPECT_THROW(TypeFactory::ArrayOf(byRef), Engine::ArgumentException);
  EXPECT_THROW(TypeFactory::ListOf(Engine::TypeRegistry::ListDefinition()), Engine::ArgumentException);
}

TEST_F(TypeFactoryTest, MadeListsAndDictionariesWorkThroughTheirOps) {
  const auto& point = TypeOf<FactoryPoint>();
  const auto& listType = TypeFactory::ListOf(point);
  auto list = listType.make();
  auto* p = static_cast<FactoryPoint*>(listType.list->append(list.get()));
  EXPECT_EQ(p->x, 0);
  p->x = 4;
  static_cast<FactoryPoint*>(listType.list->append(list.get()))->y = 5;
  EXPECT_EQ(listType.list->size(list.get()), 2u);
  EXPECT_FALSE(listType.isZero(list.get()));

  // Boxed, converted and copied like any other value; the copy is deep.
  Engine::Value boxed = Engine::Value::FromTyped(list.get(), listType);
  EXPECT_EQ(boxed.Type(), &listType);
  static_cast<FactoryPoint*>(listType.list->at(list.get(), 0))->x = 9;
  EXPECT_EQ(static_cast<const FactoryPoint*>(listType.list->at(const_cast<void*>(boxed.Data()), 0))->x, 4);
  auto fromTree = listType.make();
  ASSERT_TRUE(Engine::Value::Tree(boxed.Data(), listType).ConvertTo(listType, fromTree.get()));
  EXPECT_EQ(static_cast<FactoryPoint*>(listType.list->at(fromTree.get(), 1))->y, 5);

  const auto& dictType = TypeFactory::DictionaryOf(TypeOf<std::string>(), TypeOf<int>());
  auto dict = dictType.make();
  std::string key = "a";
  int value = 1;
  EXPECT_TRUE(dictType.dict->insert(dict.get(), &key, &value));
  EXPECT_FALSE(dictType.dict->insert(dict.get(), &key, &value));
  key = "b";
  value = 2;
  EXPECT_TRUE(dictType.dict->insert(dict.get(), &key, &value));
  std::string wanted = "b";
  ASSERT_NE(TypeFactory::DictionaryFind(dictType, dict.get(), &wanted), nullptr);
  EXPECT_EQ(*static_cast<int*>(TypeFactory::DictionaryFind(dictType, dict.get(), &wanted)), 2);
  EXPECT_TRUE(TypeFactory::DictionaryRemove(dictType, dict.get(), &wanted));
  EXPECT_FALSE(TypeFactory::DictionaryRemove(dictType, dict.get(), &wanted));
  EXPECT_EQ(dictType.dict->size(dict.get()), 1u);
  Engine::Value tree = Engine::Value::Tree(dict.get(), dictType);
  ASSERT_NE(tree.AsMap(), nullptr);
  EXPECT_EQ(tree.AsMap()->at("a"), Engine::Value(1));
  dictType.zero(dict.get());
  EXPECT_TRUE(dictType.isZero(dict.get()));
}

TEST_F(TypeFactoryTest, ArraysOfAnyRankAreZeroedAndIndexedRowMajor) {
  const auto& grid = TypeFactory::ArrayOf(TypeOf<int>(), 2);
  std::array<std::size_t, 2> lengths{2, 3};
  auto array = TypeFactory::NewArray(grid, lengths);
  EXPECT_EQ(grid.list->size(array.get()), 6u);
  EXPECT_TRUE(grid.list->fixedSize);
  for (std::size_t i = 0; i < 6; ++i) EXPECT_EQ(*static_cast<int*>(grid.list->at(array.get(), i)), 0);
  std::array<std::size_t, 2> at{1, 2};
  *static_cast<int*>(TypeFactory::ArrayElement(grid, array.get(), at)) = 7;
  EXPECT_EQ(*static_cast<int*>(grid.list->at(array.get(), 5)), 7);
  auto seen = TypeFactory::ArrayLengths(grid, array.get());
  EXPECT_EQ(std::vector<std::size_t>(seen.begin(), seen.end()), (std::vector<std::size_t>{2, 3}));
  std::array<std::size_t, 2> outside{2, 0};
  EXPECT_THROW(TypeFactory::ArrayElement(grid, array.get(), outside), Engine::ArgumentOutOfRangeException);
  std::array<std::size_t, 1> oneLength{3};
  EXPECT_THROW(TypeFactory::NewArray(grid, oneLength), Engine::ArgumentException);
  EXPECT_THROW(grid.list->append(array.get()), Engine::NotSupportedException);
  grid.zero(array.get());
  EXPECT_EQ(*static_cast<int*>(grid.list->at(array.get(), 5)), 0);
  EXPECT_EQ(grid.list->size(array.get()), 6u);
  EXPECT_EQ(grid.make().get() != nullptr, true);
}

TEST_F(TypeFactoryTest, LimitsAreErrorsNamingTheLimit) {
  TypeFactory::SetLimits({.maxItems = 4, .maxNesting = 2, .maxRank = 3});
  auto limitOf = [](auto&& build) -> std::string {
    try {
      build();
    } catch (const Engine::ArgumentOutOfRangeException& e) {
      return e.ParamName();
    }
    return "none";
  };
  const auto& ints = TypeFactory::ListOf(TypeOf<int16_t>());
  EXPECT_EQ(limitOf([] { TypeFactory::ArrayOf(TypeOf<int>(), 4); }), "maxRank");
  EXPECT_EQ(limitOf([&] { TypeFactory::ListOf(TypeFactory::ListOf(ints)); }), "maxNesting");
  EXPECT_EQ(limitOf([&] { TypeFactory::DictionaryOf(TypeOf<int>(), TypeFactory::ArrayOf(ints)); }),
            "maxNesting");
  const auto& array = TypeFactory::ArrayOf(TypeOf<int>(), 2);
  std::array<std::size_t, 2> tooMany{2, 3};
  EXPECT_EQ(limitOf([&] { TypeFactory::NewArray(array, tooMany); }), "maxItems");
  // A product that would wrap round is caught as well.
  std::array<std::size_t, 2> wraps{std::size_t{1} << 40, std::size_t{1} << 40};
  EXPECT_EQ(limitOf([&] { TypeFactory::NewArray(array, wraps); }), "maxItems");
  const auto& made = TypeFactory::ListOf(TypeOf<FactoryPoint>());
  auto list = made.make();
  for (int i = 0; i < 4; ++i) made.list->append(list.get());
  EXPECT_EQ(limitOf([&] { made.list->append(list.get()); }), "maxItems");
  EXPECT_EQ(made.list->size(list.get()), 4u);
  EXPECT_EQ(limitOf([&] { TypeFactory::ListOf(ints); }), "none");
}

}  // namespace

namespace {

TEST_F(TypeFactoryTest, ContainersBuiltByNameAndUsed) {
  const std::string point = TypeOf<FactoryPoint>().fullName;
  struct Case {
    std::string name;
    const Engine::TypeInfo* type;
  };
  for (const Case& c : {
           Case{"System.Int32", &TypeOf<int>()},
           Case{"System.Int32[]", &TypeFactory::ArrayOf(TypeOf<int>())},
           Case{"System.Double[,,]", &TypeFactory::ArrayOf(TypeOf<double>(), 3)},
           Case{"System.Int32&", &TypeFactory::ByRefOf(TypeOf<int>())},
           Case{"System.Int32[]*", &TypeFactory::PointerOf(TypeFactory::ArrayOf(TypeOf<int>()))},
           Case{"System.Collections.Generic.List`1[" + point + "]",
                &TypeFactory::ListOf(TypeOf<FactoryPoint>())},
           Case{"System.Collections.Generic.Dictionary`2[System.String,System.Collections.Generic.List`1["
                "System."
                "Int64[]]]",
                &TypeFactory::DictionaryOf(TypeOf<std::string>(),
                                           TypeFactory::ListOf(TypeFactory::ArrayOf(TypeOf<int64_t>())))},
           Case{"", nullptr},
           Case{"Nowhere.Type", nullptr},
           Case{"Nowhere.Type[]", nullptr},
           Case{"[]", nullptr},
           Case{"System.Int32]", nullptr},
           Case{"System.Int32&&", nullptr},
           Case{"System.Int32&[]", nullptr},
           Case{"System.Collections.Generic.List`1", nullptr},
           Case{"System.Collections.Generic.List`1[System.Int32,System.Int32]", nullptr},
           Case{"System.Collections.Generic.Dictionary`2[System.Int32]", nullptr},
           Case{"System.String[System.Int32]", nullptr},
       })
    EXPECT_EQ(TypeFactory::FromName(c.name), c.type) << c.name;

  // Built by name, then filled through the type's own operations.
  const Engine::TypeInfo* type =
      TypeFactory::FromName("System.Collections.Generic.Dictionary`2[System.String,System.Int32[]]");
  ASSERT_NE(type, nullptr);
  auto dict = type->make();
  std::string key = "row";
  auto row = TypeFactory::NewArray(*type->value, std::array<std::size_t, 1>{2});
  *static_cast<int*>(type->value->list->at(row.get(), 1)) = 8;
  ASSERT_TRUE(type->dict->insert(dict.get(), &key, row.get()));
  Engine::Value tree = Engine::Value::Tree(dict.get(), *type);
  EXPECT_EQ(tree.AsMap()->at("row").AsList()->at(1), Engine::Value(8));
}

TEST_F(TypeFactoryTest, NamesPastTheNestingLimitAreItsError) {
  TypeFactory::SetLimits({.maxItems = 4, .maxNesting = 3, .maxRank = 3});
  EXPECT_NE(TypeFactory::FromName("System.Byte[][][]"), nullptr);
  try {
    std::string deep = "System.Byte";
    for (int i = 0; i < 1000; ++i) deep = "System.Collections.Generic.List`1[" + deep + "[]]";
    TypeFactory::FromName(deep);
    ADD_FAILURE() << "no error";
  } catch (const Engine::ArgumentOutOfRangeException& e) {
    EXPECT_EQ(e.ParamName(), "maxNesting");
  }
  EXPECT_THROW(TypeFactory::FromName("System.Byte[][][][]"), Engine::ArgumentOutOfRangeException);
  EXPECT_EQ(TypeFactory::FromName("System.Byte" + std::string(1000, '[') + std::string(1000, ']')), nullptr);
  EXPECT_THROW(TypeFactory::FromName("System.Byte[,,,]"), Engine::ArgumentOutOfRangeException);
}

}  // namespace

namespace {

TEST_F(TypeFactoryTest, ValuesConvertIntoMadeArraysAndFullListsFailCleanly) {
  const auto& array = TypeFactory::ArrayOf(TypeOf<int>());
  auto into = array.make();
  Engine::Value list = Engine::Value::NewList();
  for (int i : {4, 5, 6}) list.AsList()->push_back(Engine::Value(i));
  ASSERT_TRUE(list.ConvertTo(array, into.get()));
  ASSERT_EQ(array.list->size(into.get()), 3u);
  EXPECT_EQ(*static_cast<int*>(array.list->at(into.get(), 2)), 6);
  // A grid has no list form to come from.
  auto grid = TypeFactory::ArrayOf(TypeOf<int>(), 2).make();
  EXPECT_FALSE(list.ConvertTo(TypeFactory::ArrayOf(TypeOf<int>(), 2), grid.get()));

  TypeFactory::SetLimits({.maxItems = 2, .maxNesting = 4, .maxRank = 4});
  const auto& made = TypeFactory::ListOf(TypeOf<FactoryPoint>());
  auto points = made.make();
  Engine::Value three = Engine::Value::NewList();
  for (int i = 0; i < 3; ++i) three.AsList()->push_back(Engine::Value::NewMap());
  EXPECT_FALSE(three.ConvertTo(made, points.get()));
  EXPECT_FALSE(list.ConvertTo(array, into.get()));
  EXPECT_EQ(array.list->size(into.get()), 3u);  // left as it was
}

}  // namespace
