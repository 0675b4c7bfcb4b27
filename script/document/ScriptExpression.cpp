/*
 * Turns a formula text into a queue of steps in postfix order and runs it on a stack, in double or
 * in 64-bit integer arithmetic. Parse leads through Tokenize, Analyze and Compile: characters
 * become tokens, the tokens are refined into unary minus, constants, variables, functions and
 * implicit products, and the steps are then ordered by priority. Each step can run in both number
 * kinds, so one queue serves ExecuteDouble and ExecuteLong. Variable steps are handed the
 * expression's shared variable array, and functions come from one process-wide table behind a
 * mutex.
 */
#include "script/document/ScriptExpression.h"

#include <cctype>
#include <cmath>
#include <limits>
#include <map>
#include <mutex>

#include "platform/runtime/Errors.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Text.h"

namespace VeskScript {

namespace {

using Stack = ScriptExpression::DoubleStack;
using LStack = ScriptExpression::LongStack;

template <class S>
auto Pop(S& s) {
  // Only a hand-built queue can underflow; it reads zeros.
  if (s.empty()) return typename S::value_type{};
  auto v = s.back();
  s.pop_back();
  return v;
}

// Integer sums, differences, products and negations go through unsigned values, where overflow
// wraps modulo 2^64; signed overflow would be undefined. The largest long plus 1 becomes the
// smallest.
int64_t Wrap(uint64_t v) { return static_cast<int64_t>(v); }
uint64_t Bits(int64_t v) { return static_cast<uint64_t>(v); }

// Casting a double that does not fit is undefined, so NaN becomes 0 and values outside the range
// stop at its ends. Inside the range the fraction is cut towards zero: -2.9 gives -2.
int32_t ToInt32(double value) {
  if (std::isnan(value)) return 0;
  if (value >= 2147483647.0) return std::numeric_limits<int32_t>::max();
  if (value <= -2147483648.0) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(value);
}

using Exec = ScriptExpression::Exec;

using ScriptExpressionL = ScriptExpression;
inline int64_t L(double v) { return ScriptExpressionL::ToLong(v); }
inline double D(int64_t v) { return ScriptExpressionL::ToDouble(v); }

// clang-format off
struct AddD { double operator()(double a, double b) const { return a + b; } };
// The operations come in pairs, a D form on doubles and an L form on longs, which the step macros
// below put into ExecDouble and ExecLong.
struct AddL { int64_t operator()(int64_t a, int64_t b) const { return Wrap(Bits(a) + Bits(b)); } };
struct SubD { double operator()(double a, double b) const { return a - b; } };
struct SubL { int64_t operator()(int64_t a, int64_t b) const { return Wrap(Bits(a) - Bits(b)); } };
struct MulD { double operator()(double a, double b) const { return a * b; } };
struct MulL { int64_t operator()(int64_t a, int64_t b) const { return Wrap(Bits(a) * Bits(b)); } };
// Dividing by zero follows floating-point rules here, infinity or NaN, while the integer form
// below gives 0.
struct DivD { double operator()(double a, double b) const { return a / b; } };
// A zero divisor gives 0 instead of stopping the program. Dividing by -1 becomes a wrapping
// negation, because the smallest long divided by -1 does not fit a long.
struct DivL { int64_t operator()(int64_t a, int64_t b) const {
  if (b == 0) return 0;
  if (b == -1) return Wrap(0 - Bits(a));
  return a / b; } };
struct ModD { double operator()(double a, double b) const { return std::fmod(a, b); } };
// A zero divisor returns the left operand. The -1 case is answered directly because the smallest
// long modulo -1 is undefined, although the remainder is plainly 0. Otherwise the result has the
// sign of the left operand: -7 % 3 is -1.
struct ModL { int64_t operator()(int64_t a, int64_t b) const {
  if (b == 0) return a;
  if (b == -1) return 0;
  return a % b; } };
// Both operands lose their fraction first, and the count is masked to 0..63 because a larger shift
// is undefined: 1.9 << 3.2 is 8, and a shift by 65 moves one place.
struct ShlD { double operator()(double a, double b) const { return D(Wrap(Bits(L(a)) << (ToInt32(b) & 63))); } };
struct ShlL { int64_t operator()(int64_t a, int64_t b) const { return Wrap(Bits(a) << (b & 63)); } };
// The shift keeps the sign: -8 >> 1 is -4.
struct ShrD { double operator()(double a, double b) const { return D(L(a) >> (ToInt32(b) & 63)); } };
struct ShrL { int64_t operator()(int64_t a, int64_t b) const { return a >> (b & 63); } };
// Comparisons give the numbers 1 and 0, so their results can be used in further arithmetic: (3 >
// 2) * 5 is 5.
struct LtD { double operator()(double a, double b) const { return a < b ? 1 : 0; } };
struct LtL { int64_t operator()(int64_t a, int64_t b) const { return a < b ? 1 : 0; } };
struct LeD { double operator()(double a, double b) const { return a <= b ? 1 : 0; } };
struct LeL { int64_t operator()(int64_t a, int64_t b) const { return a <= b ? 1 : 0; } };
struct GtD { double operator()(double a, double b) const { return a > b ? 1 : 0; } };
struct GtL { int64_t operator()(int64_t a, int64_t b) const { return a > b ? 1 : 0; } };
struct GeD { double operator()(double a, double b) const { return a >= b ? 1 : 0; } };
struct GeL { int64_t operator()(int64_t a, int64_t b) const { return a >= b ? 1 : 0; } };
struct EqD { double operator()(double a, double b) const { return a == b ? 1 : 0; } };
struct EqL { int64_t operator()(int64_t a, int64_t b) const { return a == b ? 1 : 0; } };
struct NeD { double operator()(double a, double b) const { return a == b ? 0 : 1; } };
struct NeL { int64_t operator()(int64_t a, int64_t b) const { return a == b ? 0 : 1; } };
// Bit operations on doubles work on the values cut to longs: 6.7 & 3.2 is 6 & 3, which is 2.
struct AndD { double operator()(double a, double b) const { return D(L(a) & L(b)); } };
struct AndL { int64_t operator()(int64_t a, int64_t b) const { return a & b; } };
struct XorD { double operator()(double a, double b) const { return D(L(a) ^ L(b)); } };
struct XorL { int64_t operator()(int64_t a, int64_t b) const { return a ^ b; } };
struct OrD { double operator()(double a, double b) const { return D(L(a) | L(b)); } };
struct OrL { int64_t operator()(int64_t a, int64_t b) const { return a | b; } };
// True means greater than zero, so -1 && 1 is 0. Both operands have been computed by the time this
// runs; there is no short circuit.
struct AndAlsoD { double operator()(double a, double b) const { return a > 0 && b > 0 ? 1 : 0; } };
struct AndAlsoL { int64_t operator()(int64_t a, int64_t b) const { return a > 0 && b > 0 ? 1 : 0; } };
struct OrElseD { double operator()(double a, double b) const { return a > 0 || b > 0 ? 1 : 0; } };
struct OrElseL { int64_t operator()(int64_t a, int64_t b) const { return a > 0 || b > 0 ? 1 : 0; } };
struct NegD { double operator()(double a) const { return -a; } };
struct NegL { int64_t operator()(int64_t a) const { return Wrap(0 - Bits(a)); } };
// The opposite of "greater than zero": negative values, zero and NaN all give 1.
struct LNotD { double operator()(double a) const { return a > 0 ? 0 : 1; } };
struct LNotL { int64_t operator()(int64_t a) const { return a < 1 ? 1 : 0; } };
struct BNotD { double operator()(double a) const { return D(~L(a)); } };
struct BNotL { int64_t operator()(int64_t a) const { return ~a; } };
// clang-format on

std::unique_ptr<Exec> MakeOperator(ScriptExpression::OperationTypes op) {
  using O = ScriptExpression::OperationTypes;
  // The new step is not yet placed; its priority and operand count are read by Compile and PushOp.
  // A value outside the enum throws, which Parse turns into its error text.
  switch (op) {
    case O::Add:
      return std::make_unique<ScriptExpression::ExecAdd>();
    case O::Subtract:
      return std::make_unique<ScriptExpression::ExecSubtract>();
    case O::Multiply:
      return std::make_unique<ScriptExpression::ExecMultiply>();
    case O::Divide:
      return std::make_unique<ScriptExpression::ExecDivide>();
    case O::Unary:
      return std::make_unique<ScriptExpression::ExecUnary>();
    case O::And:
      return std::make_unique<ScriptExpression::ExecBitwiseAnd>();
    case O::Or:
      return std::make_unique<ScriptExpression::ExecBitwiseOr>();
    case O::Xor:
      return std::make_unique<ScriptExpression::ExecBitwiseXor>();
    case O::Not:
      return std::make_unique<ScriptExpression::ExecBitwiseNot>();
    case O::LogicalNot:
      return std::make_unique<ScriptExpression::ExecLogicalNot>();
    case O::LeftShift:
      return std::make_unique<ScriptExpression::ExecShiftLeft>();
    case O::RightShift:
      return std::make_unique<ScriptExpression::ExecShiftRight>();
    case O::Modular:
      return std::make_unique<ScriptExpression::ExecModular>();
  }
  throw Engine::ArgumentOutOfRangeException("op", std::to_string(static_cast<int>(op)));
}

std::unique_ptr<Exec> MakeCondition(ScriptExpression::ConditionTypes c) {
  using C = ScriptExpression::ConditionTypes;
  switch (c) {
    case C::AndAlso:
      return std::make_unique<ScriptExpression::ExecAndAlso>();
    case C::OrElse:
      return std::make_unique<ScriptExpression::ExecOrElse>();
    case C::Equals:
      return std::make_unique<ScriptExpression::ExecEquals>();
    case C::NotEquals:
      return std::make_unique<ScriptExpression::ExecNotEquals>();
    case C::LowerThan:
      return std::make_unique<ScriptExpression::ExecLowerThan>();
    case C::LowerThanEquals:
      return std::make_unique<ScriptExpression::ExecLowerThanEquals>();
    case C::GreaterThan:
      return std::make_unique<ScriptExpression::ExecGreaterThan>();
    case C::GreaterThanEquals:
      return std::make_unique<ScriptExpression::ExecGreaterThanEquals>();
  }
  throw Engine::ArgumentOutOfRangeException("condition", std::to_string(static_cast<int>(c)));
}

// A constant token stores its index into these two arrays, so they must keep the same order, and
// the loop in SplitConstants runs over exactly these two entries.
constexpr const char* kConstantNames[] = {"pi", "e"};
constexpr double kConstantValues[] = {3.141592653589793, 2.718281828459045};

using FunctionTable = std::map<std::string, std::shared_ptr<const ScriptExpression::Function>, std::less<>>;

// A function-local static exists from its first use on, so functions can be registered even while
// other static objects are being set up.
std::mutex& TableMutex() {
  static std::mutex m;
  return m;
}

double Sign(double v) { return v > 0 ? 1 : v < 0 ? -1 : 0; }

// Built once, on the first call. The keys are lower case. RegisterFunction and FindFunction hold
// TableMutex while they use the table, and further users have to do the same.
FunctionTable& Functions() {
  static FunctionTable table = [] {
    using F = ScriptExpression::Function;
    using DA = const std::vector<double>&;
    using LA = const std::vector<int64_t>&;
    FunctionTable t;
    auto add = [&t](std::shared_ptr<F> f) { t.emplace(f->name, std::move(f)); };
    // Registers a function of one argument that exists for doubles alone. In integer runs
    // InvokeLong converts around it, so sqrt(10) gives 3.
    auto d1 = [&add](const char* name, double (*fn)(double)) {
      add(std::make_shared<F>(name, ScriptExpression::DoubleFunc([fn](DA a) { return fn(a[0]); }), 1));
    };
    d1("sin", [](double x) { return std::sin(x); });
    d1("cos", [](double x) { return std::cos(x); });
    d1("tan", [](double x) { return std::tan(x); });
    d1("asin", [](double x) { return std::asin(x); });
    d1("acos", [](double x) { return std::acos(x); });
    d1("atan", [](double x) { return std::atan(x); });
    // Spelled in letters because a name with a digit in it is not taken for a function by Analyze.
    add(std::make_shared<F>("atantwo",
                            ScriptExpression::DoubleFunc([](DA a) { return std::atan2(a[0], a[1]); }), 2));
    d1("exp", [](double x) { return std::exp(x); });
    d1("ln", [](double x) { return std::log(x); });
    d1("log", [](double x) { return std::log10(x); });
    add(std::make_shared<F>("pow", ScriptExpression::DoubleFunc([](DA a) { return std::pow(a[0], a[1]); }),
                            2));
    d1("sqrt", [](double x) { return std::sqrt(x); });
    // The smallest long has no positive counterpart and stays itself here, as its negation wraps.
    add(std::make_shared<F>(
        "abs", ScriptExpression::DoubleFunc([](DA a) { return std::fabs(a[0]); }),
        ScriptExpression::LongFunc([](LA a) { return a[0] < 0 ? Wrap(0 - Bits(a[0])) : a[0]; }), 1));
    d1("ceil", [](double x) { return std::ceil(x); });
    d1("floor", [](double x) { return std::floor(x); });
    d1("round", [](double x) { return Engine::RoundHalfEven(x); });
    // The NaN check is needed because comparisons with NaN are false: without it min(NaN, 1) would
    // give 1.
    add(std::make_shared<F>("min", ScriptExpression::DoubleFunc([](DA a) {
                              if (std::isnan(a[0]) || std::isnan(a[1])) return std::nan("");
                              return a[0] < a[1] ? a[0] : a[1];
                            }),
                            ScriptExpression::LongFunc([](LA a) { return a[0] < a[1] ? a[0] : a[1]; }), 2));
    add(std::make_shared<F>("max", ScriptExpression::DoubleFunc([](DA a) {
                              if (std::isnan(a[0]) || std::isnan(a[1])) return std::nan("");
                              return a[0] > a[1] ? a[0] : a[1];
                            }),
                            ScriptExpression::LongFunc([](LA a) { return a[0] > a[1] ? a[0] : a[1]; }), 2));
    // A NaN has no sign: 0.
    add(std::make_shared<F>(
        "sign", ScriptExpression::DoubleFunc([](DA a) { return Sign(a[0]); }),
        ScriptExpression::LongFunc([](LA a) -> int64_t { return a[0] > 0   ? 1
                                                                : a[0] < 0 ? -1
                                                                           : 0; }), 1));
    return t;
  }();
  return table;
}

std::string Lower(std::string_view s) {
  std::string out(s);
  // The cast to unsigned char matters, since passing a negative char to tolower is undefined.
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

bool IsLetters(std::string_view s) {
  if (s.empty()) return false;
  for (char c : s)
    if (!std::isalpha(static_cast<unsigned char>(c))) return false;
  return true;
}

// A whole number text: lower-case "0x" hexadecimal, or digits with a point and an exponent. Such a
// token keeps its "e" (1e5, 0xe0) instead of being split at the constant.
bool IsNumberText(std::string_view s) {
  // At least one digit has to follow the "0x"; a bare "0x" falls through and fails below, as the
  // "x" is left over.
  if (s.size() > 2 && s[0] == '0' && s[1] == 'x') {
    for (char c : s.substr(2))
      if (!std::isdigit(static_cast<unsigned char>(c)) && (c < 'a' || c > 'f')) return false;
    return true;
  }
  std::size_t i = 0;
  bool digits = false;
  while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) ++i, digits = true;
  if (i < s.size() && s[i] == '.') {
    ++i;
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) ++i, digits = true;
  }
  // A point alone is no number, but "5." and ".5" are.
  if (!digits) return false;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    bool expDigits = false;
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) ++i, expDigits = true;
    // Without digits after it the "e" is no exponent, so "2e" is not a number and is later split
    // into 2 and the constant e.
    if (!expDigits) return false;
  }
  return i == s.size();
}

