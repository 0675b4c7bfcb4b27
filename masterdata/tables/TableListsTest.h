#pragma once
// What the table list tests share: the check of the sample database against a list of tables;
// the one for the long startup list is compiled in a file of its own.
#include <gtest/gtest.h>

#include <SQLiteCpp/Database.h>
#include <set>
#include <string>

#include "masterdata/table/MasterTable.h"
#include "masterdata/tables/MasterTables.h"

namespace Orvane {

// Every declaration has its table in the sample database with exactly its columns, and rows.
void ExpectSampleMatches(SQLite::Database& db, StartupTables tables);
void ExpectSampleMatches(SQLite::Database& db, UnloadedTables tables);

template <class Table>
std::set<std::string> DeclaredColumns() {
  std::set<std::string> names;
  for (const auto& column : Table::Columns) names.insert(std::string(column.name));
  return names;
}

template <class... T>
void ExpectTablesMatch(SQLite::Database& db, table::TableList<T...>) {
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

}  // namespace Orvane
