/*
 * Checks the runtime reflection layer by declaring small C++ types with the VESK macros and
 * reading back what Engine::TypeOf reports about them. The macros record fields, properties,
 * markings and type facts; the tests then reach members, lists, dictionaries and enums through
 * untyped pointers and compare the result with plain C++ access. Descriptions are compared by
 * address, so the tests rely on there being one TypeInfo per C++ type, shared by TypeOf and the
 * registry. Apart from that registry, the state shared here is the counter that the static
 * initialisers increase.
 */
#include "platform/runtime/Reflection.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "platform/runtime/Value.h"
#include "platform/runtime/ValueTypes.h"

namespace {

// No enumerator has the value 0, so a zeroed Color differs from both Red and Green. The
// zero-instance test uses this to tell zeroing from the Green initialiser in Derived.
VESK_ENUM(Color, int, Red = 1, Green = 2)

struct Base {
  int baseValue = 0;
  // Public in C++ and private only in its marking, so the visibility a test reads comes from the
  // macro and not from the language.
  int hidden = 0;
  VESK_RECORD(Base, baseValue, (hidden, Engine::Private))
};

// Gathers one member for each case the tests need: string, list, enum, nullable, a field marked
// NonSerialized and a dictionary with a serialised name of its own. The name and color
// initialisers are there to be ignored when a zeroed instance is made.
struct Derived : Base {
  std::string name = "x";
  std::vector<int> scores;
  Color color = Color::Green;
  std::optional<int> maybe;
  int skipped = 0;
  std::map<std::string, double> weights;
  // The order of this list is the order in which Members() is expected to report the fields.
  // Changing it means changing the expected names in MembersInOrderWithBaseAfterOwn.
  VESK_FIELDS(Derived, Base, name, scores, color, maybe, (skipped, Engine::NonSerialized),
              (weights, Engine::SerializedProperty{.name = "w", .serializeWhenEmpty = false}))

  int Count() const { return count_; }
  void SetCount(int c) { count_ = c; }
  std::string Label() const { return "L" + std::to_string(count_); }
  // The nullptr in the setter's place makes Label read-only: HasSetter() is false and Set returns
  // false.
  VESK_PROPERTIES(Derived, (Count, &Derived::Count, &Derived::SetCount), (Label, &Derived::Label, nullptr))