using Engine::Strings::Trim;

// Culture-neutral float text: sign, digits, point, exponent; no group separators.
std::optional<double> ReadDouble(std::string_view text) {
  std::string_view t = Trim(text);
  if (t.find(',') != std::string_view::npos) return std::nullopt;
  return Engine::TryParseDouble(t);
}

// Splits one name or number at the constants: "pi" is looked for first, then "e", and the texts
// before and after are split the same way. Whole number texts and registered function names (a
// name followed by "(") stay whole.
void SplitConstants(const std::string& text, bool beforeBracket, std::vector<ScriptExpression::Token>& out) {
  using T = ScriptExpression::TokenTypes;
  // "exp" directly before a bracket stays whole, while the same letters elsewhere are split at
  // their "e".
  bool callable = beforeBracket && IsLetters(text) && ScriptExpression::FindFunction(Lower(text)) != nullptr;
  if (!IsNumberText(text) && !callable) {
    for (int c = 0; c < 2; ++c) {
      std::size_t at = text.find(kConstantNames[c]);
      if (at == std::string::npos) continue;
      // The part before the constant no longer touches the bracket, so it cannot be a function
      // name. "2pi" gives 2 and pi, between which Analyze later puts a product. Each call works on
      // a shorter text, so the depth is bounded by the token length limit.
      if (at > 0) SplitConstants(text.substr(0, at), false, out);
      ScriptExpression::Token constant(T::Constant);
      constant.tokenExtraValue = c;
      constant.tokenStr = kConstantNames[c];
      out.push_back(std::move(constant));
      std::string after = text.substr(at + std::char_traits<char>::length(kConstantNames[c]));
      if (!after.empty()) SplitConstants(after, beforeBracket, out);
      return;
    }
  }
  out.emplace_back(text);
}

}  // namespace

