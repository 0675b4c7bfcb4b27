#pragma once
// A small calculator language for script values: numbers, the constants pi and e, the variables A to
// Z, arithmetic, bitwise, shift, comparison and logical operators, parentheses, implicit products
// ("2X", "2pi") and a registry of named functions shared by every expression.
//
//   ScriptExpression e;
//   e.Parse("A*2+sin(B)/3");      // false with ErrorString() on a bad text
//   e.SetVariableValue('A', 4.0);
//   double d = e.ExecuteDouble();  // or ExecuteLong() for 64-bit integer arithmetic
//
// Parsing compiles the text once into a postfix program; evaluating it allocates nothing. One
// expression runs one evaluation at a time (its stacks are its own); separate expressions are
// independent. In integer mode every result wraps in 64 bits and no operation is undefined: a
// division by 0 gives 0, a remainder by 0 the dividend, the smallest value divided by -1 itself,
// shift counts are taken modulo 64, and doubles become integers by truncation toward zero with NaN
// giving 0 and values beyond the range the nearest limit.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/Reflection.h"
#include "script/document/IErrorEvaluated.h"

namespace VeskScript {

class ScriptExpression : public IErrorEvaluated {
 public:
  static constexpr int VARIABLE_COUNT = 26;
  // Longest name or number the reader takes; a longer one is an "Exception: " error.
  static constexpr std::size_t MaxTokenLength = 100;

  enum class TokenTypes : int32_t {
    Value = 0,
    Constant = 1,
    Variable = 2,
    Operator = 3,
    Function = 4,
    Condition = 5,
    BracketBegin = 6,
    BracketEnd = 7,
    FunctionParameterSeparator = 8,
  };
  enum class OperationTypes : int32_t {
    Add = 0,
    Subtract = 1,
    Multiply = 2,
    Divide = 3,
    Unary = 4,
    And = 5,
    Or = 6,
    Xor = 7,
    Not = 8,
    LogicalNot = 9,
    LeftShift = 10,
    RightShift = 11,
    Modular = 12,
  };
  enum class ConditionTypes : int32_t {
    AndAlso = 0,
    OrElse = 1,
    Equals = 2,
    NotEquals = 3,
    LowerThan = 4,
    LowerThanEquals = 5,
    GreaterThan = 6,
    GreaterThanEquals = 7,
  };

  struct Token {
    TokenTypes tokenType = TokenTypes::Value;
    int32_t tokenExtraValue = 0;
    std::optional<std::string> tokenStr;

    Token() = default;
    explicit Token(std::string text) : tokenType(TokenTypes::Value), tokenStr(std::move(text)) {}
    explicit Token(OperationTypes op)
        : tokenType(TokenTypes::Operator), tokenExtraValue(static_cast<int32_t>(op)) {}
    explicit Token(ConditionTypes c)
        : tokenType(TokenTypes::Condition), tokenExtraValue(static_cast<int32_t>(c)) {}
    explicit Token(TokenTypes type) : tokenType(type) {}
  };

  struct Variable {
    double dblValue = 0;
    int64_t longValue = 0;
  };

  // Both conversions the two modes share.
  static int64_t ToLong(double value);
  static double ToDouble(int64_t value) { return static_cast<double>(value); }

  // A holder of 26 variable values that an expression takes all at once or by range.
  class VariableSet {
   public:
    std::array<Variable, VARIABLE_COUNT> variables{};
    void SetVariableValue(char letter, double value);
    void SetVariableValue(char letter, int64_t value);
    void SetVariableValue(int index, double value);
    void SetVariableValue(int index, int64_t value);
  };

  using DoubleStack = std::vector<double>;
  using LongStack = std::vector<int64_t>;

  // One step of a compiled program.
  class Exec {
   public:
    virtual ~Exec() = default;
    virtual int32_t Priority() const = 0;
    virtual bool LeftAssociative() const = 0;
    virtual int32_t RequireCount() const = 0;
    virtual void ExecDouble(DoubleStack& stack) = 0;
    virtual void ExecLong(LongStack& stack) = 0;
  };

