#include "platform/runtime/MemberRegistry.h"

#include <gtest/gtest.h>

#include <array>

namespace {

using Engine::MemberRegistry;
using Engine::TypeOf;
using Engine::Value;

struct Counter {
  int total = 0;
  std::string label;
  VESK_RECORD(Counter, total, label)

  static int created;
  static int Max(int a, int b) { return a > b ? a : b; }
  static double Max(double a, double b) { return a > b ? a : b; }
  int Add(int n) { return total += n; }
  // a in, b by reference, c out.
  std::string Mix(int a, std::string& b, float& c) {
    b += "!";
    c = static_cast<float>(a) / 2;
    return std::to_string(a) + b;
  }
  void Reset() { total = 0; }
  template <class T>
  std::string Describe(T) const {
    return "any";
  }
  int Doubled() const { return total * 2; }
  void SetDoubled(int v) { total = v / 2; }
  static std::string Mode() { return mode; }
  static void SetMode(std::string m) { mode = std::move(m); }
  static std::string mode;
};
int Counter::created = 3;
std::string Counter::mode = "calm";

template <>
std::string Counter::Describe<std::string>(std::string) const {
  return "text";
}

struct Scaled : Counter {
  float factor = 1;
  VESK_FIELDS(Scaled, Counter, factor)
  int Add(int n) { return total += 10 * n; }
  VESK_TYPE_FACTS(Scaled) { facts.category = Engine::TypeCategory::Class; }
};

void RegisterOnce() {
  static bool done = [] {
    MemberRegistry::Expose<Counter>()
        .Field<&Counter::total>("total")
        .Field<&Counter::label>("label")
        .StaticField<&Counter::created>("created")
        .Property<&Counter::Doubled, &Counter::SetDoubled>("Doubled")
        .Property<&Counter::Doubled, nullptr>("ReadOnlyDoubled")
        .StaticProperty<&Counter::Mode, &Counter::SetMode>("Mode")
        .Method<static_cast<int (*)(int, int)>(&Counter::Max)>("Max", {"a", "b"})
        .Method<static_cast<double (*)(double, double)>(&Counter::Max)>("Max", {"a", "b"})
        .Method<&Counter::Add>("Add", {"n"})
        .Method<&Counter::Mix>("Mix", {"a", "b", Engine::Out("c")})
        .Method<&Counter::Reset>("Reset", {})
        .Method<&Counter::Describe<std::string>>("Describe", {"x"}, {&TypeOf<std::string>()});
    MemberRegistry::Expose<Scaled>().Field<&Scaled::factor>("factor").Method<&Scaled::Add>("Add", {"n"});
    return true;
  }();
  (void)done;
}

class MemberRegistryTest : public ::testing::Test {
 protected:
  void SetUp() override { RegisterOnce(); }
};

TEST_F(MemberRegistryTest, MethodsCalledWithInRefAndOutValues) {
  const auto& type = TypeOf<Counter>();
  const auto* mix = MemberRegistry::FindMethod(type, "Mix", std::nullopt);
  ASSERT_NE(mix, nullptr);
  struct Param {
    std::string name;
    Engine::ParameterKind kind;
    const Engine::TypeInfo* type;
  };
  std::vector<Param> expected{{"a", Engine::ParameterKind::In, &TypeOf<int>()},
                              {"b", Engine::ParameterKind::Ref, &TypeOf<std::string>()},
                              {"c", Engine::ParameterKind::Out, &TypeOf<float>()}};
  ASSERT_EQ(mix->parameters.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(mix->parameters[i].name, expected[i].name);
    EXPECT_EQ(mix->parameters[i].kind, expected[i].kind);
    EXPECT_EQ(mix->parameters[i].type, expected[i].type);
  }
  EXPECT_EQ(mix->returnType, &TypeOf<std::string>());
  EXPECT_FALSE(mix->isStatic);

  Value target = Value::Box(Counter{});
  // The out argument is not read: whatever it holds is replaced.
  std::array<Value, 3> args{Value(5), Value("hi"), Value("ignored")};
  EXPECT_EQ(mix->Invoke(target, args), Value("5hi!"));
  EXPECT_EQ(args[1], Value("hi!"));
  EXPECT_EQ(args[2], Value(2.5f));

  // A number of another width converts; a text that is no number is an error naming the parameter.
  std::array<Value, 1> add{Value(int64_t{4})};
  const auto* addMethod = MemberRegistry::FindMethod(type, "Add", std::nullopt);
  EXPECT_EQ(addMethod->Invoke(target, add), Value(4));
  EXPECT_EQ(target.As<Counter>()->total, 4);
  add[0] = Value("four");
  try {
    addMethod->Invoke(target, add);
    ADD_FAILURE() << "no error";
  } catch (const Engine::ArgumentException& e) {
    EXPECT_EQ(e.ParamName(), "n");
  }
  std::array<Value, 0> none{};
  EXPECT_THROW(addMethod->Invoke(target, none), Engine::ArgumentException);
  EXPECT_THROW(addMethod->Invoke(Value(), add), Engine::ArgumentException);
  EXPECT_EQ(MemberRegistry::FindMethod(type, "Reset", std::nullopt)->returnType, nullptr);
}

TEST_F(MemberRegistryTest, OverloadsByParameterTypesAndAmbiguity) {
  const auto& type = TypeOf<Counter>();
  const Engine::TypeInfo* ints[] = {&TypeOf<int>(), &TypeOf<int>()};
  const Engine::TypeInfo* doubles[] = {&TypeOf<double>(), &TypeOf<double>()};
  const Engine::TypeInfo* one[] = {&TypeOf<int>()};
  const auto* maxInt = MemberRegistry::FindMethod(type, "Max", ints);
  const auto* maxDouble = MemberRegistry::FindMethod(type, "Max", doubles);
  ASSERT_NE(maxInt, nullptr);
  ASSERT_NE(maxDouble, nullptr);
  EXPECT_NE(maxInt, maxDouble);
  EXPECT_TRUE(maxInt->isStatic);
  EXPECT_EQ(maxInt->Signature(), "Max(System.Int32,System.Int32)");
  std::array<Value, 2> args{Value(2), Value(9)};
  EXPECT_EQ(maxInt->Invoke(Value(), args), Value(9));
  EXPECT_EQ(MemberRegistry::FindMethod(type, "Max", one), nullptr);
  EXPECT_THROW(MemberRegistry::FindMethod(type, "Max", std::nullopt), Engine::AmbiguousMatchException);
  std::span<const Engine::TypeInfo* const> empty;
  EXPECT_NE(MemberRegistry::FindMethod(type, "Reset", empty), nullptr);
  EXPECT_EQ(MemberRegistry::FindMethod(type, "Add", empty), nullptr);
  EXPECT_EQ(MemberRegistry::FindMethod(type, "Nothing", std::nullopt), nullptr);
}

TEST_F(MemberRegistryTest, GenericMethodsOnlyAsRegisteredClosures) {
  const auto& type = TypeOf<Counter>();
  const Engine::TypeInfo* text[] = {&TypeOf<std::string>()};
  const Engine::TypeInfo* number[] = {&TypeOf<int>()};
  const auto* closed = MemberRegistry::FindMethod(type, "Describe", std::nullopt, text);
  ASSERT_NE(closed, nullptr);
  EXPECT_EQ(closed->Signature(), "Describe<System.String>(System.String)");
  std::array<Value, 1> args{Value("x")};
  EXPECT_EQ(closed->Invoke(Value::Box(Counter{}), args), Value("text"));
  EXPECT_EQ(MemberRegistry::FindMethod(type, "Describe", std::nullopt, number), nullptr);
  EXPECT_EQ(MemberRegistry::FindMethod(type, "Describe", std::nullopt), nullptr);
}

TEST_F(MemberRegistryTest, FieldsAndPropertiesInstanceAndStatic) {
  const auto& type = TypeOf<Counter>();
  Counter c;
  c.total = 6;
  Value target = Value::Box(c);
  const auto* total = MemberRegistry::FindField(type, "total");
  ASSERT_NE(total, nullptr);
  EXPECT_EQ(MemberRegistry::GetValue(*total, target), Value(6));
  EXPECT_EQ(MemberRegistry::GetValue(*MemberRegistry::FindProperty(type, "Doubled"), target), Value(12));
  EXPECT_EQ(MemberRegistry::FindField(type, "Doubled"), nullptr);
  EXPECT_EQ(MemberRegistry::FindProperty(type, "total"), nullptr);

  // A value-type instance is set on a copy that comes back; the original stays.
  Value changed = MemberRegistry::SetValue(*total, target, Value(int64_t{8}));
  EXPECT_EQ(changed.As<Counter>()->total, 8);
  EXPECT_EQ(target.As<Counter>()->total, 6);
  changed = MemberRegistry::SetValue(*MemberRegistry::FindProperty(type, "Doubled"), changed, Value(40));
  EXPECT_EQ(changed.As<Counter>()->total, 20);
  const auto* readOnly = MemberRegistry::FindProperty(type, "ReadOnlyDoubled");
  EXPECT_FALSE(readOnly->HasSetter());
  EXPECT_THROW(MemberRegistry::SetValue(*readOnly, target, Value(1)), Engine::InvalidOperationException);
  EXPECT_THROW(MemberRegistry::SetValue(*total, target, Value("x")), Engine::ArgumentException);
  EXPECT_THROW(MemberRegistry::GetValue(*total, Value(3)), Engine::ArgumentException);

  const auto* created = MemberRegistry::FindField(type, "created");
  EXPECT_TRUE(created->isStatic);
  EXPECT_EQ(MemberRegistry::GetValue(*created, Value()), Value(3));
  EXPECT_EQ(MemberRegistry::SetValue(*created, Value(), Value(4)), Value());
  EXPECT_EQ(Counter::created, 4);
  const auto* mode = MemberRegistry::FindProperty(type, "Mode");
  MemberRegistry::SetValue(*mode, Value(), Value("busy"));
  EXPECT_EQ(MemberRegistry::GetValue(*mode, Value()), Value("busy"));
  Counter::created = 3;
  Counter::mode = "calm";

  // Read through the member itself, as the reflection nodes do.
  EXPECT_EQ(*static_cast<const int*>(total->Address(static_cast<const void*>(&c))), 6);
}

TEST_F(MemberRegistryTest, InheritedMembersAndHiding) {
  const auto& scaled = TypeOf<Scaled>();
  EXPECT_FALSE(scaled.valueType);
  Value target = Value::Box(Scaled{});
  ASSERT_NE(MemberRegistry::FindField(scaled, "total"), nullptr);
  EXPECT_EQ(MemberRegistry::FindField(scaled, "total")->declaringType, &TypeOf<Counter>());
  // A reference-type instance is set in place.
  Value same = MemberRegistry::SetValue(*MemberRegistry::FindField(scaled, "total"), target, Value(2));
  EXPECT_EQ(same, target);
  EXPECT_EQ(target.As<Scaled>()->total, 2);
  // The derived Add hides the base's one with the same parameters.
  const auto* add = MemberRegistry::FindMethod(scaled, "Add", std::nullopt);
  ASSERT_NE(add, nullptr);
  EXPECT_EQ(add->declaringType, &scaled);
  std::array<Value, 1> args{Value(1)};
  EXPECT_EQ(add->Invoke(target, args), Value(12));
  // A base method runs on the derived instance.
  std::array<Value, 3> mix{Value(1), Value(""), Value()};
  EXPECT_EQ(MemberRegistry::FindMethod(scaled, "Mix", std::nullopt)->Invoke(target, mix), Value("1!"));
  EXPECT_EQ(MemberRegistry::FindMethods(scaled, "Add").size(), 2u);
  // Nothing unregistered is reachable.
  EXPECT_EQ(MemberRegistry::FindMethod(scaled, "Doubled", std::nullopt), nullptr);
  EXPECT_EQ(MemberRegistry::Own(TypeOf<int>()), nullptr);
}

}  // namespace
