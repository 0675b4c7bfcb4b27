#pragma once
// The fixture of the master table tests: a test world and the sample master data, open.
#include <gtest/gtest.h>

#include <SQLiteCpp/Database.h>
#include <string>

#include "masterdata/tables/MasterTables.h"
#include "platform/assets/Resources.h"
#include "platform/scene/WorldTest.h"

namespace Orvane {

class TablesTest : public Engine::TestWorld {
 protected:
  static std::string SamplePath() {
    return (Engine::Resources::Root() / "MasterData/master_data_online.bytes").string();
  }

  void LoadStartupTables() {
    table::TableBatch batch;
    batch.Read(db, StartupTables{});
    batch.PublishAll();
  }

  SQLite::Database db{SamplePath(), SQLite::OPEN_READONLY};
};

}  // namespace Orvane
