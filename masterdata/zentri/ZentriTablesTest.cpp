/*
 * Pins down how table loading treats cells, rows and columns, using small databases built in SQL
 * instead of the sample file. The coloring table stands for the others, with `sound_text` as a
 * text list and `lesson_title` as an integer list. A direct Load and a TableBatch differ on
 * failure: the first leaves the rows read so far in the table, the second leaves the earlier table
 * untouched. The loaded table is static, so successive loads within a test replace one another.
 */
#include "masterdata/zentri/ZentriTables.h"

#include <gtest/gtest.h>

#include <SQLiteCpp/Database.h>
#include <optional>
#include <string>
#include <vector>

#include "masterdata/zentri/ZentriTablesTest.h"

namespace {

using namespace Orvane;
using Strings = std::vector<std::string>;
using Ints = std::vector<int32_t>;

using Coloring = MasterTableZentriNumbersColoring;

TEST_F(ZentriTablesTest, ListCellsSplitAtEverySeparator) {
  struct Case {
    std::string cell;
    Strings items;
  };
  for (const auto& [cell, items] : {
           // An empty cell gives no items at all, yet otherwise n separators give n + 1 items:
           // 'a;;b;' has three and gives four, two of them empty. Blanks around a text are kept.
           Case{"''", {}},
           Case{"'a'", {"a"}},
           Case{"'a;;b;'", {"a", "", "b", ""}},
           Case{"';'", {"", ""}},
           Case{"' a ; b '", {" a ", " b "}},
       }) {
    // The first argument fills `sound_text` and the second `lesson_title`; the cell not under test
    // is an empty text, a valid empty list.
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
           // Unlike in text lists, an empty piece is an error here, so a trailing separator fails
           // the load. The numbers at both 32-bit limits are accepted, and one step beyond either
           // limit fails.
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
      // rfind with position 0 can match only at the start, so a result of 0 means the message
      // begins with this prefix. The wording after it is left open.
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
  // SoundBG was stored as '' and so holds an empty text, which differs from the absent value of
  // the NULL in SoundSfx; TextOrEmpty removes that difference for readers.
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
  // Each case breaks in its second row. Messages count rows from 1 and name the row's own key, so
  // the duplicate reads "row 2 (key 1)". A NULL list is an error, whereas a NULL text is merely
  // absent.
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
    // Row 3 is valid in each case but is not reached, and the failing row leaves nothing behind,
    // so only row 1 remains.
    EXPECT_EQ(Coloring::GetDic()->size(), 1u) << rows;
    EXPECT_EQ(Coloring::GetInfo(1)->SoundText, Strings{"a"}) << rows;
  }
  auto missing = Fixture("CREATE TABLE other (x INTEGER);");
  EXPECT_NE(LoadError<Coloring>(missing).find("no such table: zentri_numbers_coloring"), std::string::npos);
  // The failed load left an empty dictionary, not a null one, and the row from the last case above
  // is gone.
  EXPECT_TRUE(Coloring::GetDic()->empty());
}

TEST_F(ZentriTablesTest, AFailedBatchLeavesThePreviousTables) {
  auto good = ColoringFixture("'one;two'", "'1;2'");
  table::TableBatch first;
  first.Read<Coloring>(good);
  first.PublishAll();
  // Row 5 is valid and row 6 has a NULL list, so the read fails after a good row.
  auto bad = Fixture(
      "CREATE TABLE zentri_numbers_coloring (zentri_numbers_coloring_mid INTEGER, sound_text TEXT);"
      "INSERT INTO zentri_numbers_coloring VALUES (5, 'x'), (6, NULL);");
  table::TableBatch second;
  // The exception comes from Read, before anything is published; PublishAll is the step that
  // replaces the visible table.
  EXPECT_THROW(second.Read<Coloring>(bad), MasterTableException);
  EXPECT_EQ(Coloring::GetDic()->size(), 1u);
  EXPECT_EQ(Coloring::GetInfo(1)->SoundText, (Strings{"one", "two"}));
  // Row 5 was read without error, but a batch shows none of its rows unless the whole read
  // succeeds.
  EXPECT_EQ(Coloring::GetInfo(5), nullptr);
}

TEST_F(ZentriTablesTest, ColumnsMatchByExactNameAndExtraOnesAreIgnored) {
  // This quiz table has columns spelt like `SoundEffects` and `IntroSentence`. The near matches
  // `soundbg` and `intro_sentence` are therefore skipped just like `extra`, and SoundBG keeps its
  // empty default.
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
  // The same holds for this table: `sound_bg` differs from the expected name only in its spelling,
  // yet 'lower' is not taken over.
  EXPECT_EQ(MasterTableZentriNumberQuiz::GetInfo(8)->SoundBG, std::string());
}

}  // namespace
