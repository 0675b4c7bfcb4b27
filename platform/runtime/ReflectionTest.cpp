#include "platform/runtime/Reflection.h"

#include <gtest/gtest.h>

#include <map>

#include "platform/runtime/Value.h"

namespace {

VESK_ENUM(Color, int, Red = 1, Green = 2)

struct Base {
  int baseValue = 0;
  int hidden = 0;
  VESK_RECORD(Base, baseValue, (hidden, Engine::Private))
};

struct Derived : Base {
  std::string name = "x";
  std::vector<int> scores;
  Color color = Color::Green;
  std::optional<int> maybe;
  int skipped = 0;
  std::map<std::string, double> weights;
  VESK_FIELDS(Derived, Base, name, scores, color, maybe, (skipped, Engine::NonSerialized),
              (weights, Engine::SerializedProperty{.name = "w", .serializeWhenEmpty = false}))

  int Count() const { return count_; }
  void SetCount(int c) { count_ = c; }
  std::string Label() const { return "L" + std::to_string(count_); }
  VESK_PROPERTIES(Derived, (Count, &Derived::Count, &Derived::SetCount), (Label, &Derived::Label, nullptr))

 private:
  int count_ = 7;
};

struct Node {
  int value = 0;
  std::shared_ptr<Node> next;
  std::vector<Node> children;
  VESK_RECORD(Node, value, next, children)
};

struct Hidden {
  int a = 0;
  VESK_RECORD(Hidden, a)
  VESK_NOT_SERIALIZABLE(Hidden)
};

// The name of the C++ type a visitor is handed.
template <class T>
std::string CppName() {
  using U = std::remove_cvref_t<T>;
  if constexpr (std::is_same_v<U, bool>) return "bool";
  if constexpr (std::is_same_v<U, char16_t>) return "char16_t";
  if constexpr (std::is_same_v<U, char>) return "char";
  if constexpr (std::is_same_v<U, int8_t>) return "int8_t";
  if constexpr (std::is_same_v<U, uint8_t>) return "uint8_t";
  if constexpr (std::is_same_v<U, int16_t>) return "int16_t";
  if constexpr (std::is_same_v<U, uint16_t>) return "uint16_t";
  if constexpr (std::is_same_v<U, int32_t>) return "int32_t";
  if constexpr (std::is_same_v<U, uint32_t>) return "uint32_t";
  if constexpr (std::is_same_v<U, int64_t>) return "int64_t";
  if constexpr (std::is_same_v<U, uint64_t>) return "uint64_t";
  if constexpr (std::is_same_v<U, float>) return "float";
  if constexpr (std::is_same_v<U, double>) return "double";
  if constexpr (std::is_same_v<U, Engine::Decimal>) return "Decimal";
  if constexpr (std::is_same_v<U, Engine::DateTime>) return "DateTime";
  if constexpr (std::is_same_v<U, std::string>) return "string";
  if constexpr (std::is_same_v<U, Engine::NotScalar>) return "NotScalar";
  return "?";
}

}  // namespace

TEST(ReflectionTest, MembersInOrderWithBaseAfterOwn) {
  const Engine::TypeInfo& t = Engine::TypeOf<Derived>();
  EXPECT_EQ(t.kind, Engine::TypeKind::Record);
  EXPECT_EQ(t.name, "Derived");
  std::vector<std::string> names;
  for (auto& m : t.Members()) names.push_back(m.name);
  EXPECT_EQ(names, (std::vector<std::string>{"name", "scores", "color", "maybe", "skipped", "weights",
                                             "Count", "Label", "baseValue", "hidden"}));
  EXPECT_EQ(t.Base(), &Engine::TypeOf<Base>());
  EXPECT_TRUE(t.IsAssignableTo(Engine::TypeOf<Base>()));
  EXPECT_FALSE(Engine::TypeOf<Base>().IsAssignableTo(t));
}

