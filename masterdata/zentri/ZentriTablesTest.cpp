#include "masterdata/zentri/ZentriTables.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <SQLiteCpp/Database.h>
#include <algorithm>
#include <cctype>
#include <optional>
#include <string>
#include <vector>

#include "platform/assets/Resources.h"
#include "platform/scene/TestWorld.h"
#include "tests/peers/TempFolder.h"

namespace {

using namespace Orvane;
using Strings = std::vector<std::string>;
using Ints = std::vector<int32_t>;

// The member a column's name gives: each '_'-separated part with its first letter raised, the
// rest as spelt ("sound_BG" gives "SoundBG", "syllable_count_" gives "SyllableCount").
std::string MemberFromColumn(std::string_view column) {
  std::string member;
  bool start = true;
  for (char c : column) {
    if (c == '_') {
      start = true;
      continue;
    }
    member += start ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
    start = false;
  }
  return member;
}

template <class Table>
std::vector<std::string> MismatchedMembers() {
  std::vector<std::string_view> columns;
  for (const auto& column : Table::Columns) columns.push_back(column.name);
  std::vector<std::string> mismatched;
  const auto& members = Engine::TypeOf<typename Table::Record>().Members();
  if (members.size() != columns.size()) return {std::string(Table::SqlName) + ": member count"};
  for (std::size_t i = 0; i < columns.size(); ++i) {
    std::string expected = MemberFromColumn(columns[i]);
    if (expected != members[i].name) mismatched.push_back(std::string(columns[i]) + " -> " + members[i].name);
  }
  return mismatched;
}

template <class... T>
std::vector<std::string> MismatchedMembers(table::TableList<T...>) {
  std::vector<std::string> all;
  (
      [&] {
        for (auto& m : MismatchedMembers<T>()) all.push_back(std::string(T::SqlName) + "." + m);
      }(),
      ...);
  return all;
}

TEST(ZentriTableNamesTest, MembersAreTheirColumnsInPascalCase) {
  // The only members that do not follow their column's spelling.
  std::vector<std::string> mismatched = MismatchedMembers(ZentriTables{});
  std::sort(mismatched.begin(), mismatched.end());
  EXPECT_EQ(mismatched, (std::vector<std::string>{"zentri_color_sticker.ui_crayong -> UICrayong",
                                                  "zentri_color_sticker.ui_sticker -> UISticker",
                                                  "zentri_number_sticker.ui_sticker -> UISticker"}));
  EXPECT_EQ(MemberFromColumn("sound_BG"), "SoundBG");
  EXPECT_EQ(MemberFromColumn("sount_text"), "SountText");
}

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

using Coloring = MasterTableZentriNumbersColoring;

TEST_F(ZentriTablesTest, ListCellsSplitAtEverySeparator) {
  struct Case {
    std::string cell;
    Strings items;
  };
  for (const auto& [cell, items] : {
           Case{"''", {}},
           Case{"'a'", {"a"}},
           Case{"'a;;b;'", {"a", "", "b", ""}},
           Case{"';'", {"", ""}},
           Case{"' a ; b '", {" a ", " b "}},
       }) {
    auto db = ColoringFixture(cell, "''");
    ASSERT_TRUE(Coloring::Load(db)) << cell;
    EXPECT_EQ(Coloring::GetInfo(1)->SoundText, items) << cell;
  }
}

TEST_F(ZentriTablesTest, ParsedPiecesTakeBlanksAndASignAndNothingElse) {
  struct Case {
    std::string cell;
    std::optional<Ints> items;  // none: the load fails
  };
  for (const auto& [cell, items] : {
           Case{"''", Ints{}},
           Case{"'2;3'", Ints{2, 3}},
           Case{"' 4 ;+5;\t-6 '", Ints{4, 5, -6}},
           Case{"'-2147483648;2147483647'", Ints{-2147483648, 2147483647}},
           Case{"'2;3;'", std::nullopt},
           Case{"'2;;3'", std::nullopt},
           Case{"'two'", std::nullopt},
           Case{"'2147483648'", std::nullopt},
           Case{"'-2147483649'", std::nullopt},
       }) {
    auto db = ColoringFixture("''", cell);
    if (items) {
      ASSERT_TRUE(Coloring::Load(db)) << cell;
      EXPECT_EQ(Coloring::GetInfo(1)->LessonTitle, *items) << cell;
    } else {
      EXPECT_EQ(LoadError<Coloring>(db).rfind(
                    "master table zentri_numbers_coloring: row 1 (key 1), column lesson_title: ", 0),
                0u)
          << cell;
    }
  }
}

TEST_F(ZentriTablesTest, ANullTextIsAbsentAndReadersGetAnEmptyText) {
  auto db = Fixture(
      "CREATE TABLE zentri_numbers_coloring (zentri_numbers_coloring_mid INTEGER, sound_sfx TEXT, sound_BG "
      "TEXT);"
      "INSERT INTO zentri_numbers_coloring VALUES (1, NULL, ''), (2, 'flip', 'song');");
  ASSERT_TRUE(Coloring::Load(db));
  auto absent = Coloring::GetInfo(1);
  EXPECT_EQ(absent->SoundSfx, std::nullopt);
  EXPECT_EQ(absent->SoundBG, std::string());
  EXPECT_EQ(TextOrEmpty(absent->SoundSfx), "");
  EXPECT_EQ(TextOrEmpty(Coloring::GetInfo(2)->SoundSfx), "flip");
  // A column absent from the file keeps the record's default.
  EXPECT_EQ(absent->IntroSentence, std::string());
  EXPECT_TRUE(absent->OutroSentence.empty());
}

TEST_F(ZentriTablesTest, AFailingRowStopsTheLoadAndKeepsTheRowsBefore) {
  struct Case {
    std::string rows;
    std::string message;
  };
  for (const auto& [rows, message] : {
           Case{"(1, 'a', '1'), (2, NULL, '2'), (3, 'c', '3')",
                "row 2 (key 2), column sound_text: the list is NULL"},
           Case{"(1, 'a', '1'), (2, 'b', NULL), (3, 'c', '3')",
                "row 2 (key 2), column lesson_title: the list is NULL"},
           Case{"(1, 'a', '1'), (2, 'b', '1;x'), (3, 'c', '3')",
                "row 2 (key 2), column lesson_title: '1;x' is not a list of 32-bit integers"},
           Case{"(1, 'a', '1'), (1, 'b', '2'), (3, 'c', '3')",
                "row 2 (key 1): An item with the same key has already been added. Key: 1"},
       }) {
    auto db = Fixture(
        "CREATE TABLE zentri_numbers_coloring (zentri_numbers_coloring_mid INTEGER, sound_text TEXT,"
        " lesson_title TEXT); INSERT INTO zentri_numbers_coloring VALUES " +
        rows);
    EXPECT_EQ(LoadError<Coloring>(db), "master table zentri_numbers_coloring: " + message) << rows;
    ASSERT_NE(Coloring::GetDic(), nullptr);
    EXPECT_EQ(Coloring::GetDic()->size(), 1u) << rows;
    EXPECT_EQ(Coloring::GetInfo(1)->SoundText, Strings{"a"}) << rows;
  }
  auto missing = Fixture("CREATE TABLE other (x INTEGER);");
  EXPECT_NE(LoadError<Coloring>(missing).find("no such table: zentri_numbers_coloring"), std::string::npos);
  EXPECT_TRUE(Coloring::GetDic()->empty());
}

TEST_F(ZentriTablesTest, AFailedBatchLeavesThePreviousTables) {
  auto good = ColoringFixture("'one;two'", "'1;2'");
  table::TableBatch first;
  first.Read<Coloring>(good);
  first.PublishAll();
  auto bad = Fixture(
      "CREATE TABLE zentri_numbers_coloring (zentri_numbers_coloring_mid INTEGER, sound_text TEXT);"
      "INSERT INTO zentri_numbers_coloring VALUES (5, 'x'), (6, NULL);");
  table::TableBatch second;
  EXPECT_THROW(second.Read<Coloring>(bad), MasterTableException);
  EXPECT_EQ(Coloring::GetDic()->size(), 1u);
  EXPECT_EQ(Coloring::GetInfo(1)->SoundText, (Strings{"one", "two"}));
  EXPECT_EQ(Coloring::GetInfo(5), nullptr);
}

TEST_F(ZentriTablesTest, ColumnsMatchByExactNameAndExtraOnesAreIgnored) {
  auto db = Fixture(
      "CREATE TABLE zentri_phonics_quiz (zentri_phonics_quiz_mid INTEGER, soundbg TEXT, SoundEffects TEXT,"
      " intro_sentence TEXT, IntroSentence TEXT, extra TEXT);"
      "INSERT INTO zentri_phonics_quiz VALUES (7, 'bgm', 'pop;ding', 'lower', 'Hello', 'x');"
      "CREATE TABLE zentri_number_quiz (zentri_number_quiz_mid INTEGER, sound_bg TEXT);"
      "INSERT INTO zentri_number_quiz VALUES (8, 'lower');");
  ASSERT_TRUE(MasterTableZentriPhonicsQuiz::Load(db));
  auto quiz = MasterTableZentriPhonicsQuiz::GetInfo(7);
  EXPECT_EQ(quiz->SoundBG, std::string());
  EXPECT_EQ(quiz->SoundEffects, (Strings{"pop", "ding"}));
  EXPECT_EQ(quiz->IntroSentence, "Hello");
  ASSERT_TRUE(MasterTableZentriNumberQuiz::Load(db));
  EXPECT_EQ(MasterTableZentriNumberQuiz::GetInfo(8)->SoundBG, std::string());
}

// Each table runs exactly its own statement, once.
int CollectStatement(unsigned, void* context, void* statement, void*) {
  static_cast<Strings*>(context)->push_back(sqlite3_sql(static_cast<sqlite3_stmt*>(statement)));
  return 0;
}

template <class... T>
void LoadEach(SQLite::Database& db, table::TableList<T...>) {
  (T::Load(db), ...);
}

template <class... T>
Strings Statements(table::TableList<T...>) {
  return {("SELECT * FROM " + std::string(T::SqlName))...};
}

TEST_F(ZentriTablesTest, EachLoadRunsSelectAllFromItsTable) {
  SQLite::Database db(SamplePath(), SQLite::OPEN_READONLY);
  Strings statements;
  sqlite3_trace_v2(db.getHandle(), SQLITE_TRACE_STMT, &CollectStatement, &statements);
  LoadEach(db, ZentriTables{});
  sqlite3_trace_v2(db.getHandle(), 0, nullptr, nullptr);
  EXPECT_EQ(statements, Statements(ZentriTables{}));
  EXPECT_EQ(statements.size(), 46u);
}

class ZentriSampleTest : public ZentriTablesTest {
 protected:
  void SetUp() override {
    ZentriTablesTest::SetUp();
    LoadEach(db, ZentriTables{});
  }
  SQLite::Database db{SamplePath(), SQLite::OPEN_READONLY};
};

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
    ASSERT_NE(Table::GetDic(), nullptr) << Table::SqlName;
    EXPECT_FALSE(Table::GetDic()->empty()) << Table::SqlName;
    for (const auto& [key, row] : *Table::GetDic()) {
      ExpectParallelOutro(row, Table::SqlName);
      // The same stored record on every call.
      EXPECT_EQ(Table::GetInfo(key).get(), Table::GetInfo(key).get()) << Table::SqlName;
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
    std::size_t width = maze.find('\n');
    ASSERT_NE(width, std::string::npos);
    std::string cells = maze;
    std::erase(cells, '\n');
    std::size_t height = cells.size() / width;
    auto inside = [&](const Ints& coords) {
      for (std::size_t i = 0; i + 1 < coords.size(); i += 2) {
        auto x = static_cast<std::size_t>(coords[i]), y = static_cast<std::size_t>(coords[i + 1]);
        if (x >= width || y >= height || cells[x + width * y] == '1') return false;
      }
      return true;
    };
    EXPECT_EQ(row->FennixCoord.size(), 2u);
    EXPECT_TRUE(inside(row->FennixCoord)) << key;
    EXPECT_TRUE(inside(row->GrumbleCoord)) << key;
    EXPECT_TRUE(inside(row->KeywordCoord)) << key;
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
  EXPECT_NE(copy.Step1QuestionText, order);
  EXPECT_EQ(MasterTableZentriColorStickerQR::GetInfo(10001)->Step1QuestionText, order);
}

}  // namespace