// A binary step pops the right operand first.
#define VESK_BINARY_STEP(Name, P, DoubleOp, LongOp)                     \
  int32_t ScriptExpression::Name::Priority() const { return P; }        \
  bool ScriptExpression::Name::LeftAssociative() const { return true; } \
  int32_t ScriptExpression::Name::RequireCount() const { return 2; }    \
  void ScriptExpression::Name::ExecDouble(DoubleStack& s) {             \
    double b = Pop(s);                                                  \
    double a = Pop(s);                                                  \
    s.push_back(DoubleOp{}(a, b));                                      \
  }                                                                     \
  void ScriptExpression::Name::ExecLong(LongStack& s) {                 \
    int64_t b = Pop(s);                                                 \
    int64_t a = Pop(s);                                                 \
    s.push_back(LongOp{}(a, b));                                        \
  }
// Prefix steps bind tighter than the binary ones and are right associative, so a second prefix
// does not push out the first: in "!-A" the minus stays on top of the "!" and runs before it.
#define VESK_UNARY_STEP(Name, DoubleOp, LongOp)                                                \
  int32_t ScriptExpression::Name::Priority() const { return 6; }                               \
  bool ScriptExpression::Name::LeftAssociative() const { return false; }                       \
  int32_t ScriptExpression::Name::RequireCount() const { return 1; }                           \
  void ScriptExpression::Name::ExecDouble(DoubleStack& s) { s.push_back(DoubleOp{}(Pop(s))); } \
  void ScriptExpression::Name::ExecLong(LongStack& s) { s.push_back(LongOp{}(Pop(s))); }
