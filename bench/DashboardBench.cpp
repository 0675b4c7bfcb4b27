// The dashboard's live values: posts from a pool thread drained on the main thread, and one
// change reaching many subscribers, each beside the bare mechanism it stands on.
#include <benchmark/benchmark.h>

#include <cmath>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "dashboard/core/DefaultPool.h"
#include "dashboard/core/LiveData.h"
#include "dashboard/core/LiveDataValueChangedEventHandler.h"
#include "dashboard/core/MainThreadScheduler.h"
#include "dashboard/core/MutableLiveData.h"
#include "dashboard/widgets/ChartTemplates.h"
#include "platform/input/EventSystem.h"
#include "platform/input/Input.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Screen.h"
#include "platform/scene/SynchronizationContext.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GraphicRaycaster.h"

namespace {

using VazDashboard::Model::Data::LiveDataValueChangedEventHandler;
using VazDashboard::Model::Data::MutableLiveData;

constexpr int kPosts = 100000;

// Runs on the benchmark's own thread before a live value is created. The context is asked for here
// only for the effect of the call, as its result is dropped.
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
    // The posts run from 0 to 99,999 in one round and from 100,000 to 199,999 in the next. Neither
    // range holds the starting -1, and neighbours differ, so each post carries a new value.
    const int base = (round++ % 2) * kPosts;
    std::thread poster([&] {
      for (int i = 0; i < kPosts; ++i) data->PostValue(base + i);
    });
    while (last != base + kPosts - 1) context->Drain();
    // The poster holds references to this iteration's locals, so it must end before they go;
    // destroying a thread that is still joinable would also terminate the program.
    poster.join();
    benchmark::DoNotOptimize(last);
  }
  state.SetItemsProcessed(state.iterations() * kPosts);
  Engine::Runtime::Reset();
}
// Two threads share the work, so the wall clock is used: the main thread's CPU time would leave
// out the poster's part.
BENCHMARK(BM_LiveDataPostsFromPoolThread)->Unit(benchmark::kMillisecond)->UseRealTime();

