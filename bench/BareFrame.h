#pragma once
// The bare frame the activity frames are set beside: as many objects as the scene holds, each with
// an updating component, stepped at 60 frames a second; and the CPU clock both are timed by.
#include <benchmark/benchmark.h>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <ctime>
#include <map>
#include <string>

#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"

namespace BenchFrame {

inline constexpr float kStep = 1.0f / 60;

class Spinner : public Engine::MonoBehaviour {
 public:
  float angle = 0;

 protected:
  void Update() override { angle += 90.0f * Engine::Time::deltaTime(); }
};

inline int ObjectCount() {
  return static_cast<int>(Engine::FindObjectsOfType<Engine::Transform>(true).size());
}

// This thread's CPU time in nanoseconds.
inline double CpuNs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e9 + static_cast<double>(t.tv_nsec);
}

// A fresh world of `objects` objects under one root, each but the root with a spinner.
inline void MakeBareWorld(int objects) {
  Engine::Runtime::Reset();
  auto* root = Engine::GameObject::Create("Root");
  for (int i = 1; i < objects; ++i)
    Engine::GameObject::Create("Object", root->transform())->AddComponent<Spinner>();
  Engine::Runtime::Step(kStep);
}

// CPU ns of one bare frame step of `objects` objects (the mean of `frames`); the world is reset after.
inline double BareFrameNs(int objects, int frames = 3000) {
  MakeBareWorld(objects);
  double start = CpuNs();
  for (int i = 0; i < frames; ++i) Engine::Runtime::Step(kStep);
  double ns = (CpuNs() - start) / frames;
  Engine::Runtime::Reset();
  return ns;
}

// The counters of an activity frame measured at `frameNs` beside `bareNs`.
inline void ReportRatio(benchmark::State& state, double frameNs, double bareNs) {
  state.counters["bare_ns"] = bareNs;
  state.counters["ratio"] = bareNs > 0 ? frameNs / bareNs : 0;
}

// One row of text columns under `key` as `table` (made anew) of the database at `dbPath`, loaded
// into `Table`.
template <class Table>
bool LoadTextRow(const std::string& dbPath, const std::string& table, int key,
                 const std::map<std::string, std::string>& columns) {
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
  SQLite::Statement insert(db, "INSERT INTO " + table + " (" + names + ") VALUES (" + marks + ")");
  insert.bind(1, key);
  insert.bind(2, 1);
  int i = 3;
  for (auto& [column, value] : columns) insert.bind(i++, value);
  insert.exec();
  return Table::Load(db);
}

}  // namespace BenchFrame