// The second argument is the priority, and a higher one binds tighter: "2 + 3 * 4" is 14, "A + B
// << C" shifts the sum, and "A & B == C" compares first. Changing one number changes how existing
// texts are grouped.
VESK_BINARY_STEP(ExecAdd, 0, AddD, AddL)
VESK_BINARY_STEP(ExecSubtract, 0, SubD, SubL)
VESK_BINARY_STEP(ExecMultiply, 5, MulD, MulL)
VESK_BINARY_STEP(ExecDivide, 5, DivD, DivL)
VESK_BINARY_STEP(ExecModular, 5, ModD, ModL)
VESK_BINARY_STEP(ExecShiftLeft, -1, ShlD, ShlL)
VESK_BINARY_STEP(ExecShiftRight, -1, ShrD, ShrL)
VESK_BINARY_STEP(ExecLowerThan, -2, LtD, LtL)
VESK_BINARY_STEP(ExecLowerThanEquals, -2, LeD, LeL)
VESK_BINARY_STEP(ExecGreaterThan, -2, GtD, GtL)
VESK_BINARY_STEP(ExecGreaterThanEquals, -2, GeD, GeL)
VESK_BINARY_STEP(ExecEquals, -3, EqD, EqL)
VESK_BINARY_STEP(ExecNotEquals, -3, NeD, NeL)
VESK_BINARY_STEP(ExecBitwiseAnd, -5, AndD, AndL)
VESK_BINARY_STEP(ExecBitwiseXor, -6, XorD, XorL)
VESK_BINARY_STEP(ExecBitwiseOr, -7, OrD, OrL)
VESK_BINARY_STEP(ExecAndAlso, -8, AndAlsoD, AndAlsoL)
VESK_BINARY_STEP(ExecOrElse, -9, OrElseD, OrElseL)
VESK_UNARY_STEP(ExecUnary, NegD, NegL)
VESK_UNARY_STEP(ExecLogicalNot, LNotD, LNotL)
VESK_UNARY_STEP(ExecBitwiseNot, BNotD, BNotL)
#undef VESK_BINARY_STEP
#undef VESK_UNARY_STEP

int64_t ScriptExpression::ToLong(double value) {
  if (std::isnan(value)) return 0;
  // As a double this limit is rounded up to 2^63, the first value that no longer fits, so >=
  // catches it before the cast, which would be undefined.
  if (value >= 9223372036854775807.0) return std::numeric_limits<int64_t>::max();
  if (value <= -9223372036854775808.0) return std::numeric_limits<int64_t>::min();
  return static_cast<int64_t>(value);
}

// ---- variable set ----