 private:
  // Not named in VESK_FIELDS, so reflection shows it only through Count and Label. The start value
  // 7 is what the first Get of Count must return.
  int count_ = 7;
};

// Refers to itself through a shared pointer and through a list, so describing its members leads
// back to the type being described. The registry test expects both paths to end at the very same
// TypeInfo.
struct Node {
  int value = 0;
  std::shared_ptr<Node> next;
  std::vector<Node> children;
  VESK_RECORD(Node, value, next, children)
};

// An ordinary record that opts out of serialisation, the counterpart to Node, whose serializable
// flag stays true.
struct Hidden {
  int a = 0;
  VESK_RECORD(Hidden, a)
  VESK_NOT_SERIALIZABLE(Hidden)
};

// The name of the C++ type a visitor is handed.
template <class T>
std::string CppName() {
  using U = std::remove_cvref_t<T>;
  // These are exact type matches, made after const and reference are stripped from the visitor's
  // parameter. That keeps char, int8_t and uint8_t apart although all three are one byte wide. A
  // type outside the list yields "?", which no test case expects, so it shows up as a failed
  // comparison.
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

// Own fields come first, then own properties, then the members of the base, each group in its
// declared order.
TEST(ReflectionTest, MembersInOrderWithBaseAfterOwn) {
  const Engine::TypeInfo& t = Engine::TypeOf<Derived>();
  EXPECT_EQ(t.kind, Engine::TypeKind::Record);
  EXPECT_EQ(t.name, "Derived");
  std::vector<std::string> names;
  for (auto& m : t.Members()) names.push_back(m.name);
  EXPECT_EQ(names, (std::vector<std::string>{"name", "scores", "color", "maybe", "skipped", "weights",
                                             "Count", "Label", "baseValue", "hidden"}));
  // Compares addresses, not names: the base must be the same TypeInfo that TypeOf<Base>() returns.
  EXPECT_EQ(t.Base(), &Engine::TypeOf<Base>());
  EXPECT_TRUE(t.IsAssignableTo(Engine::TypeOf<Base>()));
  EXPECT_FALSE(Engine::TypeOf<Base>().IsAssignableTo(t));
}

// Reads markings and member types from the description alone, then uses the same members on a live
// object.
TEST(ReflectionTest, MarkingsTypesAndAccess) {
  const Engine::TypeInfo& t = Engine::TypeOf<Derived>();
  auto* skipped = t.FindMember("skipped");
  // ASSERT rather than EXPECT, since the next line dereferences the pointer and the test has to
  // stop here if the member was not found.
  ASSERT_TRUE(skipped);
  EXPECT_TRUE(skipped->markings.nonSerialized);
  auto* weights = t.FindMember("weights");
  ASSERT_TRUE(weights && weights->markings.serializedProperty);
  EXPECT_EQ(weights->markings.serializedProperty->name, "w");
  EXPECT_FALSE(weights->markings.serializedProperty->serializeWhenEmpty);
  EXPECT_EQ(weights->type->kind, Engine::TypeKind::Dictionary);
  EXPECT_EQ(weights->type->key, &Engine::TypeOf<std::string>());
  EXPECT_EQ(weights->type->value, &Engine::TypeOf<double>());
  // Lookup on Derived also finds inherited members, while declaringType still names Base as their
  // owner.
  EXPECT_EQ(t.FindMember("hidden")->markings.visibility, Engine::Visibility::Private);
  EXPECT_EQ(t.FindMember("hidden")->declaringType, &Engine::TypeOf<Base>());
  EXPECT_EQ(t.FindMember("color")->type->kind, Engine::TypeKind::Enum);
  // What element means depends on the kind: for an enum it is the underlying integer type, for a
  // list the type of the items.
  EXPECT_EQ(t.FindMember("color")->type->element, &Engine::TypeOf<int>());
  EXPECT_EQ(t.FindMember("maybe")->type->kind, Engine::TypeKind::Nullable);
  EXPECT_EQ(t.FindMember("scores")->type->element, &Engine::TypeOf<int>());
  // Full names follow the .NET form, with the number of type arguments after the backtick and the
  // arguments in brackets, so std::vector<int> becomes List`1[System.Int32].
  EXPECT_EQ(t.FindMember("scores")->type->fullName, "System.Collections.Generic.List`1[System.Int32]");

  Derived d;
  d.baseValue = 5;
  d.name = "cat";
  // Address takes a pointer to the Derived object even for a field declared in Base. The result is
  // untyped, so the cast has to name the field's exact type.
  EXPECT_EQ(*static_cast<int*>(t.FindMember("baseValue")->Address(&d)), 5);
  EXPECT_EQ(*static_cast<std::string*>(t.FindMember("name")->Address(&d)), "cat");

  auto* count = t.FindMember("Count");
  auto* label = t.FindMember("Label");
  EXPECT_TRUE(count->isProperty && count->HasGetter() && count->HasSetter());
  EXPECT_TRUE(label->HasGetter());
  EXPECT_FALSE(label->HasSetter());
  // Get and Set pass the value through an untyped pointer, so the variable behind it must have the
  // property's type: int for Count, std::string for Label.
  int c = 0;
  EXPECT_TRUE(count->Get(&d, &c));
  EXPECT_EQ(c, 7);
  int nine = 9;
  EXPECT_TRUE(count->Set(&d, &nine));
  EXPECT_EQ(d.Count(), 9);
  std::string text;
  EXPECT_TRUE(label->Get(&d, &text));
  // Label is computed on each read. Count was set to 9 above, so the getter gives "L9" and no
  // longer "L7".
  EXPECT_EQ(text, "L9");
  EXPECT_FALSE(label->Set(&d, &text));
}

// make() returns a zeroed instance, not a default-constructed one: color holds 0 where Derived's
// own initialiser would give Green, which is 2.
TEST(ReflectionTest, ZeroInstanceIgnoresInitialisers) {
  auto made = Engine::TypeOf<Derived>().make();
  // The reference points into the instance that made owns, so made has to stay alive as long as d
  // is used.
  auto& d = *static_cast<Derived*>(made.get());
  EXPECT_EQ(d.name, "");
  EXPECT_EQ(d.color, Color{});
  EXPECT_FALSE(d.maybe);
  EXPECT_TRUE(Engine::TypeOf<Derived>().isZero(&d));
  // The field belongs to Base, so this shows that the zero test on Derived covers inherited fields
  // as well.
  d.baseValue = 1;
  EXPECT_FALSE(Engine::TypeOf<Derived>().isZero(&d));
}

// Self-referring types must resolve to one description, and the registry must return that same
// description by full name.
TEST(ReflectionTest, RecursiveRecordsAndRegistry) {
  const Engine::TypeInfo& t = Engine::TypeOf<Node>();
  EXPECT_EQ(t.FindMember("next")->type->element, &t);
  // A shared_ptr is described as a nullable whose shared flag is set; its element is the type
  // pointed to.
  EXPECT_TRUE(t.FindMember("next")->type->nullable->shared);
  EXPECT_EQ(t.FindMember("children")->type->element, &t);
  EXPECT_EQ(Engine::TypeRegistry::Find(t.fullName), &t);
  // The C++ type int32_t is registered under its .NET name, so a lookup uses "System.Int32".
  EXPECT_EQ(Engine::TypeRegistry::Find("System.Int32"), &Engine::TypeOf<int32_t>());
  // An unknown name gives a null pointer, not an exception.
  EXPECT_EQ(Engine::TypeRegistry::Find("No.Such.Type"), nullptr);
  EXPECT_FALSE(Engine::TypeOf<Hidden>().serializable);
  EXPECT_TRUE(t.serializable);
}

// Containers are changed and read through operations that see them only as untyped pointers, then
// compared with what those calls should have left behind.
TEST(ReflectionTest, ListAndDictionaryOperations) {
  const auto& lt = Engine::TypeOf<std::vector<std::string>>();
  // append adds an element and returns its address, and the value is assigned through that
  // address. The address is used at once, because a later append may make the vector reallocate
  // and leave it dangling.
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
  // Both variables are assigned again so that the second insert gets key 3 whatever the first call
  // left in them.
  k = 3;
  v = "again";
  // insert reports whether the key was new. A duplicate returns false and adds no entry, so the
  // walk below finds key 3 once.
  EXPECT_FALSE(dt.dict->insert(&map, &k, &v));
  std::vector<int> keys;
  dt.dict->forEach(&map,
                   [&](const void* key, const void*) { keys.push_back(*static_cast<const int*>(key)); });
  EXPECT_EQ(keys, std::vector<int>{3});
  EXPECT_EQ(Engine::TypeOf<Engine::Value>().kind, Engine::TypeKind::Object);
}

// Enum values cross this interface as int64_t, whatever the underlying type of the enum is.
TEST(ReflectionTest, EnumsCarryTheirNamesAndValues) {
  const auto& t = Engine::TypeOf<Color>();
  auto items = t.enumOps->items();
  ASSERT_EQ(items.size(), 2u);
  // Items keep their declared order, so index 1 is Green with its value 2, not the enumerator
  // whose value is 1.
  EXPECT_EQ(items[1], (std::pair<std::string, int64_t>{"Green", 2}));
  Color c = Color::Red;
  // Writes the number into the enum variable through its address: 2 turns Red into Green.
  t.enumOps->set(&c, 2);
  EXPECT_EQ(c, Color::Green);
  EXPECT_EQ(t.enumOps->get(&c), 2);
  EXPECT_EQ(t.name, "Color");
}

// Runs one table of types through VisitScalar and checks which C++ type the callback receives.
// Enums, nullables, lists, records and Value arrive as NotScalar, so a callback has to cope with
// that type too.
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
    // The instance is visited twice, first through a const pointer and then through a mutable one.
    // The pointer's constness decides whether the callback gets a const or a writable reference,
    // and both must name the same type.
    auto instance = type.make();
    const void* readOnly = instance.get();
    EXPECT_EQ(Engine::VisitScalar(type, readOnly, [](const auto& x) { return CppName<decltype(x)>(); }),
              cppName)
        << type.fullName;
    EXPECT_EQ(Engine::VisitScalar(type, instance.get(), [](auto& x) { return CppName<decltype(x)>(); }),
              cppName)
        << type.fullName;
    // Ties IsScalarKind to the visitor: a kind is scalar exactly when the callback was not handed
    // NotScalar.
    EXPECT_EQ(Engine::IsScalarKind(type.kind), cppName != "NotScalar") << type.fullName;
  }
  // The kind visitor agrees with the types' own kinds, and hands NotScalar for the other kinds.
  for (int k = 0; k <= static_cast<int>(Engine::TypeKind::Null); ++k) {
    auto kind = static_cast<Engine::TypeKind>(k);
    // This visitor has no instance to pass, so it hands the type over as an empty
    // std::type_identity tag.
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
    // The generic lambda is compiled for each type the visitor may hand out, so the assignment has
    // to be limited to integers at compile time.
    if constexpr (Engine::IntegerScalar<std::remove_cvref_t<decltype(x)>>) x = 42;
  });
  EXPECT_EQ(n, 42);
  // The return type is written out as int so that the lambda returns the same type for whichever
  // scalar it is compiled. The -1 would show that the value did not arrive as char.
  EXPECT_EQ(Engine::VisitScalar(Engine::TypeOf<char>(), static_cast<const void*>(&c),
                                [](const auto& x) -> int {
                                  if constexpr (std::is_same_v<std::remove_cvref_t<decltype(x)>, char>)
                                    return x;
                                  else
                                    return -1;
                                }),
            'a');
}

