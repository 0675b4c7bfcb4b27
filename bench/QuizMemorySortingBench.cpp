// The quiz, memory and sorting games: a frame of the memory window game with its 24 windows
// pulsing beside a bare frame step of as many objects (the "ratio" counter); and a jar-sorting
// release over 200 graphics under the finger beside one bare EventSystem::RaycastAll at the same
// point. CPU time.
#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

#include "activities/common/ActivitySceneTest.h"
#include "activities/common/DragPiece.h"
#include "activities/common/SceneKit.h"
#include "activities/quiz_memory_sorting/memory_windows/MemoryGameScene.h"
#include "activities/quiz_memory_sorting/memory_windows/Read_MemoryGameManager.h"
#include "activities/quiz_memory_sorting/sorting/SortingJar.h"
#include "activities/quiz_memory_sorting/sorting/SortingJarScene.h"
#include "bench/BareFrame.h"
#include "platform/input/EventSystem.h"
#include "platform/input/Input.h"
#include "platform/runtime/Random.h"
#include "platform/ui/ScreenPoint.h"
#include "tests/peers/TempFolder.h"

namespace {

using BenchFrame::kStep;
constexpr int kKey = 10001;

// ---- Memory windows

using Exercise_MemoryGame::Exercise_MemoryGameWindowItem;
using MemoryManager = Exercise_MemoryGame::Read_MemoryGameManager;

const std::vector<std::string> kWords = {"ant", "bee", "cat", "dog", "egg", "fox",
                                         "hat", "jam", "kite", "lion", "map", "nut"};

std::string Joined(const std::string& prefix = "") {
  std::string out;
  for (size_t i = 0; i < kWords.size(); ++i) out += (i ? ";" : "") + prefix + kWords[i];
  return out;
}

// Twelve sets: every one of the 24 windows in the scene is shown.
std::map<std::string, std::string> MemoryRow() {
  return {{"scene", "Read_MemoryGame"},
          {"sets", "12"},
          {"card_type", "1"},
          {"sound_BG", "bgm"},
          {"keyword", Joined()},
          {"full_or_not", "0"},
          {"img", Joined()},
          {"keyword_audio", Joined("v_")},
          {"sound_correct", "right"},
          {"sound_wrong", "wrong"},
          {"sound_effect", "open;close;move"},
          {"guidance_sentence", "Find two the same."},
          {"guidance_audio", "guide"},
          {"intro_sentence", "Let's open the windows!"},
          {"intro_sentence_audio", "intro"},
          {"outro_sentence", "Well done!"},
          {"outro_sentence_audio", "outro"}};
}

// The game opened on its row, past the intro and the tutorial; null when it never gets there.
MemoryManager* OpenMemoryGame(const std::string& dbFile) {
  Engine::Runtime::Reset();
  ActivityTest::PrepareScenes(Exercise_MemoryGame::RegisterScenes);
  const std::string folder = "Sounds_memory_game/";
  for (const char* name : {"intro", "outro", "bgm", "right", "wrong", "open", "close", "move", "guide"})
    ActivityTest::Voice(folder + name, 0.5f);
  for (auto& w : kWords) ActivityTest::Voice(folder + "v_" + w, 0.5f);
  if (!BenchFrame::LoadTextRow<Orvane::MasterTableCommonMemoryGame>(dbFile, "common_memory_game", kKey, MemoryRow()))
    return nullptr;
  Engine::Random::InitState(3);
  ActivityTest::OpenScene(Exercise_MemoryGame::kReadSceneName, 87, kKey);
  auto* m = MemoryManager::Instance();
  if (!m || m->refused() || !ActivityTest::StepUntil([] { return MemoryManager::Instance()->introEnded(); }))
    return nullptr;
  // A touch of nothing ends the tutorial.
  ActivityTest::Tap({990, 10}, 1);
  bool ready = ActivityTest::StepUntil(
      [] {
        auto* g = MemoryManager::Instance();
        return !g->isTutorial && !g->IsLock() && g->selectItems.empty();
      },
      5);
  return ready ? MemoryManager::Instance() : nullptr;
}

// Every window scales up and back (0.1 s each way, as the game's idle pulse), started anew each
// 12 frames: the frame of the game with all 24 windows pulsing.
void BM_MemoryWindowsPulsingFrame(benchmark::State& state) {
  Peers::TempFolder folder;
  auto* m = OpenMemoryGame(folder / "master.db");
  if (!m || m->read_MemoryGameWindowItems.size() != 24) {
    state.SkipWithError("the game never became playable");
    return;
  }
  std::vector<Exercise_MemoryGameWindowItem*> windows;
  for (auto& w : m->read_MemoryGameWindowItems) windows.push_back(w.Get());
  int objects = BenchFrame::ObjectCount();
  long frames = 0;
  int step = 0;
  double start = BenchFrame::CpuNs();
  for (auto _ : state) {
    if (step == 0)
      for (auto* w : windows) w->PlayScaleAni(m->cardScaleValue, m->cardScaleDuration);
    step = (step + 1) % 12;
    Engine::Runtime::Step(kStep);
    ++frames;
  }
  double timed = BenchFrame::CpuNs() - start;
  state.counters["objects"] = objects;
  Engine::Runtime::Reset();
  BenchFrame::ReportRatio(state, frames ? timed / frames : 0, BenchFrame::BareFrameNs(objects));
}
BENCHMARK(BM_MemoryWindowsPulsingFrame);

// ---- Jar sorting

using Exercise_SortingJar::SortingJarDragableObject;
using Exercise_SortingJar::SortingJarField;
using SortingManager = Exercise_SortingJar::SortingJarGameManager;

std::string Numbers(const std::string& prefix) {
  std::string out;
  for (int i = 1; i <= 10; ++i) out += (i > 1 ? ";" : "") + prefix + std::to_string(i);
  return out;
}

std::map<std::string, std::string> SortingRow() {
  return {{"sort_type", "stem_jar"},
          {"sort_category", "dog;fish;butterfly"},
          {"sort_object", "kennel01;bottle02;fence"},
          {"sort_bg_img", "sky;grass"},
          {"sound_down_up", ""},
          {"local_value", ""},
          {"sound_allert", "alert"},
          {"sound_BG", "bgm"},
          {"sound_worng", "wrong"},
          {"sound_good", "good"},
          {"sound_start", "start"},
          {"sound_counting", Numbers("n")},
          {"sound_counting_text", Numbers("")},
          {"sound_keyword_single", "s_dog;s_fish;s_butterfly"},
          {"sound_keyword_single_text", "dog;fish;butterfly"},
          {"sound_keyword_plural", "p_dog;p_fish;p_butterfly"},
          {"sound_keyword_plural_text", "dogs;fish;butterflies"},
          {"intro_sentence", "Sort them!"},
          {"intro_sentence_audio", "intro"},
          {"outro_sentence", "Sorted in {0}!"},
          {"outro_sentence_audio", "outro"}};
}

bool SortingPlayable() {
  auto* m = SortingManager::Instance();
  return m && !m->isDoSomeThingNow && !m->blockTouchPanel->activeSelf();
}

// The game opened on its row until the objects can be dragged; null when they never can.
SortingManager* OpenSorting(const std::string& dbFile) {
  Engine::Runtime::Reset();
  ActivityTest::PrepareScenes(Exercise_SortingJar::RegisterScene);
  const std::string folder = SortingManager::soundBundle + std::string("/");
  for (const char* name : {"intro", "outro", "alert", "bgm", "wrong", "good", "start", "s_dog", "s_fish",
                           "s_butterfly", "p_dog", "p_fish", "p_butterfly"})
    ActivityTest::Voice(folder + name, 0.5f);
  for (int i = 1; i <= 10; ++i) ActivityTest::Voice(folder + "n" + std::to_string(i), 0.3f);
  if (!BenchFrame::LoadTextRow<Orvane::MasterTableZentri2Sort>(dbFile, "zentri2_sort", kKey, SortingRow()))
    return nullptr;
  Engine::Random::InitState(4);
  ActivityTest::OpenScene(Exercise_SortingJar::kSceneName, 52, kKey);
  auto* m = SortingManager::Instance();
  if (!m || m->refused() || m->instanceList.empty() || !ActivityTest::StepUntil(SortingPlayable, 30)) return nullptr;
  return m;
}

// The other category's container: a wrong drop for `item`.
SortingJarField* WrongContainer(SortingJarDragableObject* item) {
  for (auto* f : Engine::FindObjectsOfType<SortingJarField>())
    if (f->IsDestination() && f->TargetName() != item->MyName()) return f;
  return nullptr;
}

// 200 images under the canvas at the container, drawn below the game's own parts.
void AddGraphicsAt(SortingManager* m, SortingJarField* container) {
  auto* canvas = m->backGroundImage->canvas();
  Engine::Vector3 at = container->transform()->position();
  for (int i = 0; i < 200; ++i) {
    auto* image = Activities::SceneKit::Image("Graphic_" + std::to_string(i), canvas->transform(), {}, {300, 300});
    image->transform()->SetPosition(at);
    image->transform()->SetSiblingIndex(0);
  }
}

struct SortingSetup {
  SortingManager* m = nullptr;
  SortingJarDragableObject* item = nullptr;
  SortingJarField* wrong = nullptr;
  Engine::Vector2 target;
};

SortingSetup PrepareRelease(const std::string& dbFile) {
  SortingSetup s;
  s.m = OpenSorting(dbFile);
  if (!s.m) return s;
  s.item = s.m->instanceList[0].Get();
  s.wrong = WrongContainer(s.item);
  if (!s.wrong) return s;
  s.target = ActivityTest::At(s.wrong->gameObject());
  AddGraphicsAt(s.m, s.wrong);
  Engine::Runtime::Step(kStep);
  return s;
}

// An object held over the other category's container, then, timed, its release only: the piece's
// list of every hit under the finger, the drop test and the wrong drop's judging (sound, record,
// the way home).
void BM_SortingJarReleaseOver200Graphics(benchmark::State& state) {
  Peers::TempFolder folder;
  auto s = PrepareRelease(folder / "master.db");
  if (!s.wrong) {
    state.SkipWithError("the game never offered its objects");
    return;
  }
  auto* system = Engine::EventSystem::current();
  auto* piece = s.item->GetComponent<Activities::DragPiece>();
  double releaseNs = 0;
  long releases = 0;
  for (auto _ : state) {
    state.PauseTiming();
    Engine::Vector2 from = ActivityTest::At(s.item->gameObject());
    Engine::Input::TouchDown(0, from);
    Engine::Runtime::Step(kStep);
    Engine::Input::TouchMove(0, (from + s.target) * 0.5f);
    Engine::Runtime::Step(kStep);
    Engine::Input::TouchMove(0, s.target);
    Engine::Runtime::Step(kStep);
    auto* pointer = system ? system->GetPointerData(0) : nullptr;
    if (!pointer || !piece || !piece->isFollowing()) {
      state.SkipWithError("the object did not follow the finger");
      break;
    }
    state.ResumeTiming();
    double start = BenchFrame::CpuNs();
    piece->OnEndDrag(*pointer);
    releaseNs += BenchFrame::CpuNs() - start;
    ++releases;
    state.PauseTiming();
    Engine::Input::TouchUp(0);
    // Home again before the next press.
    Engine::Runtime::StepFrames(40, kStep);
    state.ResumeTiming();
  }
  // The bare baseline: RaycastAll with the finger at the same point over the same scene.
  double bareNs = 0;
  if (releases) {
    Engine::Input::TouchDown(0, s.target);
    Engine::Runtime::Step(kStep);
    if (auto* pointer = system->GetPointerData(0)) {
      std::vector<Engine::RaycastResult> hits;
      constexpr int kCasts = 2000;
      double start = BenchFrame::CpuNs();
      for (int i = 0; i < kCasts; ++i) {
        hits.clear();
        system->RaycastAll(*pointer, hits);
        benchmark::DoNotOptimize(hits.data());
      }
      bareNs = (BenchFrame::CpuNs() - start) / kCasts;
      state.counters["hits"] = static_cast<double>(hits.size());
    }
    BenchFrame::ReportRatio(state, releaseNs / releases, bareNs);
    state.counters["release_ns"] = releaseNs / releases;
  }
  Engine::Input::TouchUp(0);
  Engine::Runtime::Reset();
}
BENCHMARK(BM_SortingJarReleaseOver200Graphics);

// The same scene, the same 200 graphics and a finger at the container: one RaycastAll.
void BM_BareRaycastAllOverSortingGraphics(benchmark::State& state) {
  Peers::TempFolder folder;
  auto s = PrepareRelease(folder / "master.db");
  if (!s.wrong) {
    state.SkipWithError("the game never offered its objects");
    return;
  }
  Engine::Input::TouchDown(0, s.target);
  Engine::Runtime::Step(kStep);
  auto* system = Engine::EventSystem::current();
  auto* pointer = system ? system->GetPointerData(0) : nullptr;
  if (!pointer) {
    state.SkipWithError("no pointer");
    return;
  }
  std::vector<Engine::RaycastResult> hits;
  for (auto _ : state) {
    hits.clear();
    system->RaycastAll(*pointer, hits);
    benchmark::DoNotOptimize(hits.data());
  }
  state.counters["hits"] = static_cast<double>(hits.size());
  Engine::Input::TouchUp(0);
  Engine::Runtime::Reset();
}
BENCHMARK(BM_BareRaycastAllOverSortingGraphics);

}  // namespace
