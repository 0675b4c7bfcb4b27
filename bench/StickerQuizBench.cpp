// The phonics sticker quiz: the frames of a drag of a wrong picture over the picture blank, its
// release and the flight back (a new drag starting half a second into the flight), beside a bare
// frame step of as many objects (the "ratio" counter); and one release over 200 graphics under
// the finger beside one bare EventSystem::RaycastAll at the same point. CPU time.
#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

#include "activities/common/SceneKit.h"
#include "activities/sticker_quizzes/frame/StickerQuizBottomBar.h"
#include "activities/sticker_quizzes/frame/StickerQuizExample.h"
#include "activities/sticker_quizzes/phonics/StickerQuizPhonicsManager.h"
#include "activities/sticker_quizzes/phonics/StickerQuizPhonicsScene.h"
#include "activities/sticker_quizzes/phonics/StickerQuizPhonicsStage.h"
#include "activities/sticker_quizzes/phonics/StkicerQuizPhonicsQuest.h"
#include "appbase/state/GlobalStateData.h"
#include "bench/BareFrame.h"
#include "engine/popups/LoadingPopup.h"
#include "engine/sound/SoundManager.h"
#include "lessons/frame/SequenceManager.h"
#include "lessons/state/ExerciseLaunch.h"
#include "lessons/state/LessonSession.h"
#include "platform/assets/AudioClip.h"
#include "platform/assets/Resources.h"
#include "platform/audio/AudioSource.h"
#include "platform/input/EventSystem.h"
#include "platform/input/Input.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Screen.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScreenPoint.h"
#include "tests/peers/TempFolder.h"

using Lessons::ExerciseLaunch;
using Lessons::SequenceManager;