// Facts stated by the types themselves.
namespace facts {

// Has no pure virtual function, so C++ alone would not treat it as abstract; the interface
// category and the abstract flag come from the facts set here.
struct IShape {
  virtual ~IShape() = default;
  VESK_TYPE_FACTS(IShape) {
    facts.category = Engine::TypeCategory::Interface;
    facts.isAbstract = true;
  }
};

struct INamed {
  virtual ~INamed() = default;
  VESK_TYPE_FACTS(INamed) {
    facts.category = Engine::TypeCategory::Interface;
    facts.isAbstract = true;
  }
};

// An attribute is a plain type derived from Engine::Attribute and is later looked up by that C++
// type, so the type itself is the key.
struct MenuAttribute : Engine::Attribute {
  std::string path;
  explicit MenuAttribute(std::string p) : path(std::move(p)) {}
};

struct PortAttribute : Engine::Attribute {
  std::string name;
  explicit PortAttribute(std::string n) : name(std::move(n)) {}
};

// States neither a category nor abstractness, yet the facts test expects an abstract Class. The
// pure Area() is what makes it abstract in C++.
class ShapeBase : public IShape {
 public:
  virtual double Area() const = 0;
  VESK_TYPE_FACTS(ShapeBase) {
    facts.SetBase<ShapeBase, IShape>();
    facts.AddInterface<IShape>();
  }
};

// Two polymorphic bases mean that the base parts cannot all start at the object's own address,
// which is why SetBase is given both types and Upcast is tested. Only INamed is listed here;
// IShape is reached through ShapeBase.
class Circle final : public ShapeBase, public INamed {
 public:
  double Area() const override { return 3; }
  VESK_TYPE_FACTS(Circle) {
    facts.SetBase<Circle, ShapeBase>();
    facts.AddInterface<INamed>();
    facts.attributes.Add(MenuAttribute("Shapes/Circle"));
    facts.attributes.Add(Engine::ObsoleteAttribute("Use Disc."));
  }
};

// Shared by the initialisers of Setup and Unmarked, so a test that counts runs has to reset it
// first.
int initialised = 0;
// Carries both a static initialiser and the mark that allows RunStaticInitialization to run it.
struct Setup {
  VESK_TYPE_FACTS(Setup) {
    facts.category = Engine::TypeCategory::StaticClass;
    facts.isAbstract = facts.isSealed = true;
    facts.staticInitializer = [] { ++initialised; };
    facts.initializeWhenCollected = true;
  }
};

// Has an initialiser but not the initializeWhenCollected mark, so RunStaticInitialization must
// return false and leave the counter alone.
struct Unmarked {
  VESK_TYPE_FACTS(Unmarked) {
    facts.staticInitializer = [] { ++initialised; };
  }
};

// Distinct from the Node above. Its member lists mix attribute objects with the NonSerialized
// marking, and having no stated category it counts as a value struct.
struct Node {
  int speed = 0;
  std::string label;
  float old = 0;
  VESK_RECORD(Node, (speed, PortAttribute("speed"), Engine::RangeAttribute(0, 10)), label,
              (old, Engine::ObsoleteAttribute("Gone."), Engine::NonSerialized))
  VESK_TYPE_FACTS(Node) { facts.attributes.Add(MenuAttribute("Actions/Node")); }
};

// Stating the category turns this type into a class although its base is a value struct. Further
// relies on this.
struct Derived : Node {
  int extra = 0;
  VESK_FIELDS(Derived, Node, extra)
  VESK_TYPE_FACTS(Derived) { facts.category = Engine::TypeCategory::Class; }
};

// No facts of its own: neither the category nor the attributes of its base.
struct Plain : Node {
  int more = 0;
  VESK_FIELDS(Plain, Node, more)
};

// A record below a class is a class.
struct Further : Derived {
  int last = 0;
  VESK_FIELDS(Further, Derived, last)
};

// The one-byte underlying type matters: the type code of this enum is expected to be Byte, not
// Int32.
VESK_ENUM(Small, uint8_t, A = 1, B = 2)

}  // namespace facts

