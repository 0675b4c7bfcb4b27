// One frame step of a scene of objects, each with an updating component and a running routine.
#include <benchmark/benchmark.h>

#include <chrono>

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
  auto begin = std::chrono::steady_clock::now();
  for (auto _ : state) Engine::Runtime::Step(1.0f / 60);
  double ns = std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - begin).count();
  state.counters["ns_per_object"] =
      ns / (static_cast<double>(objects) * static_cast<double>(state.iterations()));
  Engine::Runtime::Reset();
}
BENCHMARK(BM_FrameStep)->Arg(1000)->Arg(10000);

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

}  // namespace