// The baseline: the same closures through a bare locked queue.
void BM_BareLockedQueuePosts(benchmark::State& state) {
  std::mutex mutex;
  // The queue outlives the iterations but is empty between them: the loop below ends only once the
  // last closure has run, and nothing is pushed after that one.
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
        // Swapping takes the whole batch in one short step under the lock. The closures then run
        // outside it, so the poster can go on pushing meanwhile, and last is written and read on
        // this thread alone.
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
  // Sized once and never grown, because each subscription holds the address of its counter and a
  // reallocation would leave those addresses dangling.
  std::vector<Counter> counters(kSubscribers);
  auto data = std::make_shared<MutableLiveData<int>>(0);
  for (auto& c : counters) data->ValueChanged().Subscribe({&c, &Counter::OnChanged});
  int value = 0;
  // Counting up from 1 makes each call a real change, as the value starts at 0 and never repeats
  // the one before.
  for (auto _ : state) data->SetValue(++value);
  benchmark::DoNotOptimize(counters.front().sum);
  // One change counts as 1,000 items, one for each subscriber, so the rate compares directly with
  // the vector's.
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

// A 1000 × 500 overlay canvas with an event system, on a fresh world.
Engine::Transform* MakeUiScene() {
  // The reset comes before anything is created, so objects of an earlier benchmark don't stay in
  // the scene. The plot returned is a child of the canvas, which the picker benchmark reaches
  // again through parent().
  Engine::Runtime::Reset();
  Engine::Screen::SetResolution(1000, 500);
  auto* system = Engine::GameObject::Create("EventSystem");
  system->AddComponent<Engine::EventSystem>();
  system->AddComponent<Engine::StandaloneInputModule>();
  auto* canvas = Engine::GameObject::Create("Canvas");
  canvas->AddComponent<Engine::Canvas>();
  canvas->AddComponent<Engine::GraphicRaycaster>();
  auto* rt = Engine::GameObject::Create("Plot", canvas->transform())->AddComponent<Engine::RectTransform>();
  rt->SetSizeDelta({700, 400});
  return rt;
}

VazDashboard::GraphDataModel Points(float phase) {
  VazDashboard::GraphDataModel model;
  // The values stay between 1 and 9, inside the 0 to 10 passed to PresentData(). With phase 0 the
  // first point is 5 and the second about 8.37.
  for (int k = 0; k < 12; ++k) model.DataPoints.push_back(5 + 4 * std::sin(phase + k));
  return model;
}

constexpr int kGlideFrames = 60;

// 12 spline points gliding to a new shape for 60 frames, the line's strip rebuilt each frame.
void BM_SplineGlide(benchmark::State& state) {
  auto* plot = MakeUiScene();
  auto dots = std::make_shared<VazDashboard::DefaultPool<VazDashboard::GraphDotPresenter>>(
      [plot] { return std::make_shared<VazDashboard::GraphDotPresenter>(VazDashboard::ChartTemplates::MakeDot(plot)); });
  auto* view = VazDashboard::ChartTemplates::MakeSpline(plot, Engine::Color::blue());
  VazDashboard::SplinePresenter spline(view, dots);
  spline.PresentData(0, 10, Points(0));
  // The first shape is presented and stepped once before the timing, so the timed glides start
  // from a line that is already there.
  Engine::Runtime::Step(1.0f / 60);
  float phase = 0;
  for (auto _ : state) {
    // One more in phase moves the shape by one place: each point takes the value its right
    // neighbour had, so the points get new targets in each iteration.
    phase += 1;
    spline.PresentData(0, 10, Points(phase));
    for (int f = 0; f < kGlideFrames; ++f) {
      Engine::Runtime::Step(1.0f / 60);
      // Asking for the mesh in each frame keeps the work of producing it inside the timing.
      benchmark::DoNotOptimize(view->line->GetMesh().size());
    }
  }
  Engine::Runtime::Reset();
}
// An iteration is 60 frames, one second of scene time; divide by 60 for the cost of a frame.
BENCHMARK(BM_SplineGlide)->Unit(benchmark::kMicrosecond);

// The baseline: the same number of strip vertices written into a vector for 60 frames.
void BM_SplineVerticesIntoVector(benchmark::State& state) {
  auto* plot = MakeUiScene();
  auto* view = VazDashboard::ChartTemplates::MakeSpline(plot, Engine::Color::blue());
  VazDashboard::SplinePresenter spline(view, nullptr);
  spline.PresentData(0, 10, Points(0));
  Engine::Runtime::Step(1.0f / 60);
  // The spline is built only to learn how many vertices its strip has; the timed loop then writes
  // that many without touching the scene.
  const auto count = view->line->GetMesh().size();
  std::vector<Engine::UIVertex> vertices;
  for (auto _ : state) {
    for (int f = 0; f < kGlideFrames; ++f) {
      // Clearing keeps the capacity, so the vector grows in the first frame and later frames only
      // write.
      vertices.clear();
      for (std::size_t i = 0; i < count; ++i)
        vertices.push_back({{static_cast<float>(i), static_cast<float>(f), 0}, Engine::Color32(0, 0, 255, 255), {0, 0}});
      benchmark::DoNotOptimize(vertices.data());
    }
  }
  Engine::Runtime::Reset();
}
BENCHMARK(BM_SplineVerticesIntoVector)->Unit(benchmark::kMicrosecond);

// A picker of `rows` rows flung for 5 s of frames, the finger down for the first second; per frame.
void BM_PickerFling(benchmark::State& state) {
  const int rows = static_cast<int>(state.range(0));
  auto* plot = MakeUiScene();
  auto pool = std::make_shared<VazDashboard::DefaultPool<VazDashboard::LabelPresenter>>([plot] {
    return std::make_shared<VazDashboard::LabelPresenter>(VazDashboard::ChartTemplates::MakePickerRow(plot));
  });
  auto* view = VazDashboard::ChartTemplates::MakePicker(plot->parent(), {0, 0});
  VazDashboard::ItemPickerPresenter picker(view, pool);
  picker.PresentItems(rows, nullptr, nullptr);
  picker.Show();
  constexpr float kDt = 1.0f / 60;
  int frames = 0;
  for (auto _ : state) {
    // Back to the first item, with one frame stepped before the finger lands, so each fling starts
    // from the same row.
    view->SetSelectedItemIndex(0, true);
    Engine::Runtime::Step(kDt);
    Engine::Input::TouchDown(0, {500, 200});
    for (int f = 0; f < 300; ++f) {
      // The finger climbs 4 units a frame, from y = 200 to 436 at frame 59, where it lifts before
      // that frame is stepped. The 240 frames left, 4 s, run without it.
      if (f < 60) Engine::Input::TouchMove(0, {500, 200 + 4.0f * f});
      if (f == 59) Engine::Input::TouchUp(0);
      Engine::Runtime::Step(kDt);
      ++frames;
    }
  }
  // The rate is frames per second and the inversion turns it into seconds per frame: 3,000 frames
  // in 0.06 s give 0.00002, which is 20 µs.
  state.counters["per_frame_us"] =
      benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  Engine::Runtime::Reset();
}
// Ten rows against 10,000 show how far the cost of a frame depends on the length of the list.
BENCHMARK(BM_PickerFling)->Arg(10)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