// Expected category, flags and value type for built-in, container and declared types. In this
// table every value type is sealed and none is abstract.
TEST(ReflectionTest, TypeFactsOfDeclaredTypes) {
  using Engine::TypeCategory;
  using Engine::TypeOf;
  struct Case {
    const Engine::TypeInfo& type;
    TypeCategory category;
    bool isAbstract, isSealed, valueType;
  };
  for (const Case& c : {
           Case{TypeOf<int>(), TypeCategory::ValueStruct, false, true, true},
           Case{TypeOf<std::string>(), TypeCategory::Class, false, true, false},
           Case{TypeOf<facts::Small>(), TypeCategory::Enum, false, true, true},
           Case{TypeOf<std::vector<int>>(), TypeCategory::Class, false, false, false},
           Case{TypeOf<facts::IShape>(), TypeCategory::Interface, true, false, false},
           Case{TypeOf<facts::ShapeBase>(), TypeCategory::Class, true, false, false},
           Case{TypeOf<facts::Circle>(), TypeCategory::Class, false, true, false},
           Case{TypeOf<facts::Setup>(), TypeCategory::StaticClass, true, true, false},
           Case{TypeOf<facts::Node>(), TypeCategory::ValueStruct, false, true, true},
           Case{TypeOf<facts::Derived>(), TypeCategory::Class, false, false, false},
           Case{TypeOf<facts::Plain>(), TypeCategory::ValueStruct, false, true, true},
           Case{TypeOf<facts::Further>(), TypeCategory::Class, false, false, false},
       }) {
    EXPECT_EQ(c.type.Category(), c.category) << c.type.fullName;
    EXPECT_EQ(c.type.IsAbstract(), c.isAbstract) << c.type.fullName;
    EXPECT_EQ(c.type.IsSealed(), c.isSealed) << c.type.fullName;
    EXPECT_EQ(c.type.valueType, c.valueType) << c.type.fullName;
    // Holds for every row, so it needs no column of its own.
    EXPECT_TRUE(c.type.IsPublic());
    EXPECT_FALSE(c.type.IsNested());
  }
  // A reference type has no zeroed instances to make.
  EXPECT_THROW(TypeOf<facts::Circle>().make(), Engine::NotSupportedException);
}

