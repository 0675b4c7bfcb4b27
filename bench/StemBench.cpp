// The block coding game on a 20 x 20 map: the frames of a run in which the character walks a
// program of eighteen blocks, beside a bare frame step of as many objects (the "ratio" counter);
// and a 100 x 100 map file read beside a bare from_chars pass over its fields, and the draw of
// 400 tiles beside 400 copies of one drawn tile. CPU time.
#include <SQLiteCpp/Database.h>
#include <benchmark/benchmark.h>

#include <charconv>
#include <memory>
#include <string>
#include <vector>

#include "activities/stem/coding/CodingManager.h"
#include "activities/stem/coding/CodingScene.h"
#include "activities/stem/coding_map/CodingMap.h"
#include "activities/stem/coding_map/TileMapItem.h"
#include "bench/BareFrame.h"
#include "engine/sound/SoundManager.h"
#include "lessons/frame/SequenceManager.h"
#include "lessons/state/ExerciseLaunch.h"
#include "platform/assets/AudioClip.h"
#include "platform/assets/Resources.h"
#include "platform/assets/TextAsset.h"
#include "platform/assets/Texture2D.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Screen.h"
#include "platform/ui/Canvas.h"
#include "tests/peers/TempFolder.h"

using Lessons::ExerciseLaunch;
using Lessons::SequenceManager;

