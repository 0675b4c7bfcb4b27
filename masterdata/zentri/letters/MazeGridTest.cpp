/*
 * Checks the maze grid and the row readers on small values built in memory, with no database or
 * fixture. The grid tests go through Parse, the first for accepted texts and a later one for
 * refused ones. The row tests fill just the lists that the called function reads and reassign them
 * between checks to reach the short-list cases.
 */
#include "masterdata/zentri/letters/MazeGrid.h"

#include <gtest/gtest.h>

#include <optional>

#include "platform/runtime/Errors.h"

namespace {

using namespace Orvane;

TEST(MazeGridTest, RowsGiveWidthHeightAndCells) {
  struct Case {
    std::string text;
    int width;
    int height;
  };
  // The first two texts differ by the final line feed alone and must give the same height.
  for (const auto& c : {Case{"11111\n10201\n11111", 5, 3}, Case{"11111\n10201\n11111\n", 5, 3},
                        Case{"0", 1, 1}, Case{"10\n01", 2, 2}}) {
    auto grid = MazeGrid::Parse(c.text);
    EXPECT_EQ(grid.Width(), c.width) << c.text;
    EXPECT_EQ(grid.Height(), c.height) << c.text;
    EXPECT_FLOAT_EQ(grid.CellWidth(), 1100.0f / static_cast<float>(c.width));
    EXPECT_FLOAT_EQ(grid.CellHeight(), 660.0f / static_cast<float>(c.height));
  }
  auto grid = MazeGrid::Parse("11111\n10201\n11111");
  // Column 2 of row 1 in a grid 5 wide: 2 + 5 * 1 = 7.
  EXPECT_EQ(grid.CellIndex(2, 1), 7);
  EXPECT_TRUE(grid.IsWall(0, 0));
  EXPECT_FALSE(grid.IsWall(1, 1));
  // '2' is a way cell and, as a neighbour, no wall.
  EXPECT_FALSE(grid.IsWall(2, 1));
  // Column 5 is just past the right edge; its index would land on the wall that starts row 1.
  EXPECT_FALSE(grid.IsWall(5, 0));
  EXPECT_FALSE(grid.IsWall(-1, 0));
}

TEST(MazeGridTest, InnerCornersNeedWallsAboveLeftAndDiagonal) {
  // The single '2' at column 2, row 1 spoils that cell and also the one below it, whose upper
  // neighbour it is. Cell (1, 2) keeps four walls and stays a corner.
  auto grid = MazeGrid::Parse("111\n112\n111");
  struct Case {
    int column;
    int row;
    bool corner;
  };
  for (auto [column, row, corner] :
       {Case{1, 1, true}, Case{0, 0, false}, Case{1, 0, false}, Case{0, 1, false}, Case{2, 2, false},
        Case{1, 2, true}, Case{2, 1, false}})
    EXPECT_EQ(grid.HasInnerCorner(column, row), corner) << column << "," << row;
}

TEST(MazeGridTest, TextsOutsideTheFormatAreRefused) {
  // The empty text fails after the parse loop, "\n111" inside it. A carriage return counts as a
  // cell that is not a digit, so Windows line ends are refused.
  for (std::string text : {"", "\n111", "111\r\n111", "1a1", "111\n11", "111\n1111", "1 1"})
    EXPECT_THROW(MazeGrid::Parse(text), Engine::InvalidDataException) << text;
}

TEST(MazeGridTest, CoordinatesPairIntoCells) {
  MasterInfoZentriMazeHunter row;
  row.FennixCoord = {1, 2};
  row.GrumbleCoord = {3, 4, 5, 6, 7};
  EXPECT_EQ(PlayerStart(row), (MazeCell{1, 2}));
  EXPECT_EQ(EnemyStarts(row), (std::vector<MazeCell>{{3, 4}, {5, 6}}));
  // A lone entry makes no pair: enemies may be absent, while the same shortage for the player
  // throws.
  row.GrumbleCoord = {9};
  EXPECT_TRUE(EnemyStarts(row).empty());
  row.FennixCoord = {1};
  EXPECT_THROW(PlayerStart(row), Engine::InvalidDataException);
}

TEST(MazeGridTest, KeywordSetsStarsAndGameCounts) {
  MasterInfoZentriMazeHunter row;
  row.MazeKeyword = {"a", "b", "c", "d", "e", "f", "g", "h", "i"};
  // Nine keywords in sets of four: 9 / 4 = 2, with one left over.
  EXPECT_EQ(KeywordSetCount(row, 4), 2);
  EXPECT_EQ(KeywordSetCount(row, 9), 1);
  EXPECT_EQ(KeywordSetCount(row, 10), 0);
  EXPECT_THROW(KeywordSetCount(row, 0), Engine::ArgumentOutOfRangeException);

  row.OutroScore = {30, 60};
  struct Case {
    int seconds;
    int stars;
  };
  for (auto [seconds, stars] : {Case{0, 3}, Case{30, 3}, Case{31, 2}, Case{60, 2}, Case{61, 1}})
    EXPECT_EQ(MazeHunterStars(row, seconds), stars) << seconds;
  // Ten seconds would meet the first limit, yet the missing second one still throws, as the size
  // is checked before the time.
  row.OutroScore = {30};
  EXPECT_THROW(MazeHunterStars(row, 10), Engine::InvalidDataException);

  MasterInfoZentriQuiz quiz;
  // Reuses the Case struct above, its two numbers now being the keyword count and the expected
  // games.
  for (auto [count, games] : {Case{7, 3}, Case{6, 3}, Case{1, 0}, Case{0, 0}}) {
    quiz.KeywordText.assign(static_cast<size_t>(count), "q");
    EXPECT_EQ(ShapeQuizGameCount(quiz), games) << count;
  }
}

}  // namespace