namespace {

using BenchFrame::kStep;
using Manager = StickerQuiz::StickerQuizPhonicsManager;
using Quest = StickerQuiz::StkicerQuizPhonicsQuest;
using StickerQuiz::StickerQuizExample;
constexpr int kKey = 10001;

std::map<std::string, std::string> PhonicsRow() {
  return {{"bgm", "bgm"},
          {"keyword_DC", "cat;bag"},
          {"keyword_image", "pic_cat;pic_bag"},
          {"keyword_sound", "s_cat;s_bag"},
          {"keyword_text", "cat;bag"},
          {"keyword_text_blank", "1;1"},
          {"incorrect_image", "pic_dog;pic_sun;pic_pen;pic_fox"},
          {"incorrect_sound", "s_dog;s_sun;s_pen;s_fox"},
          {"incorrect_image2", ""},
          {"incorrect_sound2", ""},
          {"sound_effect", "fx_solved;fx_wrong;fx_alarm"},
          {"intro_sentence", "Find the letter!"},
          {"intro_sentence_audio", "intro"},
          {"inst_sentence", ""},
          {"inst_sentence_audio", ""},
          {"outro_sentence", "Well done!"},
          {"outro_sentence_audio", "outro"}};
}

void Voice(const std::string& path) {
  Engine::Resources::Register(path, Engine::AudioClip::Create(path, 500, 1, 1000));
}

// The quiz opened on its row and stepped until the first picture can be dragged; null when it
// never can.
Manager* OpenQuiz(const std::string& dbFile) {
  Engine::Runtime::Reset();
  Engine::Screen::SetResolution(1000, 500);
  SequenceManager::RegisterTemplate();
  StickerQuizPhonicsScene::RegisterScene();
  Engine::SceneManager::RegisterScene(LoadingPopup::sceneName, &LoadingPopup::BuildScene);
  Engine::SceneManager::RegisterScene("Blank", [](Engine::Scene) {});
  auto* service = Engine::GameObject::Create("SoundManager");
  service->AddComponent<Engine::AudioSource>();
  service->AddComponent<SoundManager>();
  Engine::DontDestroyOnLoad(service);
  const std::string bundle = Manager::soundBundle;
  for (const char* name : {"bgm", "intro", "outro", "s_cat", "s_bag", "s_dog", "s_sun", "s_pen", "s_fox",
                           "fx_solved", "fx_wrong", "fx_alarm", "zentri_voice/kivo_a", "zentri_voice/kivo_A"})
    Voice(bundle + "/" + name);
  Voice("Sounds_common/outro");
  Voice("Sounds_common/common_learn_end_fanfare");
  Voice("Sounds_common/quiz_ui_object_4pcs");
  Lessons::LessonSession::SetTutorial(false);
  if (!BenchFrame::LoadTextRow<Orvane::MasterTableZentriQuiz>(dbFile, "zentri_quiz", kKey, PhonicsRow()))
    return nullptr;
  ExerciseLaunch::Open(ExerciseInfo(0, 45, kKey, 1));
  Engine::SceneManager::LoadScene(StickerQuiz::kStickerQuizPhonicsScene);
  for (int frame = 0; frame < 60 * 60; ++frame) {
    Engine::Runtime::Step(kStep);
    auto* m = Manager::Instance();
    if (m && m->introEnded() && m->Stage() && m->Stage()->Quest(0) &&
        m->Stage()->Quest(0)->questState == Quest::QuestState::Image && m->Frame()->canTouch) {
      // The bar's icons come to rest.
      Engine::Runtime::StepFrames(60, kStep);
      return m;
    }
  }
  return nullptr;
}

StickerQuizExample* WrongExample(Manager* m) {
  m->BottomBar()->CollectExamples();
  for (auto& e : m->BottomBar()->examples)
    if (!e->IsAnswer()) return e.Get();
  return nullptr;
}

Engine::Vector2 BlankPoint(Manager* m) {
  return *Engine::ScreenPointOf(m->Stage()->Quest(0)->transform()->Find("Blank_image")->gameObject());
}

// Cycles of 45 frames: press on a wrong picture, six moves to the blank, the release, and 37
// frames of the flight back before the next press stops it.
void BM_PhonicsStickerDragAndFlightFrame(benchmark::State& state) {
  Peers::TempFolder folder;
  auto* m = OpenQuiz(folder / "master.db");
  StickerQuizExample* wrong = m ? WrongExample(m) : nullptr;
  if (!wrong) {
    state.SkipWithError("the quiz never offered its pictures");
    return;
  }
  Engine::Vector2 blank = BlankPoint(m);
  int objects = BenchFrame::ObjectCount();
  long frames = 0;
  int step = 0;
  Engine::Vector2 from;
  double start = BenchFrame::CpuNs();
  for (auto _ : state) {
    if (step == 0) {
      from = *Engine::ScreenPointOf(wrong->gameObject());
      Engine::Input::TouchDown(0, from);
    } else if (step <= 6) {
      Engine::Input::TouchMove(0, from + (blank - from) * (step / 6.0f));
    } else if (step == 7) {
      Engine::Input::TouchUp(0);
    }
    step = (step + 1) % 45;
    Engine::Runtime::Step(kStep);
    ++frames;
  }
  double timed = BenchFrame::CpuNs() - start;
  state.counters["objects"] = objects;
  Engine::Input::TouchUp(0);
  Engine::Runtime::Reset();
  BenchFrame::ReportRatio(state, frames ? timed / frames : 0, BenchFrame::BareFrameNs(objects));
}
BENCHMARK(BM_PhonicsStickerDragAndFlightFrame);

// 200 images under the canvas at the blank, drawn below the quiz's own parts.
void AddGraphicsAt(Manager* m) {
  auto* canvas = m->canvas->transform();
  auto* blank = m->Stage()->Quest(0)->transform()->Find("Blank_image");
  Engine::Vector3 at = blank->position();
  for (int i = 0; i < 200; ++i) {
    auto* image = Activities::SceneKit::Image("Graphic_" + std::to_string(i), canvas, {}, {300, 300});
    image->transform()->SetPosition(at);
    image->transform()->SetSiblingIndex(0);
  }
}

// A drag held over the blank, then, timed, its release only: the piece's list of every hit under
// the finger, the drop test and the wrong picture's judging (record, sound, flight back).
void BM_PhonicsStickerReleaseOver200Graphics(benchmark::State& state) {
  Peers::TempFolder folder;
  auto* m = OpenQuiz(folder / "master.db");
  StickerQuizExample* wrong = m ? WrongExample(m) : nullptr;
  if (!wrong) {
    state.SkipWithError("the quiz never offered its pictures");
    return;
  }
  Engine::Vector2 blank = BlankPoint(m);
  AddGraphicsAt(m);
  Engine::Runtime::Step(kStep);
  auto* system = Engine::EventSystem::current();
  size_t hitCount = 0;
  for (auto _ : state) {
    state.PauseTiming();
    Engine::Vector2 from = *Engine::ScreenPointOf(wrong->gameObject());
    Engine::Input::TouchDown(0, from);
    Engine::Runtime::Step(kStep);
    Engine::Input::TouchMove(0, (from + blank) * 0.5f);
    Engine::Runtime::Step(kStep);
    Engine::Input::TouchMove(0, blank);
    Engine::Runtime::Step(kStep);
    auto* pointer = system ? system->GetPointerData(0) : nullptr;
    if (!pointer || !wrong->piece() || !wrong->piece()->isFollowing()) {
      state.SkipWithError("the picture did not follow the finger");
      break;
    }
    state.ResumeTiming();
    wrong->piece()->OnPointerUp(*pointer);
    state.PauseTiming();
    hitCount = wrong->raycastResults.size();
    Engine::Input::TouchUp(0);
    Engine::Runtime::Step(kStep);
    state.ResumeTiming();
  }
  state.counters["hits"] = static_cast<double>(hitCount);
  Engine::Input::TouchUp(0);
  Engine::Runtime::Reset();
}
BENCHMARK(BM_PhonicsStickerReleaseOver200Graphics);

// The same scene, the same 200 graphics and a finger at the blank: one RaycastAll of the event system.
void BM_BareRaycastAllOver200Graphics(benchmark::State& state) {
  Peers::TempFolder folder;
  auto* m = OpenQuiz(folder / "master.db");
  if (!m) {
    state.SkipWithError("the quiz never opened");
    return;
  }
  Engine::Vector2 blank = BlankPoint(m);
  AddGraphicsAt(m);
  Engine::Input::TouchDown(0, blank);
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
BENCHMARK(BM_BareRaycastAllOver200Graphics);

}  // namespace
