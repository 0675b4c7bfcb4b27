// One frame step of a scene of objects, each with an updating component and a running routine,
// and objects made and destroyed every frame; each beside the floor, a plain loop doing the same
// calls on plain heap objects (a virtual update and a coroutine resumed per object; a new and a
// delete per object). Per-object figures are CPU time.
#include <benchmark/benchmark.h>

#include <coroutine>
#include <memory>
#include <vector>

#include "platform/scene/Engine.h"

namespace {

class Spinner : public Engine::MonoBehaviour {
 public:
  float angle = 0;
  int ticks = 0;

 protected:
  void Update() override { angle += 90.0f * Engine::Time::deltaTime(); }

 public:
  Engine::Routine Tick() {
    for (;;) {
      co_await Engine::NextFrame();
      ++ticks;
    }
  }
};

benchmark::Counter PerObject(int objects) {
  return benchmark::Counter(objects,
                            benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_FrameStep(benchmark::State& state) {
  const int objects = static_cast<int>(state.range(0));
  Engine::Runtime::Reset();
  auto* root = Engine::GameObject::Create("Root");
  for (int i = 0; i < objects; ++i) {
    auto* go = Engine::GameObject::Create("Object", root->transform());
    auto* s = go->AddComponent<Spinner>();
    s->StartRoutine(s->Tick());
  }
  Engine::Runtime::Step(1.0f / 60);  // Start of every component
  for (auto _ : state) Engine::Runtime::Step(1.0f / 60);
  state.counters["per_object"] = PerObject(objects);
  Engine::Runtime::Reset();
}
BENCHMARK(BM_FrameStep)->Arg(1000)->Arg(10000);

// The floor of a frame: the same two calls per object on plain heap objects.
struct PlainObject {
  virtual ~PlainObject() = default;
  virtual void Update(float dt) { angle += 90.0f * dt; }
  float angle = 0;
  int ticks = 0;
};

struct Resumable {
  struct promise_type {
    Resumable get_return_object() { return {std::coroutine_handle<promise_type>::from_promise(*this)}; }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() {}
  };
  std::coroutine_handle<promise_type> handle;
};

Resumable Tick(int& ticks) {
  for (;;) {
    co_await std::suspend_always{};
    ++ticks;
  }
}

void BM_PlainLoopUpdateAndResume(benchmark::State& state) {
  const int objects = static_cast<int>(state.range(0));
  std::vector<std::unique_ptr<PlainObject>> all;
  std::vector<std::coroutine_handle<>> routines;
  for (int i = 0; i < objects; ++i) {
    all.push_back(std::make_unique<PlainObject>());
    routines.push_back(Tick(all.back()->ticks).handle);
  }
  for (auto _ : state)
    for (int i = 0; i < objects; ++i) {
      all[i]->Update(1.0f / 60);
      routines[i].resume();
    }
  for (auto h : routines) h.destroy();
  state.counters["per_object"] = PerObject(objects);
}
BENCHMARK(BM_PlainLoopUpdateAndResume)->Arg(1000)->Arg(10000);

// Objects made and destroyed every frame: the cost of deferred destruction and compaction.
void BM_CreateDestroy(benchmark::State& state) {
  Engine::Runtime::Reset();
  for (auto _ : state) {
    for (int i = 0; i < 100; ++i)
      Engine::Destroy(Engine::GameObject::Create("Temp")->AddComponent<Spinner>()->gameObject());
    Engine::Runtime::Step(1.0f / 60);
  }
  state.SetItemsProcessed(state.iterations() * 100);
  Engine::Runtime::Reset();
}
BENCHMARK(BM_CreateDestroy);

void BM_PlainLoopNewDelete(benchmark::State& state) {
  std::vector<std::unique_ptr<PlainObject>> frame;
  for (auto _ : state) {
    for (int i = 0; i < 100; ++i) frame.push_back(std::make_unique<PlainObject>());
    frame.clear();
  }
  state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(BM_PlainLoopNewDelete);

}  // namespace
