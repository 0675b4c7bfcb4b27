// The scripting runtime: a compiled expression evaluated in each mode beside the same formula in
// C++ (the aim: within 10x, no allocation per evaluation), and an integer array of as many items as
// the script limit takes read by the value codec beside from_chars (the aim: within 5x).
#include <benchmark/benchmark.h>

#include <charconv>
#include <cmath>
#include <string>
#include <vector>

#include "platform/runtime/TypeFactory.h"
#include "platform/runtime/Value.h"
#include "script/document/ScriptExpression.h"
#include "script/document/ScriptLimits.h"
#include "script/document/ScriptUtility.h"

namespace {

constexpr const char* kFormula = "A*2+sin(B)/3-(C<<2)";

void BM_ExpressionDouble(benchmark::State& state) {
  VeskScript::ScriptExpression e;
  e.Parse(kFormula);
  double a = 1;
  for (auto _ : state) {
    e.SetVariableValue('A', a);
    e.SetVariableValue('B', 0.5);
    e.SetVariableValue('C', 3.0);
    benchmark::DoNotOptimize(e.ExecuteDouble());
    a += 1;
  }
}
BENCHMARK(BM_ExpressionDouble);

void BM_ExpressionLong(benchmark::State& state) {
  VeskScript::ScriptExpression e;
  e.Parse(kFormula);
  int64_t a = 1;
  for (auto _ : state) {
    e.SetVariableValue('A', a);
    e.SetVariableValue('B', int64_t{1});
    e.SetVariableValue('C', int64_t{3});
    benchmark::DoNotOptimize(e.ExecuteLong());
    ++a;
  }
}
BENCHMARK(BM_ExpressionLong);

void BM_FormulaInCpp(benchmark::State& state) {
  double a = 1, b = 0.5, c = 3;
  for (auto _ : state) {
    benchmark::DoNotOptimize(a);
    benchmark::DoNotOptimize(b);
    double r = a * 2 + std::sin(b) / 3 - static_cast<double>(static_cast<int64_t>(c) << 2);
    benchmark::DoNotOptimize(r);
    a += 1;
  }
}
BENCHMARK(BM_FormulaInCpp);

std::string ArrayText() {
  std::string text = "(";
  // As many items as the script limit takes.
  for (std::size_t i = 1; i <= VeskScript::ScriptLimits::MaxItems; ++i) {
    if (i > 1) text += ',';
    text += std::to_string(i);
  }
  return text + ")";
}

void BM_CodecIntArray(benchmark::State& state) {
  const std::string text = ArrayText();
  const auto& type = Engine::TypeFactory::ArrayOf(Engine::TypeOf<int32_t>());
  for (auto _ : state)
    benchmark::DoNotOptimize(
        VeskScript::ScriptUtility::ParseValue(nullptr, nullptr, "bench", text, &type, false, false));
}
BENCHMARK(BM_CodecIntArray)->Unit(benchmark::kMillisecond);

void BM_FromCharsIntArray(benchmark::State& state) {
  const std::string text = ArrayText();
  for (auto _ : state) {
    std::vector<int32_t> out;
    const char* p = text.data() + 1;
    const char* end = text.data() + text.size() - 1;
    while (p < end) {
      int32_t v = 0;
      auto r = std::from_chars(p, end, v);
      out.push_back(v);
      p = r.ptr + 1;
    }
    benchmark::DoNotOptimize(out.data());
  }
}
BENCHMARK(BM_FromCharsIntArray)->Unit(benchmark::kMillisecond);

}  // namespace
