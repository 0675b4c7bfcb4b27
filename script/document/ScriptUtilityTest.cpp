/*
 * Pins the text form of script values by driving ScriptUtility through two small wrappers, Parse
 * and Write, mostly over tables of text and expected value. Scalars, arrays, bracketed engine
 * types, references and boxed values are read, written and read again, and malformed input is
 * checked for its exact fallback: null, zero or a logged error. Comparison often goes through the
 * written text, because boxed objects compare by identity. The codec registry and the host hooks
 * outlive a single test, so the tests that set them clear them again before they end.
 */
#include "script/document/ScriptUtility.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/debug/Debug.h"
#include "platform/anim/AnimTypes.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/TypeFactory.h"
#include "platform/runtime/ValueTypes.h"
#include "script/document/ScriptExpression.h"
#include "script/document/ScriptLibrary.h"
#include "script/document/ScriptLimits.h"
#include "script/document/ScriptVariable.h"

namespace VeskScript {
namespace {

using Engine::TypeOf;
using Engine::Value;

// The first argument stays null, so nothing is read in the context of a node; this is why
// "[LVAR:t]" ends in the "no node" message below. Tests that need a library or delayed output
// links pass them through the defaulted parameters.
Value Parse(std::string_view text, const Engine::TypeInfo* type, ScriptLibrary* library = nullptr,
            bool delayBinds = false) {
  return ScriptUtility::ParseValue(nullptr, library, "prop", text, type, false, delayBinds);
}

std::string Write(const Value& value, ScriptLibrary* library = nullptr) {
  return ScriptUtility::SerializeValue(value, library).value_or("<none>");
}

// Boxed values compare by identity; the same type and text is the same value here.
::testing::AssertionResult Same(const Value& a, const Value& b) {
  // Types are compared first, so two objects of different types with alike text never match. Text
  // is then used as soon as either side is an object, while scalars use their own equality. Both
  // objects need a written form for this to tell them apart.
  if (a.Type() == b.Type() && (a.AsObject() || b.AsObject() ? Write(a) == Write(b) : a == b))
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << Write(a) << " is not " << Write(b);
}

const Engine::TypeInfo& IntArray() { return Engine::TypeFactory::ArrayOf(TypeOf<int32_t>()); }
const Engine::TypeInfo& TextArray() { return Engine::TypeFactory::ArrayOf(TypeOf<std::string>()); }

// Reading is lenient: a bad scalar gives the zero of the expected type, not null. "300" does not
// fit uint8_t and gives 0 instead of wrapping to 44, but char16_t does wrap: 65601 - 65536 = 65,
// 'A'. Quoted text is a string even where a number is expected. Bracketed forms pick their own
// type, so "[X:1 Y:2]" gives a Vector2 although Vector3 was asked for, and a form with too few
// parts gives null.
TEST(ScriptUtilityTest, ReadsByTheExpectedType) {
  struct Case {
    const char* text;
    const Engine::TypeInfo* type;
    Value value;
  };
  // With Value as the expected type, the text decides: 5 becomes int32_t, 5000000000 int64_t, the
  // largest 64-bit number uint64_t, 1.5 a float and not a double, and a plain word a string.
  const Case cases[] = {
      {"null", &TypeOf<int32_t>(), Value()},
      {"null", &TypeOf<std::string>(), Value()},
      {"\"5\"", &TypeOf<int32_t>(), Value(std::string("5"))},
      {"5", &TypeOf<int32_t>(), Value(int32_t{5})},
      {" -5 ", &TypeOf<int64_t>(), Value(int64_t{-5})},
      {"300", &TypeOf<uint8_t>(), Value(uint8_t{0})},
      {"-1", &TypeOf<uint32_t>(), Value(uint32_t{0})},
      {"x", &TypeOf<int32_t>(), Value(int32_t{0})},
      {"TRUE", &TypeOf<bool>(), Value(true)},
      {"tRuE", &TypeOf<bool>(), Value(true)},
      {"yes", &TypeOf<bool>(), Value(false)},
      {"65", &TypeOf<char16_t>(), Value(char16_t{'A'})},
      {"-3", &TypeOf<char16_t>(), Value(char16_t{0})},
      {"65601", &TypeOf<char16_t>(), Value(char16_t{'A'})},
      {"1.5", &TypeOf<float>(), Value(1.5f)},
      {"1e-05", &TypeOf<double>(), Value(1e-05)},
      {"1,5", &TypeOf<double>(), Value(0.0)},
      {"5", &TypeOf<Value>(), Value(int32_t{5})},
      {"5000000000", &TypeOf<Value>(), Value(int64_t{5000000000})},
      {"18446744073709551615", &TypeOf<Value>(), Value(uint64_t{18446744073709551615u})},
      {"1.5", &TypeOf<Value>(), Value(1.5f)},
      {"word", &TypeOf<Value>(), Value(std::string("word"))},
      {"a\\nb", &TypeOf<std::string>(), Value(std::string("a\nb"))},
      {"12/31/2020 23:59:58", &TypeOf<Engine::DateTime>(), Value(Engine::DateTime(2020, 12, 31, 23, 59, 58))},
      {"soon", &TypeOf<Engine::DateTime>(), Value(Engine::DateTime::MinValue())},
      {"1.02:03:04.5000000", &TypeOf<Engine::TimeSpan>(), Value::From(Engine::TimeSpan(1, 2, 3, 4, 500))},
      {"later", &TypeOf<Engine::TimeSpan>(), Value::From(Engine::TimeSpan(0))},
      {"[X:1 Y:2]", &TypeOf<Engine::Vector3>(), Value::Box(Engine::Vector2(1, 2))},
      {"[X:1 Y:-2.5 Z:3]", &TypeOf<Engine::Vector3>(), Value::Box(Engine::Vector3(1, -2.5f, 3))},
      {"[X:1 Y:2 Z:3 W:4]", nullptr, Value::Box(Engine::Vector4(1, 2, 3, 4))},
      {"[X:1]", nullptr, Value()},
      {"[QX:0 Y:0 Z:0 W:1]", nullptr, Value::Box(Engine::Quaternion(0, 0, 0, 1))},
      {"[QX:0 Y:0 Z:0]", nullptr, Value()},
      {"[R:1 G:0.5 B:0 A:1]", nullptr, Value::Box(Engine::Color(1, 0.5f, 0, 1))},
      {"[R:1 G:0.5]", nullptr, Value()},
      {"[TYPE:System.Int32 DATA:7]", &TypeOf<Value>(), Value(int32_t{7})},
      {"[TYPE:System.Int32 DATA: 7 ]", nullptr, Value(int32_t{7})},
      {"System.Int32", &Value::TypeDescriptorType(), Value::OfType(TypeOf<int32_t>())},
      {"Missing.Type", &Value::TypeDescriptorType(), Value()},
      {"[GVAR:Nope]", nullptr, Value()},
      {"[WHAT:1]", nullptr, Value()},
      {"[]", &TypeOf<std::string>(), Value(std::string("[]"))},
  };
  for (const auto& c : cases) EXPECT_TRUE(Same(c.value, Parse(c.text, c.type))) << c.text;
}

// Enumerations travel as numbers in both directions; member names are never written and are not
// looked up on reading.
TEST(ScriptUtilityTest, EnumerationsReadTheirNumber) {
  const auto& type = TypeOf<Common::DLogType>();
  EXPECT_TRUE(Same(Value::From(Common::DLogType::Warning), Parse("3", &type)));
  // A member name is not a number: it reads as the member with value 0.
  EXPECT_TRUE(Same(Value::From(Common::DLogType::Assert), Parse("Warning", &type)));
  // Even the fallback keeps the enumeration type, so the result is a member with value 0 and not a
  // bare integer.
  EXPECT_EQ(&type, Parse("Warning", &type).Type());
  EXPECT_EQ("3", Write(Value::From(Common::DLogType::Warning)));
}

// Splitting happens only at commas outside quotes, and the pieces come back raw: quotes, escapes
// and blanks are still in them. An escaped quote does not end a quoted piece, and a quote that is
// never closed takes in the rest up to the final bracket, so ("open,x) is one item.
TEST(ScriptUtilityTest, ArrayItems) {
  struct Case {
    const char* text;
    std::vector<std::string> items;
  };
  const Case cases[] = {
      {"(1,2,3)", {"1", "2", "3"}},      {"(1,,3)", {"1", "", "3"}},
      {"(\"a,b\",c)", {"\"a,b\"", "c"}}, {"(\"a\\\",b\",c)", {"\"a\\\",b\"", "c"}},
      {"(\"open,x)", {"\"open,x"}},      {"( 1 , 2 )", {" 1 ", " 2 "}},
  };
  for (const auto& c : cases) EXPECT_EQ(c.items, ScriptUtility::ParseArrayItems(c.text)) << c.text;

  // An empty pair of brackets reads as null, not as an array of length zero, and so does a list
  // without brackets.
  EXPECT_TRUE(Parse("()", &IntArray()).IsNull());
  EXPECT_TRUE(Parse("1,2", &IntArray()).IsNull());
  // An empty piece still takes its place in an array: it is read as an int32_t, gives 0 and keeps
  // the 3 at index 2.
  EXPECT_EQ("(1,0,3)", Write(Parse("(1,,3)", &IntArray())));
  EXPECT_EQ("(\"a,b\",\"say \\\"x\\\"\")", Write(Parse("(\"a,b\",\"say \\\"x\\\"\")", &TextArray())));
  const auto& list = Engine::TypeFactory::ListOf(TypeOf<int32_t>());
  // A list, unlike the array above, drops a null item, so later items move up and the list ends
  // with two elements.
  Value made = Parse("(4,null,5)", &list);
  EXPECT_EQ("(4,5)", Write(made));
}

TEST(ScriptUtilityTest, TextEscapesInTheFormatsOrder) {
  // The first text mixes each escaped character with lone backslashes before s and q, which start
  // no escape and have to survive the trip. The empty text must come back as an empty string, not
  // as null.
  const std::string texts[] = {"line\nfeed\rreturn \"quoted\" back\\slash \\q", "", "plain"};
  for (const auto& text : texts) {
    std::string written = Write(Value(text));
    // A written string stays on one line; the line feed appears only as a backslash and an n.
    EXPECT_EQ(written.find('\n'), std::string::npos);
    EXPECT_EQ(Value(text), Parse(written, &TypeOf<std::string>())) << written;
  }
  // Two backslashes read back as one, and a backslash before n as a line feed.
  EXPECT_EQ(Value(std::string("a\\b")), Parse(Write(Value(std::string("a\\\\b"))), &TypeOf<std::string>()));
  // The value a, backslash, n is written with the backslash doubled. Reading then joins the second
  // backslash to the n as a line feed and leaves the first one standing.
  EXPECT_EQ(Value(std::string("a\\\n")), Parse(Write(Value(std::string("a\\n"))), &TypeOf<std::string>()));
  // With false, no quotes are put around the text and the inner quote stays unescaped; backslashes
  // and line feeds are still escaped.
  EXPECT_EQ("a\\\\b\\nc\"", ScriptUtility::ProtectString("a\\b\nc\"", false));
}

TEST(ScriptUtilityTest, WrittenReadAndWrittenAgainGiveTheSameText) {
  struct Case {
    Value value;
    const char* text;
  };
  const Case cases[] = {
      {Value(), "null"},
      {Value(true), "true"},
      {Value(int8_t{-8}), "-8"},
      {Value(uint16_t{65535}), "65535"},
      {Value(int32_t{-7}), "-7"},
      {Value(uint64_t{18446744073709551615u}), "18446744073709551615"},
      {Value(0.1f), "0.1"},
      {Value(1e-05f), "1E-05"},
      {Value(123456789.0f), "1.234568E+08"},
      {Value(0.1), "0.1"},
      {Value(char16_t{'A'}), "65"},
      {Value(std::string("hi")), "\"hi\""},
      {Value(Engine::DateTime(2021, 3, 4, 5, 6, 7)), "03/04/2021 05:06:07"},
      {Value::From(Engine::TimeSpan(-1, -2, -3, -4, 0)), "-1.02:03:04"},
      {Value::Box(Engine::Vector2(1.5f, -2)), "[X:1.5 Y:-2]"},
      {Value::Box(Engine::Vector3(1, 2, 3)), "[X:1 Y:2 Z:3]"},
      {Value::Box(Engine::Vector4(1, 2, 3, 4)), "[X:1 Y:2 Z:3 W:4]"},
      {Value::Box(Engine::Quaternion(0, 0.5f, 0, 1)), "[QX:0 Y:0.5 Z:0 W:1]"},
      {Value::Box(Engine::Color(1, 0, 0.25f, 1)), "[R:1 G:0 B:0.25 A:1]"},
      {Value::OfType(Engine::TypeFactory::ListOf(TypeOf<int32_t>())),
       "System.Collections.Generic.List<System.Int32>"},
  };
  for (const auto& c : cases) {
    std::string first = Write(c.value);
    EXPECT_EQ(c.text, first);
    // An empty Value has no type descriptor to pass on, so the general Value type stands in for
    // it.
    const Engine::TypeInfo* type = c.value.IsNull() ? &TypeOf<Value>() : c.value.Type();
    EXPECT_EQ(first, Write(Parse(first, type))) << first;
    // The boxed form names its type. Without that name, the 65 written for a char16_t would read
    // back under Value as an int32_t.
    auto boxed = ScriptUtility::SerializeBoxedValue(c.value, nullptr);
    // This must stop the test, since the optional is dereferenced on the next line.
    ASSERT_TRUE(boxed);
    EXPECT_EQ(first, Write(Parse(*boxed, &TypeOf<Value>()))) << *boxed;
  }
  EXPECT_EQ("[TYPE:System.Type DATA:System.Int32]",
            ScriptUtility::SerializeBoxedValue(Value::OfType(TypeOf<int32_t>()), nullptr).value_or(""));
  EXPECT_EQ("[TYPE:System.Int32 DATA:5]", ScriptUtility::SerializeBoxedValue(Value(5), nullptr).value_or(""));
  // A dictionary has no form.
  EXPECT_FALSE(ScriptUtility::SerializeValue(Value::NewMap(), nullptr));
}

// Fills the matrix row by row with 1 to 16, so a swapped row and column shows up in the text: i =
// 7 lands in row 1, column 3 as 8. The first element is then replaced, which lets a case put a
// fraction or a fallback 0 there.
Engine::Matrix4x4 Counting(float first) {
  Engine::Matrix4x4 m;
  for (int i = 0; i < 16; ++i) m(i / 4, i % 4) = static_cast<float>(i + 1);
  m(0, 0) = first;
  return m;
}

TEST(ScriptUtilityTest, CurvesRaysMatricesAndLayerMasksRoundTrip) {
  // The infinite tangent has to survive as the word Infinity, and the two different wrap modes
  // show that the first number is the mode before the keys and the second the mode after them.
  Engine::AnimationCurve stepped({Engine::Keyframe(0, 0, 0, 1),
                                  Engine::Keyframe(1, -2.5f, std::numeric_limits<float>::infinity(), 0.5f)});
  stepped.preWrapMode = Engine::CurveWrapMode::Loop;
  stepped.postWrapMode = Engine::CurveWrapMode::PingPong;
  struct Case {
    Value value;
    const char* text;
  };
  // The expected texts also fix what happens before writing: the ray direction (0, 0, -4) is
  // stored with length one and written as -1. A layer mask is its plain number, so layers 0 and 4
  // give 1 + 16 = 17 and all layers give -1. A curve without keys keeps the blank after its modes.
  const Case cases[] = {
      {Value::Box(Counting(-12.345f)), "[MX4x4:-12.345;2;3;4;5;6;7;8;9;10;11;12;13;14;15;16]"},
      // Row by row: the translation is the last element of the first three rows.
      {Value::Box(Engine::Matrix4x4::TRS(Engine::Vector3(1, 2, 3), Engine::Quaternion(0, 0, 0, 1),
                                         Engine::Vector3(1, 1, 1))),
       "[MX4x4:1;0;0;1;0;1;0;2;0;0;1;3;0;0;0;1]"},
      {Value::Box(Engine::Ray(Engine::Vector3(-1, 2, -3.5f), Engine::Vector3(0, 0, -4))),
       "[RAY:[X:-1 Y:2 Z:-3.5]-[X:0 Y:0 Z:-1]]"},
      {Value::Box(Engine::Ray2D(Engine::Vector2(-1.5f, 2), Engine::Vector2(0, -1))),
       "[RAY:[X:-1.5 Y:2]-[X:0 Y:-1]]"},
      {Value::Box(stepped), "[ANIM:2 4 (0,0,0,1) (1,-2.5,Infinity,0.5)]"},
      {Value::Box(Engine::AnimationCurve()), "[ANIM:1 1 ]"},
      {Value::From(Engine::LayerMask((1 << 0) | (1 << 4))), "17"},
      {Value::From(Engine::LayerMask(Engine::AllLayers)), "-1"},
  };
  for (const auto& c : cases) {
    std::string first = Write(c.value);
    EXPECT_EQ(c.text, first);
    // The expected type matters for layer masks, whose text is a bare number with nothing to mark
    // it as a mask.
    EXPECT_EQ(first, Write(Parse(first, c.value.Type()))) << first;
    auto boxed = ScriptUtility::SerializeBoxedValue(c.value, nullptr);
    ASSERT_TRUE(boxed);
    EXPECT_EQ(first, Write(Parse(*boxed, &TypeOf<Value>()))) << *boxed;
  }

  // What is read is the value itself, not only its text.
  Value matrix = Parse("[MX4x4:-12.345;2;3;4;5;6;7;8;9;10;11;12;13;14;15;16]", nullptr);
  // As gives a pointer that is dereferenced next, so a wrong type has to end the test here.
  ASSERT_NE(nullptr, matrix.As<Engine::Matrix4x4>());
  EXPECT_EQ(Counting(-12.345f), *matrix.As<Engine::Matrix4x4>());
  Value ray = Parse("[RAY:[X:-1 Y:2 Z:-3.5]-[X:0 Y:0 Z:-1]]", nullptr);
  ASSERT_NE(nullptr, ray.As<Engine::Ray>());
  EXPECT_EQ(Engine::Vector3(-1, 2, -3.5f), ray.As<Engine::Ray>()->origin);
  EXPECT_EQ(Engine::Vector3(0, 0, -1), ray.As<Engine::Ray>()->direction);
  // A direction is normalized once: the text a read ray writes reads back to the same text.
  for (const char* text : {"[RAY:[X:1 Y:2 Z:3]-[X:39.17 Y:44.3 Z:18.0]]", "[RAY:[X:1 Y:2]-[X:-3.3 Y:7.1]]",
                           "[RAY:[X:1 Y:2 Z:3]-[X:1e39 Y:0 Z:18]]", "[RAY:[X:1 Y:2 Z:3]-[X:NaN Y:0 Z:1]]"}) {
    // Only stability is asked of these rays, not a certain direction. 1e39 is beyond the range of
    // float and NaN never equals itself, so comparing text is the check that works for all four.
    Value read = Parse(text, nullptr);
    std::string first = Write(read);
    EXPECT_EQ(first, Write(Parse(first, read.Type()))) << text;
  }
  Value unnormal = Parse("[RAY:[X:0 Y:0 Z:0]-[X:3 Y:0 Z:4]]", nullptr);
  ASSERT_NE(nullptr, unnormal.As<Engine::Ray>());
  // The direction (3, 0, 4) has length 5, which gives 0.6 and 0.8.
  EXPECT_EQ(Engine::Vector3(0.6f, 0, 0.8f), unnormal.As<Engine::Ray>()->direction);
  Value curve = Parse("[ANIM:2 4 (0,0,0,1) (1,-2.5,Infinity,0.5)]", nullptr);
  ASSERT_NE(nullptr, curve.As<Engine::AnimationCurve>());
  EXPECT_EQ(stepped, *curve.As<Engine::AnimationCurve>());
  Value mask = Parse("17", &TypeOf<Engine::LayerMask>());
  ASSERT_NE(nullptr, mask.As<Engine::LayerMask>());
  EXPECT_EQ(17, mask.As<Engine::LayerMask>()->value);
}

// Two kinds of damage are told apart. A wrong number of parts, such as 3 or 17 matrix elements or
// a ray mixing two and three dimensions, gives null. An unreadable number in a correct layout
// reads as 0, so a matrix starting with x equals Counting(0).
TEST(ScriptUtilityTest, MalformedCurvesRaysMatricesAndLayerMasks) {
  using Engine::AnimationCurve;
  using Engine::Keyframe;
  AnimationCurve loops;
  loops.preWrapMode = Engine::CurveWrapMode::Loop;
  loops.postWrapMode = Engine::CurveWrapMode::PingPong;
  AnimationCurve defaults;
  defaults.preWrapMode = defaults.postWrapMode = Engine::CurveWrapMode::Default;
  // Only the mode before the keys is set; the one after them keeps its initial value, which is
  // written as 1, hence "[ANIM:8 1]".
  AnimationCurve forever;
  forever.preWrapMode = Engine::CurveWrapMode::ClampForever;
  struct Case {
    const char* text;
    const Engine::TypeInfo* type;
    Value value;
  };
  const Case cases[] = {
      {"[MX4x4:1;2;3]", nullptr, Value()},
      {"[MX4x4:1;2;3;4;5;6;7;8;9;10;11;12;13;14;15;16;17]", nullptr, Value()},
      {"[MX4x4:x;2;3;4;5;6;7;8;9;10;11;12;13;14;15;16]", nullptr, Value::Box(Counting(0))},
      {"[RAY:[X:1 Y:2 Z:3]]", nullptr, Value()},
      {"[RAY:[X:1 Y:2 Z:3]-[X:0 Y:1]]", nullptr, Value()},
      {"[RAY:[X:1 Y:2]-[QX:0 Y:0 Z:0 W:1]]", nullptr, Value()},
      {"[ANIM:1]", nullptr, Value()},
      {"[ANIM:]", nullptr, Value()},
      {"[ANIM:0 0]", nullptr, Value::Box(defaults)},
      // Modes outside 0, 1, 2, 4, 8 read as 0; keys that are not four numbers are skipped, and a
      // fifth number stays in the fourth piece, which then reads as 0.
      {"[ANIM:3 x (0,1,0,0) (bad) (1,2,3) (2,3,0,0,9) ()]", nullptr, Value::Box([&] {
         // Two of the five keys remain: (0,1,0,0), and (2,3,0,0,9), whose last piece "0,9" is no
         // number and gives 0.
         AnimationCurve keyed({Keyframe(0, 1, 0, 0), Keyframe(2, 3, 0, 0)});
         keyed.preWrapMode = keyed.postWrapMode = Engine::CurveWrapMode::Default;
         return keyed;
       }())},
      {"[ANIM:2 4]", nullptr, Value::Box(loops)},
      {"[ANIM:8 1]", nullptr, Value::Box(forever)},
      {"lots", &TypeOf<Engine::LayerMask>(), Value::From(Engine::LayerMask(0))},
      {"5", &TypeOf<Engine::Matrix4x4>(), Value()},
      {"5", &TypeOf<Engine::AnimationCurve>(), Value()},
  };
  for (const auto& c : cases) EXPECT_TRUE(Same(c.value, Parse(c.text, c.type))) << c.text;

  // Each stored wrap mode is written back as it was read, and every mode but the two repeating
  // ones holds the end keys' values.
  for (const char* text : {"[ANIM:0 8 (0,1,0,0) (1,3,0,0)]", "[ANIM:1 0 (0,1,0,0) (1,3,0,0)]"}) {
    Value read = Parse(text, nullptr);
    EXPECT_EQ(text, Write(read));
    ASSERT_NE(nullptr, read.As<AnimationCurve>());
    // The keys are at times 0 and 1 with values 1 and 3. Time -5 lies before the first key and
    // gives 1; time 7 lies after the last and gives 3.
    EXPECT_EQ(1, read.As<AnimationCurve>()->Evaluate(-5)) << text;
    EXPECT_EQ(3, read.As<AnimationCurve>()->Evaluate(7)) << text;
  }
}

TEST(ScriptUtilityTest, ExpressionsAndGlobals) {
  Value e = Parse("[EXP: 1+2*A]", nullptr);
  auto expression = UnboxReference<ScriptExpression>(e);
  ASSERT_NE(nullptr, expression);
  // The comma operator sets A before the expression runs, so the result is 1 + 2 * 3 = 7.
  EXPECT_EQ(7, (expression->SetVariableValue('A', 3.0), expression->ExecuteDouble()));
  // The blank after the colon is trimmed on reading and does not come back; the same holds for
  // both blanks around the global's name below.
  EXPECT_EQ("[EXP:1+2*A]", Write(e));
  Value g = Parse("[GVAR: Math.PI ]", nullptr);
  auto pi = UnboxReference<IScriptVariable>(g);
  ASSERT_NE(nullptr, pi);
  EXPECT_EQ("Math.PI", pi->Name());
  EXPECT_EQ("[GVAR:Math.PI]", Write(g));
}

// A reference that cannot be resolved gives null and logs exactly one error. The library name is
// added to the message only when a library was passed. Each row is read as int32_t, which is why
// the codec message names System.Int32.
TEST(ScriptUtilityTest, MessagesOfBadReferences) {
  ScriptLibrary library(Engine::Guid::NewGuid(), "Lib");
  struct Case {
    const char* text;
    ScriptLibrary* library;
    const char* error;
  };
  const Case cases[] = {
      {"[TYPE:System.Int32]", nullptr,
       "Unable to parse boxed value. Coult not find data value. String: TYPE:System.Int32"},
      {"[TYPE:Nope DATA:1]", nullptr, "Unable to parse boxed value. Could not find type: Nope"},
      {"[GVAR:Nope]", nullptr, "Failed to find global variable: Nope"},
      {"[VAR:speed]", &library, "Failed to find variable: speed (in library [Lib])"},
      {"[FUNC:Run]", &library, "Failed to find function: Run (in library [Lib])"},
      {"[LVAR:t]", &library, "Failed to find local variable (no node): t (in library [Lib])"},
      {"[LVAR:t]", nullptr, "Failed to find local variable (no node): t"},
      {"[C:x]", nullptr, "Unable to find the custom serialization codec for the type: System.Int32"},
      {"[SOBJ:not-a-guid]", nullptr, "Unable to parse scene reference GUID: not-a-guid"},
  };
  for (const auto& c : cases) {
    // A fresh capture for each row keeps the count of one from including errors of earlier rows.
    Engine::LogCapture log;
    EXPECT_TRUE(Parse(c.text, &TypeOf<int32_t>(), c.library).IsNull()) << c.text;
    EXPECT_EQ(1, log.Count(Engine::LogType::Error, c.error)) << c.text;
  }
  // Without a library a variable or function reference is simply none.
  Engine::LogCapture quiet;
  // This differs from "[LVAR:t]", which logs an error even without a library. An unknown actor is
  // also silent, although a library is given.
  EXPECT_TRUE(Parse("[VAR:speed]", nullptr).IsNull());
  EXPECT_TRUE(Parse("[FUNC:Run]", nullptr).IsNull());
  EXPECT_TRUE(Parse("[ACTOR:Bob]", nullptr, &library).IsNull());
  EXPECT_EQ(0, quiet.Count(Engine::LogType::Error));
}

TEST(ScriptUtilityTest, OutputLinks) {
  EXPECT_TRUE(Parse("[OUT:12]", nullptr).IsNull());
  // With delayed binding on, the link is not resolved. The result is a placeholder holding the
  // text after "OUT:", to be connected later, and its input port is still null.
  Value delayed = Parse("[OUT:12;result]", &TypeOf<int32_t>(), nullptr, true);
  auto bind = UnboxReference<DelayedOutputBind>(delayed);
  ASSERT_NE(nullptr, bind);
  EXPECT_EQ("12;result", bind->outputConnectStr);
  EXPECT_EQ(nullptr, bind->inputPort);
  uint64_t id = 1;
  std::optional<std::string> port;
  // The split is at the first semicolon, so a port name may contain further ones: the id is 12 and
  // the port "a;b".
  EXPECT_TRUE(ScriptUtility::ParseConnectionString("12;a;b", id, port));
  EXPECT_EQ(12u, id);
  EXPECT_EQ("a;b", port.value_or(""));
  EXPECT_FALSE(ScriptUtility::ParseConnectionString("12", id, port));
  // A failed parse also overwrites both outputs: the 12 and "a;b" left by the call before are
  // reset to 0 and to no port.
  EXPECT_EQ(0u, id);
  EXPECT_FALSE(port);
  EXPECT_FALSE(ScriptUtility::ParseConnectionString("x;a", id, port));
  EXPECT_EQ("18446744073709551615;out", ScriptUtility::GetConnectionString(18446744073709551615u, "out"));
}

// A variable of the same library is written by name alone. One from another library is written
// with that library's index in the dependency list of the library being written for, and writing
// it adds the missing entry.
TEST(ScriptUtilityTest, ReferencesToOtherLibrariesAddDependencies) {
  ScriptLibrary mine(Engine::Guid::NewGuid(), "Mine");
  ScriptLibrary other(Engine::Guid::NewGuid(), "Other");
  // This unrelated entry takes index 0, so the other library must get index 1; an index fixed at 0
  // would be noticed.
  mine.libraryDependencies.push_back(Engine::Guid::NewGuid());
  ScriptVariable<int32_t> own("a", std::nullopt, false);
  own.SetLibrary(&mine);
  auto theirs = std::make_shared<ScriptVariable<int32_t>>("b", std::nullopt, false);
  theirs->SetLibrary(&other);
  EXPECT_EQ("[VAR:a]", ScriptUtility::SerializeValue(own, &mine));
  // With false as the last argument, a library that is not yet a dependency gives no path.
  EXPECT_EQ(std::nullopt, ScriptUtility::GetLibraryPath(mine, &other, "b", false));
  EXPECT_EQ("[VAR:[1].b]", Write(BoxReference<IScriptVariable>(theirs), &mine));
  // Writing the same reference again must reuse the entry, so the list stays at two and the index
  // at 1.
  EXPECT_EQ("[VAR:[1].b]", Write(BoxReference<IScriptVariable>(theirs), &mine));
  EXPECT_EQ(2u, mine.libraryDependencies.size());
  // The last constructor argument makes the variable local, which changes the tag from VAR to
  // LVAR.
  ScriptVariable<int32_t> local("t", std::nullopt, true);
  EXPECT_EQ("[LVAR:t]", ScriptUtility::SerializeValue(local, &mine));
}

// The two directions differ on purpose: writing adds a backslash, reading returns its text
// unchanged. A test can therefore see whether the codec ran and what text it was handed.
struct UpperCodec : ScriptSerializationCodec {
  std::string Serialize(const Value& value) override { return *value.AsString() + "\\"; }
  Value Deserialize(const Engine::TypeInfo&, std::string_view text) override {
    return Value(std::string(text));
  }
};

TEST(ScriptUtilityTest, CustomCodecs) {
  EXPECT_THROW(ScriptSerializationCodec::RegisterCodec(nullptr, std::make_shared<UpperCodec>()),
               Engine::ArgumentNullException);
  EXPECT_THROW(ScriptSerializationCodec::RegisterCodec(&TypeOf<std::string>(), nullptr),
               Engine::ArgumentNullException);
  // Only boxed objects reach the codecs: scalars keep their own rule.
  ScriptSerializationCodec::RegisterCodec(&TypeOf<std::string>(), std::make_shared<UpperCodec>());
  // The input holds two backslashes and the result one. Since Deserialize changes nothing, the
  // unescaping is done by the parser around it.
  EXPECT_EQ(Value(std::string("a\\")), Parse("[C:a\\\\]", &TypeOf<std::string>()));
  EXPECT_EQ("\"x\"", Write(Value(std::string("x"))));
  // The registry is shared by the whole process, so the codec is taken out again. Removing it a
  // second time reports false because nothing is registered any more.
  EXPECT_TRUE(ScriptSerializationCodec::UnregisterCodec(&TypeOf<std::string>()));
  EXPECT_FALSE(ScriptSerializationCodec::UnregisterCodec(&TypeOf<std::string>()));
}

TEST(ScriptUtilityTest, HostHooksFindObjectsAndWriteOtherValues) {
  Engine::Guid guid = Engine::Guid::NewGuid();
  EXPECT_TRUE(ScriptUtility::GetObjectByGUID(guid).IsNull());
  EXPECT_TRUE(ScriptUtility::GetObjectByGUID(guid, &TypeOf<std::string>()).IsNull());
  EXPECT_FALSE(ScriptUtility::SerializeValue(Value::NewMap(), nullptr));

  // The lambda holds guid by reference, so the hook must not outlive this test body.
  ScriptUtility::findObjByGuid() = [&](const Engine::Guid& g) {
    return Value(g == guid ? "plain" : "other");
  };
  // A lookup with a type goes through this separate hook, which receives the type; the result
  // shows which of the two was called.
  ScriptUtility::findObjByGuidType() = [](const Engine::Guid&, const Engine::TypeInfo* type) {
    return Value(type ? type->fullName : std::string("none"));
  };
  ScriptUtility::valueSerializer() = [](const Value&) { return std::optional<std::string>("[OBJ:host]"); };
  EXPECT_EQ(Value("plain"), ScriptUtility::GetObjectByGUID(guid));
  EXPECT_EQ(Value(TypeOf<int32_t>().fullName), ScriptUtility::GetObjectByGUID(guid, &TypeOf<int32_t>()));
  // The hook writes only what no rule writes.
  EXPECT_EQ("[OBJ:host]", Write(Value::NewMap()));
  EXPECT_EQ("5", Write(Value(5)));
  // Resetting restores the state other tests count on, such as a dictionary having no written
  // form.
  ScriptUtility::findObjByGuid() = nullptr;
  ScriptUtility::findObjByGuidType() = nullptr;
  ScriptUtility::valueSerializer() = nullptr;
  EXPECT_TRUE(ScriptUtility::GetObjectByGUID(guid).IsNull());
}

// Each limit is tried just beyond and exactly at its edge. Beyond it the result is null and one
// error names the limit; at the edge the value is read normally. One capture serves the whole
// test, so each count also shows that the later attempts did not log that limit again.
TEST(ScriptUtilityTest, LimitsGiveNullAndNameThemselves) {
  Engine::LogCapture log;
  // The quotes count towards the length: this text is two characters too long, and the one below,
  // shortened by two, fits exactly.
  std::string huge = "\"" + std::string(ScriptLimits::MaxValueTextLength, 'a') + "\"";
  EXPECT_TRUE(Parse(huge, &TypeOf<std::string>()).IsNull());
  EXPECT_EQ(1, log.Count(Engine::LogType::Error, "MaxValueTextLength"));
  std::string fits = "\"" + std::string(ScriptLimits::MaxValueTextLength - 2, 'a') + "\"";
  EXPECT_FALSE(Parse(fits, &TypeOf<std::string>()).IsNull());

  std::string items = "(";
  // The loop includes its bound and so writes MaxItems + 1 items.
  for (std::size_t i = 0; i <= ScriptLimits::MaxItems; ++i) items += i ? ",1" : "1";
  items += ")";
  EXPECT_TRUE(Parse(items, &IntArray()).IsNull());
  EXPECT_EQ(1, log.Count(Engine::LogType::Error, "MaxItems"));
  // Cutting three characters removes the last ",1" and the bracket; putting the bracket back
  // leaves exactly MaxItems items.
  std::string most = items.substr(0, items.size() - 3) + ")";
  EXPECT_EQ(ScriptLimits::MaxItems, ScriptUtility::ParseArrayItems(most).size());
  EXPECT_FALSE(Parse(most, &IntArray()).IsNull());

  std::string nested = "7";
  // Each pass wraps the text in one more boxed value. MaxNesting wrappers around the 7 are one too
  // many, while one fewer is still unwrapped down to the number.
  for (int i = 0; i < ScriptLimits::MaxNesting; ++i) nested = "[TYPE:System.Int32 DATA:" + nested + "]";
  EXPECT_TRUE(Parse(nested, &TypeOf<Value>()).IsNull());
  EXPECT_EQ(1, log.Count(Engine::LogType::Error, "MaxNesting"));
  std::string shallow = "7";
  for (int i = 0; i < ScriptLimits::MaxNesting - 1; ++i) shallow = "[TYPE:System.Int32 DATA:" + shallow + "]";
  EXPECT_EQ(Value(int32_t{7}), Parse(shallow, &TypeOf<Value>()));
}

}  // namespace
}  // namespace VeskScript
