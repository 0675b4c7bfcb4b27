// 1,000 animators updated by one frame.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "platform/anim/Animator.h"

namespace {

using namespace Engine;

void BM_Update1000Animators(benchmark::State& state) {
  auto controller = AnimatorController::Create("Character");
  controller->AddParameter("Play", AnimatorControllerParameterType::Trigger);
  controller->AddParameter("speed", AnimatorControllerParameterType::Float);
  controller->AddParameter("isTouch", AnimatorControllerParameterType::Bool);
  auto& base = controller->AddLayer("Base Layer");
  auto idle = AnimationClip::Create("idle", 2, true);
  idle->AddEvent(AnimationEvent(1, "OnStep"));
  base.AddState("Idle", idle).AddTransition("Jump").When("Play");
  base.AddState("Jump", AnimationClip::Create("jump", 0.5f)).AddTransition("Idle").AfterExitTime();
  base.AddAnyStateTransition("Touch")
      .AddCondition(AnimatorConditionMode::If, 0, "isTouch")
      .canTransitionToSelf = false;
  base.AddState("Touch", AnimationClip::Create("touch", 0.4f)).AddTransition("Idle").AfterExitTime();
  controller->AddLayer("Face", 1).AddState("Blink", AnimationClip::Create("blink", 3, true));
  std::vector<std::unique_ptr<Animator>> animators;
  long events = 0;
  for (int i = 0; i < 1000; ++i) {
    animators.push_back(std::make_unique<Animator>());
    animators.back()->set_runtimeAnimatorController(controller);
    animators.back()->eventReceiver = [&events](const AnimationEvent&) { ++events; };
  }
  long frame = 0;
  for (auto _ : state) {
    for (std::size_t i = 0; i < animators.size(); ++i) {
      if ((frame + static_cast<long>(i)) % 90 == 0) animators[i]->SetTrigger("Play");
      animators[i]->Update(1 / 60.0f);
    }
    ++frame;
  }
  benchmark::DoNotOptimize(events);
  state.counters["ns_per_animator"] =
      benchmark::Counter(1000.0 * static_cast<double>(state.iterations()),
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_Update1000Animators)->Unit(benchmark::kMicrosecond);

}  // namespace