TEST(ReflectionTest, MarkingsTypesAndAccess) {
  const Engine::TypeInfo& t = Engine::TypeOf<Derived>();
  auto* skipped = t.FindMember("skipped");
  ASSERT_TRUE(skipped);
  EXPECT_TRUE(skipped->markings.nonSerialized);
  auto* weights = t.FindMember("weights");
  ASSERT_TRUE(weights && weights->markings.serializedProperty);
  EXPECT_EQ(weights->markings.serializedProperty->name, "w");
  EXPECT_FALSE(weights->markings.serializedProperty->serializeWhenEmpty);
  EXPECT_EQ(weights->type->kind, Engine::TypeKind::Dictionary);
  EXPECT_EQ(weights->type->key, &Engine::TypeOf<std::string>());
  EXPECT_EQ(weights->type->value, &Engine::TypeOf<double>());
  EXPECT_EQ(t.FindMember("hidden")->markings.visibility, Engine::Visibility::Private);
  EXPECT_EQ(t.FindMember("hidden")->declaringType, &Engine::TypeOf<Base>());
  EXPECT_EQ(t.FindMember("color")->type->kind, Engine::TypeKind::Enum);
  EXPECT_EQ(t.FindMember("color")->type->element, &Engine::TypeOf<int>());
  EXPECT_EQ(t.FindMember("maybe")->type->kind, Engine::TypeKind::Nullable);
  EXPECT_EQ(t.FindMember("scores")->type->element, &Engine::TypeOf<int>());
  EXPECT_EQ(t.FindMember("scores")->type->fullName, "System.Collections.Generic.List`1[System.Int32]");

  Derived d;
  d.baseValue = 5;
  d.name = "cat";
  EXPECT_EQ(*static_cast<int*>(t.FindMember("baseValue")->Address(&d)), 5);
  EXPECT_EQ(*static_cast<std::string*>(t.FindMember("name")->Address(&d)), "cat");

  auto* count = t.FindMember("Count");
  auto* label = t.FindMember("Label");
  EXPECT_TRUE(count->isProperty && count->HasGetter() && count->HasSetter());
  EXPECT_TRUE(label->HasGetter());
  EXPECT_FALSE(label->HasSetter());
  int c = 0;
  EXPECT_TRUE(count->Get(&d, &c));
  EXPECT_EQ(c, 7);
  int nine = 9;
  EXPECT_TRUE(count->Set(&d, &nine));
  EXPECT_EQ(d.Count(), 9);
  std::string text;
  EXPECT_TRUE(label->Get(&d, &text));
  EXPECT_EQ(text, "L9");
  EXPECT_FALSE(label->Set(&d, &text));
}

TEST(ReflectionTest, ZeroInstanceIgnoresInitialisers) {
  auto made = Engine::TypeOf<Derived>().make();
  auto& d = *static_cast<Derived*>(made.get());
  EXPECT_EQ(d.name, "");
  EXPECT_EQ(d.color, Color{});
  EXPECT_FALSE(d.maybe);
  EXPECT_TRUE(Engine::TypeOf<Derived>().isZero(&d));
  d.baseValue = 1;
  EXPECT_FALSE(Engine::TypeOf<Derived>().isZero(&d));
}

TEST(ReflectionTest, RecursiveRecordsAndRegistry) {
  const Engine::TypeInfo& t = Engine::TypeOf<Node>();
  EXPECT_EQ(t.FindMember("next")->type->element, &t);
  EXPECT_TRUE(t.FindMember("next")->type->nullable->shared);
  EXPECT_EQ(t.FindMember("children")->type->element, &t);
  EXPECT_EQ(Engine::TypeRegistry::Find(t.fullName), &t);
  EXPECT_EQ(Engine::TypeRegistry::Find("System.Int32"), &Engine::TypeOf<int32_t>());
  EXPECT_EQ(Engine::TypeRegistry::Find("No.Such.Type"), nullptr);
  EXPECT_FALSE(Engine::TypeOf<Hidden>().serializable);
  EXPECT_TRUE(t.serializable);
}

TEST(ReflectionTest, ListAndDictionaryOperations) {
  const auto& lt = Engine::TypeOf<std::vector<std::string>>();
  std::vector<std::string> list;
  *static_cast<std::string*>(lt.list->append(&list)) = "a";
  *static_cast<std::string*>(lt.list->append(&list)) = "b";
  EXPECT_EQ(lt.list->size(&list), 2u);
  EXPECT_EQ(*static_cast<std::string*>(lt.list->at(&list, 1)), "b");

  const auto& dt = Engine::TypeOf<Engine::OrderedMap<int, std::string>>();
  Engine::OrderedMap<int, std::string> map;
  int k = 3;
  std::string v = "three";
  EXPECT_TRUE(dt.dict->insert(&map, &k, &v));
  k = 3;
  v = "again";
  EXPECT_FALSE(dt.dict->insert(&map, &k, &v));
  std::vector<int> keys;
  dt.dict->forEach(&map,
                   [&](const void* key, const void*) { keys.push_back(*static_cast<const int*>(key)); });
  EXPECT_EQ(keys, std::vector<int>{3});
  EXPECT_EQ(Engine::TypeOf<Engine::Value>().kind, Engine::TypeKind::Object);
}

