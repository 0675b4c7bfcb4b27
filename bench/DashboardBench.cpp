// The dashboard's live values: posts from a pool thread drained on the main thread, and one
// change reaching many subscribers, each beside the bare mechanism it stands on.
#include <benchmark/benchmark.h>

#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "dashboard/core/LiveData.h"
#include "dashboard/core/MainThreadScheduler.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/SynchronizationContext.h"

namespace {

using VazDashboard::Model::Data::LiveDataValueChangedEventHandler;
using VazDashboard::Model::Data::MutableLiveData;

constexpr int kPosts = 100000;

void PrepareMainThread() {
  Engine::Runtime::Reset();
  VazDashboard::Threading::MainThreadScheduler::EngineSynchronizationContext();
}

// 100,000 distinct values posted from a pool thread; the main thread drains until the last one
// has reached the subscriber.
void BM_LiveDataPostsFromPoolThread(benchmark::State& state) {
  PrepareMainThread();
  auto context = Engine::EngineSynchronizationContext::Instance();
  int round = 0;
  for (auto _ : state) {
    auto data = std::make_shared<MutableLiveData<int>>(-1);
    int last = -1;
    data->ValueChanged().Subscribe({&last, "bench", [&last](const int& v) { last = v; }});
    const int base = (round++ % 2) * kPosts;
    std::thread poster([&] {
      for (int i = 0; i < kPosts; ++i) data->PostValue(base + i);
    });
    while (last != base + kPosts - 1) context->Drain();
    poster.join();
    benchmark::DoNotOptimize(last);
  }
  state.SetItemsProcessed(state.iterations() * kPosts);
  Engine::Runtime::Reset();
}
BENCHMARK(BM_LiveDataPostsFromPoolThread)->Unit(benchmark::kMillisecond)->UseRealTime();

// The baseline: the same closures through a bare locked queue.
void BM_BareLockedQueuePosts(benchmark::State& state) {
  std::mutex mutex;
  std::deque<std::function<void()>> queue;
  for (auto _ : state) {
    int last = -1;
    std::thread poster([&] {
      for (int i = 0; i < kPosts; ++i) {
        std::lock_guard lock(mutex);
        queue.push_back([&last, i] { last = i; });
      }
    });
    while (last != kPosts - 1) {
      std::deque<std::function<void()>> taken;
      {
        std::lock_guard lock(mutex);
        taken.swap(queue);
      }
      for (auto& work : taken) work();
    }
    poster.join();
    benchmark::DoNotOptimize(last);
  }
  state.SetItemsProcessed(state.iterations() * kPosts);
}
BENCHMARK(BM_BareLockedQueuePosts)->Unit(benchmark::kMillisecond)->UseRealTime();

constexpr int kSubscribers = 1000;

struct Counter {
  long sum = 0;
  void OnChanged(const int& v) { sum += v; }
};

// One change of a live value with 1,000 member-function subscribers.
void BM_LiveDataChangeToSubscribers(benchmark::State& state) {
  PrepareMainThread();
  std::vector<Counter> counters(kSubscribers);
  auto data = std::make_shared<MutableLiveData<int>>(0);
  for (auto& c : counters) data->ValueChanged().Subscribe({&c, &Counter::OnChanged});
  int value = 0;
  for (auto _ : state) data->SetValue(++value);
  benchmark::DoNotOptimize(counters.front().sum);
  state.SetItemsProcessed(state.iterations() * kSubscribers);
  Engine::Runtime::Reset();
}
BENCHMARK(BM_LiveDataChangeToSubscribers);

// The baseline: the same member functions called from a vector of callables.
void BM_VectorOfCallables(benchmark::State& state) {
  std::vector<Counter> counters(kSubscribers);
  std::vector<std::function<void(const int&)>> calls;
  for (auto& c : counters) calls.emplace_back([&c](const int& v) { c.OnChanged(v); });
  int value = 0;
  for (auto _ : state) {
    ++value;
    for (auto& call : calls) call(value);
  }
  benchmark::DoNotOptimize(counters.front().sum);
  state.SetItemsProcessed(state.iterations() * kSubscribers);
}
BENCHMARK(BM_VectorOfCallables);

}  // namespace