// Assignability follows declared bases and interfaces upwards only.
TEST(ReflectionTest, AssignabilityThroughBasesAndInterfaces) {
  using Engine::TypeOf;
  const auto& circle = TypeOf<facts::Circle>();
  EXPECT_EQ(circle.Base(), &TypeOf<facts::ShapeBase>());
  // Own interfaces come before those gained through the base, so INamed precedes IShape.
  std::vector<const Engine::TypeInfo*> expected{&TypeOf<facts::INamed>(), &TypeOf<facts::IShape>()};
  EXPECT_EQ(circle.Interfaces(), expected);
  struct Case {
    const Engine::TypeInfo& from;
    const Engine::TypeInfo& to;
    bool assignable;
  };
  // The last row shows that numeric widening does not count: int converts to int64_t in C++, but
  // neither type is a base of the other.
  for (const Case& c :
       {Case{circle, circle, true}, Case{circle, TypeOf<facts::ShapeBase>(), true},
        Case{circle, TypeOf<facts::IShape>(), true}, Case{circle, TypeOf<facts::INamed>(), true},
        Case{TypeOf<facts::ShapeBase>(), TypeOf<facts::INamed>(), false},
        Case{TypeOf<facts::ShapeBase>(), circle, false},
        Case{TypeOf<facts::Derived>(), TypeOf<facts::Node>(), true},
        Case{TypeOf<int>(), TypeOf<int64_t>(), false}})
    EXPECT_EQ(c.from.IsAssignableTo(c.to), c.assignable) << c.from.fullName << " to " << c.to.fullName;
  // The base as seen from the derived instance, wherever the compiler put it.
  facts::Circle object;
  // static_cast applies the offset the compiler chose for the base part, which makes it the
  // reference for the address Upcast returns.
  EXPECT_EQ(circle.Upcast(&object, TypeOf<facts::ShapeBase>()), static_cast<facts::ShapeBase*>(&object));
  // A target that is not a base gives null instead of an unadjusted pointer.
  EXPECT_EQ(circle.Upcast(&object, TypeOf<int>()), nullptr);
}