void ScriptExpression::VariableSet::SetVariableValue(char letter, double value) {
  // Variables are the capital letters, 'A' at index 0 and 'C' at index 2; other letters are
  // ignored without an error.
  if (letter >= 'A' && letter <= 'Z') SetVariableValue(letter - 'A', value);
}
void ScriptExpression::VariableSet::SetVariableValue(char letter, int64_t value) {
  if (letter >= 'A' && letter <= 'Z') SetVariableValue(letter - 'A', value);
}
void ScriptExpression::VariableSet::SetVariableValue(int index, double value) {
  if (index < 0 || index >= VARIABLE_COUNT) return;
  // Both number kinds are stored at once, so either run finds its own: 2.9 is kept as 2.9 and 2.
  variables[index] = {value, ToLong(value)};
}
void ScriptExpression::VariableSet::SetVariableValue(int index, int64_t value) {
  if (index < 0 || index >= VARIABLE_COUNT) return;
  // The long stays exact, while its double form can lose the low digits beyond 2^53.
  variables[index] = {ToDouble(value), value};
}

// ---- literals ----

ScriptExpression::ExecValue ScriptExpression::ExecValue::FromString(std::string_view text) {
  if (text.size() >= 2 && text[0] == '0' && text[1] == 'x') {
    std::string_view hex = Trim(text.substr(2));
    // Sixteen digits fill all 64 bits, so longer texts give 0, as does an empty one.
    if (hex.empty() || hex.size() > 16) return ExecValue(0.0, int64_t{0});
    uint64_t v = 0;
    for (char c : hex) {
      int digit;
      if (c >= '0' && c <= '9')
        digit = c - '0';
      else if (c >= 'a' && c <= 'f')
        digit = c - 'a' + 10;
      else if (c >= 'A' && c <= 'F')
        digit = c - 'A' + 10;
      else
        return ExecValue(0.0, int64_t{0});
      // Each digit moves the earlier ones up four bits: "0x1f" becomes 1, then 16 + 15 = 31.
      v = v << 4 | static_cast<uint64_t>(digit);
    }
    // The bits are taken over as they are, so sixteen times "f" reads as -1.
    int64_t l = static_cast<int64_t>(v);
    return ExecValue(ToDouble(l), l);
  }
  // The text is read both ways, because a large whole number such as 9007199254740993 is exact as
  // a long but not as a double. "2.7" is no whole number, so its long is cut from the double to 2.
  // A text that neither reader accepts gives 0.
  auto d = ReadDouble(text);
  auto l = Engine::TryParseInt64(text);
  double dbl = d.value_or(0);
  if (!d && l) dbl = ToDouble(*l);
  return ExecValue(dbl, l ? *l : ToLong(dbl));
}

// ---- functions ----

ScriptExpression::Function::Function(std::string n, DoubleFunc d, int32_t count)
    : name(std::move(n)), doubleFunc(std::move(d)), paramCount(count) {}
ScriptExpression::Function::Function(std::string n, LongFunc l, int32_t count)
    : name(std::move(n)), longFunc(std::move(l)), paramCount(count) {}
ScriptExpression::Function::Function(std::string n, DoubleFunc d, LongFunc l, int32_t count)
    : name(std::move(n)), doubleFunc(std::move(d)), longFunc(std::move(l)), paramCount(count) {}

// The double form is preferred. With a long form alone the arguments are cut to longs first, so
// 2.7 arrives as 2; with neither the result is 0.
double ScriptExpression::Function::InvokeDouble(const std::vector<double>& args) const {
  if (doubleFunc) return doubleFunc(args);
  if (longFunc) {
    std::vector<int64_t> converted(args.size());
    for (std::size_t i = 0; i < args.size(); ++i) converted[i] = ToLong(args[i]);
    return ToDouble(longFunc(converted));
  }
  return 0;
}

// The mirror of InvokeDouble: the integer form comes first, and a function that knows doubles
// alone has its result cut back to a long.
int64_t ScriptExpression::Function::InvokeLong(const std::vector<int64_t>& args) const {
  if (longFunc) return longFunc(args);
  if (doubleFunc) {
    std::vector<double> converted(args.size());
    for (std::size_t i = 0; i < args.size(); ++i) converted[i] = ToDouble(args[i]);
    return ToLong(doubleFunc(converted));
  }
  return 0;
}

ScriptExpression::FunctionExec::FunctionExec(std::shared_ptr<const Function> f)
    : func(std::move(f)),
      dblArgs(static_cast<std::size_t>(std::max(0, func->ParamCount()))),
      longArgs(dblArgs.size()) {}

// The last argument lies on top of the stack, so the slots are filled from the back: pow(2, 3)
// puts 3 into slot 1, then 2 into slot 0. The argument buffer is reused by each run, so one step
// cannot serve two runs at the same time.
void ScriptExpression::FunctionExec::ExecDouble(DoubleStack& s) {
  for (std::size_t i = dblArgs.size(); i-- > 0;) dblArgs[i] = Pop(s);
  s.push_back(func->InvokeDouble(dblArgs));
}

void ScriptExpression::FunctionExec::ExecLong(LongStack& s) {
  for (std::size_t i = longArgs.size(); i-- > 0;) longArgs[i] = Pop(s);
  s.push_back(func->InvokeLong(longArgs));
}

bool ScriptExpression::RegisterFunction(std::string_view name, DoubleFunc d, int32_t paramCount) {
  return RegisterFunction(name, std::move(d), nullptr, paramCount);
}
bool ScriptExpression::RegisterFunction(std::string_view name, LongFunc l, int32_t paramCount) {
  return RegisterFunction(name, nullptr, std::move(l), paramCount);
}
// A name that is taken, built-in ones included, is refused with false and keeps its function.
// Compile looks functions up while parsing, so register one before parsing a text that calls it.
bool ScriptExpression::RegisterFunction(std::string_view name, DoubleFunc d, LongFunc l, int32_t paramCount) {
  std::string key = Lower(name);
  std::lock_guard lock(TableMutex());
  auto& table = Functions();
  if (table.contains(key)) return false;
  table.emplace(key, std::make_shared<Function>(key, std::move(d), std::move(l), paramCount));
  return true;
}