TEST(ReflectionTest, EnumsCarryTheirNamesAndValues) {
  const auto& t = Engine::TypeOf<Color>();
  auto items = t.enumOps->items();
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[1], (std::pair<std::string, int64_t>{"Green", 2}));
  Color c = Color::Red;
  t.enumOps->set(&c, 2);
  EXPECT_EQ(c, Color::Green);
  EXPECT_EQ(t.enumOps->get(&c), 2);
  EXPECT_EQ(t.name, "Color");
}

TEST(ReflectionTest, ScalarVisitorHandsEachKindItsOwnType) {
  struct Case {
    const Engine::TypeInfo& type;
    std::string cppName;
  };
  for (const auto& [type, cppName] : {Case{Engine::TypeOf<bool>(), "bool"},
                                      Case{Engine::TypeOf<char16_t>(), "char16_t"},
                                      Case{Engine::TypeOf<char>(), "char"},
                                      Case{Engine::TypeOf<int8_t>(), "int8_t"},
                                      Case{Engine::TypeOf<uint8_t>(), "uint8_t"},
                                      Case{Engine::TypeOf<int16_t>(), "int16_t"},
                                      Case{Engine::TypeOf<uint16_t>(), "uint16_t"},
                                      Case{Engine::TypeOf<int32_t>(), "int32_t"},
                                      Case{Engine::TypeOf<uint32_t>(), "uint32_t"},
                                      Case{Engine::TypeOf<int64_t>(), "int64_t"},
                                      Case{Engine::TypeOf<uint64_t>(), "uint64_t"},
                                      Case{Engine::TypeOf<float>(), "float"},
                                      Case{Engine::TypeOf<double>(), "double"},
                                      Case{Engine::TypeOf<Engine::Decimal>(), "Decimal"},
                                      Case{Engine::TypeOf<Engine::DateTime>(), "DateTime"},
                                      Case{Engine::TypeOf<std::string>(), "string"},
                                      Case{Engine::TypeOf<Color>(), "NotScalar"},
                                      Case{Engine::TypeOf<std::optional<int>>(), "NotScalar"},
                                      Case{Engine::TypeOf<std::vector<int>>(), "NotScalar"},
                                      Case{Engine::TypeOf<Node>(), "NotScalar"},
                                      Case{Engine::TypeOf<Engine::Value>(), "NotScalar"}}) {
    auto instance = type.make();
    const void* readOnly = instance.get();
    EXPECT_EQ(Engine::VisitScalar(type, readOnly, [](const auto& x) { return CppName<decltype(x)>(); }),
              cppName)
        << type.fullName;
    EXPECT_EQ(Engine::VisitScalar(type, instance.get(), [](auto& x) { return CppName<decltype(x)>(); }),
              cppName)
        << type.fullName;
    EXPECT_EQ(Engine::IsScalarKind(type.kind), cppName != "NotScalar") << type.fullName;
  }
  // The kind visitor agrees with the types' own kinds, and hands NotScalar for the other kinds.
  for (int k = 0; k <= static_cast<int>(Engine::TypeKind::Null); ++k) {
    auto kind = static_cast<Engine::TypeKind>(k);
    Engine::VisitScalarKind(kind, [&]<class T>(std::type_identity<T>) {
      if constexpr (std::is_same_v<T, Engine::NotScalar>)
        EXPECT_FALSE(Engine::IsScalarKind(kind)) << Engine::TypeKindName(kind);
      else
        EXPECT_EQ(Engine::TypeOf<T>().kind, kind) << Engine::TypeKindName(kind);
    });
  }
  // Through a mutable pointer the visitor writes into the instance.
  int32_t n = 1;
  char c = 'a';
  Engine::VisitScalar(Engine::TypeOf<int32_t>(), static_cast<void*>(&n), [](auto& x) {
    if constexpr (Engine::IntegerScalar<std::remove_cvref_t<decltype(x)>>) x = 42;
  });
  EXPECT_EQ(n, 42);
  EXPECT_EQ(Engine::VisitScalar(Engine::TypeOf<char>(), static_cast<const void*>(&c),
                                [](const auto& x) -> int {
                                  if constexpr (std::is_same_v<std::remove_cvref_t<decltype(x)>, char>)
                                    return x;
                                  else
                                    return -1;
                                }),
            'a');
}
