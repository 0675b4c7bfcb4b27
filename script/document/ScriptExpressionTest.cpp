/*
 * Runs a text expression evaluator against tables of expected results. The usual path is Parse,
 * then SetVariableValue, then ExecuteDouble or ExecuteLong, so one parsed program serves both a
 * double mode and a 64-bit integer mode. Later tests skip the parser and drive its parts directly:
 * literal reading, number conversion, functions, operator steps and queues built by hand.
 * Functions are registered on the class and not on an expression, so the names a test registers
 * are looked up by expressions made afterwards.
 */
#include "script/document/ScriptExpression.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "platform/runtime/Errors.h"

namespace VeskScript {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr int64_t kMin = std::numeric_limits<int64_t>::min();
constexpr int64_t kMax = std::numeric_limits<int64_t>::max();

// The integer result is computed in its own right and is not the double result cut short: "7%0" is
// NaN in one mode and 7 in the other.
struct EvalCase {
  const char* text;
  double dbl;
  int64_t lng;
};

// NaN equals nothing, itself included, so an expected NaN needs its own test; other values,
// infinities too, may differ by the few units in the last place that EXPECT_DOUBLE_EQ allows.
void ExpectDouble(double expected, double actual, const char* text) {
  if (std::isnan(expected))
    EXPECT_TRUE(std::isnan(actual)) << text << " gave " << actual;
  else
    EXPECT_DOUBLE_EQ(expected, actual) << text;
}

TEST(ScriptExpressionTest, EvaluatesInBothModes) {
  // In integer mode, literals and constants lose their fraction before any operator or function
  // sees them: "2e" is 2*2 = 4 although 5.43 would cut to 5, and "round(3.5)" rounds 3. Only
  // values above zero count as true, so "-1 && 1" is 0 and "!-1" is 1. Neighbouring values
  // multiply, as in "(1+1)(2+1)", but a space just vanishes, so "1 2" is 12. Shift counts use
  // their low six bits: 65 & 63 = 1, hence "1<<65" is 2.
  const EvalCase cases[] = {
      {"1+2*3", 7, 7},
      {"(1+2)*3", 9, 9},
      {"2-3-4", -5, -5},
      {"--2", 2, 2},
      {"2pi", 6.283185307179586, 6},
      {"7/2", 3.5, 3},
      {"-7/2", -3.5, -3},
      {"7%0", kNaN, 7},
      {"5/0", kInf, 0},
      {"-7%2", -1, -1},
      {"1<2 && 3>2", 1, 1},
      {"-1 && 1", 0, 0},
      {"0 || 3", 1, 1},
      {"!0", 1, 1},
      {"!-1", 1, 1},
      {"!2", 0, 0},
      {"1<<65", 2, 2},
      {"2.9&3", 2, 2},
      {"max(1,2)", 2, 2},
      {"min(4,3)+1", 4, 4},
      {"1 2", 12, 12},
      {"ab", 0, 0},
      {"0xff", 255, 255},
      {"0xFF", 0, 0},
      {"round(2.5)", 2, 2},
      {"round(3.5)", 4, 3},
      {"3=4", 12, 12},
      {"2==2", 1, 1},
      {"2!=2", 0, 0},
      {"~0", -1, -1},
      {"6^3", 5, 5},
      {"6|1", 7, 7},
      {"-16>>2", -4, -4},
      {"abs(-3)", 3, 3},
      {"sign(-9)", -1, -1},
      {"(1+1)(2+1)", 6, 6},
      {"2e", 2 * 2.718281828459045, 4},
      // Function names and whole number texts keep their letter e.
      {"exp(0)", 1, 1},
      {"piexp(0)", 3.141592653589793, 3},
      {"epie", 2.718281828459045 * 3.141592653589793 * 2.718281828459045, 12},
      {"ceil(1.2)", 2, 1},
      {"1e3", 1000, 1000},
      {"0xe0", 224, 224},
      {"atantwo(1,1)", std::atan2(1.0, 1.0), 0},
      // Undefined in C++, defined here.
      {"0x8000000000000000/-1", static_cast<double>(kMin) / -1, kMin},
      {"0x8000000000000000%-1", std::fmod(static_cast<double>(kMin), -1), 0},
      {"abs(0x8000000000000000)", -static_cast<double>(kMin), kMin},
      {"1e300<<1", -2, -2},
      {"9223372036854775807+1", 9223372036854775807.0 + 1, kMin},
  };
  // Both modes run on the same parsed expression, so the double run must leave nothing behind that
  // changes the integer run. A text that fails to parse ends the whole test, since its program
  // could not be run.
  for (const auto& c : cases) {
    ScriptExpression e;
    ASSERT_TRUE(e.Parse(c.text)) << c.text << ": " << e.ErrorString().value_or("");
    ExpectDouble(c.dbl, e.ExecuteDouble(), c.text);
    EXPECT_EQ(c.lng, e.ExecuteLong()) << c.text;
  }
}

// A shift by zero shows the converted operand itself. 1e300 clamps to the largest integer, and
// turning that back into a double rounds it up to 2^63, so the expected value goes through the
// same cast.
TEST(ScriptExpressionTest, ShiftOfHugeDoubleSaturatesBeforeShifting) {
  ScriptExpression e;
  ASSERT_TRUE(e.Parse("1e300<<0"));
  EXPECT_EQ(static_cast<double>(kMax), e.ExecuteDouble());
}

// One parse is followed by many runs: variables are looked up at each run, so new values need no
// new parse.
TEST(ScriptExpressionTest, VariablesAreReadWhenRun) {
  ScriptExpression e;
  ASSERT_TRUE(e.Parse("2X+Y"));
  e.SetVariableValue('X', 4.0);
  // Index 24 is Y, counting from A at 0, so the sum is 2*4 + 3 = 11.
  e.SetVariableValue(24, int64_t{3});
  EXPECT_EQ(11, e.ExecuteDouble());
  e.SetVariableValue('X', 1.75);
  EXPECT_EQ(6.5, e.ExecuteDouble());
  // Integer mode cuts X from 1.75 to 1 before multiplying: 2*1 + 3 = 5, not 6.5 cut to 6.
  EXPECT_EQ(5, e.ExecuteLong());
  // Only capitals and indices 0 to 25 name variables.
  e.SetVariableValue('x', 100.0);
  e.SetVariableValue(26, 100.0);
  e.SetVariableValue(-1, 100.0);
  EXPECT_EQ(6.5, e.ExecuteDouble());
  e.ResetVariables();
  EXPECT_EQ(0, e.ExecuteDouble());

  ScriptExpression::VariableSet set;
  set.SetVariableValue('X', 2.0);
  set.SetVariableValue('Y', 10.0);
  set.SetVariableValue('z', 5.0);
  set.SetVariableValue(26, 5.0);
  // The range is a first index and a count. Y was reset and lies outside the range, so it still
  // reads 0 and the result is 2*2 + 0 = 4; copying the whole set then gives 2*2 + 10 = 14.
  e.SetVariableValues(set, 23, 1);  // X only
  EXPECT_EQ(4, e.ExecuteDouble());
  e.SetVariableValues(set);
  EXPECT_EQ(14, e.ExecuteDouble());
}

// A failed parse must report the same message through ErrorString and EvaluateErrors, leave
// nothing compiled and make a run throw instead of returning a number.
TEST(ScriptExpressionTest, ParseErrors) {
  struct Case {
    std::string text;
    std::string error;
  };
  // One character over the limit. A name of exactly 100 letters is parsed further down, which pins
  // both sides of the boundary.
  const std::string longName(101, 'a');
  const Case cases[] = {
      {"1+$", "Invalid expression character [$] in expression: 1+$"},
      {"(1+2", "Not all opened parentheses in the expression was closed in expression: (1+2"},
      {"foo(1)", "The function [foo] does not exist. Expression: foo(1)"},
      {"max(1)", "Syntax error. Expression: max(1)"},
      {"+1", "Syntax error. Expression: +1"},
      {"1+", "Syntax error. Expression: 1+"},
      {"", "Syntax error. Expression: "},
      {longName, "Exception: A name or number is longer than 100 characters."},
  };
  for (const auto& c : cases) {
    ScriptExpression e;
    EXPECT_FALSE(e.Parse(c.text)) << c.text;
    EXPECT_EQ(c.error, e.ErrorString().value_or("")) << c.text;
    EXPECT_FALSE(e.IsCompiled());
    std::optional<std::string> text;
    EXPECT_TRUE(e.EvaluateErrors(text));
    EXPECT_EQ(c.error, text.value_or(""));
    EXPECT_THROW(e.ExecuteDouble(), Engine::InvalidOperationException);
  }
  ScriptExpression ok;
  // An unknown name without parentheses is no error and reads as 0, unlike "foo(1)", which fails
  // as a missing function.
  EXPECT_TRUE(ok.Parse(std::string(100, 'a')));
  EXPECT_EQ(0, ok.ExecuteDouble());
  std::optional<std::string> none;
  EXPECT_FALSE(ok.EvaluateErrors(none));
  EXPECT_FALSE(ok.EvaluateWarnings(none));
}

// The same object is parsed again after a failure: the old error must go, and text and program
// must both come from the latest parse. As a logical value 2 is true and 0 is false.
TEST(ScriptExpressionTest, AParseStartsAfresh) {
  ScriptExpression e;
  ASSERT_FALSE(e.Parse("(1"));
  ASSERT_TRUE(e.Parse("1+1"));
  EXPECT_FALSE(e.HasError());
  EXPECT_EQ("1+1", e.ToString());
  EXPECT_TRUE(e.ExecuteLongAsLogical());
  ASSERT_TRUE(e.Parse("0"));
  EXPECT_FALSE(e.ExecuteLongAsLogical());
  EXPECT_FALSE(e.ExecuteDoubleAsLogical());
}

TEST(ScriptExpressionTest, LiteralsFromText) {
  struct Case {
    const char* text;
    double dbl;
    int64_t lng;
  };
  // FromString fills both values at once. Hexadecimal text is read as a 64-bit pattern, so sixteen
  // f digits give -1 in both modes, while a seventeenth digit no longer fits and gives 0. Decimal
  // text that is too large keeps its double value and clamps the integer. Capital hex digits count
  // here, whereas in a parsed expression "0xFF" gives 0.
  const Case cases[] = {
      {"0x1F", 31, 31},
      {"0xZZ", 0, 0},
      {"1e3", 1000, 1000},
      {"3.7", 3.7, 3},
      {"word", 0, 0},
      {"-3.7", -3.7, -3},
      {" 12 ", 12, 12},
      {"0xffffffffffffffff", -1, -1},
      {"0x10000000000000000", 0, 0},
      {"1e30", 1e30, kMax},
      {"99999999999999999999", 1e20, kMax},
  };
  for (const auto& c : cases) {
    auto v = ScriptExpression::ExecValue::FromString(c.text);
    EXPECT_DOUBLE_EQ(c.dbl, v.dblValue) << c.text;
    EXPECT_EQ(c.lng, v.longValue) << c.text;
  }
}

// A plain C++ cast of NaN or an out-of-range double is undefined, so ToLong defines these cases:
// NaN becomes 0 and values beyond either end clamp to it. -9.3e18 lies just below the minimum of
// about -9.22e18. In-range values are cut toward zero, so -2.9 gives -2 and not -3.
TEST(ScriptExpressionTest, DoublesBecomeIntegersSafely) {
  EXPECT_EQ(0, ScriptExpression::ToLong(kNaN));
  EXPECT_EQ(kMax, ScriptExpression::ToLong(kInf));
  EXPECT_EQ(kMin, ScriptExpression::ToLong(-kInf));
  EXPECT_EQ(kMin, ScriptExpression::ToLong(-9.3e18));
  EXPECT_EQ(-2, ScriptExpression::ToLong(-2.9));
}

TEST(ScriptExpressionTest, FunctionsServeTheModeTheyLack) {
  // With only a double body, integer mode runs that body and cuts its result: 7/2 = 3.5 becomes 3.
  ScriptExpression::Function onlyDouble(
      "half", ScriptExpression::DoubleFunc([](const std::vector<double>& a) { return a[0] / 2; }), 1);
  EXPECT_EQ(3, onlyDouble.InvokeLong({7}));
  EXPECT_EQ(3.5, onlyDouble.InvokeDouble({7}));
  // With only an integer body, the arguments are cut first: 3.9 becomes 3 and doubles to 6, where
  // cutting the result of 7.8 would give 7.
  ScriptExpression::Function onlyLong(
      "twice", ScriptExpression::LongFunc([](const std::vector<int64_t>& a) { return a[0] * 2; }), 1);
  EXPECT_EQ(6, onlyLong.InvokeDouble({3.9}));
  ScriptExpression::Function neither("none", ScriptExpression::DoubleFunc(), ScriptExpression::LongFunc(), 0);
  EXPECT_EQ(0, neither.InvokeDouble({}));
  EXPECT_EQ(0, neither.InvokeLong({}));
  EXPECT_EQ("none", neither.ToString());
}

TEST(ScriptExpressionTest, RegisteredFunctionsAreShared) {
  EXPECT_TRUE(ScriptExpression::RegisterFunction(
      "Cube", ScriptExpression::DoubleFunc([](const std::vector<double>& a) { return a[0] * a[0] * a[0]; }),
      1));
  // Names are compared without regard to case, and a taken name is refused, built-in ones such as
  // "sin" included. The refused body must not replace the first: cube(3) below is 27, where this
  // one would give 3.
  EXPECT_FALSE(ScriptExpression::RegisterFunction(
      "cube", ScriptExpression::LongFunc([](const std::vector<int64_t>& a) { return a[0]; }), 1));
  EXPECT_FALSE(ScriptExpression::RegisterFunction(
      "sin", ScriptExpression::DoubleFunc([](const std::vector<double>&) { return 0.0; }), 1));
  ScriptExpression e;
  ASSERT_TRUE(e.Parse("cube(3)+cube(0.5)"));
  EXPECT_DOUBLE_EQ(27.125, e.ExecuteDouble());
  // The literal 0.5 is already 0 in integer mode, so only the 27 remains.
  EXPECT_EQ(27, e.ExecuteLong());
}

TEST(ScriptExpressionTest, HandBuiltQueues) {
  ScriptExpression::Compiled empty({});
  EXPECT_EQ(0, empty.ExecDouble());
  EXPECT_EQ(0, empty.ExecLong());
  // An unbalanced queue reads zeros instead of running off its stack.
  std::vector<std::unique_ptr<ScriptExpression::Exec>> q;
  q.push_back(std::make_unique<ScriptExpression::ExecValue>(5.0));
  // "max" takes two operands but the queue supplies one; the missing one reads as 0, so the result
  // is the larger of 5 and 0.
  q.push_back(std::make_unique<ScriptExpression::FunctionExec>(ScriptExpression::FindFunction("max")));
  ScriptExpression::Compiled unbalanced(std::move(q));
  EXPECT_EQ(5, unbalanced.ExecDouble());
}

TEST(ScriptExpressionTest, OperatorStepsCarryTheirPriorityAssociativityAndOperandCount) {
  using E = ScriptExpression;
  // A higher priority binds tighter, so multiply at 5 goes before add at 0; between equal
  // priorities the associativity decides. The table fixes these numbers because the grouping of
  // every mixed expression rests on them.
  struct Case {
    const char* name;
    std::unique_ptr<E::Exec> step;
    int32_t priority;
    bool left;
    int32_t count;
    double a, b, dbl;     // a op b (a alone for one operand) in double mode
    int64_t la, lb, lng;  // and in integer mode
  };
  // Integer rows include the wrapping ends: negating the minimum gives the minimum again, and the
  // maximum plus 1 gives the minimum. A remainder takes the sign of the dividend, so -7 % 3 is -1.
  // Bitwise steps convert doubles first: 0.5 becomes 0, whose complement is -1.
  Case cases[] = {
      {"unary", std::make_unique<E::ExecUnary>(), 6, false, 1, 2, 0, -2, kMin, 0, kMin},
      {"logical not", std::make_unique<E::ExecLogicalNot>(), 6, false, 1, -1, 0, 1, 2, 0, 0},
      {"bitwise not", std::make_unique<E::ExecBitwiseNot>(), 6, false, 1, 0.5, 0, -1, 5, 0, -6},
      {"multiply", std::make_unique<E::ExecMultiply>(), 5, true, 2, 3, 4, 12, 3, 4, 12},
      {"divide", std::make_unique<E::ExecDivide>(), 5, true, 2, 7, 2, 3.5, -7, 2, -3},
      {"modular", std::make_unique<E::ExecModular>(), 5, true, 2, -7, 3, -1, 7, 0, 7},
      {"add", std::make_unique<E::ExecAdd>(), 0, true, 2, 1, 2, 3, kMax, 1, kMin},
      {"subtract", std::make_unique<E::ExecSubtract>(), 0, true, 2, 1, 2, -1, 5, 7, -2},
      {"shift left", std::make_unique<E::ExecShiftLeft>(), -1, true, 2, 1, 65, 2, 1, 65, 2},
      {"shift right", std::make_unique<E::ExecShiftRight>(), -1, true, 2, -8, 1, -4, -8, 1, -4},
      {"lower", std::make_unique<E::ExecLowerThan>(), -2, true, 2, 1, 2, 1, 2, 1, 0},
      {"lower or equal", std::make_unique<E::ExecLowerThanEquals>(), -2, true, 2, 2, 2, 1, 3, 2, 0},
      {"greater", std::make_unique<E::ExecGreaterThan>(), -2, true, 2, 3, 2, 1, 2, 2, 0},
      {"greater or equal", std::make_unique<E::ExecGreaterThanEquals>(), -2, true, 2, 2, 2, 1, 1, 2, 0},
      {"equals", std::make_unique<E::ExecEquals>(), -3, true, 2, kNaN, kNaN, 0, 4, 4, 1},
      {"not equals", std::make_unique<E::ExecNotEquals>(), -3, true, 2, kNaN, kNaN, 1, 4, 4, 0},
      {"and", std::make_unique<E::ExecBitwiseAnd>(), -5, true, 2, 2.9, 3, 2, 6, 3, 2},
      {"xor", std::make_unique<E::ExecBitwiseXor>(), -6, true, 2, 6, 3, 5, 6, 3, 5},
      {"or", std::make_unique<E::ExecBitwiseOr>(), -7, true, 2, 4, 1, 5, 4, 1, 5},
      {"and also", std::make_unique<E::ExecAndAlso>(), -8, true, 2, -1, 1, 0, 2, 3, 1},
      {"or else", std::make_unique<E::ExecOrElse>(), -9, true, 2, 0, 3, 1, 0, -3, 0},
  };
  for (Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.priority, c.step->Priority());
    EXPECT_EQ(c.left, c.step->LeftAssociative());
    EXPECT_EQ(c.count, c.step->RequireCount());
    // The left operand goes in first and the right one ends on top; swapping them would break
    // subtract, divide, the shifts and the comparisons.
    E::DoubleStack d{c.a};
    E::LongStack l{c.la};
    if (c.count == 2) d.push_back(c.b), l.push_back(c.lb);
    c.step->ExecDouble(d);
    c.step->ExecLong(l);
    // A step takes its operands off the stack and leaves exactly one result, which the next step
    // in a program relies on.
    ASSERT_EQ(1u, d.size());
    ASSERT_EQ(1u, l.size());
    EXPECT_EQ(c.dbl, d.back());
    EXPECT_EQ(c.lng, l.back());
  }
  // A program built by hand from the steps: (7 - 2) * 3.
  std::vector<std::unique_ptr<E::Exec>> q;
  // Operands come before their operator: 7, 2, subtract leaves 5, then 3, multiply gives 15.
  // Brackets need no step because the order already expresses them.
  q.push_back(std::make_unique<E::ExecValue>(7.0));
  // A value built from one number serves both modes, so this integer also reads as 2.0 in the
  // double run.
  q.push_back(std::make_unique<E::ExecValue>(int64_t{2}));
  q.push_back(std::make_unique<E::ExecSubtract>());
  q.push_back(std::make_unique<E::ExecValue>(3.0, int64_t{3}));
  q.push_back(std::make_unique<E::ExecMultiply>());
  E::Compiled program(std::move(q));
  EXPECT_EQ(15.0, program.ExecDouble());
  EXPECT_EQ(15, program.ExecLong());
  // A run must take its result off too; anything left behind would lie beneath the operands of the
  // next run.
  EXPECT_TRUE(program.dblStack.empty());
  EXPECT_TRUE(program.longStack.empty());
}