// Scalars map to their own code and an enum takes the code of its underlying type, so Small gives
// Byte. Nullables, lists, records and Value all report Object.
TEST(ReflectionTest, TypeCodes) {
  using Engine::TypeCode;
  using Engine::TypeOf;
  struct Case {
    const Engine::TypeInfo& type;
    TypeCode code;
  };
  for (const Case& c : {Case{TypeOf<bool>(), TypeCode::Boolean},
                        Case{TypeOf<char16_t>(), TypeCode::Char},
                        Case{TypeOf<int8_t>(), TypeCode::SByte},
                        Case{TypeOf<uint8_t>(), TypeCode::Byte},
                        Case{TypeOf<int16_t>(), TypeCode::Int16},
                        Case{TypeOf<uint16_t>(), TypeCode::UInt16},
                        Case{TypeOf<int32_t>(), TypeCode::Int32},
                        Case{TypeOf<uint32_t>(), TypeCode::UInt32},
                        Case{TypeOf<int64_t>(), TypeCode::Int64},
                        Case{TypeOf<uint64_t>(), TypeCode::UInt64},
                        Case{TypeOf<float>(), TypeCode::Single},
                        Case{TypeOf<double>(), TypeCode::Double},
                        Case{TypeOf<Engine::Decimal>(), TypeCode::Decimal},
                        Case{TypeOf<Engine::DateTime>(), TypeCode::DateTime},
                        Case{TypeOf<std::string>(), TypeCode::String},
                        Case{TypeOf<facts::Small>(), TypeCode::Byte},
                        Case{TypeOf<Engine::Value>(), TypeCode::Object},
                        Case{TypeOf<std::optional<int>>(), TypeCode::Object},
                        Case{TypeOf<facts::Node>(), TypeCode::Object},
                        Case{TypeOf<std::vector<int>>(), TypeCode::Object}})
    EXPECT_EQ(c.type.GetTypeCode(), c.code) << c.type.fullName;
  // The numeric values are part of the contract and match .NET's TypeCode, which leaves 17 unused,
  // so String is 18.
  EXPECT_EQ(static_cast<int>(TypeCode::Int32), 9);
  EXPECT_EQ(static_cast<int>(TypeCode::String), 18);
}

