/*
 * Runs the shared column, load and row checks over each startup table.
 */
#include "masterdata/tables/TableListsTest.h"

namespace Orvane {

void ExpectSampleMatches(SQLite::Database& db, StartupTables tables) { ExpectTablesMatch(db, tables); }

}  // namespace Orvane
