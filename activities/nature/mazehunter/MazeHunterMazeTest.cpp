/*
 * Checks how a maze text becomes a MazeLayout and how the pure rules beside it decide: sprite
 * names, swipe directions, foe turns, the foe shuffle and the stars for a time. No scene is built;
 * the tests call the functions directly and compare what they return. Cells are numbered row by
 * row from the top left, so an index is row * width + column, and the expected neighbours rest on
 * that.
 */
#include "activities/nature/mazehunter/MazeHunterMaze.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/runtime/Random.h"

namespace MazeHunter {
namespace {

std::vector<std::string> TypeNames(const MazeLayout& maze) {
  std::vector<std::string> names;
  for (auto& cell : maze.cells) names.push_back(ToString(cell.blockType));
  return names;
}

// A wall cell's type lists the sides on which it touches another wall, in the order U, D, L, R.
// Cell 0 of the 3x3 ring has walls to the right and below, hence "DR". A wall that touches none is
// "FULL" and a way is "EMPTY".
TEST(MazeHunterMazeTest, TextGivesSizeCellTypesAndCornerPieces) {
  struct Case {
    std::string text;
    int width, height;
    std::vector<std::string> types;
    // Indexes of the wall cells that close a filled 2x2 block at its bottom right. Two full rows
    // of four give 5, 6 and 7; the ring gives none, because its centre is open.
    std::vector<int> corners;
  };
  for (const auto& c : {
           Case{"111\n101\n111", 3, 3, {"DR", "LR", "DL", "UD", "EMPTY", "UD", "UR", "LR", "UL"}, {}},
           // A line feed after the last row changes nothing.
           Case{"111\n101\n111\n", 3, 3, {"DR", "LR", "DL", "UD", "EMPTY", "UD", "UR", "LR", "UL"}, {}},
           Case{"1111\n1111", 4, 2, {"DR", "DLR", "DLR", "DL", "UR", "ULR", "ULR", "UL"}, {5, 6, 7}},
           Case{"101\n010", 3, 2, {"FULL", "EMPTY", "FULL", "EMPTY", "FULL", "EMPTY"}, {}},
       }) {
    auto maze = ReadMaze(c.text);
    ASSERT_TRUE(maze) << c.text;
    EXPECT_EQ(maze->width, c.width) << c.text;
    EXPECT_EQ(maze->height, c.height) << c.text;
    EXPECT_EQ(TypeNames(*maze), c.types) << c.text;
    std::vector<int> corners;
    for (auto& cell : maze->cells)
      if (cell.isBlockBottomRight) corners.push_back(cell.index);
    EXPECT_EQ(corners, c.corners) << c.text;
  }
  auto maze = ReadMaze("111\n101\n111");
  // The 1100 x 660 area is shared out by columns and rows: 1100 / 3 = 366.67 and 660 / 3 = 220.
  EXPECT_NEAR(maze->CellSize().x, 366.67f, 0.01f);
  EXPECT_FLOAT_EQ(maze->CellSize().y, 220);
  EXPECT_TRUE(maze->WayIndexes(4).empty());
}

TEST(MazeHunterMazeTest, BrokenTextsAreRefused) {
  // In turn: no text, an empty first row, a short row, a letter, carriage returns and an empty row
  // in the middle.
  for (const char* text : {"", "\n111", "111\n11", "111\n1a1\n111", "111\r\n101\r\n111", "111\n\n111"})
    EXPECT_FALSE(ReadMaze(text)) << text;
}

TEST(MazeHunterMazeTest, DigitsOtherThanOneAreWays) {
  auto maze = ReadMaze("12\n90");
  ASSERT_TRUE(maze);
  EXPECT_EQ(TypeNames(*maze), (std::vector<std::string>{"FULL", "EMPTY", "EMPTY", "EMPTY"}));
  // A '2' beside a wall is no wall side of it, and opens the wall's neighbours to each other.
  EXPECT_FALSE(maze->cells[0].right);
  EXPECT_EQ(maze->WayIndexes(3), (std::vector<NearBlockInfo>{{1, Direction::UP}, {2, Direction::LEFT}}));
}

TEST(MazeHunterMazeTest, OpenNeighboursStayInTheirRow) {
  // Way cells at both ends of every row: the end of one row never opens into the next.
  auto maze = ReadMaze("0110\n0000\n0110");
  ASSERT_TRUE(maze);
  // Cell 4 begins the middle row of a maze four wide: 4 - 4 = 0 above, 4 + 4 = 8 below, 5 beside
  // it. Cell 3 is a way too, but it ends the row above and must not be listed.
  EXPECT_EQ(maze->WayIndexes(4),
            (std::vector<NearBlockInfo>{{0, Direction::UP}, {8, Direction::DOWN}, {5, Direction::RIGHT}}));
  EXPECT_EQ(maze->WayIndexes(7),
            (std::vector<NearBlockInfo>{{3, Direction::UP}, {11, Direction::DOWN}, {6, Direction::LEFT}}));
  EXPECT_FALSE(maze->IsWayNext(3, Direction::RIGHT));
  EXPECT_FALSE(maze->IsWayNext(4, Direction::LEFT));
  EXPECT_FALSE(maze->IsWayNext(4, Direction::NONE));
  EXPECT_EQ(maze->NextIndex(4, Direction::NONE), -1);
}

TEST(MazeHunterMazeTest, CellPicturesByStyle) {
  // The style counts from 0 while the picture names count from t01. An EMPTY cell's name carries
  // no style.
  EXPECT_EQ(BlockSpriteName(BlockType::UDLR, 0), "MazeHunterCommon/gr_mh_img_t01_udlr");
  EXPECT_EQ(BlockSpriteName(BlockType::FULL, 1), "MazeHunterCommon/gr_mh_img_t02_full");
  EXPECT_EQ(BlockSpriteName(BlockType::EMPTY, 2), "MazeHunterCommon/_empty");
}

TEST(MazeHunterMazeTest, SwipeDirections) {
  struct Case {
    Engine::Vector2 delta;
    Direction direction;
  };
  // The longer axis decides and y grows upwards. Equal lengths, no movement included, give NONE.
  for (auto [delta, direction] :
       {Case{{30, 10}, Direction::RIGHT}, Case{{-30, 10}, Direction::LEFT}, Case{{5, 40}, Direction::UP},
        Case{{5, -40}, Direction::DOWN}, Case{{20, 20}, Direction::NONE}, Case{{-20, 20}, Direction::NONE},
        Case{{0, 0}, Direction::NONE}})
    EXPECT_EQ(SwipeDirection(delta), direction) << delta.x << "," << delta.y;
}

TEST(MazeHunterMazeTest, FoeTurnRule) {
  using D = Direction;
  struct Case {
    std::vector<D> ways;
    D moving;
    bool near;
    D turn;
  };
  for (const auto& c : {
           Case{{D::LEFT}, D::RIGHT, false, D::LEFT},                  // dead end: back
           Case{{D::LEFT, D::UP}, D::RIGHT, false, D::UP},             // corner: the bend
           Case{{D::DOWN, D::LEFT, D::UP}, D::RIGHT, false, D::DOWN},  // junction: first not back
           Case{{D::LEFT, D::UP, D::DOWN}, D::RIGHT, false, D::UP},    // back is skipped
           Case{{D::UP, D::LEFT}, D::RIGHT, true, D::LEFT},            // near the other foe: back
           Case{{D::LEFT, D::LEFT}, D::RIGHT, false, D::RIGHT},        // only back: keeps going
       })
    EXPECT_EQ(FoeTurn(c.ways, c.moving, c.near), c.turn);
}

// Comparing the sorted copy with ways shows that no direction is lost or doubled; it needs ways to
// be listed in the enum's order. The fixed seed repeats the same 300 shuffles on each run.
TEST(MazeHunterMazeTest, FoeShuffleKeepsTheWays) {
  Engine::Random::InitState(5);
  std::vector<Direction> ways{Direction::UP, Direction::DOWN, Direction::LEFT};
  std::map<Direction, int> firsts;
  for (int i = 0; i < 300; ++i) {
    auto shuffled = ways;
    FoeShuffle(shuffled);
    std::vector<Direction> sorted = shuffled;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, ways);
    ++firsts[shuffled[0]];
  }
  EXPECT_EQ(firsts.size(), 3u);
}

TEST(MazeHunterMazeTest, StarsAtTheTimeLimits) {
  struct Case {
    float seconds;
    int stars;
  };
  // The limits count whole seconds: 60.9 is still within 60 and earns three stars, 61.0 is not.
  for (auto [seconds, stars] : {Case{0, 3}, Case{60.9f, 3}, Case{61.0f, 2}, Case{90.9f, 2}, Case{91.0f, 1}})
    EXPECT_EQ(GetStarsByTimeRecord(seconds, 60, 90), stars) << seconds;
}

}  // namespace
}  // namespace MazeHunter
