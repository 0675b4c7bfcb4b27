// 10,000 tweens advanced by one frame.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/anim/Tween.h"
#include "platform/runtime/Math.h"

namespace {

using namespace Engine;

void BM_Advance10000Tweens(benchmark::State& state) {
  std::vector<Vector3> values(10000);
  for (std::size_t i = 0; i < values.size(); ++i) {
    Vector3* v = &values[i];
    Tweens::To([v] { return *v; }, [v](Vector3 x) { *v = x; }, Vector3(100, 50, 0), 5)
        .SetEase(i % 2 ? Ease::OutBack : Ease::InOutSine)
        .SetLoops(-1, LoopType::Yoyo);
  }
  for (auto _ : state) {
    Tweens::Update(1 / 60.0f, 1 / 60.0f);
    benchmark::DoNotOptimize(values.data());
  }
  state.counters["ns_per_tween"] =
      benchmark::Counter(10000.0 * static_cast<double>(state.iterations()),
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  Tweens::KillAll();
  Tweens::Update(0, 0);
}
BENCHMARK(BM_Advance10000Tweens)->Unit(benchmark::kMicrosecond);

}  // namespace