// The name must already be in lower case, as the keys are. The returned pointer shares ownership,
// so the function stays usable after the lock is released.
std::shared_ptr<const ScriptExpression::Function> ScriptExpression::FindFunction(std::string_view name) {
  std::lock_guard lock(TableMutex());
  auto& table = Functions();
  auto it = table.find(name);
  return it == table.end() ? nullptr : it->second;
}

// ---- compiled program ----

ScriptExpression::Compiled::Compiled(std::vector<std::unique_ptr<Exec>> q) : queue(std::move(q)) {
  // Room for typical depths up front; a deeper formula simply lets the stacks grow, and they keep
  // their capacity for the next run.
  dblStack.reserve(20);
  longStack.reserve(20);
}

// The postfix queue needs no brackets: "2 + 3 * 4" is stored as 2 3 4 * +, and the stack goes from
// 2 3 4 to 2 12 to 14, which is popped as the result. An empty queue gives 0.
double ScriptExpression::Compiled::ExecDouble() {
  if (queue.empty()) return 0;
  for (auto& step : queue) step->ExecDouble(dblStack);
  return Pop(dblStack);
}

int64_t ScriptExpression::Compiled::ExecLong() {
  if (queue.empty()) return 0;
  for (auto& step : queue) step->ExecLong(longStack);
  return Pop(longStack);
}

// ---- the expression ----

ScriptExpression::ScriptExpression() : variables(std::make_shared<std::array<Variable, VARIABLE_COUNT>>()) {
  tokens.reserve(50);
}

// The default constructor runs first because the assignment writes into the variable array it
// creates.
ScriptExpression::ScriptExpression(const ScriptExpression& other) : ScriptExpression() { *this = other; }

// The program is rebuilt from the text instead of being copied, since its variable steps were made
// with the array of the source. A source that was never parsed passes on its text without parsing
// it here.
ScriptExpression& ScriptExpression::operator=(const ScriptExpression& other) {
  if (this == &other) return *this;
  // A copy has its own program and variables.
  compiled.reset();
  errorString.reset();
  expression.clear();
  if (other.IsCompiled() || other.HasError())
    Parse(other.expression);
  else
    expression = other.expression;
  *variables = *other.variables;
  return *this;
}

// The old program and error are dropped before anything else, so a failed parse cannot leave an
// earlier formula runnable. Exceptions from the three stages end up in the error text and do not
// reach the caller.
bool ScriptExpression::Parse(std::string_view text) {
  errorString.reset();
  compiled.reset();
  tokens.clear();
  expression = std::string(text);
  try {
    if (!Tokenize()) return false;
    Analyze();
    if (!Compile()) return false;
  } catch (const std::exception& e) {
    errorString = "Exception: " + std::string(e.what());
    compiled.reset();
    return false;
  }
  // The steps hold what they need, so the memory of the tokens is given back.
  tokens.clear();
  tokens.shrink_to_fit();
  return true;
}

// Letters, digits and points gather in a buffer until another character ends the name. Blanks are
// skipped without ending it, so "1 0" reads as 10. Names are not interpreted yet; that is left to
// Analyze.
bool ScriptExpression::Tokenize() {
  std::string buffer;
  int opened = 0, closed = 0;
  auto flush = [&] {
    if (!buffer.empty()) tokens.emplace_back(std::move(buffer));
    // A moved-from string has no defined content, so it is cleared before being filled again.
    buffer.clear();
  };
  const std::string& t = expression;
  for (std::size_t i = 0; i < t.size(); ++i) {
    char c = t[i];
    auto next = [&](char n) { return i + 1 < t.size() && t[i + 1] == n; };
    if (std::isspace(static_cast<unsigned char>(c))) continue;
    if (std::isalnum(static_cast<unsigned char>(c)) || c == '.') {
      // The exception is caught in Parse and becomes its error text.
      if (buffer.size() >= MaxTokenLength)
        throw Engine::InvalidDataException("A name or number is longer than 100 characters.");
      buffer.push_back(c);
      continue;
    }
    // The name before an operator has to be stored first, or the two tokens would change places.
    flush();
    using O = OperationTypes;
    using C = ConditionTypes;
    switch (c) {
      case '(':
        tokens.emplace_back(TokenTypes::BracketBegin);
        ++opened;
        break;
      case ')':
        tokens.emplace_back(TokenTypes::BracketEnd);
        ++closed;
        break;
      case ',':
        tokens.emplace_back(TokenTypes::FunctionParameterSeparator);
        break;
      case '+':
        tokens.emplace_back(O::Add);
        break;
      case '-':
        tokens.emplace_back(O::Subtract);
        break;
      case '*':
        tokens.emplace_back(O::Multiply);
        break;
      case '/':
        tokens.emplace_back(O::Divide);
        break;
      case '%':
        tokens.emplace_back(O::Modular);
        break;
      case '&':
        // The two-character form is tried first, and the extra ++i skips its second character.
        if (next('&'))
          tokens.emplace_back(C::AndAlso), ++i;
        else
          tokens.emplace_back(O::And);
        break;
      case '|':
        if (next('|'))
          tokens.emplace_back(C::OrElse), ++i;
        else
          tokens.emplace_back(O::Or);
        break;
      case '^':
        tokens.emplace_back(O::Xor);
        break;
      case '~':
        tokens.emplace_back(O::Not);
        break;
      case '!':
        if (next('='))
          tokens.emplace_back(C::NotEquals), ++i;
        else
          tokens.emplace_back(O::LogicalNot);
        break;
      case '=':
        if (next('=')) tokens.emplace_back(C::Equals), ++i;
        break;
      case '<':
        // "<=" and "<<" have to be ruled out before a single "<" is accepted.
        if (next('='))
          tokens.emplace_back(C::LowerThanEquals), ++i;
        else if (next('<'))
          tokens.emplace_back(O::LeftShift), ++i;
        else
          tokens.emplace_back(C::LowerThan);
        break;
      case '>':
        if (next('='))
          tokens.emplace_back(C::GreaterThanEquals), ++i;
        else if (next('>'))
          tokens.emplace_back(O::RightShift), ++i;
        else
          tokens.emplace_back(C::GreaterThan);
        break;
      default:
        errorString = "Invalid expression character [" + std::string(1, c) + "] in expression: " + expression;
        return false;
    }
  }
  if (opened != closed) {
    errorString = "Not all opened parentheses in the expression was closed in expression: " + expression;
    return false;
  }
  // A name at the very end has no operator behind it that would have stored it.
  flush();
  return true;
}