// 80000 characters of implied multiplication. No time is asserted, so a parser that rescans the
// text for each token shows up only as a slow test.
TEST(ScriptExpressionTest, LongTextsParseInLinearPasses) {
  std::string text;
  for (int i = 0; i < 20000; ++i) text += "(2)X";
  ScriptExpression e;
  ASSERT_TRUE(e.Parse(text));
  e.SetVariableValue('X', int64_t{1});
  EXPECT_EQ(0, e.ExecuteLong());  // 2^20000 wraps to 0
}

// Every opening "(1+" leaves its 1 waiting until the innermost bracket closes, so 61 values are
// stacked before the first addition runs.
TEST(ScriptExpressionTest, StacksGrowPastTheirFirstRoom) {
  std::string text;
  for (int i = 0; i < 60; ++i) text += "(1+";
  text += "1";
  for (int i = 0; i < 60; ++i) text += ")";
  ScriptExpression e;
  ASSERT_TRUE(e.Parse(text));
  EXPECT_EQ(61, e.ExecuteDouble());
  EXPECT_EQ(61, e.ExecuteLong());
}

// The copy is taken after parsing and runs without a parse of its own. Setting A in the copy must
// not reach the original, which still gives 2 + 1 = 3.
TEST(ScriptExpressionTest, CopiesHaveTheirOwnProgramAndVariables) {
  ScriptExpression a;
  ASSERT_TRUE(a.Parse("A+1"));
  a.SetVariableValue('A', 2.0);
  ScriptExpression b(a);
  b.SetVariableValue('A', 10.0);
  EXPECT_EQ(3, a.ExecuteDouble());
  EXPECT_EQ(11, b.ExecuteDouble());
}

}  // namespace
}  // namespace VeskScript
