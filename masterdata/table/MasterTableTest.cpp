// The probe tables below have their loads compiled here.
#define ORVANE_MASTER_TABLE_DEFINITIONS

#include "masterdata/table/MasterTable.h"

#include <gtest/gtest.h>

#include <SQLiteCpp/Database.h>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "masterdata/table/TableBatch.h"
#include "platform/scene/WorldTest.h"
#include "tests/peers/TempFolder.h"

namespace Orvane {

// A table of every column kind, for these tests only.
// clang-format off
ORVANE_MASTER_TABLE(PatternProbe, pattern_probe,
                    (pattern_probe_mid, PatternProbeMid, Text),
                    (version, Version, Int),
                    (big_number, BigNumber, Int64),
                    (ratio, Ratio, Double),
                    (title, Title, Text),
                    (Keyword, Keyword, TextList),
                    (steps, Steps, IntList),
                    (never_stored, NeverStored, Int))

ORVANE_MASTER_TABLE(NumberedProbe, numbered_probe,
                    (numbered_probe_mid, NumberedProbeMid, Int),
                    (version, Version, Int))
// clang-format on

}  // namespace Orvane

namespace {

using Orvane::MasterInfoPatternProbe;
using Orvane::MasterTableException;
using Orvane::MasterTableNumberedProbe;
using Orvane::MasterTablePatternProbe;
using Strings = std::vector<std::string>;
using Ints = std::vector<int32_t>;

// The shapes the declaration promises.
static_assert(
    std::is_same_v<decltype(Orvane::master_info_pattern_probe_tmp::Keyword), std::optional<std::string>>);
// An IntList column is kept as raw text in the tmp record, just like a TextList one; the split
// into numbers shows only in the finished record, whose Steps is a vector.
static_assert(
    std::is_same_v<decltype(Orvane::master_info_pattern_probe_tmp::steps), std::optional<std::string>>);
// The key is a plain string while Title is optional, because a NULL key fails the load and so
// never needs a value of its own.
static_assert(std::is_same_v<decltype(MasterInfoPatternProbe::PatternProbeMid), std::string>);
static_assert(std::is_same_v<decltype(MasterInfoPatternProbe::Title), std::optional<std::string>>);
// Number members are not optional, so a NULL cell and a stored 0 look the same to a reader.
static_assert(std::is_same_v<decltype(MasterInfoPatternProbe::BigNumber), int64_t>);
static_assert(std::is_same_v<decltype(MasterInfoPatternProbe::Steps), Ints>);
// The key type follows the kind of the key column: Int here makes GetInfo take an int32_t, where
// the text-keyed probe takes a string.
static_assert(std::is_same_v<MasterTableNumberedProbe::Key, int32_t>);
// What readers are handed cannot be changed through it.
static_assert(std::is_same_v<decltype(MasterTablePatternProbe::GetInfo("")),
                             std::shared_ptr<const MasterInfoPatternProbe>>);
static_assert(std::is_const_v<decltype(MasterTablePatternProbe::GetDic())::element_type>);

// Tests that expect a null dictionary at their start count on the base class giving them a world
// in which no table has been loaded, since the tables are reached through static calls and not
// through this object.
class MasterTableTest : public Engine::TestWorld {
 protected:
  // A fresh database file holding `sql`, opened read-only as the loader opens it.
  SQLite::Database Fixture(const std::string& sql) {
    // The counter gives each call its own file, fixture1.db then fixture2.db, so one test can hold
    // several databases at once. With a repeated name the second CREATE TABLE would meet the table
    // already there and throw.
    std::string path = folder / ("fixture" + std::to_string(++files) + ".db");
    {
      // The inner block closes the writing connection before the file is opened again read-only.
      // The exec call runs all the statements in the text, so a fixture can create and fill
      // several tables.
      SQLite::Database db(path, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
      db.exec(sql);
    }
    // The connection belongs to the test body, so it closes before the folder member is destroyed
    // with the fixture object.
    return SQLite::Database(path, SQLite::OPEN_READONLY);
  }
  // A probe table whose only data row has these two list texts ('NULL' for a NULL cell).
  SQLite::Database ListFixture(const std::string& keyword, const std::string& steps) {
    // Both arguments are pasted in as SQL literals, so callers bring their own quotes: "'a;b'" is
    // a text cell and "NULL" a NULL one.
    return Fixture(
        "CREATE TABLE pattern_probe (pattern_probe_mid TEXT, Keyword TEXT, steps TEXT);"
        "INSERT INTO pattern_probe VALUES ('row', " +
        keyword + ", " + steps + ");");
  }
  // The message of the failed load of `Table`, which must name the table; "loaded" when it loads.
  template <class Table>
  static std::string LoadError(SQLite::Database& db) {
    // Any other exception type passes through and fails the test. The table name is checked with
    // EXPECT because the ASSERT macros return void and would not compile in a function that
    // returns a string.
    try {
      Table::Load(db);
      return "loaded";
    } catch (const MasterTableException& e) {
      EXPECT_EQ(e.Table(), Table::SqlName);
      return e.what();
    }
  }

  Peers::TempFolder folder;
  int files = 0;
};

TEST_F(MasterTableTest, ReadsEveryKindByColumnNameInAnyOrder) {
  // The columns are shuffled against the declaration, one is unknown to it and never_stored is
  // absent, so reading by position would put values in the wrong members.
  auto db = Fixture(
      "CREATE TABLE pattern_probe (steps TEXT, extra TEXT, title TEXT, ratio REAL, pattern_probe_mid TEXT,"
      " big_number INTEGER, Keyword TEXT, version INTEGER);"
      "INSERT INTO pattern_probe VALUES ('4;5', 'ignored', 'Farm', 0.25, 'page_1', 9000000000, 'cat;dog', "
      "3);");
  EXPECT_TRUE(MasterTablePatternProbe::Load(db));
  auto row = MasterTablePatternProbe::GetInfo("page_1");
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->PatternProbeMid, "page_1");
  EXPECT_EQ(row->Version, 3);
  // This value is above 2147483647, so it comes through whole only if the cell is read as 64 bits.
  EXPECT_EQ(row->BigNumber, 9000000000);
  EXPECT_EQ(row->Ratio, 0.25);
  EXPECT_EQ(row->Title, "Farm");
  EXPECT_EQ(row->Keyword, (Strings{"cat", "dog"}));
  EXPECT_EQ(row->Steps, (Ints{4, 5}));
  EXPECT_EQ(row->NeverStored, 0);  // no such column: the default
}

TEST_F(MasterTableTest, TextListsKeepEveryPieceUntrimmed) {
  // A cell gives one more item than it has semicolons, so 'a;;b' gives three and ';' gives two
  // empty ones. Only an empty or NULL cell gives no items.
  struct Case {
    std::string cell;
    Strings items;
  };
  for (const auto& [cell, items] : {
           Case{"''", {}},
           Case{"NULL", {}},
           Case{"'a'", {"a"}},
           Case{"'a;;b'", {"a", "", "b"}},
           Case{"'a;'", {"a", ""}},
           Case{"';'", {"", ""}},
           Case{"' a ; b'", {" a ", " b"}},
       }) {
    // Each case loads over the one before it, so "row" is always the record of the current cell.
    auto db = ListFixture(cell, "''");
    ASSERT_TRUE(MasterTablePatternProbe::Load(db)) << cell;
    EXPECT_EQ(MasterTablePatternProbe::GetInfo("row")->Keyword, items) << cell;
  }
}

TEST_F(MasterTableTest, IntegerListsTakeDecimalInt32Pieces) {
  struct Case {
    std::string cell;
    std::optional<Ints> items;  // none: the load fails
  };
  for (const auto& [cell, items] : {
           // Blanks around a number and a leading sign are accepted, but every piece needs digits.
           // '1;' therefore fails on its empty second piece, where a text list would keep it, and
           // ' ' fails because it is one piece without digits, not an empty cell. 2147483648 is
           // one past the int32 maximum and fails instead of wrapping.
           Case{"''", Ints{}},
           Case{"NULL", Ints{}},
           Case{"'1;2;3'", Ints{1, 2, 3}},
           Case{"' 4 ;+5;\t-6 '", Ints{4, 5, -6}},
           Case{"'2147483647;-2147483648'", Ints{2147483647, -2147483648}},
           Case{"'1;;3'", std::nullopt},
           Case{"'1;x'", std::nullopt},
           Case{"'1;'", std::nullopt},
           Case{"' '", std::nullopt},
           Case{"'+'", std::nullopt},
           Case{"'1 2'", std::nullopt},
           Case{"'0x10'", std::nullopt},
           Case{"'2147483648'", std::nullopt},
           Case{"'99999999999999999999'", std::nullopt},
       }) {
    auto db = ListFixture("''", cell);
    // This asks whether a list is expected, not whether it has items: Ints{} still takes the
    // loading branch.
    if (items) {
      ASSERT_TRUE(MasterTablePatternProbe::Load(db)) << cell;
      EXPECT_EQ(MasterTablePatternProbe::GetInfo("row")->Steps, *items) << cell;
    } else {
      // Searching backwards from position 0 can match only at the start, so this checks the prefix
      // and leaves the rest of the message free. Rows are counted from 1.
      EXPECT_EQ(LoadError<MasterTablePatternProbe>(db).rfind(
                    "master table pattern_probe: row 1, column steps: ", 0),
                0u)
          << cell;
    }
  }
}

TEST_F(MasterTableTest, NullCellsReadAsZeroOrNoText) {
  auto db = Fixture(
      "CREATE TABLE pattern_probe (pattern_probe_mid TEXT, version INTEGER, big_number INTEGER, ratio REAL,"
      " title TEXT, Keyword TEXT);"
      "INSERT INTO pattern_probe VALUES ('row', NULL, NULL, NULL, NULL, NULL);");
  ASSERT_TRUE(MasterTablePatternProbe::Load(db));
  auto row = MasterTablePatternProbe::GetInfo("row");
  EXPECT_EQ(row->Version, 0);
  EXPECT_EQ(row->BigNumber, 0);
  EXPECT_EQ(row->Ratio, 0.0);
  EXPECT_EQ(row->Title, std::nullopt);
  EXPECT_TRUE(row->Keyword.empty());

  auto empty = Fixture(
      "CREATE TABLE pattern_probe (pattern_probe_mid TEXT, title TEXT);"
      "INSERT INTO pattern_probe VALUES ('row', '');");
  ASSERT_TRUE(MasterTablePatternProbe::Load(empty));
  // An optional without a value never equals a string, so this also proves that an empty cell
  // stays distinct from a NULL one.
  EXPECT_EQ(MasterTablePatternProbe::GetInfo("row")->Title, std::string());
}

TEST_F(MasterTableTest, CellsConvertAsSqliteDoes) {
  // Each cell is stored as another type than its member: the text '12' reads as 12, 7.9 is cut to
  // 7 and not rounded, and 42 becomes text. None of these fails the load.
  auto db = Fixture(
      "CREATE TABLE pattern_probe (pattern_probe_mid TEXT, version TEXT, big_number REAL, title INTEGER);"
      "INSERT INTO pattern_probe VALUES ('row', '12', 7.9, 42);");
  ASSERT_TRUE(MasterTablePatternProbe::Load(db));
  auto row = MasterTablePatternProbe::GetInfo("row");
  EXPECT_EQ(row->Version, 12);
  EXPECT_EQ(row->BigNumber, 7);
  EXPECT_EQ(row->Title, "42");
}

TEST_F(MasterTableTest, ColumnNamesMatchExactlyWithCase) {
  // Both names differ from the declared ones only in case. SQLite itself would treat them as
  // equal, so the exact match is the loader's own rule.
  auto db = Fixture(
      "CREATE TABLE pattern_probe (pattern_probe_mid TEXT, keyword TEXT, Title TEXT);"
      "INSERT INTO pattern_probe VALUES ('row', 'cat;dog', 'Farm');");
  ASSERT_TRUE(MasterTablePatternProbe::Load(db));
  auto row = MasterTablePatternProbe::GetInfo("row");
  EXPECT_TRUE(row->Keyword.empty());
  // A column that is not found leaves an empty text here, whereas a NULL cell in a column that
  // exists gives no value at all.
  EXPECT_EQ(row->Title, std::string());
}

TEST_F(MasterTableTest, KeysAreUniqueAndExact) {
  auto db = Fixture(
      "CREATE TABLE pattern_probe (pattern_probe_mid TEXT);"
      "INSERT INTO pattern_probe VALUES ('Row'), ('row');");
  ASSERT_TRUE(MasterTablePatternProbe::Load(db));
  EXPECT_EQ(MasterTablePatternProbe::GetDic()->size(), 2u);
  EXPECT_EQ(MasterTablePatternProbe::GetInfo("ROW"), nullptr);

  struct Case {
    std::string rows;
    std::string message;
  };
  for (const auto& [rows, message] : {
           // The first two rows are fine, so the number in the message is that of the repeating
           // row, not of the one it collides with.
           Case{"('a'), ('b'), ('a')", "row 3: An item with the same key has already been added. Key: a"},
           Case{"('a'), (NULL)", "row 2, column pattern_probe_mid: the key is NULL"},
       }) {
    auto bad = Fixture(
        "CREATE TABLE pattern_probe (pattern_probe_mid TEXT); INSERT INTO pattern_probe VALUES " + rows);
    EXPECT_EQ(LoadError<MasterTablePatternProbe>(bad), "master table pattern_probe: " + message);
  }
  // The failed loads left the table as the first load made it.
  EXPECT_EQ(MasterTablePatternProbe::GetDic()->size(), 2u);
}

// An int32 cell takes SQLite's conversion: a larger number keeps its low 32 bits and the load
// goes on.
TEST_F(MasterTableTest, Int32ColumnsTakeSqlitesConversion) {
  // 4294967297 is 2^32 + 1, so its low 32 bits are 1. '12x' cannot become a number and stays text
  // even in an INTEGER column; reading it as an integer takes the leading 12.
  auto db = Fixture(
      "CREATE TABLE numbered_probe (numbered_probe_mid INTEGER, version INTEGER);"
      "INSERT INTO numbered_probe VALUES (1, 2147483647), (2, -2147483648), (3, 4294967297), (4, '12x');");
  // Going through LoadError makes a failed load print its message instead of a bare exception.
  EXPECT_EQ(LoadError<MasterTableNumberedProbe>(db), "loaded");
  ASSERT_NE(MasterTableNumberedProbe::GetDic(), nullptr);
  EXPECT_EQ(MasterTableNumberedProbe::GetInfo(1)->Version, 2147483647);
  EXPECT_EQ(MasterTableNumberedProbe::GetInfo(2)->Version, -2147483648);
  EXPECT_EQ(MasterTableNumberedProbe::GetInfo(3)->Version, 1);
  EXPECT_EQ(MasterTableNumberedProbe::GetInfo(4)->Version, 12);
}

TEST_F(MasterTableTest, AMissingTableFailsAndNamesIt) {
  // SQLite's own error has to arrive as a MasterTableException that names the table, or LoadError
  // would not catch it.
  auto db = Fixture("CREATE TABLE other (x INTEGER);");
  EXPECT_NE(LoadError<MasterTableNumberedProbe>(db).find("no such table: numbered_probe"), std::string::npos);
}

TEST_F(MasterTableTest, DictionaryKeepsTheOrderRowsCameBack) {
  // Before any load both lookups answer null, so a reader can ask early without a crash.
  EXPECT_EQ(MasterTableNumberedProbe::GetDic(), nullptr);
  EXPECT_EQ(MasterTableNumberedProbe::GetInfo(7), nullptr);
  // 7, 3, 5 is neither rising nor falling, so a sorted dictionary would fail. The key column must
  // not become INTEGER PRIMARY KEY: it would then be the rowid, and the rows would come back as 3,
  // 5, 7.
  auto db = Fixture(
      "CREATE TABLE numbered_probe (numbered_probe_mid INTEGER, version INTEGER);"
      "INSERT INTO numbered_probe VALUES (7, 1), (3, 1), (5, 1);");
  ASSERT_TRUE(MasterTableNumberedProbe::Load(db));
  std::vector<int32_t> keys;
  for (const auto& [key, row] : *MasterTableNumberedProbe::GetDic()) keys.push_back(row.NumberedProbeMid);
  EXPECT_EQ(keys, (std::vector<int32_t>{7, 3, 5}));
  EXPECT_EQ(MasterTableNumberedProbe::GetInfo(4), nullptr);
  ASSERT_NE(MasterTableNumberedProbe::GetInfo(3), nullptr);
}

TEST_F(MasterTableTest, RecordsHandedOutOutliveALaterLoad) {
  auto first = Fixture(
      "CREATE TABLE pattern_probe (pattern_probe_mid TEXT, Keyword TEXT);"
      "INSERT INTO pattern_probe VALUES ('row', 'old;words');");
  ASSERT_TRUE(MasterTablePatternProbe::Load(first));
  // The record and the dictionary are held separately to show that a load puts new objects in
  // place and does not edit those already handed out.
  auto held = MasterTablePatternProbe::GetInfo("row");
  auto heldDic = MasterTablePatternProbe::GetDic();

  auto second = Fixture(
      "CREATE TABLE pattern_probe (pattern_probe_mid TEXT, Keyword TEXT);"
      "INSERT INTO pattern_probe VALUES ('row', 'new');");
  ASSERT_TRUE(MasterTablePatternProbe::Load(second));
  EXPECT_EQ(held->Keyword, (Strings{"old", "words"}));
  EXPECT_EQ(heldDic->size(), 1u);
  EXPECT_EQ(MasterTablePatternProbe::GetInfo("row")->Keyword, Strings{"new"});
  // A reader that needs another list copies it.
  Strings copy = held->Keyword;
  copy.push_back("more");
  EXPECT_EQ(held->Keyword.size(), 2u);
}

TEST_F(MasterTableTest, ANewWorldStartsWithoutTables) {
  auto db = Fixture(
      "CREATE TABLE numbered_probe (numbered_probe_mid INTEGER); INSERT INTO numbered_probe VALUES (1);");
  ASSERT_TRUE(MasterTableNumberedProbe::Load(db));
  // Loaded tables go away with the world, so after a reset they must be loaded again before use.
  Engine::Runtime::Reset();
  EXPECT_EQ(MasterTableNumberedProbe::GetDic(), nullptr);
}

TEST_F(MasterTableTest, ABatchPublishesAllTablesOrNone) {
  auto old = Fixture(
      "CREATE TABLE numbered_probe (numbered_probe_mid INTEGER); INSERT INTO numbered_probe VALUES (1);"
      "CREATE TABLE pattern_probe (pattern_probe_mid TEXT); INSERT INTO pattern_probe VALUES ('old');");
  Orvane::table::TableBatch first;
  // Read takes the rows into the batch only; readers see them after PublishAll.
  first.Read<MasterTableNumberedProbe>(old);
  first.Read<MasterTablePatternProbe>(old);
  EXPECT_EQ(MasterTableNumberedProbe::GetDic(), nullptr);  // nothing before the publish
  first.PublishAll();
  EXPECT_NE(MasterTableNumberedProbe::GetInfo(1), nullptr);

  auto broken = Fixture(
      "CREATE TABLE numbered_probe (numbered_probe_mid INTEGER); INSERT INTO numbered_probe VALUES (2);"
      "CREATE TABLE pattern_probe (pattern_probe_mid TEXT); INSERT INTO pattern_probe VALUES ('x'), ('x');");
  Orvane::table::TableBatch second;
  // This read succeeds, so key 2 is waiting in the batch when the duplicate 'x' makes the next one
  // throw. Looking up 2 afterwards shows whether a half-finished batch leaked.
  second.Read<MasterTableNumberedProbe>(broken);
  EXPECT_THROW(second.Read<MasterTablePatternProbe>(broken), MasterTableException);
  // The batch is dropped unpublished: both tables still hold the old rows.
  EXPECT_NE(MasterTableNumberedProbe::GetInfo(1), nullptr);
  EXPECT_EQ(MasterTableNumberedProbe::GetInfo(2), nullptr);
  EXPECT_NE(MasterTablePatternProbe::GetInfo("old"), nullptr);
}

TEST_F(MasterTableTest, RecordsListTheirMembersForReflection) {
  std::vector<std::string> names;
  // Reflection gives the member names in declaration order, not the column names: PatternProbeMid,
  // not pattern_probe_mid.
  for (const auto& member : Engine::TypeOf<MasterInfoPatternProbe>().Members()) names.push_back(member.name);
  EXPECT_EQ(names, (Strings{"PatternProbeMid", "Version", "BigNumber", "Ratio", "Title", "Keyword", "Steps",
                            "NeverStored"}));
}

}  // namespace
