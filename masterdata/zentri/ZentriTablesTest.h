#pragma once
// The fixture of the Zentri table tests: a test world, fixture databases in a temporary folder and
// the sample master data.
#include <gtest/gtest.h>

#include <SQLiteCpp/Database.h>
#include <string>

#include "masterdata/table/MasterTable.h"
#include "platform/assets/Resources.h"
#include "platform/scene/WorldTest.h"
#include "tests/peers/TempFolder.h"

namespace Orvane {

class ZentriTablesTest : public Engine::TestWorld {
 protected:
  SQLite::Database Fixture(const std::string& sql) {
    std::string path = folder / ("fixture" + std::to_string(++files) + ".db");
    {
      SQLite::Database db(path, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
      db.exec(sql);
    }
    return SQLite::Database(path, SQLite::OPEN_READONLY);
  }
  // A numbers-colouring table of one row keyed 1 with these cells ('NULL' for a NULL cell).
  SQLite::Database ColoringFixture(const std::string& soundText, const std::string& lessonTitle,
                                   const std::string& soundSfx = "'flip'") {
    return Fixture(
        "CREATE TABLE zentri_numbers_coloring (zentri_numbers_coloring_mid INTEGER, sound_text TEXT,"
        " lesson_title TEXT, sound_sfx TEXT);"
        "INSERT INTO zentri_numbers_coloring VALUES (1, " +
        soundText + ", " + lessonTitle + ", " + soundSfx + ");");
  }
  template <class Table>
  static std::string LoadError(SQLite::Database& db) {
    try {
      Table::Load(db);
      return "loaded";
    } catch (const MasterTableException& e) {
      EXPECT_EQ(e.Table(), Table::SqlName);
      return e.what();
    }
  }
  static std::string SamplePath() {
    return (Engine::Resources::Root() / "MasterData/master_data_online.bytes").string();
  }

  Peers::TempFolder folder;
  int files = 0;
};

}  // namespace Orvane