void ScriptExpression::Analyze() {
  using T = TokenTypes;
  // Unary minus: names and numbers are all still values here.
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    // A minus is a sign unless it follows a value or a closing bracket: "3-2" subtracts, while
    // "-2", "3*-2" and "(-2)" negate. This has to run before the passes below, which turn some
    // values into other token types.
    Token& tok = tokens[i];
    if (tok.tokenType != T::Operator || tok.tokenExtraValue != static_cast<int32_t>(OperationTypes::Subtract))
      continue;
    if (i == 0 || (tokens[i - 1].tokenType != T::Value && tokens[i - 1].tokenType != T::BracketEnd))
      tok.tokenExtraValue = static_cast<int32_t>(OperationTypes::Unary);
  }

  // Constants. Whole number texts and registered function names keep their letters. Each pass
  // builds a new list: inserting in place would make long texts quadratic.
  std::vector<Token> out;
  out.reserve(tokens.size());
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    if (tokens[i].tokenType != T::Value) {
      out.push_back(std::move(tokens[i]));
      continue;
    }
    // A name is a possible function when a bracket follows directly, so the next token is looked
    // at before the name is split.
    bool beforeBracket = i + 1 < tokens.size() && tokens[i + 1].tokenType == T::BracketBegin;
    SplitConstants(*tokens[i].tokenStr, beforeBracket, out);
  }
  tokens.swap(out);
  out.clear();
  // Variables: each capital letter is one.
  for (auto& tok : tokens) {
    if (tok.tokenType != T::Value) {
      out.push_back(std::move(tok));
      continue;
    }
    const std::string& text = *tok.tokenStr;
    std::size_t start = 0;
    // Capitals are cut out one by one and the text between them stays a value: "2AB" becomes 2, A
    // and B.
    for (std::size_t at = 0; at < text.size(); ++at) {
      if (text[at] < 'A' || text[at] > 'Z') continue;
      if (at > start) out.emplace_back(text.substr(start, at - start));
      Token var(T::Variable);
      var.tokenStr = std::string(1, text[at]);
      out.push_back(std::move(var));
      start = at + 1;
    }
    if (start < text.size()) out.emplace_back(text.substr(start));
  }
  tokens.swap(out);
  out.clear();
  // Functions.
  for (std::size_t i = 0; i + 1 < tokens.size(); ++i)
    if (tokens[i].tokenType == T::Value && tokens[i + 1].tokenType == T::BracketBegin &&
        IsLetters(*tokens[i].tokenStr))
      tokens[i].tokenType = T::Function;
  // Implicit products.
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    // Two operands side by side get a multiplication between them: "2A(B)" becomes 2 * A * (B). A
    // function counts on the right side but not on the left, since the bracket after it is its
    // own. The product has the usual priority, so "1/2A" is (1/2) * A.
    if (i > 0) {
      T a = tokens[i - 1].tokenType, b = tokens[i].tokenType;
      bool left = a == T::Value || a == T::Constant || a == T::Variable || a == T::BracketEnd;
      bool right =
          b == T::Value || b == T::Constant || b == T::Variable || b == T::Function || b == T::BracketBegin;
      if (left && right) out.emplace_back(OperationTypes::Multiply);
    }
    out.push_back(tokens[i]);
  }
  tokens.swap(out);
}

void ScriptExpression::PushOp(std::unique_ptr<Exec> step, std::vector<std::unique_ptr<Exec>>& ops,
                              std::vector<std::unique_ptr<Exec>>& output) {
  // Waiting steps that bind at least as tightly go to the output before the new one is stacked.
  // The search stops at a bracket mark, so steps inside a group leave those outside it alone.
  while (!ops.empty() && dynamic_cast<ExecBracketMark*>(ops.back().get()) == nullptr) {
    const Exec& top = *ops.back();
    // Equal priority moves the waiting step for left-associative ones: "8 - 3 - 2" is (8 - 3) - 2
    // = 3.
    bool move =
        step->LeftAssociative() ? top.Priority() >= step->Priority() : top.Priority() > step->Priority();
    if (!move) break;
    output.push_back(std::move(ops.back()));
    ops.pop_back();
  }
  ops.push_back(std::move(step));
}

