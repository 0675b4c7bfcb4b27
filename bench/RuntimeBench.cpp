// Costs of the runtime pieces that run in every frame: formatting, dates, UTF-8 and task hand-offs.
#include <benchmark/benchmark.h>

#include "platform/runtime/DateTime.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Task.h"
#include "platform/runtime/Utf8.h"

static void BM_FormatComposite(benchmark::State& state) {
  double value = 1234.5678;
  for (auto _ : state) benchmark::DoNotOptimize(Engine::Format("{0}/{1:N2} [{2,5:00}]", "score", value, 7));
}
BENCHMARK(BM_FormatComposite);

static void BM_ShortestDouble(benchmark::State& state) {
  double value = 0.1;
  for (auto _ : state) {
    benchmark::DoNotOptimize(Engine::ToText(value));
    value += 1e-7;
  }
}
BENCHMARK(BM_ShortestDouble);

static void BM_DateRoundTrip(benchmark::State& state) {
  Engine::DateTime d(2024, 3, 5, 14, 7, 9, 45, Engine::DateTimeKind::Utc);
  for (auto _ : state) benchmark::DoNotOptimize(Engine::DateTime::Parse(d.ToString("o")));
}
BENCHMARK(BM_DateRoundTrip);

static void BM_Utf8Length(benchmark::State& state) {
  std::string text;
  for (int i = 0; i < 100; ++i) text += "a\xED\x95\x9C\xC3\xA9";
  for (auto _ : state) benchmark::DoNotOptimize(Engine::Utf8::Length(text));
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_Utf8Length);

// Completion source, one inline continuation, result read: the hand-off a pool job makes.
static void BM_TaskContinuation(benchmark::State& state) {
  for (auto _ : state) {
    Engine::TaskCompletionSource<int> source;
    auto next = source.Task().ContinueWith([](Engine::Task<int> t) { return t.Result() + 1; });
    source.SetResult(1);
    benchmark::DoNotOptimize(next.Result());
  }
}
BENCHMARK(BM_TaskContinuation);
