// Costs of the runtime pieces that run in every frame: formatting, dates, UTF-8 and task hand-offs,
// each beside what the standard library gives: snprintf, std::to_chars and std::from_chars, a
// plain loop over the bytes, and a promise with its future.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <future>
#include <string>

#include "platform/runtime/DateTime.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Task.h"
#include "platform/runtime/Utf8.h"

static void BM_FormatComposite(benchmark::State& state) {
  double value = 1234.5678;
  for (auto _ : state) benchmark::DoNotOptimize(Engine::Format("{0}/{1:N2} [{2,5:00}]", "score", value, 7));
}
BENCHMARK(BM_FormatComposite);

static void BM_SnprintfSameText(benchmark::State& state) {
  double value = 1234.5678;
  for (auto _ : state) {
    char buffer[64];
    int n = std::snprintf(buffer, sizeof buffer, "%s/%.2f [%5.2d]", "score", value, 7);
    benchmark::DoNotOptimize(std::string(buffer, static_cast<size_t>(n)));
  }
}
BENCHMARK(BM_SnprintfSameText);

static void BM_ShortestDouble(benchmark::State& state) {
  double value = 0.1;
  for (auto _ : state) {
    benchmark::DoNotOptimize(Engine::ToText(value));
    value += 1e-7;
  }
}
BENCHMARK(BM_ShortestDouble);

static void BM_StdToChars(benchmark::State& state) {
  double value = 0.1;
  for (auto _ : state) {
    char buffer[32];
    auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    benchmark::DoNotOptimize(std::string(buffer, end));
    value += 1e-7;
  }
}
BENCHMARK(BM_StdToChars);

static void BM_DateRoundTrip(benchmark::State& state) {
  Engine::DateTime d(2024, 3, 5, 14, 7, 9, 45, Engine::DateTimeKind::Utc);
  for (auto _ : state) benchmark::DoNotOptimize(Engine::DateTime::Parse(d.ToString("o")));
}
BENCHMARK(BM_DateRoundTrip);

// The same text ("2024-03-05T14:07:09.0450000Z") written and read field by field.
static void BM_ToCharsFromCharsDateFields(benchmark::State& state) {
  const int in[7] = {2024, 3, 5, 14, 7, 9, 450000};
  const int widths[7] = {4, 2, 2, 2, 2, 2, 7};
  const char separators[7] = {'-', '-', 'T', ':', ':', '.', 'Z'};
  for (auto _ : state) {
    char text[32];
    char* p = text;
    for (int k = 0; k < 7; ++k) {
      char digits[8];
      auto end = std::to_chars(digits, digits + 8, in[k]).ptr;
      for (auto n = end - digits; n < widths[k]; ++n) *p++ = '0';
      p = std::copy(digits, end, p);
      *p++ = separators[k];
    }
    int out[7];
    const char* q = text;
    for (int k = 0; k < 7; ++k) q = std::from_chars(q, q + widths[k], out[k]).ptr + 1;
    benchmark::DoNotOptimize(out);
  }
}
BENCHMARK(BM_ToCharsFromCharsDateFields);

static void BM_Utf8Length(benchmark::State& state) {
  std::string text;
  for (int i = 0; i < 100; ++i) text += "a\xED\x95\x9C\xC3\xA9";
  for (auto _ : state) benchmark::DoNotOptimize(Engine::Utf8::Length(text));
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_Utf8Length);

static void BM_PlainLoopUtf8Length(benchmark::State& state) {
  std::string text;
  for (int i = 0; i < 100; ++i) text += "a\xED\x95\x9C\xC3\xA9";
  for (auto _ : state) {
    benchmark::DoNotOptimize(text.data());
    int n = 0;
    for (char c : text) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    benchmark::DoNotOptimize(n);
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_PlainLoopUtf8Length);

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

static void BM_StdPromiseContinuation(benchmark::State& state) {
  for (auto _ : state) {
    std::promise<int> source;
    auto first = source.get_future();
    source.set_value(1);
    std::promise<int> next;
    next.set_value(first.get() + 1);
    benchmark::DoNotOptimize(next.get_future().get());
  }
}
BENCHMARK(BM_StdPromiseContinuation);
