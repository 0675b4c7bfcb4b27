// 1,000 animators updated by one frame, beside the floor: a plain loop over 1,000 structs doing
// the same state changes (a trigger into a short clip and back, an event at 1 s of a looping
// clip, a second looping layer).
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

struct PlainAnimator {
  int state = 0;  // 0 idle (2 s, looping, event at 1 s), 1 jump (0.5 s)
  float time = 0, faceTime = 0;
  bool trigger = false;
};

void BM_PlainLoop1000StateMachines(benchmark::State& state) {
  std::vector<PlainAnimator> animators(1000);
  long events = 0, frame = 0;
  const float dt = 1 / 60.0f;
  for (auto _ : state) {
    for (std::size_t i = 0; i < animators.size(); ++i) {
      PlainAnimator& a = animators[i];
      if ((frame + static_cast<long>(i)) % 90 == 0) a.trigger = true;
      if (a.trigger && a.state == 0) {
        a.trigger = false;
        a.state = 1;
        a.time = 0;
      }
      float before = a.time;
      a.time += dt;
      if (a.state == 0) {
        if (before < 1 && a.time >= 1) ++events;
        if (a.time >= 2) a.time -= 2;
      } else if (a.time >= 0.5f) {
        a.state = 0;
        a.time = 0;
      }
      a.faceTime += dt;
      if (a.faceTime >= 3) a.faceTime -= 3;
    }
    benchmark::DoNotOptimize(animators.data());
    ++frame;
  }
  benchmark::DoNotOptimize(events);
  state.counters["ns_per_animator"] =
      benchmark::Counter(1000.0 * static_cast<double>(state.iterations()),
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_PlainLoop1000StateMachines)->Unit(benchmark::kMicrosecond);

}  // namespace
