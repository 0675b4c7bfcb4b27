/*
 * Loads the tables listed in ZentriTables from the sample database and checks the SQL they run and
 * the rows they hold. Templates over the table list apply one check to each table, so a table
 * added to the list is covered without a new test. Loading goes through static functions and fills
 * storage shared per table type, which the tests then read with GetDic and GetInfo. The later
 * tests pin down particular rows and the relations between parallel lists in them.
 */
#include "masterdata/zentri/ZentriTables.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <SQLiteCpp/Database.h>
#include <string>
#include <vector>

#include "masterdata/zentri/ZentriTablesTest.h"

namespace {

using namespace Orvane;
using Strings = std::vector<std::string>;
using Ints = std::vector<int32_t>;

// Each table runs exactly its own statement, once.
int CollectStatement(unsigned, void* context, void* statement, void*) {
  // Copies the SQL text into a std::string, because SQLite frees the original when the statement
  // is finalized.
  static_cast<Strings*>(context)->push_back(sqlite3_sql(static_cast<sqlite3_stmt*>(statement)));
  return 0;
}

// The comma fold runs the loads from left to right, in list order; the statement comparison
// depends on that order.
template <class... T>
void LoadEach(SQLite::Database& db, table::TableList<T...>) {
  (T::Load(db), ...);
}

template <class... T>
Strings Statements(table::TableList<T...>) {
  // Expands to one string per table in list order, the order in which LoadEach runs.
  return {("SELECT * FROM " + std::string(T::SqlName))...};
}

TEST_F(ZentriTablesTest, EachLoadRunsSelectAllFromItsTable) {
  SQLite::Database db(SamplePath(), SQLite::OPEN_READONLY);
  Strings statements;
  sqlite3_trace_v2(db.getHandle(), SQLITE_TRACE_STMT, &CollectStatement, &statements);
  LoadEach(db, ZentriTables{});
  // Tracing ends here because `statements` is destroyed before `db`; the connection must not keep
  // a pointer to it while it closes.
  sqlite3_trace_v2(db.getHandle(), 0, nullptr, nullptr);
  EXPECT_EQ(statements, Statements(ZentriTables{}));
  // Both sides of the comparison above come from the same list, so a table dropped from the list
  // would go unnoticed there. The fixed count catches it.
  EXPECT_EQ(statements.size(), 46u);
}

class ZentriSampleTest : public ZentriTablesTest {
 protected:
  void SetUp() override {
    ZentriTablesTest::SetUp();
    LoadEach(db, ZentriTables{});
  }
  // Opened when the fixture is constructed, hence ready before SetUp loads from it.
  SQLite::Database db{SamplePath(), SQLite::OPEN_READONLY};
};

// Each `requires` test asks whether the record type has the members; for a type without them the
// branch is discarded at compile time and nothing is checked. That lets one function serve records
// of different shapes.
template <class Record>
void ExpectParallelOutro(const Record& row, std::string_view table) {
  if constexpr (requires { row.OutroSentence.size() + row.OutroSentenceAudio.size(); }) {
    EXPECT_EQ(row.OutroSentence.size(), row.OutroSentenceAudio.size()) << table;
  }
  if constexpr (requires { row.CloseSentence.size() + row.CloseSentenceAudio.size(); }) {
    EXPECT_EQ(row.CloseSentence.size(), row.CloseSentenceAudio.size()) << table;
  }
  if constexpr (requires { row.OutroScore.size(); }) {
    EXPECT_EQ(row.OutroScore.size(), 2u) << table;
  }
}

template <class... T>
void ExpectEveryTableFilled(table::TableList<T...>) {
  auto check = [&]<class Table>() {
    // ASSERT leaves only this lambda call, so the tables after a missing one are still checked.
    ASSERT_NE(Table::GetDic(), nullptr) << Table::SqlName;
    EXPECT_FALSE(Table::GetDic()->empty()) << Table::SqlName;
    for (const auto& [key, row] : *Table::GetDic()) {
      ExpectParallelOutro(row, Table::SqlName);
      // The same stored record on every call.
      EXPECT_EQ(Table::GetInfo(key).get(), Table::GetInfo(key).get()) << Table::SqlName;
      // Comparing addresses proves that GetInfo hands out the record inside the dictionary, not a
      // copy of it.
      EXPECT_EQ(Table::GetInfo(key).get(), &row) << Table::SqlName;
    }
  };
  (check.template operator()<T>(), ...);
}

TEST_F(ZentriSampleTest, EveryTableHoldsRowsWithParallelOutroLists) {
  ExpectEveryTableFilled(ZentriTables{});
}

TEST_F(ZentriSampleTest, TheRowsReadersLookForExist) {
  EXPECT_NE(MasterTableZentriBlendSyllables::GetInfo(10001), nullptr);
  EXPECT_NE(MasterTableZentri2NatureMaze::GetInfo(10003), nullptr);
  EXPECT_NE(MasterTableZentri2NatureSort::GetInfo(20001), nullptr);
  for (int key : {19999, 20000, 30000})
    EXPECT_NE(MasterTableZentriVoiceRecording::GetInfo(key), nullptr) << key;
  for (int key : {20000, 20001}) EXPECT_NE(MasterTableZentri2StemAdditionQuiz::GetInfo(key), nullptr) << key;
  // Photo-quiz folders: "Seasons" for 10001 to 10004, "Forest" for 10005 to 10007.
  for (int key : {10001, 10005}) {
    auto quiz = MasterTableZentri2NaturePhotoquiz::GetInfo(key);
    ASSERT_NE(quiz, nullptr) << key;
    EXPECT_EQ(quiz->PagesImage.size(), 2u) << key;
  }
  EXPECT_EQ(TextOrEmpty(MasterTableZentriCounting::GetInfo(10001)->CountScene),
            "Zentri_Exercise_Numbers_FiveBalls");
  EXPECT_EQ(TextOrEmpty(MasterTableZentriBalloonPop::GetInfo(10002)->SceneName),
            "Zentri_Exercise_Phonics_BalloonPop");
  EXPECT_EQ(TextOrEmpty(MasterTableZentriShapeSpot::GetInfo(10001)->Scene), "Zentri_Spot_Circle");
  for (const auto& [key, row] : *MasterTableZentriVending::GetDic()) EXPECT_EQ(row.Color.size(), 10u);
  auto blend = MasterTableZentriBlendSyllables::GetInfo(10001);
  EXPECT_EQ(blend->Keyword.size(), 6u);
  EXPECT_EQ(blend->Syllable.size(), 6u);
}

TEST_F(ZentriSampleTest, MazeHunterSetHasTwoMazesWithCellsInsideTheGrid) {
  std::vector<int32_t> set;
  for (const auto& [key, row] : *MasterTableZentriMazeHunter::GetDic())
    if (row.SetNumber == 1) set.push_back(key);
  EXPECT_EQ(set.size(), 2u);
  for (int32_t key : set) {
    auto row = MasterTableZentriMazeHunter::GetInfo(key);
    std::string maze = TextOrEmpty(row->MazeInfo);
    // The first line break marks the row width. For "010\n000" the width is 3, the cells become
    // "010000" and the height is 6 / 3 = 2.
    std::size_t width = maze.find('\n');
    ASSERT_NE(width, std::string::npos);
    std::string cells = maze;
    // Without the line breaks, cell (x, y) sits at x + width * y; leaving them in would shift each
    // row after the first.
    std::erase(cells, '\n');
    std::size_t height = cells.size() / width;
    auto inside = [&](const Ints& coords) {
      // Coordinates come as x, y pairs in one flat list. An empty list passes, and an odd last
      // item is not looked at, which is why the sizes are checked separately below.
      for (std::size_t i = 0; i + 1 < coords.size(); i += 2) {
        // The cast turns a negative coordinate into a huge number, so the upper-bound test alone
        // rejects it.
        auto x = static_cast<std::size_t>(coords[i]), y = static_cast<std::size_t>(coords[i + 1]);
        // The bounds are tested first, so the index is valid when the cell is read. In the example
        // above, (1, 0) is index 1, a '1', and counts as not inside.
        if (x >= width || y >= height || cells[x + width * y] == '1') return false;
      }
      return true;
    };
    EXPECT_EQ(row->FennixCoord.size(), 2u);
    EXPECT_TRUE(inside(row->FennixCoord)) << key;
    EXPECT_TRUE(inside(row->GrumbleCoord)) << key;
    EXPECT_TRUE(inside(row->KeywordCoord)) << key;
    // Keywords per start instruction: 6 keywords with 2 instructions give k = 3, hence 6 numbers
    // in KeywordCoord, one pair for each of the 3.
    std::size_t k = row->MazeKeyword.size() / row->MazeStartInst.size();
    EXPECT_EQ(row->KeywordCoord.size(), 2 * k);
    EXPECT_EQ(row->KeywordImg.size(), row->MazeKeyword.size());
  }
}

TEST_F(ZentriSampleTest, ACopiedRecordCanBeReorderedWithoutTouchingTheStoredOne) {
  auto stored = MasterTableZentriColorStickerQR::GetInfo(10001);
  ASSERT_NE(stored, nullptr);
  Strings order = stored->Step1QuestionText;
  // What the colour sticker quiz does on start: one permutation over all step lists of its copy.
  MasterInfoZentriColorStickerQR copy = *stored;
  std::reverse(copy.Step1QuestionText.begin(), copy.Step1QuestionText.end());
  std::reverse(copy.Step1QuestionImage.begin(), copy.Step1QuestionImage.end());
  // Holds only while the sample list reads differently backwards; with a single item this would
  // fail although the copy works.
  EXPECT_NE(copy.Step1QuestionText, order);
  // Looks the record up again, so a change to the stored lists through the copy would show here.
  EXPECT_EQ(MasterTableZentriColorStickerQR::GetInfo(10001)->Step1QuestionText, order);
}

}  // namespace
