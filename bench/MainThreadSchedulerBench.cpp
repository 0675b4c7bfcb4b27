// The engine worker's per-frame passes: 10,000 queued main-thread jobs, and 10,000 timed tasks of
// mixed intervals (half of them one-shots that finish and are compacted away each pass), first
// from the main thread alone, then with 8 producer threads scheduling at the same time. Beside
// each, what a program would write instead: a vector of functions behind a mutex, swapped out
// and run each pass, and a plain vector of timed entries walked each pass. Per-job figures are
// CPU time (of every thread, with the producers).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <barrier>
#include <chrono>
#include <functional>
#include <iterator>
#include <memory>
#include <mutex>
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

// A vector of functions behind a mutex: what a program would use instead of the scheduler.
struct MutexQueue {
  std::mutex mutex;
  std::vector<std::function<void()>> jobs;
  void Schedule(std::function<void()> job) {
    std::lock_guard lock(mutex);
    jobs.push_back(std::move(job));
  }
  void DoWork() {
    std::vector<std::function<void()>> now;
    {
      std::lock_guard lock(mutex);
      now.swap(jobs);
    }
    for (auto& job : now) job();
  }
};

void BM_MutexVectorScheduleJobs(benchmark::State& state) {
  MutexQueue queue;
  for (auto _ : state) {
    for (int i = 0; i < kCount; ++i) queue.Schedule([] { sink.fetch_add(1, std::memory_order_relaxed); });
    state.PauseTiming();
    queue.DoWork();
    state.ResumeTiming();
  }
  state.counters["ns_per_job"] = NsPer(kCount);
}
BENCHMARK(BM_MutexVectorScheduleJobs)->Unit(benchmark::kMicrosecond);

void BM_MutexVectorJobPass(benchmark::State& state) {
  MutexQueue queue;
  for (auto _ : state) {
    state.PauseTiming();
    for (int i = 0; i < kCount; ++i) queue.Schedule([] { sink.fetch_add(1, std::memory_order_relaxed); });
    state.ResumeTiming();
    queue.DoWork();
  }
  state.counters["ns_per_job"] = NsPer(kCount);
}
BENCHMARK(BM_MutexVectorJobPass)->Unit(benchmark::kMicrosecond);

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

// Timed entries in a plain vector: each pass adds the frame time, runs the due ones and drops the
// finished one-shots.
struct PlainTimed {
  float interval = 0, elapsed = 0;
  bool repeat = false, done = false;
  std::function<void()> run;
};

void PlainTimedPass(std::vector<PlainTimed>& tasks, float dt) {
  for (auto& t : tasks) {
    t.elapsed += dt;
    if (t.elapsed < t.interval) continue;
    t.run();
    if (t.repeat)
      t.elapsed = 0;
    else
      t.done = true;
  }
  std::erase_if(tasks, [](const PlainTimed& t) { return t.done; });
}

void BM_PlainLoopTimedPass(benchmark::State& state) {
  std::vector<PlainTimed> tasks;
  for (auto _ : state) {
    state.PauseTiming();
    tasks.clear();
    for (int i = 0; i < kCount / 2; ++i) {
      tasks.push_back({kIntervals[i % std::size(kIntervals)], 0, true, false,
                       [] { sink.fetch_add(1, std::memory_order_relaxed); }});
      tasks.push_back({0, 0, false, false, [] { sink.fetch_add(1, std::memory_order_relaxed); }});
    }
    state.ResumeTiming();
    PlainTimedPass(tasks, kFrame);
  }
  state.counters["ns_per_task"] = NsPer(kCount);
}
BENCHMARK(BM_PlainLoopTimedPass)->Unit(benchmark::kMicrosecond);

void BM_PlainLoopTimedPassRecurring(benchmark::State& state) {
  std::vector<PlainTimed> tasks;
  for (int i = 0; i < kCount; ++i)
    tasks.push_back({kIntervals[i % std::size(kIntervals)], 0, true, false,
                     [] { sink.fetch_add(1, std::memory_order_relaxed); }});
  for (auto _ : state) PlainTimedPass(tasks, kFrame);
  state.counters["ns_per_task"] = NsPer(kCount);
}
BENCHMARK(BM_PlainLoopTimedPassRecurring)->Unit(benchmark::kMicrosecond);

// 8 threads schedule 10,000 jobs and 10,000 one-shot timed tasks between them while the main
// thread runs passes until every job and task has run. `schedule` and `pass` are the two sides.
void EightProducers(benchmark::State& state, auto&& schedule, auto&& pass, auto&& clear) {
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
        for (int i = 0; i < kCount / kThreads; ++i) schedule(ran, i);
        producersDone.fetch_add(1);
        finished.arrive_and_wait();
      }
    });
  int64_t passes = 0;
  double wallNs = 0;
  for (auto _ : state) {
    ran = 0;
    producersDone = 0;
    auto begin = std::chrono::steady_clock::now();
    start.arrive_and_wait();
    while (producersDone.load() < kThreads || ran.load(std::memory_order_relaxed) < 2 * kCount) {
      pass();
      ++passes;
    }
    wallNs += std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - begin).count();
    finished.arrive_and_wait();
  }
  quit = true;
  start.arrive_and_wait();
  for (auto& p : producers) p.join();
  clear();
  state.counters["ns_per_job_and_task"] = NsPer(2 * kCount);
  state.counters["wall_ns_per_job_and_task"] =
      wallNs / (2.0 * kCount * static_cast<double>(std::max<int64_t>(1, state.iterations())));
  state.counters["passes"] =
      benchmark::Counter(static_cast<double>(passes), benchmark::Counter::kAvgIterations);
}

void BM_EightProducers(benchmark::State& state) {
  EightProducers(
      state,
      [](std::atomic<int>& ran, int i) {
        MainThreadScheduler::Schedule([&] { ran.fetch_add(1, std::memory_order_relaxed); });
        TimedTasks::Schedule([&] { ran.fetch_add(1, std::memory_order_relaxed); }, false,
                             i % 2 == 0 ? 0.0f : kFrame);
      },
      [] {
        MainThreadScheduler::DoWork();
        TimedTasks::DoWork(kFrame);
      },
      [] { TimedTasks::Clear(); });
}
BENCHMARK(BM_EightProducers)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime();

// The same with a mutex-guarded vector of jobs and one of timed entries.
void BM_EightProducersMutexVectors(benchmark::State& state) {
  MutexQueue jobs;
  std::mutex timedMutex;
  std::vector<PlainTimed> timed;
  EightProducers(
      state,
      [&](std::atomic<int>& ran, int i) {
        jobs.Schedule([&] { ran.fetch_add(1, std::memory_order_relaxed); });
        std::lock_guard lock(timedMutex);
        timed.push_back({i % 2 == 0 ? 0.0f : kFrame, 0, false, false,
                         [&] { ran.fetch_add(1, std::memory_order_relaxed); }});
      },
      [&] {
        jobs.DoWork();
        std::vector<PlainTimed> now;
        {
          std::lock_guard lock(timedMutex);
          now.swap(timed);
        }
        PlainTimedPass(now, kFrame);
        std::lock_guard lock(timedMutex);
        timed.insert(timed.end(), std::make_move_iterator(now.begin()), std::make_move_iterator(now.end()));
      },
      [] {});
}
BENCHMARK(BM_EightProducersMutexVectors)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime();

}  // namespace
