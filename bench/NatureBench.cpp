// The nature activities: the rub-off of a 300 x 300 sticker per pointer event (width 25, a stroke
// of 200 texels in 60 events, one Apply each) beside a bare loop clearing the same texels of an
// RGBA8 buffer; the read of a 2048 x 2048 path bitmap with 500 markers beside a plain pass over its
// pixels; and a maze-hunter frame with 20 movers (the character and 19 foes wandering) beside a
// bare frame step of as many objects (the "ratio" counter). CPU time.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "activities/nature/mazehunter/MazeHunterGameManager.h"
#include "activities/nature/mazehunter/MazeHunterScene.h"
#include "activities/nature/naturemaze/NatureMaze2MapData.h"
#include "activities/nature/removesticker/RemoveStickerRubbing.h"
#include "bench/BareFrame.h"
#include "engine/sound/SoundManager.h"
#include "lessons/frame/SequenceManager.h"
#include "lessons/state/ExerciseLaunch.h"
#include "platform/assets/AudioClip.h"
#include "platform/assets/Resources.h"
#include "platform/assets/Texture2D.h"
#include "platform/audio/AudioSource.h"
#include "platform/runtime/Random.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Screen.h"
#include "tests/peers/TempFolder.h"

using Lessons::ExerciseLaunch;
using Lessons::SequenceManager;

