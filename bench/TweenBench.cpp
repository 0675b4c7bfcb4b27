// 10,000 tweens advanced by one frame, beside the floor: a plain loop that eases, loops back and
// forth and writes the same 10,000 values.
#include <benchmark/benchmark.h>

#include <cmath>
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

void BM_PlainLoopEase10000Values(benchmark::State& state) {
  std::vector<Vector3> values(10000);
  std::vector<float> elapsed(values.size());
  const Vector3 target(100, 50, 0);
  constexpr float kDuration = 5, kPi = 3.14159265f;
  for (auto _ : state) {
    for (std::size_t i = 0; i < values.size(); ++i) {
      elapsed[i] = std::fmod(elapsed[i] + 1 / 60.0f, 2 * kDuration);
      float t = elapsed[i] / kDuration;
      if (t > 1) t = 2 - t;  // back and forth
      float e;
      if (i % 2) {
        constexpr float c1 = 1.70158f, c3 = c1 + 1;
        e = 1 + c3 * std::pow(t - 1, 3.0f) + c1 * std::pow(t - 1, 2.0f);
      } else {
        e = -(std::cos(kPi * t) - 1) / 2;
      }
      values[i] = target * e;
    }
    benchmark::DoNotOptimize(values.data());
  }
  state.counters["ns_per_tween"] =
      benchmark::Counter(10000.0 * static_cast<double>(state.iterations()),
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_PlainLoopEase10000Values)->Unit(benchmark::kMicrosecond);

}  // namespace
