/*
 * Checks both table lists against the sample database, then which dictionaries exist after a
 * startup load.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "masterdata/table/MasterTable.h"
#include "masterdata/tables/TableListsTest.h"
#include "masterdata/tables/TablesTest.h"

namespace Orvane {

void ExpectSampleMatches(SQLite::Database& db, UnloadedTables tables) { ExpectTablesMatch(db, tables); }

}  // namespace Orvane

namespace {

using namespace Orvane;

template <class... T>
std::vector<std::string_view> Absent(table::TableList<T...>) {
  // The fold visits tables in list order; `void()` gives both branches of the conditional the type
  // of `push_back`.
  std::vector<std::string_view> absent;
  ((T::GetDic() ? void() : absent.push_back(T::SqlName)), ...);
  return absent;
}

TEST_F(TablesTest, SampleHoldsEveryTableWithTheDeclaredColumns) {
  ExpectSampleMatches(db, StartupTables{});
  ExpectSampleMatches(db, UnloadedTables{});
}

TEST_F(TablesTest, StartupLoadFillsItsTablesAndLeavesTheOthersAbsent) {
  LoadStartupTables();
  EXPECT_TRUE(Absent(StartupTables{}).empty());
  // 14 is the full length of `UnloadedTables`, so adding a table there changes this number.
  EXPECT_EQ(Absent(UnloadedTables{}).size(), 14u);
}

}  // namespace