  class ExecValue : public Exec {
   public:
    double dblValue;
    int64_t longValue;
    explicit ExecValue(double value) : dblValue(value), longValue(ToLong(value)) {}
    explicit ExecValue(int64_t value) : dblValue(ToDouble(value)), longValue(value) {}
    ExecValue(double d, int64_t l) : dblValue(d), longValue(l) {}
    // "0x" hexadecimal (both forms the same), else a culture-neutral double and integer; 0 when
    // unreadable; the integer form is the truncated double when only the double reads.
    static ExecValue FromString(std::string_view text);
    int32_t Priority() const override { return 0; }
    bool LeftAssociative() const override { return true; }
    int32_t RequireCount() const override { return 0; }
    void ExecDouble(DoubleStack& s) override { s.push_back(dblValue); }
    void ExecLong(LongStack& s) override { s.push_back(longValue); }
  };

  class ExecVariable : public Exec {
   public:
    // Shared with the expression, so values set after parsing are seen.
    std::shared_ptr<std::array<Variable, VARIABLE_COUNT>> variables;
    int32_t varIndex;
    ExecVariable(std::shared_ptr<std::array<Variable, VARIABLE_COUNT>> vars, int32_t index)
        : variables(std::move(vars)), varIndex(index) {}
    int32_t Priority() const override { return 0; }
    bool LeftAssociative() const override { return true; }
    int32_t RequireCount() const override { return 0; }
    void ExecDouble(DoubleStack& s) override { s.push_back((*variables)[varIndex].dblValue); }
    void ExecLong(LongStack& s) override { s.push_back((*variables)[varIndex].longValue); }
  };

  class ExecBracketMark : public Exec {
   public:
    int32_t Priority() const override { return 0; }
    bool LeftAssociative() const override { return true; }
    int32_t RequireCount() const override { return 0; }
    void ExecDouble(DoubleStack&) override {}
    void ExecLong(LongStack&) override {}
  };

  // The operators of a compiled program, each made with no arguments.
#define VESK_EXPRESSION_STEP(Name)            \
  class Name : public Exec {                  \
   public:                                    \
    int32_t Priority() const override;        \
    bool LeftAssociative() const override;    \
    int32_t RequireCount() const override;    \
    void ExecDouble(DoubleStack& s) override; \
    void ExecLong(LongStack& s) override;     \
  };
  VESK_EXPRESSION_STEP(ExecUnary)
  VESK_EXPRESSION_STEP(ExecLogicalNot)
  VESK_EXPRESSION_STEP(ExecBitwiseNot)
  VESK_EXPRESSION_STEP(ExecMultiply)
  VESK_EXPRESSION_STEP(ExecDivide)
  VESK_EXPRESSION_STEP(ExecModular)
  VESK_EXPRESSION_STEP(ExecAdd)
  VESK_EXPRESSION_STEP(ExecSubtract)
  VESK_EXPRESSION_STEP(ExecShiftLeft)
  VESK_EXPRESSION_STEP(ExecShiftRight)
  VESK_EXPRESSION_STEP(ExecLowerThan)
  VESK_EXPRESSION_STEP(ExecLowerThanEquals)
  VESK_EXPRESSION_STEP(ExecGreaterThan)
  VESK_EXPRESSION_STEP(ExecGreaterThanEquals)
  VESK_EXPRESSION_STEP(ExecEquals)
  VESK_EXPRESSION_STEP(ExecNotEquals)
  VESK_EXPRESSION_STEP(ExecBitwiseAnd)
  VESK_EXPRESSION_STEP(ExecBitwiseXor)
  VESK_EXPRESSION_STEP(ExecBitwiseOr)
  VESK_EXPRESSION_STEP(ExecAndAlso)
  VESK_EXPRESSION_STEP(ExecOrElse)
#undef VESK_EXPRESSION_STEP