bool ScriptExpression::Compile() {
  std::vector<std::unique_ptr<Exec>> ops, output;
  // Follows how many values the finished queue would leave: a value adds one, a step takes its
  // operands and gives one back. "A + B" goes 1, 0, 1 and is accepted; "A +" ends at 0 and is a
  // syntax error.
  int64_t count = 0;
  // Sends the steps of the current group to the output and drops its mark, which has no place in
  // the program.
  auto closeBracket = [&] {
    while (!ops.empty()) {
      std::unique_ptr<Exec> top = std::move(ops.back());
      ops.pop_back();
      if (dynamic_cast<ExecBracketMark*>(top.get())) break;
      output.push_back(std::move(top));
    }
  };
  for (const Token& tok : tokens) {
    switch (tok.tokenType) {
      case TokenTypes::Value:
        output.push_back(std::make_unique<ExecValue>(ExecValue::FromString(*tok.tokenStr)));
        ++count;
        break;
      case TokenTypes::Constant: {
        double v = kConstantValues[tok.tokenExtraValue];
        output.push_back(std::make_unique<ExecValue>(v));
        ++count;
        break;
      }
      case TokenTypes::Variable:
        // The step gets the shared array and an index, so 'C' reads slot 2.
        output.push_back(std::make_unique<ExecVariable>(variables, (*tok.tokenStr)[0] - 'A'));
        ++count;
        break;
      case TokenTypes::Operator:
      case TokenTypes::Condition: {
        auto step = tok.tokenType == TokenTypes::Operator
                        ? MakeOperator(static_cast<OperationTypes>(tok.tokenExtraValue))
                        : MakeCondition(static_cast<ConditionTypes>(tok.tokenExtraValue));
        count += 1 - step->RequireCount();
        PushOp(std::move(step), ops, output);
        break;
      }
      case TokenTypes::Function: {
        auto f = FindFunction(Lower(*tok.tokenStr));
        if (!f) {
          errorString = "The function [" + *tok.tokenStr + "] does not exist. Expression: " + expression;
          return false;
        }
        // A wrong number of arguments shows up in the count as well: pow(2) gives -1 + 1 = 0,
        // pow(2, 3) gives 1.
        count += 1 - f->ParamCount();
        // The function waits beneath the mark of its own bracket, so the steps of its arguments
        // reach the output before it.
        PushOp(std::make_unique<FunctionExec>(std::move(f)), ops, output);
        break;
      }
      case TokenTypes::BracketBegin:
        ops.push_back(std::make_unique<ExecBracketMark>());
        break;
      case TokenTypes::BracketEnd:
        closeBracket();
        break;
      case TokenTypes::FunctionParameterSeparator:
        // A comma finishes one argument and opens a new group for the next: in "max(A+1, B)" the
        // sum is complete here, and the closing bracket later finds the new mark.
        closeBracket();
        ops.push_back(std::make_unique<ExecBracketMark>());
        break;
    }
  }
  if (count != 1) {
    errorString = "Syntax error. Expression: " + expression;
    return false;
  }
  // What still waits leaves from the top, tightest first: for "2 + 3 * 4" the product goes out
  // before the sum.
  while (!ops.empty()) {
    output.push_back(std::move(ops.back()));
    ops.pop_back();
  }
  compiled = std::make_unique<Compiled>(std::move(output));
  return true;
}

// Filled in place, because the compiled steps were made with this very array; a new array would
// cut them off from later values.
void ScriptExpression::ResetVariables() { variables->fill(Variable{}); }

void ScriptExpression::SetVariableValue(char letter, double value) {
  if (letter >= 'A' && letter <= 'Z') SetVariableValue(letter - 'A', value);
}
void ScriptExpression::SetVariableValue(char letter, int64_t value) {
  if (letter >= 'A' && letter <= 'Z') SetVariableValue(letter - 'A', value);
}
void ScriptExpression::SetVariableValue(int index, double value) {
  if (index < 0 || index >= VARIABLE_COUNT) return;
  (*variables)[index] = {value, ToLong(value)};
}
void ScriptExpression::SetVariableValue(int index, int64_t value) {
  if (index < 0 || index >= VARIABLE_COUNT) return;
  (*variables)[index] = {ToDouble(value), value};
}

// Every variable is overwritten, also those that were never set in the given set.
void ScriptExpression::SetVariableValues(const VariableSet& set) {
  for (int i = 0; i < VARIABLE_COUNT; ++i) (*variables)[i] = set.variables[i];
}

void ScriptExpression::SetVariableValues(const VariableSet& set, int start, int count) {
  // The part of the range below zero is cut off: start -2 with count 5 becomes start 0 with count
  // 3 and copies A, B and C.
  if (start < 0) {
    count += start;
    start = 0;
  }
  // Comparing the distance from the start avoids adding start and count, which could overflow.
  for (int i = start; i < VARIABLE_COUNT && i - start < count; ++i) (*variables)[i] = set.variables[i];
}

double ScriptExpression::ExecuteDouble() {
  // Reached before the first Parse and also after a failed one, since that leaves no program
  // behind.
  if (!compiled) throw Engine::InvalidOperationException("Unable to execute before compiling.");
  return compiled->ExecDouble();
}

int64_t ScriptExpression::ExecuteLong() {
  if (!compiled) throw Engine::InvalidOperationException("Unable to execute before compiling.");
  return compiled->ExecLong();
}

// The output is replaced in either case, so an older message in it disappears when there is no
// error.
bool ScriptExpression::EvaluateErrors(std::optional<std::string>& error) const {
  error = errorString;
  return errorString.has_value();
}

// No warnings are produced; the output is emptied and the answer is false.
bool ScriptExpression::EvaluateWarnings(std::optional<std::string>& warning) const {
  warning.reset();
  return false;
}

}  // namespace VeskScript
