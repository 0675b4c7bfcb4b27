#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "masterdata/table/MasterTable.h"
#include "masterdata/tables/TablesTest.h"

namespace {

using namespace Orvane;

template <class Table>
std::set<std::string> DeclaredColumns() {
  std::set<std::string> names;
  for (const auto& column : Table::Columns) names.insert(std::string(column.name));
  return names;
}

// Every declaration has its table in the sample database with exactly its columns, and rows.
template <class... T>
void ExpectSampleMatches(SQLite::Database& db, table::TableList<T...>) {
  auto check = [&]<class Table>() {
    table::RowCursor cursor(db, Table::SqlName);
    std::set<std::string> stored;
    for (int i = 0; i < cursor.ColumnCount(); ++i) stored.insert(std::string(cursor.ColumnName(i)));
    EXPECT_EQ(stored, DeclaredColumns<Table>()) << Table::SqlName;
    EXPECT_TRUE(Table::Load(db)) << Table::SqlName;
    EXPECT_FALSE(Table::GetDic()->empty()) << Table::SqlName;
  };
  (check.template operator()<T>(), ...);
}

template <class... T>
std::vector<std::string_view> Absent(table::TableList<T...>) {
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
  EXPECT_EQ(Absent(UnloadedTables{}).size(), 14u);
}

}  // namespace