  using DoubleFunc = std::function<double(const std::vector<double>&)>;
  using LongFunc = std::function<int64_t(const std::vector<int64_t>&)>;

  // A named function; either form may be missing, the other then serves through conversions.
  class Function {
   public:
    Function(std::string name, DoubleFunc d, int32_t paramCount);
    Function(std::string name, LongFunc l, int32_t paramCount);
    Function(std::string name, DoubleFunc d, LongFunc l, int32_t paramCount);
    const std::string& Name() const { return name; }
    int32_t ParamCount() const { return paramCount; }
    double InvokeDouble(const std::vector<double>& args) const;
    int64_t InvokeLong(const std::vector<int64_t>& args) const;
    std::string ToString() const { return name; }

    std::string name;
    DoubleFunc doubleFunc;
    LongFunc longFunc;
    int32_t paramCount;
  };

  class FunctionExec : public Exec {
   public:
    std::shared_ptr<const Function> func;
    std::vector<double> dblArgs;
    std::vector<int64_t> longArgs;
    explicit FunctionExec(std::shared_ptr<const Function> f);
    int32_t Priority() const override { return 10; }
    bool LeftAssociative() const override { return false; }
    int32_t RequireCount() const override { return func->ParamCount(); }
    void ExecDouble(DoubleStack& s) override;
    void ExecLong(LongStack& s) override;
  };

  // The postfix program and the two stacks every run reuses.
  class Compiled {
   public:
    std::vector<std::unique_ptr<Exec>> queue;
    DoubleStack dblStack;
    LongStack longStack;
    explicit Compiled(std::vector<std::unique_ptr<Exec>> q);
    double ExecDouble();
    int64_t ExecLong();
  };

  ScriptExpression();
  ScriptExpression(const ScriptExpression& other);
  ScriptExpression& operator=(const ScriptExpression& other);

  bool Parse(std::string_view text);
  const std::string& Expression() const { return expression; }
  bool IsCompiled() const { return compiled != nullptr; }
  bool HasError() const { return errorString.has_value(); }
  const std::optional<std::string>& ErrorString() const { return errorString; }

  void ResetVariables();
  void SetVariableValue(char letter, double value);
  void SetVariableValue(char letter, int64_t value);
  void SetVariableValue(int index, double value);
  void SetVariableValue(int index, int64_t value);
  void SetVariableValues(const VariableSet& set);
  void SetVariableValues(const VariableSet& set, int start, int count);

  // InvalidOperationException "Unable to execute before compiling." without a program.
  double ExecuteDouble();
  int64_t ExecuteLong();
  bool ExecuteDoubleAsLogical() { return ExecuteDouble() > 0; }
  bool ExecuteLongAsLogical() { return ExecuteLong() > 0; }

  bool EvaluateErrors(std::optional<std::string>& error) const override;
  bool EvaluateWarnings(std::optional<std::string>& warning) const override;
  std::string ToString() const { return expression; }

  // False when the lower-case name is already registered.
  static bool RegisterFunction(std::string_view name, DoubleFunc d, int32_t paramCount);
  static bool RegisterFunction(std::string_view name, LongFunc l, int32_t paramCount);
  static bool RegisterFunction(std::string_view name, DoubleFunc d, LongFunc l, int32_t paramCount);
  static std::shared_ptr<const Function> FindFunction(std::string_view lowerCaseName);

 private:
  bool Tokenize();
  void Analyze();
  bool Compile();
  void PushOp(std::unique_ptr<Exec> step, std::vector<std::unique_ptr<Exec>>& ops,
              std::vector<std::unique_ptr<Exec>>& output);

  std::string expression;
  std::shared_ptr<std::array<Variable, VARIABLE_COUNT>> variables;

 public:
  VESK_TYPE_FACTS(ScriptExpression) {}

 private:
  std::vector<Token> tokens;
  std::unique_ptr<Compiled> compiled;
  std::optional<std::string> errorString;
};

}  // namespace VeskScript
