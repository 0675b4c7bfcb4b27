// The balloon-pop game: a play frame with twelve balloons rising along their lanes and a finger
// held down on the sky between them, beside a bare frame step of as many objects (the "ratio"
// counter). CPU time.
#include <benchmark/benchmark.h>

#include <cmath>
#include <map>
#include <string>

#include "activities/common/ActivitySceneTest.h"
#include "activities/counting/balloon_pop/BalloonPopScene.h"
#include "activities/counting/balloon_pop/BaseBalloonPopManager.h"
#include "appbase/state/PlayState.h"
#include "bench/BareFrame.h"
#include "platform/input/Input.h"
#include "platform/runtime/Random.h"
#include "tests/peers/TempFolder.h"

namespace {

using BenchFrame::kStep;
using Manager = ZentriExerciseBalloonPop::BaseBalloonPopManager;
constexpr int kKey = 10001;
constexpr int kNumbers = 12;

const char* const kWords[kNumbers] = {"one", "two",   "three", "four",   "five",   "six",
                                      "seven", "eight", "nine",  "ten", "eleven", "twelve"};

std::string Listed(const std::string& prefix) {
  std::string out;
  for (int i = 0; i < kNumbers; ++i) out += (i ? ";" : "") + prefix + kWords[i];
  return out;
}

// Two keywords and ten dummies: twelve balloons; more questions than the frames ever answer.
std::map<std::string, std::string> Row() {
  return {{"scene_name", ZentriExerciseBalloonPop::kNumbersScene},
          {"bgm", "balloon_bgm"},
          {"intro_sentence", "Pop the balloon with the number!"},
          {"intro_sentence_audio", "balloon_intro_numbers"},
          {"start_signal_audio", "balloon_start_signal"},
          {"total_questions", "1000"},
          {"keywords", "3;7"},
          {"dummy_keywords", "1;2;4;5;6;8;9;10;11;12"},
          {"pop_number_letter", Listed("balloon_find_")},
          {"number_letter", Listed("balloon_")},
          {"correct_answer_audio", "balloon_correct"},
          {"wrong_answer_audio", "balloon_wrong"},
          {"close_sentence", "Well done!;You popped them all!"},
          {"close_sentence_audio", "balloon_outro_01;balloon_outro_02"}};
}

// The game opened on a replay of its row, stepped until play has begun; null when it never does.
Manager* OpenGame(const std::string& dbFile) {
  Engine::Runtime::Reset();
  ActivityTest::PrepareScenes(ZentriExerciseBalloonPop::RegisterScene);
  const std::string folder = Manager::SoundBundlePath + std::string("/");
  ActivityTest::Voice(folder + "balloon_intro_numbers", 1.0f);
  for (const char* word : kWords) {
    ActivityTest::Voice(folder + "balloon_find_" + word, 0.6f);
    ActivityTest::Voice(folder + "balloon_" + word, 0.5f);
  }
  for (const char* name : {"balloon_bgm", "balloon_start_signal", "balloon_correct", "balloon_wrong"})
    ActivityTest::Voice(folder + name, 0.3f);
  for (const char* name : {"balloon_outro_01", "balloon_outro_02", "common_learn_end_fanfare"})
    ActivityTest::Voice(std::string("Sounds_common/") + name, 1.0f);
  *PlayState::isTutorial = false;
  if (!BenchFrame::LoadTextRow<Orvane::MasterTableZentriBalloonPop>(dbFile, "zentri_balloon_pop", kKey, Row()))
    return nullptr;
  Engine::Random::InitState(7);
  ActivityTest::OpenScene(ZentriExerciseBalloonPop::kNumbersScene, 34, kKey);
  auto* m = Manager::Instance();
  if (!m || m->refused()) return nullptr;
  bool playing = ActivityTest::StepUntil([] {
    auto* g = Manager::Instance();
    return g && g->introEnded() && g->timer && g->timer->gameObject()->activeInHierarchy();
  });
  // The balloons spread over the lanes.
  if (playing) Engine::Runtime::StepFrames(300, kStep);
  return playing ? Manager::Instance() : nullptr;
}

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