namespace {

using BenchFrame::kStep;

// ---- Rub-off

constexpr int kSticker = 300;
constexpr int kLineWidth = 25;
constexpr int kEvents = 60;
constexpr float kStroke = 200;

// The finger's texel points: strokes of 200 texels left to right in 60 events, rows 50 apart.
struct Stroke {
  int event = 0;
  float row = 25;
  Engine::Vector2 At(int e) const { return {50 + kStroke * e / kEvents, row}; }
  // The segment of the next pointer event.
  void Next(Engine::Vector2& from, Engine::Vector2& to) {
    if (event == kEvents) {
      event = 0;
      row = row + 50 > kSticker ? 25 : row + 50;
    }
    from = At(event);
    to = At(event + 1);
    ++event;
  }
};

std::shared_ptr<Engine::Texture2D> OpaqueSticker() {
  auto texture = Engine::Texture2D::Create(kSticker, kSticker);
  texture->SetPixels32(
      std::vector<Engine::Color32>(size_t(kSticker) * kSticker, Engine::Color32{200, 120, 40, 255}));
  texture->Apply();
  return texture;
}

void BM_RubOffPerPointerEvent(benchmark::State& state) {
  Engine::Runtime::Reset();
  auto texture = OpaqueSticker();
  Stroke stroke;
  for (auto _ : state) {
    Engine::Vector2 from, to;
    stroke.Next(from, to);
    RemoveSticker::PaintTexture(*texture, from, to, false, kLineWidth);
    texture->Apply();
  }
  Engine::Runtime::Reset();
}
BENCHMARK(BM_RubOffPerPointerEvent);

// The same box and line test per event, clearing four bytes a texel of a plain RGBA8 buffer.
void BM_BareClearOfTheSameTexels(benchmark::State& state) {
  std::vector<uint8_t> pixels(size_t(kSticker) * kSticker * 4, 200);
  Stroke stroke;
  for (auto _ : state) {
    Engine::Vector2 start, end;
    stroke.Next(start, end);
    int x0 = std::clamp(static_cast<int>(std::min(start.x, end.x)) - kLineWidth, 0, kSticker);
    int x1 = std::clamp(static_cast<int>(std::max(start.x, end.x)) + kLineWidth, 0, kSticker);
    int y0 = std::clamp(static_cast<int>(std::min(start.y, end.y)) - kLineWidth, 0, kSticker);
    int y1 = std::clamp(static_cast<int>(std::max(start.y, end.y)) + kLineWidth, 0, kSticker);
    float dx = end.x - start.x, dy = end.y - start.y, length = std::sqrt(dx * dx + dy * dy);
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x)
        if (std::fabs(dy * x - dx * y + (start.y * dx - start.x * dy)) / length <= kLineWidth) {
          uint8_t* texel = &pixels[(size_t(y) * kSticker + x) * 4];
          texel[0] = texel[1] = texel[2] = texel[3] = 0;
        }
    benchmark::DoNotOptimize(pixels.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_BareClearOfTheSameTexels);

// ---- Path bitmap

constexpr int kBitmap = 2048;

// White with 500 markers of distinct colours (nodes, their paths' waypoints and route anchors),
// spread over the bitmap.
std::shared_ptr<Engine::Texture2D> MarkedBitmap() {
  auto texture = Engine::Texture2D::Create(kBitmap, kBitmap);
  std::vector<Engine::Color32> pixels(size_t(kBitmap) * kBitmap, Engine::Color32{255, 255, 255, 255});
  for (int i = 0; i < 500; ++i) {
    auto r = static_cast<uint8_t>(i / 50), g = static_cast<uint8_t>((i / 5) % 10 + 1),
         b = static_cast<uint8_t>(i % 5 + 1);
    int x = (i * 397) % kBitmap, y = (i * 1031 + 17) % kBitmap;
    pixels[size_t(y) * kBitmap + x] = Engine::Color32{r, g, b, 255};
  }
  texture->SetPixels32(pixels);
  texture->Apply();
  return texture;
}

void BM_PathBitmapRead2048With500Markers(benchmark::State& state) {
  Engine::Runtime::Reset();
  auto texture = MarkedBitmap();
  size_t markers = 0;
  for (auto _ : state) {
    NatureMaze::NatureMaze2MapData data;
    data.GetPixelData(*texture);
    markers = data.pointDic().size();
    benchmark::DoNotOptimize(markers);
  }
  state.counters["markers"] = static_cast<double>(markers);
  Engine::Runtime::Reset();
}
BENCHMARK(BM_PathBitmapRead2048With500Markers)->Unit(benchmark::kMillisecond);

// Every pixel's bytes read once, counting those that are not opaque white.
void BM_PlainPassOver2048Pixels(benchmark::State& state) {
  Engine::Runtime::Reset();
  auto texture = MarkedBitmap();
  const auto& bytes = texture->GetRawTextureData();
  size_t markers = 0;
  for (auto _ : state) {
    markers = 0;
    for (size_t i = 0; i + 3 < bytes.size(); i += 4)
      markers += (bytes[i] & bytes[i + 1] & bytes[i + 2] & bytes[i + 3]) != 255;
    benchmark::DoNotOptimize(markers);
  }
  state.counters["markers"] = static_cast<double>(markers);
  Engine::Runtime::Reset();
}
BENCHMARK(BM_PlainPassOver2048Pixels)->Unit(benchmark::kMillisecond);

// ---- Maze hunter

constexpr int kMazeKey = 10001;
constexpr const char* kMazeFolder = "Sounds_zentri_maze_hunter/";

// A 21 x 15 maze: walls around and pillars on the even cells, every other cell open.
std::string PillarMaze() {
  std::string text;
  for (int y = 0; y < 15; ++y) {
    if (y) text += "\n";
    for (int x = 0; x < 21; ++x) {
      bool wall = x == 0 || y == 0 || x == 20 || y == 14 || (x % 2 == 0 && y % 2 == 0);
      text += wall ? '1' : '0';
    }
  }
  return text;
}

// The character top left, four keywords along the bottom row, 19 foes over the rest.
std::map<std::string, std::string> MazeRow() {
  std::string foes;
  int placed = 0;
  for (int y = 3; y <= 11 && placed < 19; y += 4)
    for (int x = 1; x <= 19 && placed < 19; x += 2, ++placed) {
      if (!foes.empty()) foes += ';';
      foes += std::to_string(x) + ";" + std::to_string(y);
    }
  return {{"set_number", "7"},
          {"maze_keyword", "fox;owl;bee;ant"},
          {"map_type", "0"},
          {"maze_info", PillarMaze()},
          {"fennix_coord", "1;1"},
          {"grumble_coord", foes},
          {"keyword_coord", "2;13;6;13;10;13;14;13"},
          {"keyword_img_gray", "fox_g;owl_g;bee_g;ant_g"},
          {"keyword_img", "fox;owl;bee;ant"},
          {"keyword_img_pu", "fox_pu;owl_pu;bee_pu;ant_pu"},
          {"keyword_audio", "k_fox;k_owl;k_bee;k_ant"},
          {"maze_start_inst", "start"},
          {"maze_start_inst_dc", "Find the animals!"},
          {"maze_tutorial", "tutorial"},
          {"maze_tutorial_dc", "Swipe to move."},
          {"maze_affordance", "prompt"},
          {"maze_affordance_dc", "Where are they?"},
          {"maze_sfx", "sfx_start;sfx_prompt;sfx_correct;sfx_stick;sfx_hit"},
          {"maze_bgm", "bgm"},
          {"intro_sentence", "Let's hunt!"},
          {"intro_sentence_audio", "intro"},
          {"outro_score", "60;90"},
          {"outro_sentence", "Great hunting!"},
          {"outro_sentence_audio", "outro"}};
}

void MazeVoice(const std::string& path) {
  Engine::Resources::Register(path, Engine::AudioClip::Create(path, 500, 1, 1000));
}

// The frames of play once the character takes swipes: the foes wander the maze (the character
// stands, and a foe that meets it hits it).
void BM_MazeHunterFrameWith20Movers(benchmark::State& state) {
  Peers::TempFolder folder;
  Engine::Runtime::Reset();
  Engine::Screen::SetResolution(1000, 500);
  SequenceManager::RegisterTemplate();
  MazeHunter::RegisterScene();
  auto* service = Engine::GameObject::Create("SoundManager");
  service->AddComponent<Engine::AudioSource>();
  service->AddComponent<SoundManager>();
  Engine::DontDestroyOnLoad(service);
  for (const char* name : {"intro", "outro", "start", "tutorial", "prompt", "k_fox", "k_owl", "k_bee",
                           "k_ant", "sfx_start", "sfx_prompt", "sfx_correct", "sfx_stick", "sfx_hit", "bgm"})
    MazeVoice(kMazeFolder + std::string(name));
  MazeVoice("Sounds_common/outro");
  MazeVoice("Sounds_common/common_learn_end_fanfare");
  if (!BenchFrame::LoadTextRow<Orvane::MasterTableZentriMazeHunter>(
          folder / "master.db", "zentri_maze_hunter", kMazeKey, MazeRow())) {
    state.SkipWithError("the row did not load");
    return;
  }
  ExerciseLaunch::Open(ExerciseInfo(0, 92, kMazeKey, 1));
  Engine::SceneManager::LoadScene(MazeHunter::kSceneName);
  Engine::Random::InitState(3);
  MazeHunter::MazeHunterGameManager* m = nullptr;
  for (int frame = 0; frame < 60 * 60 && !(m && m->CanTouch); ++frame) {
    Engine::Runtime::Step(kStep);
    m = MazeHunter::MazeHunterGameManager::Instance();
  }
  if (!m || !m->CanTouch || m->refused()) {
    state.SkipWithError("the maze never took swipes");
    return;
  }
  int objects = BenchFrame::ObjectCount();
  long frames = 0;
  double start = BenchFrame::CpuNs();
  for (auto _ : state) {
    Engine::Runtime::Step(kStep);
    ++frames;
  }
  double timed = BenchFrame::CpuNs() - start;
  state.counters["objects"] = objects;
  Engine::Runtime::Reset();
  BenchFrame::ReportRatio(state, frames ? timed / frames : 0, BenchFrame::BareFrameNs(objects));
}
BENCHMARK(BM_MazeHunterFrameWith20Movers);

}  // namespace
