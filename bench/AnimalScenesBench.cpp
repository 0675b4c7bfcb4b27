// The animal-scene sticker quiz: a frame of the quiz with seven animals in the scene, four stickers
// in the box and a finger down holding a sticker that follows it, beside a bare frame step of as
// many objects (the "ratio" counter). CPU time.
#include <benchmark/benchmark.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "activities/common/ActivitySceneTest.h"
#include "activities/common/DragPiece.h"
#include "activities/sticker_quizzes/animal_scenes/StickerQuizGameManager.h"
#include "activities/sticker_quizzes/animal_scenes/StickerQuizParts.h"
#include "activities/sticker_quizzes/animal_scenes/StickerQuizScene.h"
#include "appbase/state/GlobalStateData.h"
#include "bench/BareFrame.h"
#include "engine/popups/LoadingPopup.h"
#include "lessons/state/LessonSession.h"
#include "platform/assets/Resources.h"
#include "platform/assets/Texture2D.h"
#include "platform/input/Input.h"
#include "platform/runtime/Random.h"
#include "platform/scene/SceneManager.h"
#include "tests/peers/TempFolder.h"

namespace {

using BenchFrame::kStep;
using Manager = StickerQuiz::StickerQuizGameManager;
using StickerQuiz::kStickerQuizScene;
using StickerQuiz::StickerQuiz2DObject;
using StickerQuiz::StickerState;
constexpr int kKey = 20004;

const std::vector<std::string> kAnimals = {"fish", "crab", "seal", "frog", "duck", "bear", "lion"};
const std::vector<std::string> kOthers = {"cat", "dog", "cow", "pig", "hen", "owl", "bee",
                                          "ant", "bat", "fox", "elk", "emu", "yak", "ram"};

std::string Listed(const std::string& prefix) {
  std::string out;
  for (size_t i = 0; i < kAnimals.size(); ++i) out += (i ? ";" : "") + prefix + kAnimals[i];
  return out;
}

// Seven keywords, three wrong words each.
std::map<std::string, std::string> Row() {
  std::string wrong;
  for (size_t i = 0; i < kAnimals.size(); ++i) {
    wrong += i ? ";" : "";
    for (size_t k = 0; k < 3; ++k) wrong += (k ? "," : "") + kOthers[(i * 2 + k) % kOthers.size()];
  }
  return {{"bg_image", "sea"},
          {"keywords", Listed("")},
          {"wrong_answer", wrong},
          {"text_img", ""},
          {"background_audio", "intro_sound"},
          {"quiz_audio", Listed("q_")},
          {"keyword_audio", Listed("w_")},
          {"bg_audio", "bgm"},
          {"effect_audio", "fx_in;fx_pick;fx_wrong;fx_right;fx_puff;fx_fly;fx_done"},
          {"intro_sentence", "Find the sea animals!"},
          {"intro_sentence_audio", "intro"},
          {"outro_sentence", "Well done!"},
          {"outro_sentence_audio", "outro"}};
}

std::shared_ptr<Engine::Sprite> Picture(const std::string& name) {
  auto sprite = Engine::Sprite::FromTexture(Engine::Texture2D::Create(8, 8));
  sprite->SetName(name);
  return sprite;
}

// The quiz opened on its row and stepped until a sticker can be dragged; null when it never can.
Manager* OpenQuiz(const std::string& dbFile) {
  Engine::Runtime::Reset();
  ActivityTest::PrepareScenes(StickerQuizScene::RegisterScene);
  Engine::SceneManager::RegisterScene(LoadingPopup::sceneName, &LoadingPopup::BuildScene);
  Engine::SceneManager::RegisterScene("Blank", [](Engine::Scene) {});
  const std::string bundle = Manager::soundBundle;
  for (const char* name : {"intro_sound", "bgm", "fx_in", "fx_pick", "fx_wrong", "fx_right", "fx_puff",
                           "fx_fly", "fx_done", "intro", "outro"})
    ActivityTest::Voice(bundle + "/" + name, 0.3f);
  for (auto& a : kAnimals) {
    ActivityTest::Voice(bundle + "/q_" + a, 0.3f);
    ActivityTest::Voice(bundle + "/w_" + a, 0.3f);
    Engine::Resources::Register("StickerQuiz_20004/sea_text_" + a, Picture("sea_text_" + a));
  }
  ActivityTest::Voice("Sounds_common/outro", 0.5f);
  for (auto* words : {&kAnimals, &kOthers})
    for (auto& w : *words)
      Engine::Resources::Register("StickerQuiz_common/Images/img_" + w, Picture("img_" + w));
  Engine::Resources::Register("StickerQuiz_20004/sea", Picture("sea"));
  Lessons::LessonSession::SetTutorial(false);
  if (!BenchFrame::LoadTextRow<Orvane::MasterTableZentri2StemStickerquiz>(dbFile, "zentri2_stem_stickerquiz",
                                                                          kKey, Row()))
    return nullptr;
  Engine::Random::InitState(9);
  ActivityTest::OpenScene(kStickerQuizScene, 58, kKey);
  auto* m = Manager::Instance();
  if (!m || m->refused()) return nullptr;
  bool ready = ActivityTest::StepUntil([] {
    auto* g = Manager::Instance();
    return g && g->introEnded() && g->state == StickerState::Idle;
  });
  return ready ? Manager::Instance() : nullptr;
}

StickerQuiz2DObject* WrongSticker(Manager* m) {
  for (auto& s : m->sticker2DObj)
    if (s && s->GetStickerName() != m->GetCurrentQuizString()) return s.Get();
  return nullptr;
}

// A wrong sticker pressed and dragged, then, timed, frames of the finger circling below the
// question mark with the sticker following it.
void BM_AnimalSceneQuizFingerDownFrame(benchmark::State& state) {
  Peers::TempFolder folder;
  auto* m = OpenQuiz(folder / "master.db");
  StickerQuiz2DObject* sticker = m ? WrongSticker(m) : nullptr;
  if (!sticker || m->sticker2DObj.size() != 4 || m->sticker3DObj.size() != kAnimals.size()) {
    state.SkipWithError("the quiz never offered its stickers");
    return;
  }
  Engine::Vector2 from = ActivityTest::At(sticker->gameObject());
  Engine::Vector2 centre = from + (ActivityTest::At(m->questionMark.Get()) - from) * 0.5f;
  Engine::Input::TouchDown(0, from);
  Engine::Runtime::Step(kStep);
  Engine::Input::TouchMove(0, centre);
  Engine::Runtime::Step(kStep);
  if (!sticker->Piece() || !sticker->Piece()->isFollowing()) {
    state.SkipWithError("the sticker did not follow the finger");
    return;
  }
  int objects = BenchFrame::ObjectCount();
  long frames = 0;
  double start = BenchFrame::CpuNs();
  for (auto _ : state) {
    float a = static_cast<float>(frames % 120) * (6.2831853f / 120);
    Engine::Input::TouchMove(0, centre + Engine::Vector2{40 * std::cos(a), 40 * std::sin(a)});
    Engine::Runtime::Step(kStep);
    ++frames;
  }
  double timed = BenchFrame::CpuNs() - start;
  bool held = sticker->Piece() && sticker->Piece()->isFollowing();
  state.counters["objects"] = objects;
  Engine::Input::TouchUp(0);
  Engine::Runtime::Reset();
  if (!held) {
    state.SkipWithError("the sticker was let go during the frames");
    return;
  }
  BenchFrame::ReportRatio(state, frames ? timed / frames : 0, BenchFrame::BareFrameNs(objects));
}
BENCHMARK(BM_AnimalSceneQuizFingerDownFrame);

}  // namespace
