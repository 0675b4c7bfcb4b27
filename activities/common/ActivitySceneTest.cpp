#include "activities/common/ActivitySceneTest.h"

#include <SQLiteCpp/Statement.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <thread>

#include "activities/common/ActivityEventsTest.h"
#include "activities/common/RecordingManagerTest.h"
#include "appbase/state/GlobalStateData.h"
#include "engine/popups/LoadingPopup.h"
#include "engine/sound/SoundManager.h"
#include "lessons/frame/SequenceManager.h"
#include "lessons/launch/FakeLoadingSceneTest.h"
#include "lessons/launch/GoToExercise.h"
#include "lessons/progress/StorageDataController.h"
#include "lessons/state/ExerciseLaunch.h"
#include "lessons/state/LearningEvents.h"
#include "lessons/state/LessonRoot.h"
#include "lessons/state/LessonSession.h"
#include "masterdata/loader/MasterData.h"
#include "masterdata/table/TableBatch.h"
#include "masterdata/tables/MasterTables.h"
#include "platform/assets/AudioClip.h"
#include "platform/assets/Resources.h"
#include "platform/audio/AudioSource.h"
#include "platform/input/Input.h"
#include "platform/render/Compositor.h"
#include "platform/runtime/Enum.h"
#include "platform/scene/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Screen.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScreenPoint.h"
#include "records/collection/CommonDataCollectionManager.h"

using Lessons::ButtonType;
using Lessons::ExerciseLaunch;
using Lessons::FakeLoadingScene;
using Lessons::ILearningEvents;
using Lessons::LessonRoot;
using Lessons::OfflineGoToExercise;
using Lessons::SequenceManager;

