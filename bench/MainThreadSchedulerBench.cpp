// The engine worker's per-frame passes: 10,000 queued main-thread jobs, and 10,000 timed tasks of
// mixed intervals (half of them one-shots that finish and are compacted away each pass), first
// from the main thread alone, then with 8 producer threads scheduling at the same time.
#include <benchmark/benchmark.h>

#include <atomic>
#include <barrier>
#include <memory>
#include <thread>
#include <vector>

#include "core/threading/MainThreadScheduler.h"
#include "core/threading/TimedTasks.h"

namespace {

using Utils::Engine::MainThreadScheduler;
using Utils::Engine::TimedTasks;

constexpr int kCount = 10'000;
constexpr float kFrame = 1.0f / 60;
constexpr float kIntervals[] = {0.0f, 0.005f, 1.0f / 60, 0.1f, 0.5f, 1.0f, 10.0f};

std::atomic<int64_t> sink{0};

benchmark::Counter NsPer(int count) {
  return benchmark::Counter(count,
                            benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert,
                            benchmark::Counter::kIs1000);
}

void BM_ScheduleJobs(benchmark::State& state) {
  for (auto _ : state) {
    for (int i = 0; i < kCount; ++i)
      MainThreadScheduler::Schedule([] { sink.fetch_add(1, std::memory_order_relaxed); });
    state.PauseTiming();
    MainThreadScheduler::DoWork();
    state.ResumeTiming();
  }
  state.counters["ns_per_job"] = NsPer(kCount);
}
BENCHMARK(BM_ScheduleJobs)->Unit(benchmark::kMicrosecond);

void BM_JobPass(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    for (int i = 0; i < kCount; ++i)
      MainThreadScheduler::Schedule([] { sink.fetch_add(1, std::memory_order_relaxed); });
    state.ResumeTiming();
    MainThreadScheduler::DoWork();
  }
  state.counters["ns_per_job"] = NsPer(kCount);
}
BENCHMARK(BM_JobPass)->Unit(benchmark::kMicrosecond);

// 5,000 recurring tasks of mixed intervals stay; 5,000 one-shots due at once are run and dropped.
void BM_TimedTaskPass(benchmark::State& state) {
  std::vector<std::shared_ptr<TimedTasks::Task>> recurring, oneShots;
  for (int i = 0; i < kCount / 2; ++i)
    recurring.push_back(TimedTasks::Schedule([] { sink.fetch_add(1, std::memory_order_relaxed); }, true,
                                             kIntervals[i % std::size(kIntervals)]));
  for (int i = 0; i < kCount / 2; ++i)
    oneShots.push_back(std::make_shared<TimedTasks::DelegateTask<>>(
        false, 0.0f, [] { sink.fetch_add(1, std::memory_order_relaxed); }));
  for (auto _ : state) {
    state.PauseTiming();
    // Interleave the one-shots with the recurring tasks so that drops are spread over the list.
    TimedTasks::Clear();
    for (int i = 0; i < kCount / 2; ++i) {
      TimedTasks::Schedule(recurring[i]);
      TimedTasks::Schedule(oneShots[i]);
    }
    state.ResumeTiming();
    TimedTasks::DoWork(kFrame);
  }
  state.counters["ns_per_task"] = NsPer(kCount);
  state.counters["tasks_left"] = TimedTasks::TaskCount();
  TimedTasks::Clear();
}
BENCHMARK(BM_TimedTaskPass)->Unit(benchmark::kMicrosecond);

// Only recurring tasks: the steady state of a pass that drops nothing.
void BM_TimedTaskPassRecurring(benchmark::State& state) {
  TimedTasks::Clear();
  for (int i = 0; i < kCount; ++i)
    TimedTasks::Schedule([] { sink.fetch_add(1, std::memory_order_relaxed); }, true,
                         kIntervals[i % std::size(kIntervals)]);
  for (auto _ : state) TimedTasks::DoWork(kFrame);
  TimedTasks::Clear();
  state.counters["ns_per_task"] = NsPer(kCount);
}
BENCHMARK(BM_TimedTaskPassRecurring)->Unit(benchmark::kMicrosecond);

// 8 threads schedule 10,000 jobs and 10,000 one-shot timed tasks between them while the main
// thread runs passes until every job and task has run: wall time per job (and task), end to end.
void BM_EightProducers(benchmark::State& state) {
  constexpr int kThreads = 8;
  std::atomic<bool> quit{false};
  std::atomic<int> ran{0}, producersDone{0};
  std::barrier start(kThreads + 1), finished(kThreads + 1);
  std::vector<std::thread> producers;
  for (int t = 0; t < kThreads; ++t)
    producers.emplace_back([&] {
      for (;;) {
        start.arrive_and_wait();
        if (quit) return;
        for (int i = 0; i < kCount / kThreads; ++i) {
          MainThreadScheduler::Schedule([&] { ran.fetch_add(1, std::memory_order_relaxed); });
          TimedTasks::Schedule([&] { ran.fetch_add(1, std::memory_order_relaxed); }, false,
                               i % 2 == 0 ? 0.0f : kFrame);
        }
        producersDone.fetch_add(1);
        finished.arrive_and_wait();
      }
    });
  int64_t passes = 0;
  for (auto _ : state) {
    ran = 0;
    producersDone = 0;
    start.arrive_and_wait();
    while (producersDone.load() < kThreads || ran.load(std::memory_order_relaxed) < 2 * kCount) {
      MainThreadScheduler::DoWork();
      TimedTasks::DoWork(kFrame);
      ++passes;
    }
    finished.arrive_and_wait();
  }
  quit = true;
  start.arrive_and_wait();
  for (auto& p : producers) p.join();
  TimedTasks::Clear();
  state.counters["ns_per_job_and_task"] = NsPer(2 * kCount);
  state.counters["passes"] =
      benchmark::Counter(static_cast<double>(passes), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_EightProducers)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