namespace {

using BenchFrame::kStep;
using Coding::CodingManager;

constexpr int kRow = 10002;
const char* const kSounds[] = {"pick",  "drop", "cheer", "start", "block", "cancel", "arrow",   "obstacle",
                               "items", "ri",   "wi",    "bump",  "fail",  "pfail",  "getitem", "no"};

void Voice(const std::string& path) {
  Engine::Resources::Register(path, Engine::AudioClip::Create(path, 300, 1, 1000));
}

void Picture(const std::string& path, const std::string& name) {
  auto texture = Engine::Texture2D::Create(8, 8);
  auto sprite = Engine::Sprite::FromTexture(texture);
  sprite->SetName(name);
  Engine::Resources::Register(path, sprite);
}

void LoadCodingRow(const std::string& file, int rounds) {
  SQLite::Database db(file, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
  db.exec("DROP TABLE IF EXISTS zentri2_stem_coding");
  db.exec(
      "CREATE TABLE zentri2_stem_coding (zentri2_stem_coding_mid INTEGER, version INTEGER, intro_sentence "
      "TEXT,"
      " repeat_time INTEGER, scene_name TEXT, intro_sentence_audio TEXT, sound_resource TEXT,"
      " close_sentence TEXT, close_sentence_audio TEXT, sound_bg TEXT)");
  std::string sounds;
  for (const char* s : kSounds) {
    if (!sounds.empty()) sounds += ';';
    sounds += s;
  }
  db.exec("INSERT INTO zentri2_stem_coding VALUES (" + std::to_string(kRow) + ", 1, 'Go!', " +
          std::to_string(rounds) + ", 'Exercies_Coding', 'intro', '" + sounds + "', 'Bye!', 'outro', 'bg')");
  Orvane::MasterTableZentri2StemCoding::Load(db);
}

// A 20 x 20 block map: START top left, a road right along the top row and down the right
// column to END; every other cell a tree, so all 400 cells are drawn.
std::string WalkMap() {
  constexpr int n = 20;
  std::vector<std::vector<int>> g(n, std::vector<int>(n, Coding::TileType::NORMAL_TREE));
  for (int x = 0; x <= 18; ++x) g[0][x] = x % 2 ? Coding::TileType::LOAD_HORIZONTAL : 9;
  for (int y = 0; y <= 18; ++y) g[y][18] = y % 2 ? Coding::TileType::LOAD_VERTICAL : 9;
  g[0][0] = Coding::TileType::START;
  g[18][18] = Coding::TileType::END;
  std::string text = "-150|160|0.06\nfox\n31\nright|down\n18\n";
  for (auto& row : g) {
    for (int x = 0; x < n; ++x) {
      if (x) text += '|';
      text += std::to_string(row[x]);
    }
    text += "\n";
  }
  return text;
}

void PrepareCodingWorld(const std::string& dbFile, int rounds) {
  Engine::Runtime::Reset();
  Engine::Screen::SetResolution(1000, 500);
  SequenceManager::RegisterTemplate();
  Coding::RegisterScene();
  auto* service = Engine::GameObject::Create("SoundManager");
  service->AddComponent<Engine::AudioSource>();
  service->AddComponent<SoundManager>();
  Engine::DontDestroyOnLoad(service);
  for (const char* s : kSounds) Voice(std::string(CodingManager::kSoundFolder) + "/" + s);
  for (const char* s : {"intro", "outro", "bg"}) Voice(std::string(CodingManager::kSoundFolder) + "/" + s);
  Voice("Sounds_common/outro");
  Voice("Sounds_common/common_learn_end_fanfare");
  for (const char* b : {"right", "down"})
    Picture(std::string("StemCodingCommon/Image/coding_block_") + b, std::string("coding_block_") + b);
  for (const char* b : {"coding_btn_start", "coding_btn_disablestart", "coding_btn_stop"})
    Picture(std::string("StemCodingCommon/Image/") + b, b);
  LoadCodingRow(dbFile, rounds);
  auto map = WalkMap();
  for (int round = 0; round < rounds; ++round)
    Engine::Resources::Register("StemCoding_" + std::to_string(kRow) + "/MapData/map" + std::to_string(round),
                                std::make_shared<Engine::TextAsset>("map", std::string_view(map)));
  ExerciseLaunch::Open(ExerciseInfo(0, 55, kRow, 1));
}

bool Editable(CodingManager* m) {
  return m && !m->emptyBlockList.empty() && !m->blockImage.empty() && m->blockImage[0]->piece &&
         m->blockImage[0]->piece->ableTouch && !*CodingManager::isPlay;
}

// Nine steps right and nine down, written into the strip as a drop would.
void Program(CodingManager* m) {
  auto right = Engine::Resources::Load<Engine::Sprite>("StemCodingCommon/Image/coding_block_right");
  auto down = Engine::Resources::Load<Engine::Sprite>("StemCodingCommon/Image/coding_block_down");
  for (size_t i = 0; i < m->emptyBlockList.size(); ++i)
    m->emptyBlockList[i]->SetItemImage(i < 9 ? right : down, {}, Engine::Vector3(0, 0, 0));
}

bool StepUntil(CodingManager*& m, int frames, bool (*done)(CodingManager*)) {
  for (int i = 0; i < frames; ++i) {
    m = CodingManager::Instance();
    if (done(m)) return true;
    Engine::Runtime::Step(kStep);
  }
  return false;
}

// The frames of runs of the program: from the start press to the last block, where the run is
// stopped (untimed) and pressed again once the strip takes blocks.
void BM_BlockCodingWalkFrame(benchmark::State& state) {
  Peers::TempFolder folder;
  PrepareCodingWorld(folder / "master.db", 1);
  Engine::SceneManager::LoadScene(CodingManager::kSceneName);
  Engine::Runtime::Step(kStep);
  CodingManager* m = nullptr;
  if (!StepUntil(m, 60 * 60, Editable)) {
    state.SkipWithError("the strip never took blocks");
    return;
  }
  Program(m);
  m->OnClickPlayButton();
  int objects = BenchFrame::ObjectCount();
  double timed = 0;
  long frames = 0;
  double start = BenchFrame::CpuNs();
  for (auto _ : state) {
    if (m->emptyPlayIndex >= 17 || !*CodingManager::isPlay) {
      timed += BenchFrame::CpuNs() - start;
      state.PauseTiming();
      if (*CodingManager::isPlay) m->OnClickPlayButton();
      if (!StepUntil(m, 60 * 60, Editable)) {
        state.SkipWithError("the strip never took blocks again");
        break;
      }
      m->OnClickPlayButton();
      state.ResumeTiming();
      start = BenchFrame::CpuNs();
    }
    Engine::Runtime::Step(kStep);
    ++frames;
  }
  timed += BenchFrame::CpuNs() - start;
  state.counters["objects"] = objects;
  Engine::Runtime::Reset();
  BenchFrame::ReportRatio(state, frames ? timed / frames : 0, BenchFrame::BareFrameNs(objects));
}
BENCHMARK(BM_BlockCodingWalkFrame);

// A 100 x 100 block map with every kind of cell.
std::string LargeMap() {
  const int values[] = {9, 3, 2, 8, 4, 5, 6, 7, 15, 16, 31, 32, -1};
  std::string text = "0|0|0.5\nfox\n31\nup|down|left|right|obtain\n12\n";
  for (int y = 0; y < 100; ++y) {
    for (int x = 0; x < 100; ++x) {
      int v = (x == 0 && y == 0) ? 0 : (x == 99 && y == 99) ? 1 : values[(x * 7 + y * 3) % 13];
      if (x) text += '|';
      text += std::to_string(v);
    }
    text += "\n";
  }
  return text;
}

void BM_MapRead100x100(benchmark::State& state) {
  std::string text = LargeMap();
  for (auto _ : state) {
    auto read = Coding::ReadBlockMap(text);
    benchmark::DoNotOptimize(read);
    if (!read.map) state.SkipWithError("the map did not read");
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_MapRead100x100);

// Every number of the same text read with from_chars into a grid, skipping the separators.
void BM_BareFromCharsPass100x100(benchmark::State& state) {
  std::string text = LargeMap();
  for (auto _ : state) {
    std::vector<int> cells;
    cells.reserve(100 * 100 + 8);
    const char* p = text.data();
    const char* end = p + text.size();
    while (p < end) {
      int v = 0;
      auto [next, ec] = std::from_chars(p, end, v);
      if (ec == std::errc()) {
        cells.push_back(v);
        p = next;
      } else {
        ++p;
      }
    }
    benchmark::DoNotOptimize(cells.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_BareFromCharsPass100x100);

// The world a map is drawn into: a canvas with a map area, the map read.
struct DrawWorld {
  Engine::Transform* area = nullptr;
  Coding::BlockMap map;
  DrawWorld() {
    Engine::Runtime::Reset();
    Engine::Screen::SetResolution(1000, 500);
    auto* canvas = Engine::GameObject::Create("Canvas");
    canvas->AddComponent<Engine::Canvas>();
    area = Engine::GameObject::Create("MapArea", canvas->transform())->transform();
    map = *Coding::ReadBlockMap(WalkMap()).map;
  }
  void Clear() {
    for (int i = area->childCount() - 1; i >= 0; --i) Engine::Destroy(area->GetChild(i)->gameObject());
    Engine::Runtime::Step(kStep);
  }
};

// The 400 cells of the 20 x 20 map drawn as the game draws a round's map: a tile of the value's
// template, placed, scaled and given its decoration.
void BM_MapDraw400Tiles(benchmark::State& state) {
  DrawWorld world;
  const auto& g = world.map.mapData;
  for (auto _ : state) {
    for (int y = 0; y < g.height(); ++y)
      for (int x = 0; x < g.width(); ++x) {
        int v = g.At(x, y);
        auto* tile = Coding::MakeTile(Coding::BlockTemplateNumber(v), world.area);
        if (!tile) continue;
        auto at = world.map.placement.MapPoation(x, y);
        tile->transform()->SetLocalPosition({at.x, at.y, 0});
        tile->transform()->SetLocalScale({world.map.placement.perScale, world.map.placement.perScale, 1});
        tile->SetMapItem(v, x, y, world.map.placement.perScale, "obstacle");
      }
    state.PauseTiming();
    world.Clear();
    state.ResumeTiming();
  }
  Engine::Runtime::Reset();
}
BENCHMARK(BM_MapDraw400Tiles)->Unit(benchmark::kMicrosecond);

// 400 copies of one drawn tree tile, placed and scaled alike.
void BM_Bare400TileCopies(benchmark::State& state) {
  DrawWorld world;
  auto* original = Coding::MakeTile(Coding::TileType::NORMAL_TREE, world.area);
  original->SetMapItem(Coding::TileType::NORMAL_TREE, 0, 0, 1, "obstacle");
  auto* spare = Engine::GameObject::Create("Spare");
  original->transform()->SetParent(spare->transform());
  for (auto _ : state) {
    for (int i = 0; i < 400; ++i) {
      auto* copy = Engine::Instantiate(original->gameObject(), world.area);
      auto at = world.map.placement.MapPoation(i % 20, i / 20);
      copy->transform()->SetLocalPosition({at.x, at.y, 0});
      copy->transform()->SetLocalScale({world.map.placement.perScale, world.map.placement.perScale, 1});
    }
    state.PauseTiming();
    world.Clear();
    state.ResumeTiming();
  }
  Engine::Runtime::Reset();
}
BENCHMARK(BM_Bare400TileCopies)->Unit(benchmark::kMicrosecond);

}  // namespace
