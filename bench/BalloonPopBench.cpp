// The balloon-pop game: a play frame with twelve balloons rising along their lanes and a finger
// held down on the sky between them, beside a bare frame step of as many objects (the "ratio"
// counter). CPU time.
#include <benchmark/benchmark.h>

#include <cmath>

#include "bench/BalloonPopGame.h"
#include "bench/BareFrame.h"
#include "platform/input/Input.h"
#include "tests/peers/TempFolder.h"

namespace {

using BalloonPopGame::kNumbers;
using BalloonPopGame::Manager;
using BalloonPopGame::OpenGame;
using BenchFrame::kStep;

// A finger pressed low on the sky at the screen's left edge and held there, circling a little,
// while the balloons rise, come back and the prompt repeats.
void BM_BalloonPopFingerDownFrame(benchmark::State& state) {
  Peers::TempFolder folder;
  auto* m = OpenGame(folder / "master.db");
  if (!m || m->balloons.size() != static_cast<size_t>(kNumbers)) {
    state.SkipWithError("the game never began its play");
    return;
  }
  Engine::Vector2 finger{25, 70};
  Engine::Input::TouchDown(0, finger);
  Engine::Runtime::Step(kStep);
  int objects = BenchFrame::ObjectCount();
  int questions = m->currentCount;
  long frames = 0;
  double start = BenchFrame::CpuNs();
  for (auto _ : state) {
    float a = static_cast<float>(frames % 120) * (6.2831853f / 120);
    Engine::Input::TouchMove(0, finger + Engine::Vector2{5 * std::cos(a), 5 * std::sin(a)});
    Engine::Runtime::Step(kStep);
    ++frames;
  }
  double timed = BenchFrame::CpuNs() - start;
  bool untouched = m->currentCount == questions;
  state.counters["objects"] = objects;
  Engine::Input::TouchUp(0);
  Engine::Runtime::Reset();
  if (!untouched) {
    state.SkipWithError("the held finger popped a balloon");
    return;
  }
  BenchFrame::ReportRatio(state, frames ? timed / frames : 0, BenchFrame::BareFrameNs(objects));
}
BENCHMARK(BM_BalloonPopFingerDownFrame);

}  // namespace
