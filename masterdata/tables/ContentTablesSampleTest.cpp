#include "masterdata/tables/ContentTablesTest.h"

namespace {

using namespace Orvane;
using namespace ContentTablesTesting;
using Strings = std::vector<std::string>;
using Ints = std::vector<int32_t>;

TEST_F(ContentTablesTest, SampleHoldsEveryContentTableWithItsColumnsAndRows) {
  SQLite::Database db(SamplePath(), SQLite::OPEN_READONLY);
  ForEachTable(ContentTables{}, [&]<class Table>() {
    table::RowCursor cursor(db, Table::SqlName);
    std::set<std::string> stored, declared;
    for (int i = 0; i < cursor.ColumnCount(); ++i) stored.insert(std::string(cursor.ColumnName(i)));
    for (const auto& column : Table::Columns) declared.insert(std::string(column.name));
    EXPECT_EQ(stored, declared) << Table::SqlName;
  });
  MasterData().LoadShippedCopy("online");
  ForEachTable(ContentTables{}, []<class Table>() {
    ASSERT_TRUE(Table::GetDic()) << Table::SqlName;
    EXPECT_FALSE(Table::GetDic()->empty()) << Table::SqlName;
    // Every outro pairs a text with a sound.
    if constexpr (requires(typename Table::Record r) { r.OutroSentenceAudio; }) {
      for (const auto& [key, record] : *Table::GetDic())
        EXPECT_EQ(record.OutroSentence.size(), record.OutroSentenceAudio.size())
            << Table::SqlName << " " << key;
    }
  });
}

}  // namespace
