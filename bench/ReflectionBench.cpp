// The scripting runtime's reflection beside direct C++: a registered method called through the member
// registry with two Value arguments beside the direct call (goal: at most 20 times), and a field read
// through its MemberInfo beside the direct read (goal: at most 5 times).
#include <benchmark/benchmark.h>

#include <array>
#include <optional>

#include "platform/runtime/MemberRegistry.h"
#include "platform/runtime/Value.h"

namespace {

struct Score {
  int points = 0;
  int bonus = 0;
  VESK_RECORD(Score, points, bonus)

  // Kept out of line, so the direct call is a real call as the registered one is.
  __attribute__((noinline)) static int Sum(int a, int b) { return a + b; }
};

const Engine::MethodInfo& SumMethod() {
  static const Engine::MethodInfo* method = [] {
    Engine::MemberRegistry::Expose<Score>()
        .Method<&Score::Sum>("Sum", {"a", "b"})
        .Field<&Score::bonus>("bonus");
    return Engine::MemberRegistry::FindMethod(Engine::TypeOf<Score>(), "Sum", std::nullopt);
  }();
  return *method;
}

}  // namespace

static void BM_DirectCall(benchmark::State& state) {
  int a = 3, b = 4;
  for (auto _ : state) {
    benchmark::DoNotOptimize(a);
    benchmark::DoNotOptimize(Score::Sum(a, b));
  }
}
BENCHMARK(BM_DirectCall);

static void BM_RegisteredCallWithTwoValues(benchmark::State& state) {
  const Engine::MethodInfo& sum = SumMethod();
  std::array<Engine::Value, 2> args{Engine::Value(3), Engine::Value(4)};
  Engine::Value none;
  for (auto _ : state) benchmark::DoNotOptimize(sum.Invoke(none, args));
}
BENCHMARK(BM_RegisteredCallWithTwoValues);

static void BM_DirectFieldRead(benchmark::State& state) {
  Score score{1, 2};
  Score* p = &score;
  for (auto _ : state) {
    benchmark::DoNotOptimize(p);
    benchmark::DoNotOptimize(p->bonus);
  }
}
BENCHMARK(BM_DirectFieldRead);

static void BM_FieldReadThroughMemberInfo(benchmark::State& state) {
  SumMethod();
  const Engine::MemberInfo& bonus = *Engine::MemberRegistry::FindField(Engine::TypeOf<Score>(), "bonus");
  Score score{1, 2};
  Score* p = &score;
  for (auto _ : state) {
    benchmark::DoNotOptimize(p);
    benchmark::DoNotOptimize(*static_cast<const int*>(bonus.Address(static_cast<const void*>(p))));
  }
}
BENCHMARK(BM_FieldReadThroughMemberInfo);

static void BM_FieldReadAsValue(benchmark::State& state) {
  SumMethod();
  const Engine::MemberInfo& bonus = *Engine::MemberRegistry::FindField(Engine::TypeOf<Score>(), "bonus");
  Engine::Value target = Engine::Value::Box(Score{1, 2});
  for (auto _ : state) benchmark::DoNotOptimize(Engine::MemberRegistry::GetValue(bonus, target));
}
BENCHMARK(BM_FieldReadAsValue);
