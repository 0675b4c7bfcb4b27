#pragma once
// The tables the master-data load reads at start-up, in the file's load order. Tables that have
// classes but are not listed here (effect, the STEM, Plinkbox, story and weather tables) are
// never loaded and stay absent.
#include <SQLiteCpp/Database.h>

#include "masterdata/table/TableBatch.h"

namespace Orvane {

// Reads every start-up table into the batch; the first failing table raises MasterTableException.
void ReadStartupTables(SQLite::Database& db, table::TableBatch& batch);

}  // namespace Orvane
