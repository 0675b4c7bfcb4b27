#pragma once
// Test fixture of the learning-records database: a fresh install and world, a database file in
// the install's folder, seeds given as rows, a manual clock, and helpers that read tables.
#include <gtest/gtest.h>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/DateTime.h"
#include "platform/scene/WorldTest.h"
#include "records/database/SharedDataManager.h"
#include "tests/peers/TestInstall.h"

// A seed of fixed rows.
class RowsSeed : public VeskData::ISeed {
 public:
  explicit RowsSeed(std::vector<VeskData::Row> rows) : rows_(std::move(rows)) {}
  void ForEach(const std::function<void(const VeskData::Row&)>& row) const override {
    for (const auto& r : rows_) row(r);
  }

 private:
  std::vector<VeskData::Row> rows_;
};

inline VeskData::Seed Rows(std::vector<VeskData::Row> rows) {
  return std::make_shared<RowsSeed>(std::move(rows));
}
inline VeskData::Seed Csv(std::string text) { return std::make_shared<VeskData::CSVLoader>(std::move(text)); }

class SharedDataTest : public Engine::TestWorld {
 protected:
  static constexpr int64_t kHour = 3'600'000;
  static constexpr int64_t kT0 = 1'600'000'000'000;  // 2020-09-13 12:26:40 UTC

  SharedDataTest() {
    clock->Set(Engine::DateTime::UnixEpoch().AddMilliseconds(static_cast<double>(kT0)));
    Engine::Clock::Set(clock);
  }
  ~SharedDataTest() override { Engine::Clock::Set(nullptr); }

  std::string DbPath() const { return install.Folder() / "records.sqlite"; }

  VeskData::SharedDataManager& Open(VeskData::SharedDataManager::Seeds seeds = {}) {
    db.reset();
    db = std::make_unique<VeskData::SharedDataManager>(DbPath(), std::move(seeds));
    return *db;
  }

  // Moves the manual clock to `ms` Unix milliseconds.
  void SetNow(int64_t ms) {
    clock->Set(Engine::DateTime::UnixEpoch().AddMilliseconds(static_cast<double>(ms)));
  }

  // The rows of a query as texts ("NULL" for NULL), cells joined with '|'.
  std::vector<std::string> Query(const std::string& sql) {
    SQLite::Statement stmt(db->Database(), sql);
    std::vector<std::string> rows;
    while (stmt.executeStep()) {
      std::string row;
      for (int i = 0; i < stmt.getColumnCount(); ++i) {
        if (i) row += "|";
        row += stmt.getColumn(i).isNull() ? "NULL" : stmt.getColumn(i).getString();
      }
      rows.push_back(row);
    }
    return rows;
  }
  int64_t Count(const std::string& table) {
    return std::stoll(Query("SELECT COUNT(*) FROM `" + table + "`")[0]);
  }

  static Engine::DateTime At(int64_t ms) {
    return Engine::DateTime::UnixEpoch().AddMilliseconds(static_cast<double>(ms));
  }

  Peers::TestInstall install;
  std::shared_ptr<Engine::ManualClock> clock = std::make_shared<Engine::ManualClock>();
  std::unique_ptr<VeskData::SharedDataManager> db;
};
