// The colours sticker play: a frame of the trash sweep over a picture of 100 stickers (the sweep
// line crossing the picture, stickers removed as it passes and destroyed a quarter second later)
// beside a bare frame step of as many objects (the "ratio" counter). CPU time.
#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "activities/colour/coloring_toss/ColoringToss.h"
#include "activities/colour/colouringplay/ColorsStickerPlayManager.h"
#include "activities/colour/colouringplay/ColorsStickerPlayScene.h"
#include "bench/BareFrame.h"
#include "engine/sound/SoundManager.h"
#include "lessons/frame/SequenceManager.h"
#include "lessons/state/ExerciseLaunch.h"
#include "platform/anim/Material.h"
#include "platform/assets/AudioClip.h"
#include "platform/assets/Resources.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Screen.h"
#include "tests/peers/TempFolder.h"

using Lessons::ExerciseLaunch;
using Lessons::SequenceManager;

namespace {

using BenchFrame::kStep;
using Colouring::ColorsColoringPlayManager;
// Used both for the table row and for the exercise that is opened; the two must agree for the
// scene to find its row.
constexpr int kKey = 10001;
// FillPicture's spacing suits this number: 99 steps of 7.4 run from x = -370 to 362.6. Another
// count needs another spacing.
constexpr int kStickers = 100;

void Voice(const std::string& path) {
  Engine::Resources::Register(path, Engine::AudioClip::Create(path, 300, 1, 1000));
}

std::shared_ptr<Engine::Material> Painted(Engine::Color color) {
  auto paint = Engine::Texture2D::Create(64, 64, Engine::TextureFormat::RGBA32, false);
  paint->SetPixels(std::vector<Engine::Color>(64 * 64, color));
  paint->Apply();
  auto material = Engine::Material::Create("UI/Default");
  material->SetMainTexture(paint);
  return material;
}

// The play scene after a hand-over of three pictures, past its intro; null when it never plays.
ColorsColoringPlayManager* OpenPlay(const Peers::TempFolder& folder) {
  Engine::Runtime::Reset();
  Engine::Screen::SetResolution(1000, 500);
  SequenceManager::RegisterTemplate();
  Colouring::RegisterColorsStickerPlayScene();
  auto* service = Engine::GameObject::Create("SoundManager");
  service->AddComponent<Engine::AudioSource>();
  service->AddComponent<SoundManager>();
  Engine::DontDestroyOnLoad(service);
  // These are the names the table row below refers to, so a sound added there needs registering
  // here as well.
  for (const char* name : {"intro", "bgm", "put", "move", "trash", "back", "w_red", "w_green", "w_blue"})
    Voice(std::string("Sounds_coloring/") + name);
  Voice("Sounds_common/outro");
  // The lists are separated by semicolons and go by position: "red" belongs with w_red and with
  // the first picture handed over below. All three must keep the same length and order.
  if (!BenchFrame::LoadTextRow<Orvane::MasterTableZentriColorsColoring>(
          folder / "master.db", "zentri_colors_coloring", kKey,
          {{"sticker_sound", "w_red;w_green;w_blue"},
           {"sount_text", "red;green;blue"},
           {"sound_sfx", "put;move;trash;back"},
           {"sound_BG", "bgm"},
           {"intro_sentence", "Stickers!"},
           {"intro_sentence_audio", "intro"},
           {"outro_sentence", "Well done!"},
           {"outro_sentence_audio", "outro"}}))
    return nullptr;
  auto sprite = Engine::Sprite::FromTexture(Engine::Texture2D::Create(8, 8));
  // The pictures are handed over and the exercise opened before the scene is loaded, since the
  // scene starts from both.
  Colouring::ColoringToss::Hand({Painted({1, 0, 0, 1}), Painted({0, 1, 0, 1}), Painted({0, 0, 1, 1})},
                                {sprite, sprite, sprite});
  ExerciseLaunch::Open(ExerciseInfo(0, 77, kKey, 1));
  Engine::SceneManager::LoadScene(ColorsColoringPlayManager::SceneName);
  ColorsColoringPlayManager* m = nullptr;
  // Gives up after 1,800 steps. The manager is looked up anew in each one, as it does not exist
  // until the scene has loaded, and the play counts as begun once its block object is inactive.
  for (int frame = 0; frame < 60 * 30; ++frame) {
    Engine::Runtime::Step(kStep);
    m = ColorsColoringPlayManager::Instance();
    if (m && m->Block() && !m->Block()->activeSelf()) return m;
  }
  return nullptr;
}

// 100 stickers placed across the picture, as the buttons make them.
void FillPicture(ColorsColoringPlayManager* m) {
  auto* board = m->BackgroundParent();
  *Activities::BoardSticker::imageParant = board;
  // Sticker 7 stands at x = -370 + 51.8 = -318.2 and y = 2 x 20 = 40. Spreading them along x lets
  // the sweep line meet them a few at a time instead of all at once.
  for (int i = 0; i < kStickers; ++i) {
    // The buttons are taken in turn: with three of them, sticker 4 copies button 1. The list must
    // not be empty, as its size is the divisor; both benchmarks check this before calling.
    auto& button = m->stickers[static_cast<size_t>(i) % m->stickers.size()];
    auto* object = m->stickerTemplate->Instantiate(board);
    auto* sticker = object->GetComponent<Activities::BoardSticker>();
    if (auto* image = object->GetComponent<Engine::Image>())
      image->material = button->GetComponent<Engine::Image>()->material;
    sticker->gameManager = m;
    sticker->wordText = button->keyword;
    sticker->dropScale = 1.5f;
    object->transform()->SetLocalPosition({-370 + 7.4f * static_cast<float>(i), static_cast<float>(i % 5) * 20, 0});
    // Comes last, when the sticker's manager, word, scale and position are all set.
    sticker->CheckSticker(false);
  }
}

void BM_FrameOfTheHundredStickerSweep(benchmark::State& state) {
  // Declared before the scene is opened and kept to the end of the function, because master.db
  // lies in this folder.
  Peers::TempFolder folder;
  auto* m = OpenPlay(folder);
  if (!m || m->stickers.empty()) {
    state.SkipWithError("the play scene never played");
    return;
  }
  FillPicture(m);
  // One step outside the timing takes the first-frame work of the new stickers.
  Engine::Runtime::Step(kStep);
  // Counted while the picture is full. The bare frame is measured with this number, though the
  // sweep lowers the real count as it goes.
  const int objects = BenchFrame::ObjectCount();
  long frames = 0;
  double timed = 0;
  m->ClearStickers();
  for (auto _ : state) {
    // A sweep over: the picture is filled again outside the timing.
    if (!m->wiping) {
      state.PauseTiming();
      // The swept stickers go a quarter second after the line passes them.
      for (int i = 0; i < 20; ++i) Engine::Runtime::Step(kStep);
      FillPicture(m);
      Engine::Runtime::Step(kStep);
      m->ClearStickers();
      state.ResumeTiming();
    }
    // The ratio rests on this clock, read right around the step, so neither the refilling nor the
    // cost of pausing the library's timer enters it.
    double start = BenchFrame::CpuNs();
    Engine::Runtime::Step(kStep);
    timed += BenchFrame::CpuNs() - start;
    ++frames;
  }
  state.counters["objects"] = objects;
  // The scene is cleared before BareFrameNs runs, so that its objects do not weigh on the bare
  // frame.
  Engine::Runtime::Reset();
  BenchFrame::ReportRatio(state, frames ? timed / static_cast<double>(frames) : 0, BenchFrame::BareFrameNs(objects));
}
BENCHMARK(BM_FrameOfTheHundredStickerSweep);

// The same picture standing, no sweep: what the 100 stickers cost a frame by themselves.
void BM_FrameOfTheHundredStickerPicture(benchmark::State& state) {
  Peers::TempFolder folder;
  auto* m = OpenPlay(folder);
  if (!m || m->stickers.empty()) {
    state.SkipWithError("the play scene never played");
    return;
  }
  FillPicture(m);
  Engine::Runtime::Step(kStep);
  const int objects = BenchFrame::ObjectCount();
  long frames = 0;
  // Nothing has to be left out here, so the clock is read once before and once after the loop, and
  // the sum is shared among the frames.
  double start = BenchFrame::CpuNs();
  for (auto _ : state) {
    Engine::Runtime::Step(kStep);
    ++frames;
  }
  double timed = BenchFrame::CpuNs() - start;
  state.counters["objects"] = objects;
  Engine::Runtime::Reset();
  BenchFrame::ReportRatio(state, frames ? timed / static_cast<double>(frames) : 0, BenchFrame::BareFrameNs(objects));
}
BENCHMARK(BM_FrameOfTheHundredStickerPicture);

}  // namespace