namespace ActivityTest {
namespace {

// The frame's texts shown and audio played, passed to the records facade; its other events are
// dropped.
class FrameTextsAndAudio : public ILearningEvents {
 public:
  void TextDisplayed(const std::string& text) override { CommonDataCollectionManager::TextDisplayed(text); }
  void AudioPlayed(const std::string& text) override { CommonDataCollectionManager::AudioPlayed(text); }
  void UnitOpen() override {}
  void UnitClose(ButtonType) override {}
  void LogRecord(const std::string&, const std::string&) override {}
  void LogClick(float, float, const std::string&, int) override {}
  void SetLogEnabled(bool) override {}
};

}  // namespace

void ConnectFrameEvents() { ILearningEvents::Install(std::make_shared<FrameTextsAndAudio>()); }

void RecordInto(Events& events) {
  events = {};
  CommonDataCollectionManager::SetInstance(std::make_shared<RecordingManager>(events));
  ConnectFrameEvents();
}

void AddSoundManager() {
  auto* sounds = Engine::GameObject::Create("SoundManager");
  sounds->AddComponent<Engine::AudioSource>();
  sounds->AddComponent<SoundManager>();
  Engine::DontDestroyOnLoad(sounds);
}

void PrepareScenes(void (*registerScenes)()) {
  Engine::Screen::SetResolution(1000, 500);
  SequenceManager::RegisterTemplate();
  Engine::SceneManager::RegisterScene(LoadingPopup::sceneName, &LoadingPopup::BuildScene);
  registerScenes();
  AddSoundManager();
}

void Voice(const std::string& path, float seconds) {
  Engine::Resources::Register(path,
                              Engine::AudioClip::Create(path, static_cast<int>(seconds * 1000), 1, 1000));
}

void LoadLaunchedScenes() {
  FakeLoadingScene::Install()->startLoading = [](SceneLevel scene, std::vector<std::string>) {
    // As the loading scene does: the visit opens as its scene loads, so the page's close counts.
    CommonDataCollectionManager::UnitOpen();
    Engine::SceneManager::LoadScene(Engine::EnumName(scene));
  };
}

void OpenPage(const std::string& page) {
  OfflineGoToExercise launcher;
  launcher.GoExercise(page);
  // As the loading scene ends: the page's visit opens.
  CommonDataCollectionManager::UnitOpen();
  Engine::Runtime::Step(kFrame);
}

void OpenScene(const std::string& scene, int activity, int key) {
  ExerciseLaunch::Open(ExerciseInfo(0, activity, key, 1));
  CommonDataCollectionManager::UnitOpen();
  Engine::SceneManager::LoadScene(scene);
  CommonDataCollectionManager::UnitOpen();
  Engine::Runtime::Step(kFrame);
}

bool LoadSampleMasterData() { return Orvane::MasterData().LoadAssetbundle("online"); }

std::unique_ptr<SQLite::Database> EditedSample(const std::string& folder, const std::string& sql) {
  auto path = folder + "/edited.db";
  std::filesystem::copy_file(Orvane::MasterData::FilePath("online"), path,
                             std::filesystem::copy_options::overwrite_existing);
  auto db = std::make_unique<SQLite::Database>(path, SQLite::OPEN_READWRITE);
  db->exec(sql);
  return db;
}

std::filesystem::path PackagedSample() {
  return Engine::Resources::Root() / "MasterData/master_data_online.bytes";
}

void PublishPackagedSample() {
  SQLite::Database db(PackagedSample().string(), SQLite::OPEN_READONLY);
  Orvane::table::TableBatch batch;
  batch.Read(db, Orvane::StartupTables{});
  batch.PublishAll();
}

bool LoadChangedSampleTable(const std::string& table, const std::string& sql, const TableLoad& load) {
  SQLite::Database db(":memory:", SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
  db.exec("ATTACH DATABASE '" + PackagedSample().string() + "' AS sample");
  db.exec("CREATE TABLE " + table + " AS SELECT * FROM sample." + table);
  db.exec(sql);
  return load(db);
}

bool LoadRows(const std::string& dbPath, const std::string& table, const Row& columns,
              const std::vector<std::pair<int, Row>>& rows, int version, const TableLoad& load) {
  SQLite::Database db(dbPath, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
  std::string types = table + "_mid INTEGER, version INTEGER", names = table + "_mid, version",
              marks = "?, ?";
  for (auto& [column, value] : columns) {
    types += ", " + column + " TEXT";
    names += ", " + column;
    marks += ", ?";
  }
  db.exec("DROP TABLE IF EXISTS " + table);
  db.exec("CREATE TABLE " + table + " (" + types + ")");
  for (auto& [key, row] : rows) {
    SQLite::Statement insert(db, "INSERT INTO " + table + " (" + names + ") VALUES (" + marks + ")");
    insert.bind(1, key);
    insert.bind(2, version);
    int i = 3;
    for (auto& [column, value] : row) insert.bind(i++, value);
    insert.exec();
  }
  return load(db);
}

RootStandIn::RootStandIn() = default;
RootStandIn::~RootStandIn() = default;

void RootStandIn::Install() {
  auto& root = LessonRoot::Current();
  root.present = true;
  store = std::make_unique<Lessons::StorageDataController>("p-1");
  store->Load({});
  root.dataController = [this] { return store.get(); };
  root.beforeSceneChange = [this](LessonRoot::Action) { ++backs; };
}

void RootStandIn::ClearPage(const std::string& lesson, const std::string& page) {
  Lessons::LessonSession::ChooseLesson(lesson);
  GlobalStateData::exerciseInfo->strContentID = page;
  store->ClearContent({});
}

void RecordRootCalls(std::vector<std::string>& calls, bool stopDelay) {
  auto& root = LessonRoot::Current();
  root.present = true;
  root.beforeSceneChange = [&calls](LessonRoot::Action) { calls.push_back("back"); };
  if (stopDelay) root.stopDelayAction = [&calls] { calls.push_back("stopDelay"); };
}

bool StepUntil(const std::function<bool()>& done, float seconds) {
  for (float t = 0; t < seconds; t += kFrame) {
    if (done()) return true;
    Engine::Runtime::Step(kFrame);
  }
  return done();
}

bool WaitUntil(const std::function<bool()>& done) {
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::minutes(1);
  while (!done()) {
    if (std::chrono::steady_clock::now() > giveUp) return false;
    Engine::Runtime::Step(0);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

Engine::Vector2 At(const Engine::GameObject* object) { return Engine::ScreenPointOf(object).value(); }

int InkedPixels(Engine::Graphic* graphic) {
  int w = Engine::Screen::width(), h = Engine::Screen::height();
  bool was = graphic->enabled();
  graphic->SetEnabled(true);
  Engine::Compositor with(w, h);
  with.RenderScreen();
  graphic->SetEnabled(false);
  Engine::Compositor without(w, h);
  without.RenderScreen();
  graphic->SetEnabled(was);
  int changed = 0;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      auto a = with.GetPixel(x, y), b = without.GetPixel(x, y);
      if (std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 48) ++changed;
    }
  return changed;
}

std::array<float, 4> ScreenBoxOf(const Engine::GameObject* object) {
  auto* rect = object->GetComponent<Engine::RectTransform>();
  if (!rect) return {};
  Engine::Vector3 corners[4];
  rect->GetWorldCorners(corners);
  std::array<float, 4> box{1e9f, 1e9f, -1e9f, -1e9f};
  for (auto corner : corners) {
    auto p = Engine::RectTransformUtility::WorldToScreenPoint(nullptr, corner);
    box = {std::min(box[0], p.x), std::min(box[1], p.y), std::max(box[2], p.x), std::max(box[3], p.y)};
  }
  return box;
}

std::array<float, 4> ScreenBoxOf(const Engine::SpriteRenderer* sprite) {
  auto* camera = Engine::Camera::main();
  auto b = sprite->bounds();
  auto lo = camera->WorldToScreenPoint(b.min()), hi = camera->WorldToScreenPoint(b.max());
  return {lo.x, lo.y, hi.x, hi.y};
}

bool WhollyOnScreen(const Engine::SpriteRenderer* sprite) {
  auto [l, b, r, t] = ScreenBoxOf(sprite);
  return l >= 0 && b >= 0 && r <= static_cast<float>(Engine::Screen::width()) &&
         t <= static_cast<float>(Engine::Screen::height());
}

bool Overlap(const Engine::GameObject* a, const Engine::GameObject* b) {
  auto p = ScreenBoxOf(a), q = ScreenBoxOf(b);
  return p[0] < q[2] && q[0] < p[2] && p[1] < q[3] && q[1] < p[3];
}

void Drag(Engine::Vector2 from, Engine::Vector2 to) {
  Engine::Input::TouchDown(0, from);
  Engine::Runtime::Step(kFrame);
  for (int i = 1; i <= 4; ++i) {
    Engine::Input::TouchMove(0, from + (to - from) * (i / 4.0f));
    Engine::Runtime::Step(kFrame);
  }
  Engine::Input::TouchUp(0);
  Engine::Runtime::Step(kFrame);
}

void DragInOneMove(Engine::Vector2 from, Engine::Vector2 to) {
  Engine::Input::TouchDown(0, from);
  Engine::Runtime::Step(kFrame);
  Engine::Input::TouchMove(0, to);
  Engine::Runtime::Step(kFrame);
  Engine::Input::TouchUp(0);
  Engine::Runtime::Step(kFrame);
}

void Tap(Engine::Vector2 at, int framesAfter) {
  Engine::Input::TouchDown(0, at);
  Engine::Runtime::Step(kFrame);
  Engine::Input::TouchUp(0);
  Engine::Runtime::StepFrames(framesAfter, kFrame);
}

void QuickTap(Engine::Vector2 at) {
  Engine::Input::TouchDown(0, at);
  Engine::Input::TouchUp(0);
  Engine::Runtime::StepFrames(2, kFrame);
}

bool Has(const std::vector<std::string>& list, const std::string& item) {
  return std::find(list.begin(), list.end(), item) != list.end();
}

std::string N2(float value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", value);
  return text;
}

std::string Quoted(const std::vector<std::string>& items) {
  std::string out;
  for (auto& item : items) out += (out.empty() ? "\"" : ",\"") + item + "\"";
  return out;
}

}  // namespace ActivityTest