// Member attributes stay with a member when it is inherited, while type attributes belong only to
// the type that states them.
TEST(ReflectionTest, AttributesOnTypesAndMembers) {
  using Engine::TypeOf;
  const auto& circle = TypeOf<facts::Circle>();
  ASSERT_NE(circle.GetAttribute<facts::MenuAttribute>(), nullptr);
  EXPECT_EQ(circle.GetAttribute<facts::MenuAttribute>()->path, "Shapes/Circle");
  EXPECT_EQ(circle.GetAttribute<Engine::ObsoleteAttribute>()->message, "Use Disc.");
  EXPECT_EQ(TypeOf<facts::ShapeBase>().GetAttribute<facts::MenuAttribute>(), nullptr);

  // This is Derived, not Node, so the lookups below go through inheritance to members declared in
  // Node.
  const auto& node = TypeOf<facts::Derived>();
  const Engine::MemberInfo* speed = node.FindMember("speed");
  ASSERT_NE(speed, nullptr);
  EXPECT_EQ(speed->GetAttribute<facts::PortAttribute>()->name, "speed");
  EXPECT_EQ(speed->GetAttribute<Engine::RangeAttribute>()->max, 10);
  // Asking for an attribute the member does not carry returns null, so callers must check before
  // dereferencing.
  EXPECT_EQ(speed->GetAttribute<Engine::ObsoleteAttribute>(), nullptr);
  EXPECT_TRUE(node.FindMember("label")->markings.attributes.Empty());
  const Engine::MemberInfo* old = node.FindMember("old");
  EXPECT_EQ(old->GetAttribute<Engine::ObsoleteAttribute>()->message, "Gone.");
  // The attribute and the marking were given in one list on old, and neither displaces the other.
  EXPECT_TRUE(old->markings.nonSerialized);
  EXPECT_EQ(TypeOf<facts::Node>().GetAttribute<facts::MenuAttribute>()->path, "Actions/Node");
  // Plain derives from Node but does not take over its MenuAttribute.
  EXPECT_EQ(TypeOf<facts::Plain>().GetAttribute<facts::MenuAttribute>(), nullptr);
}

// RunStaticInitialization returns true only for the call that runs the initialiser. The first
// expectation therefore needs Setup not to have been initialised earlier in the process.
TEST(ReflectionTest, StaticInitialisationRunsOnceWhenMarked) {
  facts::initialised = 0;
  EXPECT_TRUE(Engine::TypeOf<facts::Setup>().RunStaticInitialization());
  EXPECT_FALSE(Engine::TypeOf<facts::Setup>().RunStaticInitialization());
  EXPECT_FALSE(Engine::TypeOf<facts::Unmarked>().RunStaticInitialization());
  // One run in total: the second call on Setup and the call on Unmarked added nothing.
  EXPECT_EQ(facts::initialised, 1);
}

namespace order {
// First and Second are used by the registry order test alone, so no other test here can register
// them earlier and disturb the order.
struct First {
  int a = 0;
  VESK_RECORD(First, a)
};
struct Second {
  int b = 0;
  VESK_RECORD(Second, b)
};
}  // namespace order

TEST(ReflectionTest, RegistryListsTypesInRegistrationOrderAndGenericFacts) {
  // Second is requested before First, against the order of declaration, to show that registration
  // follows the first use of TypeOf.
  const auto& second = Engine::TypeOf<order::Second>();
  const auto& first = Engine::TypeOf<order::First>();
  auto types = Engine::TypeRegistry::Types();
  // Gives the position in the list, or the list's size when the type is missing. The check against
  // types.size() below therefore proves that First was found, and with it Second, which must come
  // earlier.
  auto at = [&](const Engine::TypeInfo& t) {
    return std::find(types.begin(), types.end(), &t) - types.begin();
  };
  EXPECT_LT(at(second), at(first));
  EXPECT_LT(at(first), static_cast<std::ptrdiff_t>(types.size()));

  const auto& list = Engine::TypeOf<std::vector<int>>();
  EXPECT_TRUE(list.IsConstructedGeneric());
  // A constructed list points to the shared open definition, the one the registry also finds under
  // "System.Collections.Generic.List`1".
  EXPECT_EQ(list.facts.genericDefinition, &Engine::TypeRegistry::ListDefinition());
  ASSERT_EQ(list.GenericArguments().size(), 1u);
  EXPECT_EQ(list.GenericArguments()[0], &Engine::TypeOf<int>());
  const auto& dict = Engine::TypeOf<std::map<std::string, double>>();
  EXPECT_EQ(dict.facts.genericDefinition, &Engine::TypeRegistry::DictionaryDefinition());
  EXPECT_EQ(dict.GenericArguments().size(), 2u);
  EXPECT_TRUE(Engine::TypeRegistry::ListDefinition().IsGenericDefinition());
  EXPECT_EQ(Engine::TypeRegistry::Find("System.Collections.Generic.List`1"),
            &Engine::TypeRegistry::ListDefinition());
  // An open definition has no item type yet, so there is nothing to instantiate and make() throws.
  EXPECT_THROW(Engine::TypeRegistry::ListDefinition().make(), Engine::NotSupportedException);
}

