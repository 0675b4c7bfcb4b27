// 10,000 tweens advanced by one frame, beside the floor: a plain loop that eases, loops back and
// forth and writes the same 10,000 values.
// Killing the 100 tweens of one scene among 10,000, beside the floor: the same walk over the
// tween list killing 100 tweens of one target (a pointer test per tween).
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "platform/anim/Tween.h"
#include "platform/anim/TweenShortcuts.h"
#include "platform/runtime/Math.h"
#include "platform/scene/Engine.h"

namespace {

using namespace Engine;

void BM_Advance10000Tweens(benchmark::State& state) {
  std::vector<Vector3> values(10000);
  for (std::size_t i = 0; i < values.size(); ++i) {
    Vector3* v = &values[i];
    Tweens::To([v] { return *v; }, [v](Vector3 x) { *v = x; }, Vector3(100, 50, 0), 5)
        .SetEase(i % 2 ? Ease::OutBack : Ease::InOutSine)
        .SetLoops(-1, LoopType::Yoyo);
  }
  for (auto _ : state) {
    Tweens::Update(1 / 60.0f, 1 / 60.0f);
    benchmark::DoNotOptimize(values.data());
  }
  state.counters["ns_per_tween"] =
      benchmark::Counter(10000.0 * static_cast<double>(state.iterations()),
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  Tweens::KillAll();
  Tweens::Update(0, 0);
}
BENCHMARK(BM_Advance10000Tweens)->Unit(benchmark::kMicrosecond);

void BM_PlainLoopEase10000Values(benchmark::State& state) {
  std::vector<Vector3> values(10000);
  std::vector<float> elapsed(values.size());
  const Vector3 target(100, 50, 0);
  constexpr float kDuration = 5, kPi = 3.14159265f;
  for (auto _ : state) {
    for (std::size_t i = 0; i < values.size(); ++i) {
      elapsed[i] = std::fmod(elapsed[i] + 1 / 60.0f, 2 * kDuration);
      float t = elapsed[i] / kDuration;
      if (t > 1) t = 2 - t;  // back and forth
      float e;
      if (i % 2) {
        constexpr float c1 = 1.70158f, c3 = c1 + 1;
        e = 1 + c3 * std::pow(t - 1, 3.0f) + c1 * std::pow(t - 1, 2.0f);
      } else {
        e = -(std::cos(kPi * t) - 1) / 2;
      }
      values[i] = target * e;
    }
    benchmark::DoNotOptimize(values.data());
  }
  state.counters["ns_per_tween"] =
      benchmark::Counter(10000.0 * static_cast<double>(state.iterations()),
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_PlainLoopEase10000Values)->Unit(benchmark::kMicrosecond);

// 9,900 tweens on objects of a second scene; the 100 of the game scene are on one piece, so that
// both kills below stop the same 100 tweens.
struct SceneTweens {
  Transform* piece = nullptr;
  Scene game;
  SceneTweens() {
    Runtime::Reset();
    SceneManager::RegisterScene("Game", [](Scene) {});
    SceneManager::RegisterScene("Frame", [](Scene) {});
    SceneManager::LoadScene("Game");
    Runtime::Step(0);
    SceneManager::LoadScene("Frame", LoadSceneMode::Additive);
    Runtime::Step(0);
    game = SceneManager::GetSceneByName("Game");
    Scene frame = SceneManager::GetSceneByName("Frame");
    for (int i = 0; i < 9900; ++i) {
      auto* go = GameObject::Create("frame");
      SceneManager::MoveGameObjectToScene(go, frame);
      TweenLocalMove(go->transform(), {1, 0, 0}, 1000);
    }
    piece = GameObject::Create("piece")->transform();
    Refill();
  }
  ~SceneTweens() { Runtime::Reset(); }
  void Refill() {
    Tweens::Update(0, 0);  // drops the killed ones
    for (int i = 0; i < 100; ++i) TweenLocalMove(piece, {1, 0, 0}, 1000);
  }
};

template <class Kill>
void RunKills(benchmark::State& state, Kill kill) {
  SceneTweens tweens;
  for (auto _ : state) {
    int stopped = kill(tweens);
    state.PauseTiming();
    if (stopped != 100) state.SkipWithError("did not stop 100 tweens");
    tweens.Refill();
    state.ResumeTiming();
  }
  state.counters["ns_per_tween"] =
      benchmark::Counter(10000.0 * static_cast<double>(state.iterations()),
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_KillInScene100Of10000(benchmark::State& state) {
  RunKills(state, [](SceneTweens& t) { return Tweens::KillInScene(t.game); });
}
BENCHMARK(BM_KillInScene100Of10000)->Unit(benchmark::kMicrosecond);

void BM_KillByTarget100Of10000(benchmark::State& state) {
  RunKills(state, [](SceneTweens& t) { return Tweens::Kill(t.piece); });
}
BENCHMARK(BM_KillByTarget100Of10000)->Unit(benchmark::kMicrosecond);

}  // namespace
