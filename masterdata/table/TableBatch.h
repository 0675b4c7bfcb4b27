#pragma once
// Several tables read from one connection and published together: a failure while reading any of
// them leaves every table as it was, so readers never see old and new tables mixed.
//
//   Orvane::table::TableBatch batch;
//   batch.Read<MasterTableVazLesson>(db);     // raises MasterTableException; nothing published yet
//   batch.Read<MasterTableVazLessonPage>(db);
//   batch.PublishAll();                       // every table at once, in the order read
// or a whole list at once: batch.Read(db, StartupTables{}).
#include <SQLiteCpp/Database.h>
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

#include "masterdata/table/MasterTable.h"

namespace Orvane::table {

// A list of table classes, read in its order.
template <class... Tables>
struct TableList {};

class TableBatch {
 public:
  template <class Table>
  void Read(SQLite::Database& db) {
    publish_.push_back({Table::Read(db, nullptr), &Table::Publish});
  }
  template <class... Tables>
  void Read(SQLite::Database& db, TableList<Tables...>) {
    (Read<Tables>(db), ...);
  }
  // Makes every table read the table's dictionary; the batch is empty afterwards.
  void PublishAll() {
    auto publish = std::move(publish_);
    publish_.clear();
    for (auto& step : publish) step.publish(std::move(step.dic));
  }
  std::size_t Count() const { return publish_.size(); }

 private:
  struct Step {
    std::shared_ptr<const void> dic;
    void (*publish)(std::shared_ptr<const void>);
  };

  std::vector<Step> publish_;
};

}  // namespace Orvane::table
