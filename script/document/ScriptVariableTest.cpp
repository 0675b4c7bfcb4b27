/*
 * Pins down how variables accept, show, copy and list their values, for typed variables, for
 * placeholders of unknown types and for the built-in globals. Most cases write through the untyped
 * SetValue or ParseValue and then compare the value read back or its display text. The tests of
 * the globals share engine state, so their fixture resets the runtime around each of them; the
 * last group covers type names and value texts, and resets the runtime itself where it creates a
 * scene object.
 */
#include "script/document/ScriptVariable.h"

#include <gtest/gtest.h>

#include "platform/runtime/Errors.h"
#include "platform/runtime/TypeFactory.h"
#include "platform/runtime/ValueTypes.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectValue.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/SceneTypes.h"
#include "platform/scene/Transform.h"
#include "script/document/GlobalVariables.h"
#include "script/document/ScriptLibrary.h"
#include "script/document/ScriptUtility.h"
#include "script/document/ScriptVariableClass.h"
#include "script/document/UnknownScriptVariable.h"

namespace VeskScript {
namespace {

TEST(ScriptVariableTest, SetValueKeepsOnlyItsOwnType) {
  ScriptVariable<int32_t> number("speed", std::nullopt, false);
  // Through the interface only the untyped SetValue is visible, so these writes go through the
  // type check and not through the overload for int32_t.
  IScriptVariable& v = number;
  v.SetValue(Engine::Value(int32_t{7}));
  EXPECT_EQ(7, number.Value());
  v.SetValue(Engine::Value(int64_t{5}));
  EXPECT_EQ(Engine::Value(int32_t{0}), v.GetValue());
  // A non-zero value is stored again first; otherwise the 0 after the null write could simply be
  // left over from the step before.
  v.SetValue(Engine::Value(int32_t{7}));
  v.SetValue(Engine::Value());
  EXPECT_EQ(Engine::Value(int32_t{0}), v.GetValue());

  ScriptVariable<std::string> text("name", std::nullopt, false);
  // Text is a reference type here, so its default is null and not an empty string, and a rejected
  // write goes back to null.
  EXPECT_TRUE(text.GetValue().IsNull());
  text.SetValue(Engine::Value(3));
  EXPECT_TRUE(text.GetValue().IsNull());

  ScriptVariable<Engine::Value> raw("any", std::nullopt, false);
  // A variable of the universal object type takes a double as it is, where a variable of a value
  // type would fall back to its zero.
  raw.TypedScriptVariable::SetValue(Engine::Value(2.5));
  EXPECT_EQ(Engine::Value(2.5), raw.GetValue());

  ScriptVariable<Engine::Vector3> vec("where", std::nullopt, false);
  EXPECT_EQ(Engine::Vector3(0, 0, 0), vec.Value());
  // Picks the overload for T, which stores the vector directly without wrapping it in an untyped
  // value.
  vec.SetValue(Engine::Vector3(1, 2, 3));
  EXPECT_EQ(Engine::Vector3(1, 2, 3), vec.Value());
}

TEST(ScriptVariableTest, NamesPathsAndFlags) {
  EXPECT_THROW(ScriptVariable<int32_t>(std::nullopt, std::nullopt, false), Engine::ArgumentNullException);
  ScriptLibrary library(Engine::Guid::NewGuid(), "Lib");
  // FullPath joins folder and name, while LibraryPath uses the library's name and leaves the
  // folder out.
  ScriptVariable<int32_t> v("speed", std::string("Player/Move"), false);
  v.SetLibrary(&library);
  EXPECT_EQ("Player/Move/speed", v.FullPath());
  EXPECT_EQ("Lib.speed", v.LibraryPath());
  EXPECT_EQ("speed (int)", v.ToString());
  v.SetIsPublic(false);
  EXPECT_EQ("speed (int) *private*", v.ToString());
  v.SetNiceName(std::string("Speed"));
  // Renaming drops the display name, so an old label can't outlive the name it was given for.
  v.SetName("pace");
  EXPECT_FALSE(v.NiceName().has_value());
  EXPECT_EQ("pace (int) *private*", v.HierarchyText());
  // An empty path is turned into no path at all, so FullPath starts without a slash.
  v.MoveInHierarchy(std::string(""));
  EXPECT_FALSE(v.Path().has_value());
  EXPECT_EQ("pace", v.FullPath());
  EXPECT_TRUE(library.IsModified());

  ScriptVariable<float> local("t", std::string(""), true);
  EXPECT_EQ("t", local.FullPath());
  // A local variable ignores the request to become private, and its text therefore carries no
  // *private* mark.
  local.SetIsPublic(false);
  EXPECT_TRUE(local.IsPublic());
  EXPECT_EQ("t (float)", local.ToString());
  EXPECT_EQ("t", local.LibraryPath());
}

TEST(ScriptVariableTest, ValueTexts) {
  ScriptVariable<std::string> text("s", std::nullopt, false);
  struct Case {
    const char* value;
    const char* shown;
  };
  // The two words have 7 and 8 characters, one on each side of the limit: the first is shown
  // whole, the second is cut after 5. Empty text stays empty and differs from null, which is
  // tested below.
  for (auto c : {Case{"seven!!", "seven!!"}, Case{"eight!!!", "eight..."}, Case{"", ""}}) {
    text.SetValue(std::string(c.value));
    EXPECT_EQ(c.shown, text.GetValueString()) << c.value;
  }
  text.SetValue(Engine::Value());
  EXPECT_EQ("null", text.GetValueString());
}

TEST(ScriptVariableTest, CopiesOwnTheirArrays) {
  const auto& arrayType = Engine::TypeFactory::ArrayOf(Engine::TypeOf<int32_t>());
  TypedScriptVariable source(arrayType, std::string("list"), std::nullopt, false);
  source.SetValue(ScriptUtility::ParseValue(nullptr, nullptr, "list", "(1,2,3)", &arrayType, false, false));
  EXPECT_EQ("Int32[3]", source.GetValueString());
  ScriptLibrary library(Engine::Guid::NewGuid(), "Other");
  auto copy = source.CreateCopy(&library);
  EXPECT_EQ(&library, copy->Library());
  // The value returned by GetValue shares its array with the copy, so writing through it changes
  // what the copy holds. The first check below proves that the write arrived, and the second that
  // the source has an array of its own.
  Engine::Value held = copy->GetValue();
  const auto* o = held.AsObject();
  ASSERT_NE(nullptr, o);
  *static_cast<int32_t*>(arrayType.list->at(o->Object(), 0)) = 9;
  EXPECT_EQ("(9,2,3)", ScriptUtility::SerializeValue(copy->GetValue(), nullptr).value_or(""));
  EXPECT_EQ("(1,2,3)", ScriptUtility::SerializeValue(source.GetValue(), nullptr).value_or(""));
}

TEST(UnknownScriptVariableTest, NarrowsOnlyTowardMoreSpecificTypes) {
  EXPECT_THROW(UnknownScriptVariable("Game.Missing", std::nullopt, std::nullopt, false),
               Engine::ArgumentNullException);
  UnknownScriptVariable v("Game.Missing", std::string("x"), std::nullopt, false);
  // Until a type is set, the placeholder reports the universal object type and so accepts a value
  // of any kind, such as the word below.
  EXPECT_EQ(&Engine::TypeOf<Engine::Value>(), &v.InputType());
  EXPECT_EQ("x (raw)", v.ToString());
  v.SetValue(Engine::Value(std::string("word")));
  EXPECT_EQ(Engine::Value(std::string("word")), v.GetValue());
  // Going from the object type to int32 is a narrowing and is taken. Going back to the object
  // type, or to no type, is ignored.
  v.ChangeInputType(&Engine::TypeOf<int32_t>());
  EXPECT_EQ(&Engine::TypeOf<int32_t>(), &v.InputType());
  v.ChangeInputType(&Engine::TypeOf<Engine::Value>());
  v.ChangeInputType(nullptr);
  EXPECT_EQ(&Engine::TypeOf<int32_t>(), &v.InputType());
  // Once narrowed, the placeholder follows the same rule as a typed variable: a word does not fit
  // int32 and leaves 0.
  v.SetValue(Engine::Value(std::string("word")));
  EXPECT_EQ(Engine::Value(int32_t{0}), v.GetValue());
  // Narrowing changes the input type only; the type name given at the start stays.
  EXPECT_EQ("Game.Missing", v.InputTypeName());

  UnknownScriptVariable local("Game.Missing", std::string("y"), std::nullopt, true);
  local.SetIsPublic(false);
  EXPECT_TRUE(local.IsPublic());
  auto copy = local.CreateCopy(nullptr);
  EXPECT_EQ(&Engine::TypeOf<Engine::Value>(), &copy->InputType());
  EXPECT_TRUE(copy->IsLocal());
}

TEST(UnknownScriptVariableTest, ShowsItsValueByTheValuesOwnKind) {
  const auto& ints = Engine::TypeFactory::ArrayOf(Engine::TypeOf<int32_t>());
  struct Case {
    const char* text;
    const char* shown;
  };
  // Read for the universal object type, as a placeholder holds its value.
  for (const Case& c : {Case{"null", "null"}, Case{"\"abcdefg\"", "abcdefg"},
                        Case{"\"abcdefgh\"", "abcde..."}, Case{"5", "5"}}) {
    UnknownScriptVariable v("Game.Missing", std::string("v"), std::nullopt, false);
    v.SetValue(ScriptUtility::ParseValue(nullptr, nullptr, "v", c.text, &Engine::TypeOf<Engine::Value>(),
                                         false, false));
    EXPECT_EQ(c.shown, v.GetValueString()) << c.text;
  }
  UnknownScriptVariable held("Game.Missing", std::string("list"), std::nullopt, false);
  // The array is parsed as an int array while the placeholder still has the object type, so the
  // text "Int32[2]" must come from the value itself.
  held.SetValue(ScriptUtility::ParseValue(nullptr, nullptr, "list", "(4,5)", &ints, false, false));
  EXPECT_EQ("Int32[2]", held.GetValueString());
  held.ChangeInputType(&ints);
  held.SetValue(Engine::Value());
  EXPECT_EQ("null", held.GetValueString());
}

// The globals read live engine state such as the time scale, the frame count and the main camera.
// Without a reset on both sides, a scale of 0.5 set in one test would carry over into the next.
class GlobalVariablesTest : public ::testing::Test {
 protected:
  void SetUp() override { Engine::Runtime::Reset(); }
  void TearDown() override { Engine::Runtime::Reset(); }
};

TEST_F(GlobalVariablesTest, EighteenInTheirOrder) {
  const char* names[] = {"Camera.main",
                         "DateTime.MinValue",
                         "DateTime.MaxValue",
                         "TimeSpan.MinValue",
                         "TimeSpan.MaxValue",
                         "TimeSpan.Zero",
                         "Math.Deg2Rad",
                         "Math.Rad2Deg",
                         "Math.PI",
                         "Math.PIx2",
                         "Math.HalfPI",
                         "Time.time",
                         "Time.unscaledTime",
                         "Time.deltaTime",
                         "Time.unscaledDeltaTime",
                         "Time.timeSinceLevelLoad",
                         "Time.timeScale",
                         "Time.frameCount"};
  ASSERT_EQ(18u, GlobalVariables::VariableCount());
  for (std::size_t i = 0; i < 18; ++i) {
    EXPECT_EQ(names[i], GlobalVariables::Variables()[i]->Name());
    EXPECT_TRUE(GlobalVariables::Variables()[i]->IsGlobal());
  }
  // The universal object type can take any value, so all the globals qualify.
  EXPECT_EQ(18u, GlobalVariables::GetWithInput(Engine::TypeOf<Engine::Value>()).size());
  // Several globals are floats, but the time scale is the only one that can also be written, so it
  // is the only one offered as an output.
  auto outputs = GlobalVariables::GetWithOutput(Engine::TypeOf<float>());
  ASSERT_EQ(1u, outputs.size());
  EXPECT_EQ("Time.timeScale", outputs[0]->Name());
  // Lookup respects case: "Time.time" exists, "Time.Time" does not.
  EXPECT_EQ(nullptr, GlobalVariables::Find("Time.Time"));
  EXPECT_NE(nullptr, GlobalVariables::Find<float>("Math.PI"));
  // The typed lookup also needs the value type to match; asking for a float global as int32 gives
  // null.
  EXPECT_EQ(nullptr, GlobalVariables::Find<int32_t>("Math.PI"));
}

// The variables of one class: the interface holds every variable, a typed class those of its value
// type (globals included), the globals' class only globals, and an unknown placeholder none.
TEST_F(GlobalVariablesTest, ListedByVariableClass) {
  // Reduces variables to their names, so one expected list can check both the query for names and
  // the query for variables.
  auto names = [](const std::vector<std::shared_ptr<IScriptVariable>>& variables) {
    std::vector<std::string> out;
    for (const auto& v : variables) out.push_back(v->Name());
    return out;
  };
  ScriptLibrary library(Engine::Guid::NewGuid(), "Lib");
  ScriptLibrary other(Engine::Guid::NewGuid(), "Other");
  auto add = [&](std::shared_ptr<IScriptVariable> variable, bool isPublic) {
    variable->SetLibrary(&library);
    variable->SetIsPublic(isPublic);
    library.variables.emplace(variable->Name(), variable);
  };
  // "speed" and "read" have the same value type but different C++ classes: one is fixed to float
  // at compile time, the other gets float at run time, as a variable read from text can. Both must
  // count as typed float. "secret" is private, and "lost" is a placeholder.
  add(std::make_shared<ScriptVariable<float>>("speed", std::nullopt, false), true);
  add(std::make_shared<TypedScriptVariable>(Engine::TypeOf<float>(), "read", std::nullopt, false), true);
  add(std::make_shared<ScriptVariable<float>>("secret", std::nullopt, false), false);
  add(std::make_shared<ScriptVariable<int32_t>>("count", std::nullopt, false), true);
  add(std::make_shared<UnknownScriptVariable>("Game.Missing", "lost", std::nullopt, false), true);

  using Names = std::vector<std::string>;
  struct Case {
    const char* label;
    ScriptVariableClass variableClass;
    // The library that asks. Private variables are listed only when it is the library that owns
    // them, so "secret" appears for &library and not for &other.
    const ScriptLibrary* asker;
    Names expected;
  };
  // Expected names are in alphabetical order, not in the order they were added. The "typed object"
  // case is empty although "lost" reports the object type, because a placeholder belongs to no
  // typed class; "globals" is empty because a float in a library is not a global.
  const Case cases[] = {
      {"any, from outside", ScriptVariableClass::Any(), &other, {"count", "lost", "read", "speed"}},
      {"any, from itself",
       ScriptVariableClass::Any(),
       &library,
       {"count", "lost", "read", "secret", "speed"}},
      {"typed float", ScriptVariableClass::Typed<float>(), &other, {"read", "speed"}},
      {"typed float, from itself",
       ScriptVariableClass::Typed<float>(),
       &library,
       {"read", "secret", "speed"}},
      {"typed int", ScriptVariableClass::Typed<int32_t>(), &other, {"count"}},
      {"typed object", ScriptVariableClass::Typed<Engine::Value>(), &library, {}},
      {"globals", ScriptVariableClass::Global<float>(), &library, {}},
      {"none", ScriptVariableClass::None(), &library, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(c.expected, library.GetVariableNamesWithType(c.variableClass, c.asker));
    EXPECT_EQ(c.expected, names(library.GetVariablesWithType(c.variableClass, c.asker)));
  }

  EXPECT_EQ(18u, GlobalVariables::GetWithType(ScriptVariableClass::Any()).size());
  // Asking for typed floats includes the globals of that type, in the order of the global list: 11
  // of the 18. The others are the camera, five dates and time spans, and the frame count.
  EXPECT_EQ((Names{"Math.Deg2Rad", "Math.Rad2Deg", "Math.PI", "Math.PIx2", "Math.HalfPI", "Time.time",
                   "Time.unscaledTime", "Time.deltaTime", "Time.unscaledDeltaTime", "Time.timeSinceLevelLoad",
                   "Time.timeScale"}),
            names(GlobalVariables::GetWithType(ScriptVariableClass::Typed<float>())));
  EXPECT_EQ(Names{"Time.frameCount"},
            names(GlobalVariables::GetWithType(ScriptVariableClass::Global<int32_t>())));
  EXPECT_TRUE(GlobalVariables::HasWithType(ScriptVariableClass::Any()));
  EXPECT_TRUE(GlobalVariables::HasWithType(ScriptVariableClass::Typed<Engine::DateTime>()));
  // No global holds text, so this class is empty although it is a valid one to ask for.
  EXPECT_FALSE(GlobalVariables::HasWithType(ScriptVariableClass::Typed<std::string>()));
  EXPECT_FALSE(GlobalVariables::HasWithType(ScriptVariableClass::None()));
}

TEST_F(GlobalVariablesTest, ReadTheEngineAndTakeOnlyTheTimeScale) {
  auto pi = GlobalVariables::Find("Math.PI");
  EXPECT_EQ(Engine::Value(3.1415927f), pi->GetValue());
  // Writing to a read-only global is ignored without an error, so the value read afterwards is
  // unchanged.
  pi->SetValue(Engine::Value(1.0f));
  EXPECT_EQ(Engine::Value(3.1415927f), pi->GetValue());
  auto scale = GlobalVariables::Find("Time.timeScale");
  scale->SetValue(Engine::Value(0.5f));
  EXPECT_EQ(0.5f, Engine::Time::timeScale());
  // A negative scale is refused and the earlier 0.5 stays, both in the engine and in what the
  // variable reads.
  scale->SetValue(Engine::Value(-1.0f));
  EXPECT_EQ(0.5f, Engine::Time::timeScale());
  EXPECT_EQ(Engine::Value(0.5f), scale->GetValue());
  // The fixture has just reset the runtime, so two steps make the frame count exactly 2.
  Engine::Runtime::Step(0.1f);
  Engine::Runtime::Step(0.1f);
  EXPECT_EQ(Engine::Value(int32_t{2}), GlobalVariables::Find("Time.frameCount")->GetValue());
  EXPECT_EQ(Engine::Value(Engine::DateTime::MaxValue()),
            GlobalVariables::Find("DateTime.MaxValue")->GetValue());
  // The scene has no camera after the reset, so the global reads null.
  EXPECT_TRUE(GlobalVariables::Find("Camera.main")->GetValue().IsNull());
}

TEST(ScriptTypeNamesTest, ShortAndLongNames) {
  const auto& intList = Engine::TypeFactory::ListOf(Engine::TypeOf<int32_t>());
  struct Case {
    const Engine::TypeInfo* type;
    const char* shortName;
    const char* longName;
  };
  // The cases cover each way to a name: by kind, by exact type, by the type's own name (double,
  // the same in both forms), and by composition. In the composed ones the long form reaches the
  // inner types too, giving "list<integer>[]". A bare generic definition has no arguments and
  // shows no angle brackets.
  const Case cases[] = {
      {&Engine::TypeOf<bool>(), "bool", "boolean"},
      {&Engine::TypeOf<int32_t>(), "int", "integer"},
      {&Engine::TypeOf<uint64_t>(), "ulong", "unsigned long"},
      {&Engine::TypeOf<std::string>(), "str", "string"},
      {&Engine::TypeOf<double>(), "Double", "Double"},
      {&Engine::TypeOf<Engine::Vector2>(), "vec2", "2D vector"},
      {&Engine::TypeOf<Engine::Value>(), "raw", "raw object"},
      {&intList, "list<int>", "list<integer>"},
      {&Engine::TypeFactory::ArrayOf(intList), "list<int>[]", "list<integer>[]"},
      {&Engine::TypeRegistry::DictionaryDefinition(), "dict", "dictionary"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.shortName, ScriptUtility::GetVarTypeShortName(*c.type)) << c.type->fullName;
    EXPECT_EQ(c.longName, ScriptUtility::GetVarTypeLongName(*c.type)) << c.type->fullName;
  }
  EXPECT_TRUE(ScriptUtility::IsNodePropertyReserved("id"));
  EXPECT_TRUE(ScriptUtility::IsNodePropertyReserved("position"));
  EXPECT_FALSE(ScriptUtility::IsNodePropertyReserved("Id"));
  // A reserved name gets "_2" appended; any other name comes back unchanged.
  EXPECT_EQ("class_2", ScriptUtility::GetNodePropertyFix("class"));
  EXPECT_EQ("speed", ScriptUtility::GetNodePropertyFix("speed"));
}

TEST(ScriptTypeNamesTest, DisplayTextsOfValues) {
  const auto& arrayType = Engine::TypeFactory::ArrayOf(Engine::TypeOf<int32_t>());
  // Builds an int array from its text form, so each case can state its elements in one short
  // string.
  auto array = [&](const char* text) {
    return ScriptUtility::ParseValue(nullptr, nullptr, "a", text, &arrayType, false, false);
  };
  struct Case {
    Engine::Value value;
    std::string text;
  };
  // The array of 3 is listed item by item, while the one with 11 is over the limit of 9 and shows
  // only its length. The zero character gives an empty text, the tab its escape, and a value that
  // describes a type gives that type's full name.
  const Case cases[] = {
      {Engine::Value(), "null"},
      {Engine::Value(std::string("say \"hi\"")), "\"say \\\"hi\\\"\""},
      {Engine::Value(char16_t{0}), ""},
      {Engine::Value(char16_t{'\t'}), "\\t"},
      {Engine::Value(char16_t{'q'}), "q"},
      {array("(1,2,3)"), "System.Int32[] { 1, 2, 3 } "},
      {array("(1,2,3,4,5,6,7,8,9,10,11)"), "System.Int32[11]"},
      {Engine::Value::OfType(Engine::TypeOf<int32_t>()), "System.Int32"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.text, ScriptUtility::GetValueString(c.value));

  // A scene object shows its name, and once destroyed says so.
  Engine::Runtime::Reset();
  auto* door = Engine::GameObject::Create("Door");
  Engine::Value held = Engine::ObjectValue(door);
  // A component has no text of its own here: the transform shows the name of its game object.
  Engine::Value part = Engine::ObjectValue(door->transform());
  EXPECT_EQ("Door", ScriptUtility::GetValueString(held));
  EXPECT_EQ("Door", ScriptUtility::GetValueString(part));
  // The handle in held outlives the object, which is what separates "null (destroyed)" from the
  // plain "null" of an empty value below.
  Engine::DestroyImmediate(door);
  EXPECT_EQ("null (destroyed)", ScriptUtility::GetValueString(held));
  EXPECT_EQ("null", ScriptUtility::GetValueString(Engine::Value()));
  Engine::Runtime::Reset();
}

}  // namespace
}  // namespace VeskScript
