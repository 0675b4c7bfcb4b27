#pragma once
// Test helpers of the activity scenes: the sound service and clips by resource path, the sample
// master data as the app ships it (and edited copies of it), rows of a table in a real master-data
// file, a launcher that loads the scene it picks, root-object stand-ins, stepping until a state
// holds, touches at screen points, and values as the records write them. Their bodies are in
// ActivitySceneTest.cpp, so that each test need not compile what they use.
#include <SQLiteCpp/Database.h>

#include <array>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/runtime/Math.h"

namespace Engine {
class GameObject;
class Graphic;
class SpriteRenderer;
}  // namespace Engine
namespace Lessons {
class StorageDataController;
}  // namespace Lessons

namespace ActivityTest {

constexpr float kFrame = 0.1f;

// The sound service, kept across scene loads.
void AddSoundManager();

// The phone's screen, the lesson frame's template, the activity's scenes (`registerScenes`) and
// the sound service, as an activity scene test starts.
void PrepareScenes(void (*registerScenes)());

// A silent clip of `seconds` at a resource path ("<folder>/<name>").
void Voice(const std::string& path, float seconds);

// The launcher's scene is loaded at once (no loading scene).
void LoadLaunchedScenes();

// The lesson page opened by the offline launcher, one frame on.
void OpenPage(const std::string& page);

// A scene opened without the launcher, on the exercise of row `key` of activity `activity`.
void OpenScene(const std::string& scene, int activity, int key);

// The packaged sample master data, copied and loaded as the app does at start-up.
bool LoadSampleMasterData();

// A copy of the loaded sample database in `folder` with `sql` applied, for a table to load from.
std::unique_ptr<SQLite::Database> EditedSample(const std::string& folder, const std::string& sql);

// The packaged sample master-data file, read in place.
std::filesystem::path PackagedSample();

// The start-up tables of the packaged sample, published.
void PublishPackagedSample();

// A table's loader, as the helpers below call it.
using TableLoad = std::function<bool(SQLite::Database&)>;

// `table` of the packaged sample with `sql` applied to a copy of it, handed to `load`.
bool LoadChangedSampleTable(const std::string& table, const std::string& sql, const TableLoad& load);

// `table` of the packaged sample with `sql` applied to a copy of it, loaded into `Table`.
template <class Table>
bool LoadChangedSampleTable(const std::string& table, const std::string& sql) {
  return LoadChangedSampleTable(table, sql, [](SQLite::Database& db) { return Table::Load(db); });
}

// A row of text columns by column name.
using Row = std::map<std::string, std::string>;

// `rows` by key as `table` (made anew) of the master-data file at `dbPath`: the key in
// "<table>_mid", `version`, and text columns named as in `columns`; handed to `load`.
bool LoadRows(const std::string& dbPath, const std::string& table, const Row& columns,
              const std::vector<std::pair<int, Row>>& rows, int version, const TableLoad& load);

// The same, loaded into `Table`.
template <class Table>
bool LoadRows(const std::string& dbPath, const std::string& table, const Row& columns,
              const std::vector<std::pair<int, Row>>& rows, int version) {
  return LoadRows(dbPath, table, columns, rows, version,
                  [](SQLite::Database& db) { return Table::Load(db); });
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
  RootStandIn();
  ~RootStandIn();

  std::unique_ptr<Lessons::StorageDataController> store;
  int backs = 0;

  void Install();
  // Marks the lesson page cleared, so that the next play of it is a replay.
  void ClearPage(const std::string& lesson, const std::string& page);
};

// A root object that writes its calls into `calls`: "back" before a scene change and, with
// `stopDelay`, "stopDelay" when delayed actions are stopped.
void RecordRootCalls(std::vector<std::string>& calls, bool stopDelay = false);

// Steps frames until `done` holds; false after `seconds` of game time.
bool StepUntil(const std::function<bool()>& done, float seconds = 60);

// For what another thread finishes (an exchange with a server on 127.0.0.1): frames with the
// clock standing, a millisecond of real time apart, until `done` holds; false after a minute of
// real time.
bool WaitUntil(const std::function<bool()>& done);

Engine::Vector2 At(const Engine::GameObject* object);

// Pressed, moved there in four frames, released.
void Drag(Engine::Vector2 from, Engine::Vector2 to);

// Pressed, moved there in one move (the drag begins there), released.
void DragInOneMove(Engine::Vector2 from, Engine::Vector2 to);

// Pressed for a frame, released, `framesAfter` frames on.
void Tap(Engine::Vector2 at, int framesAfter = 2);

// Pressed and released within one frame, two frames on.
void QuickTap(Engine::Vector2 at);

// The screen pixels that `graphic` changes: the screen drawn with it and without it (0 when it
// draws nothing there, a line dropped or a picture covered).
int InkedPixels(Engine::Graphic* graphic);

// Where a rectangle lies on the screen, in pixels: left, bottom, right, top.
std::array<float, 4> ScreenBoxOf(const Engine::GameObject* object);
// Where a sprite's bounds lie on the screen through the main camera, in pixels: left, bottom,
// right, top.
std::array<float, 4> ScreenBoxOf(const Engine::SpriteRenderer* sprite);
// Whether that box lies wholly within the screen.
bool WhollyOnScreen(const Engine::SpriteRenderer* sprite);
// Whether two objects' rectangles share screen pixels.
bool Overlap(const Engine::GameObject* a, const Engine::GameObject* b);

bool Has(const std::vector<std::string>& list, const std::string& item);

// A canvas coordinate as the records write it: two decimals.
std::string N2(float value);

// The items as the inside of a JSON list of strings.
std::string Quoted(const std::vector<std::string>& items);

// A record as the records write it, parsed.
nlohmann::json ParsedRecord(const std::string& json);

// The keys of a record, in their order.
std::vector<std::string> RecordKeys(const std::string& json);

}  // namespace ActivityTest
