// Actor events by index: a million sent through an actor into a running stage where no node waits
// for that index, beside the bare test of a bit of a 64-bit mask (the aim: within 5x).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

#include "platform/scene/Runtime.h"
#include "script/bindings/ActorEventScriptNodes.h"
#include "script/exec/Script.h"

namespace {

constexpr int kEvents = 1000000;

void BM_IndexedActorEventsWithoutListener(benchmark::State& state) {
  Engine::Runtime::Reset();
  VeskScript::RegisterActorEventNodes();
  auto script = std::make_unique<VeskScript::Script>(false, false, Engine::Guid::NewGuid(), "Bench", "Bench");
  script->CreateNewStage();
  auto door = script->CreateActor("", "door");
  // A node for another numbered event, so the stage has a mask to test.
  script->GetStage(0)->CreateNode<VeskScript::ActorEventScriptEvent>()->eventName.SetDefault("OnCreated");
  script->Activate(0);
  const Engine::Value raw;
  int index = VeskScript::ScriptActorEvents::ActorTriggerStayIndex;
  for (auto _ : state) {
    for (int i = 0; i < kEvents; ++i) {
      benchmark::DoNotOptimize(index);
      benchmark::DoNotOptimize(door->SendEvent(index, 0, 0.0f, raw));
    }
  }
  state.SetItemsProcessed(state.iterations() * kEvents);
  script->Dispose();
}
BENCHMARK(BM_IndexedActorEventsWithoutListener)->Unit(benchmark::kMillisecond);

void BM_BareMaskTest(benchmark::State& state) {
  uint64_t mask = uint64_t{1} << VeskScript::ScriptActorEvents::ActorCreatedIndex;
  int index = VeskScript::ScriptActorEvents::ActorTriggerStayIndex;
  for (auto _ : state) {
    for (int i = 0; i < kEvents; ++i) {
      benchmark::DoNotOptimize(mask);
      benchmark::DoNotOptimize(index);
      bool hit = index >= 0 && index < 64 && (mask & (uint64_t{1} << (index & 63))) != 0;
      benchmark::DoNotOptimize(hit);
    }
  }
  state.SetItemsProcessed(state.iterations() * kEvents);
}
BENCHMARK(BM_BareMaskTest)->Unit(benchmark::kMillisecond);

}  // namespace
