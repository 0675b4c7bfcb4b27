// The talk keyword games: frames of word-search swipes (a finger pressed on a row's first letter,
// drawn through the row's six letters, held and let go) beside a bare frame step of as many
// objects (the "ratio" counter). CPU time.
#include <benchmark/benchmark.h>

#include <map>
#include <string>

#include "activities/common/ActivitySceneTest.h"
#include "activities/talk_keyword/word_search/WordSearchManager.h"
#include "activities/talk_keyword/word_search/WordSearchScene.h"
#include "appbase/state/GlobalStateData.h"
#include "bench/BareFrame.h"
#include "lessons/state/LessonSession.h"
#include "platform/input/Input.h"
#include "platform/runtime/Random.h"
#include "tests/peers/TempFolder.h"

namespace {

using BenchFrame::kStep;
using TalkWordSearch::WordSearchBlock;
using Manager = TalkWordSearch::WordSearchManager;
constexpr int kKey = 10001;

std::map<std::string, std::string> WordSearchRow() {
  return {{"full_keyword_text", "cat;dog;red apple"},
          {"full_keyword_audio", "f_cat;f_dog;f_apple"},
          {"partial_keyword_text", "cat;dog;apple"},
          {"partial_keyword_audio", "p_cat;p_dog;p_apple"},
          {"keyword_img", "cat;dog;apple"},
          {"tutorial_audio", "t1;t2;t3"},
          {"tutorial_audio_dc", "Find.;Swipe.;Down too."},
          {"instruction_audio", "instruction"},
          {"instruction_audio_dc", "Find the words and swipe them."},
          {"sfx_audio", "s_start;s_swipe;s_hint;s_correct;s_wrong;s_flip"},
          {"bgm_audio", "bgm"},
          {"intro_sentence", "Let's find the words!"},
          {"intro_sentence_audio", "intro"},
          {"outro_sentence", "Well found!"},
          {"outro_sentence_audio", "outro"}};
}

// The game opened on a replay of its row, past the intro; null when it never gets there.
Manager* OpenWordSearch(const std::string& dbFile) {
  Engine::Runtime::Reset();
  ActivityTest::PrepareScenes(TalkWordSearch::RegisterScene);
  const std::string folder = Manager::SoundBundleName + std::string("/");
  for (const char* name :
       {"intro", "outro", "t1", "t2", "t3", "instruction", "s_start", "s_hint", "s_correct", "s_wrong",
        "s_flip", "f_cat", "f_dog", "f_apple", "p_cat", "p_dog", "p_apple"})
    ActivityTest::Voice(folder + name, 0.5f);
  ActivityTest::Voice(folder + "s_swipe", 2.0f);
  ActivityTest::Voice(folder + "bgm", 5.0f);
  Lessons::LessonSession::SetTutorial(false);
  if (!BenchFrame::LoadTextRow<Orvane::MasterTableTalkWordSearch>(dbFile, "talk_word_search", kKey,
                                                                  WordSearchRow()))
    return nullptr;
  Engine::Random::InitState(5);
  ActivityTest::OpenScene("Exercise_WordSearch_Talk1", 89, kKey);
  auto* m = Manager::Instance();
  if (!m || m->refused() || !m->board) return nullptr;
  bool ready = ActivityTest::StepUntil([] {
    auto* g = Manager::Instance();
    return g && g->introEnded() && !g->IsTutorial();
  });
  return ready ? Manager::Instance() : nullptr;
}

// Cycles of 40 frames on one of the six rows in turn: the press on the first letter, a nudge that
// starts the drag, four frames per letter to the sixth, held, the release (no keyword fills a whole
// row, so each swipe is judged wrong) and idle frames after it.
void BM_WordSearchSwipeFrame(benchmark::State& state) {
  Peers::TempFolder folder;
  auto* m = OpenWordSearch(folder / "master.db");
  if (!m) {
    state.SkipWithError("the game never became playable");
    return;
  }
  auto* board = m->board.Get();
  int objects = BenchFrame::ObjectCount();
  long frames = 0, swipes = 0;
  int step = 0, row = 0;
  Engine::Vector2 at;
  auto cell = [&](int column) { return ActivityTest::At(board->BlockAt(row, column)->gameObject()); };
  double start = BenchFrame::CpuNs();
  for (auto _ : state) {
    if (step == 0) {
      at = cell(0);
      Engine::Input::TouchDown(0, at);
    } else if (step == 1) {
      Engine::Input::TouchMove(0, at + Engine::Vector2{12, 0});
    } else if (step <= 21) {
      // Columns 1 to 5, four frames each.
      int column = 1 + (step - 2) / 4;
      float part = static_cast<float>((step - 2) % 4 + 1) / 4;
      Engine::Vector2 from = cell(column - 1), to = cell(column);
      Engine::Input::TouchMove(0, from + (to - from) * part);
    } else if (step == 26) {
      if (board->isSwipe) ++swipes;
      Engine::Input::TouchUp(0);
      row = (row + 1) % TalkWordSearch::WordSearchBoard::BoardSize;
    }
    step = (step + 1) % 40;
    Engine::Runtime::Step(kStep);
    ++frames;
  }
  double timed = BenchFrame::CpuNs() - start;
  state.counters["objects"] = objects;
  state.counters["swipes"] = static_cast<double>(swipes);
  Engine::Input::TouchUp(0);
  Engine::Runtime::Reset();
  if (frames >= 40 && swipes == 0) {
    state.SkipWithError("the board never took a swipe");
    return;
  }
  BenchFrame::ReportRatio(state, frames ? timed / frames : 0, BenchFrame::BareFrameNs(objects));
}
BENCHMARK(BM_WordSearchSwipeFrame);

}  // namespace
