#pragma once
// Test helpers of the activity scenes: the sound service and clips by resource path, the sample
// master data as the app ships it (and edited copies of it), rows of a table in a real master-data
// file, a launcher that loads the scene it picks, root-object stand-ins, stepping until a state
// holds, touches at screen points, and values as the records write them.
#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "appbase/state/PlayState.h"
#include "engine/sound/SoundManager.h"
#include "lessons/frame/SequenceManager.h"
#include "lessons/launch/FakeLoadingSceneTest.h"
#include "lessons/launch/GoToExercise.h"
#include "lessons/progress/StorageDataController.h"
#include "lessons/state/ExerciseLaunch.h"
#include "lessons/state/LessonRoot.h"
#include "masterdata/loader/MasterData.h"
#include "masterdata/table/TableBatch.h"
#include "masterdata/tables/MasterTables.h"
#include "platform/assets/AudioClip.h"
#include "platform/assets/Resources.h"
#include "platform/audio/AudioSource.h"
#include "platform/input/Input.h"
#include "platform/runtime/Enum.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Screen.h"
#include "platform/ui/ScreenPoint.h"

namespace ActivityTest {

constexpr float kFrame = 0.1f;

// The sound service, kept across scene loads.
inline void AddSoundManager() {
  auto* sounds = Engine::GameObject::Create("SoundManager");
  sounds->AddComponent<Engine::AudioSource>();
  sounds->AddComponent<SoundManager>();
  Engine::DontDestroyOnLoad(sounds);
}

// The phone's screen, the lesson frame's template, the activity's scenes (`registerScenes`) and
// the sound service, as an activity scene test starts.
inline void PrepareScenes(void (*registerScenes)()) {
  Engine::Screen::SetResolution(1000, 500);
  SequenceManager::RegisterTemplate();
  registerScenes();
  AddSoundManager();
}

// A silent clip of `seconds` at a resource path ("<folder>/<name>").
inline void Voice(const std::string& path, float seconds) {
  Engine::Resources::Register(path,
                              Engine::AudioClip::Create(path, static_cast<int>(seconds * 1000), 1, 1000));
}

// The launcher's scene is loaded at once (no loading scene).
inline void LoadLaunchedScenes() {
  FakeLoadingScene::Install()->startLoading = [](SceneLevel scene, std::vector<std::string>) {
    Engine::SceneManager::LoadScene(Engine::EnumName(scene));
  };
}

// The lesson page opened by the offline launcher, one frame on.
inline void OpenPage(const std::string& page) {
  OfflineGoToExercise launcher;
  launcher.GoExercise(page);
  Engine::Runtime::Step(kFrame);
}

// A scene opened without the launcher, on the exercise of row `key` of activity `activity`.
inline void OpenScene(const std::string& scene, int activity, int key) {
  ExerciseLaunch::Open(ExerciseInfo(0, activity, key, 1));
  Engine::SceneManager::LoadScene(scene);
  Engine::Runtime::Step(kFrame);
}

// The packaged sample master data, copied and loaded as the app does at start-up.
inline bool LoadSampleMasterData() { return Orvane::MasterData().LoadAssetbundle("online"); }

// A copy of the loaded sample database in `folder` with `sql` applied, for a table to load from.
inline std::unique_ptr<SQLite::Database> EditedSample(const std::string& folder, const std::string& sql) {
  auto path = folder + "/edited.db";
  std::filesystem::copy_file(Orvane::MasterData::FilePath("online"), path,
                             std::filesystem::copy_options::overwrite_existing);
  auto db = std::make_unique<SQLite::Database>(path, SQLite::OPEN_READWRITE);
  db->exec(sql);
  return db;
}

// The packaged sample master-data file, read in place.
inline std::filesystem::path PackagedSample() {
  return Engine::Resources::Root() / "MasterData/master_data_online.bytes";
}

// The start-up tables of the packaged sample, published.
inline void PublishPackagedSample() {
  SQLite::Database db(PackagedSample().string(), SQLite::OPEN_READONLY);
  Orvane::table::TableBatch batch;
  batch.Read(db, Orvane::StartupTables{});
  batch.PublishAll();
}

// `table` of the packaged sample with `sql` applied to a copy of it, loaded into `Table`.
template <class Table>
bool LoadChangedSampleTable(const std::string& table, const std::string& sql) {
  SQLite::Database db(":memory:", SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
  db.exec("ATTACH DATABASE '" + PackagedSample().string() + "' AS sample");
  db.exec("CREATE TABLE " + table + " AS SELECT * FROM sample." + table);
  db.exec(sql);
  return Table::Load(db);
}

// A row of text columns by column name.
using Row = std::map<std::string, std::string>;

// `rows` by key as `table` (made anew) of the master-data file at `dbPath`: the key in
// "<table>_mid", `version`, and text columns named as in `columns`; loaded into `Table`.
template <class Table>
bool LoadRows(const std::string& dbPath, const std::string& table, const Row& columns,
              const std::vector<std::pair<int, Row>>& rows, int version) {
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
  return Table::Load(db);
}

// `rows` (at least one) with the columns of the first.
template <class Table>
bool LoadRows(const std::string& dbPath, const std::string& table, const std::map<int, Row>& rows,
              int version) {
  return LoadRows<Table>(dbPath, table, rows.begin()->second, {rows.begin(), rows.end()}, version);
}

// The same row under each of `keys`, in their order (none: an empty table).
template <class Table>
bool LoadRow(const std::string& dbPath, const std::string& table, const std::vector<int>& keys,
             const Row& columns, int version) {
  std::vector<std::pair<int, Row>> rows;
  for (int key : keys) rows.emplace_back(key, columns);
  return LoadRows<Table>(dbPath, table, columns, rows, version);
}

// A root object whose back navigation is counted, with a progress store of its own.
struct RootStandIn {
  std::unique_ptr<StorageDataController> store;
  int backs = 0;

  void Install() {
    auto& root = LessonRoot::Current();
    root.present = true;
    store = std::make_unique<StorageDataController>("p-1");
    store->Load({});
    root.dataController = [this] { return store.get(); };
    root.beforeSceneChange = [this](LessonRoot::Action) { ++backs; };
  }
  // Marks the lesson page cleared, so that the next play of it is a replay.
  void ClearPage(const std::string& lesson, const std::string& page) {
    *PlayState::vaz_lesson_mid = lesson;
    PlayState::exerciseInfo->strContentID = page;
    store->ClearContent({});
  }
};

// A root object that writes its calls into `calls`: "back" before a scene change and, with
// `stopDelay`, "stopDelay" when delayed actions are stopped.
inline void RecordRootCalls(std::vector<std::string>& calls, bool stopDelay = false) {
  auto& root = LessonRoot::Current();
  root.present = true;
  root.beforeSceneChange = [&calls](LessonRoot::Action) { calls.push_back("back"); };
  if (stopDelay) root.stopDelayAction = [&calls] { calls.push_back("stopDelay"); };
}

// Steps frames until `done` holds; false after `seconds` of game time.
inline bool StepUntil(const std::function<bool()>& done, float seconds = 60) {
  for (float t = 0; t < seconds; t += kFrame) {
    if (done()) return true;
    Engine::Runtime::Step(kFrame);
  }
  return done();
}

inline Engine::Vector2 At(const Engine::GameObject* object) { return Engine::ScreenPointOf(object).value(); }

// Pressed, moved there in four frames, released.
inline void Drag(Engine::Vector2 from, Engine::Vector2 to) {
  Engine::Input::TouchDown(0, from);
  Engine::Runtime::Step(kFrame);
  for (int i = 1; i <= 4; ++i) {
    Engine::Input::TouchMove(0, from + (to - from) * (i / 4.0f));
    Engine::Runtime::Step(kFrame);
  }
  Engine::Input::TouchUp(0);
  Engine::Runtime::Step(kFrame);
}

// Pressed, moved there in one move (the drag begins there), released.
inline void DragInOneMove(Engine::Vector2 from, Engine::Vector2 to) {
  Engine::Input::TouchDown(0, from);
  Engine::Runtime::Step(kFrame);
  Engine::Input::TouchMove(0, to);
  Engine::Runtime::Step(kFrame);
  Engine::Input::TouchUp(0);
  Engine::Runtime::Step(kFrame);
}

// Pressed for a frame, released, `framesAfter` frames on.
inline void Tap(Engine::Vector2 at, int framesAfter = 2) {
  Engine::Input::TouchDown(0, at);
  Engine::Runtime::Step(kFrame);
  Engine::Input::TouchUp(0);
  Engine::Runtime::StepFrames(framesAfter, kFrame);
}

// Pressed and released within one frame, two frames on.
inline void QuickTap(Engine::Vector2 at) {
  Engine::Input::TouchDown(0, at);
  Engine::Input::TouchUp(0);
  Engine::Runtime::StepFrames(2, kFrame);
}

inline bool Has(const std::vector<std::string>& list, const std::string& item) {
  return std::find(list.begin(), list.end(), item) != list.end();
}

// A canvas coordinate as the records write it: two decimals.
inline std::string N2(float value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", value);
  return text;
}

// The items as the inside of a JSON list of strings.
inline std::string Quoted(const std::vector<std::string>& items) {
  std::string out;
  for (auto& item : items) out += (out.empty() ? "\"" : ",\"") + item + "\"";
  return out;
}

}  // namespace ActivityTest
