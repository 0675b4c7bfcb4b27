#pragma once
// The balloon-pop game opened on a replay of a row of twelve numbers, its balloons rising along
// their lanes: a page that moves every frame, for the benchmarks.
#include <map>
#include <string>

#include "activities/common/ActivitySceneTest.h"
#include "activities/counting/balloon_pop/BalloonPopScene.h"
#include "activities/counting/balloon_pop/BaseBalloonPopManager.h"
#include "appbase/state/GlobalStateData.h"
#include "bench/BareFrame.h"
#include "lessons/state/LessonSession.h"
#include "platform/runtime/Random.h"
#include "platform/scene/Screen.h"

namespace BalloonPopGame {

using Manager = ZentriExerciseBalloonPop::BaseBalloonPopManager;
inline constexpr int kKey = 10001;
inline constexpr int kNumbers = 12;

inline const char* const kWords[kNumbers] = {"one",   "two",   "three", "four", "five",   "six",
                                             "seven", "eight", "nine",  "ten",  "eleven", "twelve"};

inline std::string Listed(const std::string& prefix) {
  std::string out;
  for (int i = 0; i < kNumbers; ++i) out += (i ? ";" : "") + prefix + kWords[i];
  return out;
}

// Two keywords and ten dummies: twelve balloons; more questions than the frames ever answer.
inline std::map<std::string, std::string> Row() {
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

// The game opened on a replay of its row (at the screen size given, or the test kit's), stepped
// until play has begun; null when it never does.
inline Manager* OpenGame(const std::string& dbFile, int width = 0, int height = 0) {
  Engine::Runtime::Reset();
  ActivityTest::PrepareScenes(ZentriExerciseBalloonPop::RegisterScene);
  if (width > 0 && height > 0) Engine::Screen::SetResolution(width, height);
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
  Lessons::LessonSession::SetTutorial(false);
  if (!BenchFrame::LoadTextRow<Orvane::MasterTableZentriBalloonPop>(dbFile, "zentri_balloon_pop", kKey,
                                                                    Row()))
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
  if (playing) Engine::Runtime::StepFrames(300, BenchFrame::kStep);
  return playing ? Manager::Instance() : nullptr;
}

}  // namespace BalloonPopGame