// Compares the members of the engine's value types by name and order, then checks zeroing on types
// whose default or content is easy to get wrong.
TEST(ReflectionTest, EngineValueTypesWithTheirMembers) {
  Engine::RegisterValueTypes();
  struct Case {
    const Engine::TypeInfo& type;
    std::vector<std::string> members;
  };
  using Engine::TypeOf;
  for (const Case& c : {
           Case{TypeOf<Engine::Vector2>(), {"x", "y"}},
           Case{TypeOf<Engine::Vector3>(), {"x", "y", "z"}},
           Case{TypeOf<Engine::Vector4>(), {"x", "y", "z", "w"}},
           Case{TypeOf<Engine::Quaternion>(), {"x", "y", "z", "w"}},
           Case{TypeOf<Engine::Color>(), {"r", "g", "b", "a"}},
           Case{TypeOf<Engine::Color32>(), {"r", "g", "b", "a"}},
           Case{TypeOf<Engine::Rect>(), {"x", "y", "width", "height"}},
           Case{TypeOf<Engine::Bounds>(), {"center", "extents", "size", "min", "max"}},
           Case{TypeOf<Engine::Ray>(), {"origin", "direction"}},
           Case{TypeOf<Engine::Ray2D>(), {"origin", "direction"}},
           Case{TypeOf<Engine::Matrix4x4>(), {}},
           Case{TypeOf<Engine::TimeSpan>(),
                {"Ticks", "TotalDays", "TotalHours", "TotalSeconds", "TotalMilliseconds"}},
       }) {
    std::vector<std::string> names;
    for (const auto& m : c.type.Members()) names.push_back(m.name);
    EXPECT_EQ(names, c.members) << c.type.fullName;
    EXPECT_TRUE(c.type.valueType) << c.type.fullName;
    EXPECT_EQ(c.type.Category(), Engine::TypeCategory::ValueStruct);
    // Finding the same address by name shows that the type is registered and that its full name
    // leads back to it.
    EXPECT_EQ(Engine::TypeRegistry::Find(c.type.fullName), &c.type);
  }
  // Zeroed instances are all zero, the alpha of a colour and the w of a rotation included.
  auto color = TypeOf<Engine::Color>().make();
  EXPECT_EQ(static_cast<Engine::Color*>(color.get())->a, 0);
  EXPECT_TRUE(TypeOf<Engine::Color>().isZero(color.get()));
  // A default-constructed Quaternion is not all zero, so default construction cannot stand in for
  // a zeroed instance.
  Engine::Quaternion q;
  EXPECT_FALSE(TypeOf<Engine::Quaternion>().isZero(&q));
  Engine::TimeSpan span(5);
  EXPECT_FALSE(TypeOf<Engine::TimeSpan>().isZero(&span));
  // A matrix lists no members; its zero test still sees every element.
  Engine::Matrix4x4 matrix;
  EXPECT_TRUE(TypeOf<Engine::Matrix4x4>().isZero(&matrix));
  // One element out of sixteen is enough to make the test fail, even though Members() is empty for
  // a matrix.
  matrix(3, 2) = 1;
  EXPECT_FALSE(TypeOf<Engine::Matrix4x4>().isZero(&matrix));
  auto ray = TypeOf<Engine::Ray>().make();
  EXPECT_EQ(Engine::Vector3(0, 0, 0), static_cast<Engine::Ray*>(ray.get())->direction);
  // zero resets an existing object in place, here from 5 ticks to 0.
  TypeOf<Engine::TimeSpan>().zero(&span);
  EXPECT_EQ(span.Ticks(), 0);
  EXPECT_EQ(TypeOf<Engine::Color32>().FindMember("r")->type, &TypeOf<uint8_t>());
  Engine::Vector2 v;
  // Sends a vector through the Value tree and back. ASSERT stops the test if the conversion fails,
  // as v would then not hold the converted result.
  ASSERT_TRUE(Engine::Value::TreeOf(Engine::Vector2(1, 2)).ConvertTo(v));
  EXPECT_EQ(v.y, 2);
}
