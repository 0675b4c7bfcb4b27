#include "activities/talk_keyword/word_search/WordSearchBoardPlacement.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/runtime/Random.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/WorldTest.h"

namespace TalkWordSearch {
namespace {

using Grid = WordSearchBoardPlacement::Grid;
constexpr int kSize = WordSearchBoardPlacement::BoardSize;

// Where a keyword lies: its first cell and its step.
struct Line {
  int row = -1, col = -1, dRow = 0, dCol = 0;
};

// The cells that carry `slot`, read back from the board as a straight line.
Line LineOfSlot(const Grid& grid, int slot, std::string& spelt) {
  std::vector<std::pair<int, int>> cells;
  for (int r = 0; r < kSize; ++r)
    for (int c = 0; c < kSize; ++c)
      for (int s : grid[r][c].index)
        if (s == slot) cells.emplace_back(r, c);
  spelt.clear();
  if (cells.empty()) return {};
  Line line{cells[0].first, cells[0].second, 0, 0};
  if (cells.size() > 1) {
    line.dRow = cells[1].first - cells[0].first;
    line.dCol = cells[1].second - cells[0].second;
  }
  for (size_t p = 0; p < cells.size(); ++p) {
    int r = line.row + static_cast<int>(p) * line.dRow, c = line.col + static_cast<int>(p) * line.dCol;
    if (r >= kSize || c >= kSize || cells[p] != std::make_pair(r, c)) {
      spelt = "<not a line>";
      return line;
    }
    spelt += grid[r][c].letter;
  }
  return line;
}

// The placement on a board of its own (no manager in the scene: keyword k takes slot k), its draws
// from the shared generator seeded with `seed`.
class WordSearchBoardPlacementTest : public Engine::TestWorld {
 protected:
  WordSearchBoardPlacement* Placement(int seed) {
    Engine::Random::InitState(seed);
    return Engine::GameObject::Create("Board")->AddComponent<WordSearchBoardPlacement>();
  }
};

TEST_F(WordSearchBoardPlacementTest, EveryWordIsReadBackFromTheBoardOverManySeeds) {
  const std::vector<std::vector<std::string>> rows = {
      {"cat", "dog"},
      {"banana", "apple"},
      {"sun", "moon", "star"},
      {"red", "blue", "green", "pink"},
      {"ant", "bee", "cow", "pig", "hen"},
      {"hat", "cap", "bag", "box", "cup", "pen"},
      {"yes", "no"},
  };
  for (const auto& words : rows)
    for (int seed = 1; seed <= 60; ++seed) {
      std::vector<int> slots;
      for (size_t k = 0; k < words.size(); ++k) slots.push_back(static_cast<int>(k));
      auto* placement = Placement(seed);
      ASSERT_TRUE(placement->BoardSetting(words)) << words[0] << " seed " << seed;
      const Grid& grid = placement->Blocks();
      bool diagonal = false;
      for (size_t k = 0; k < words.size(); ++k) {
        std::string spelt;
        Line line = LineOfSlot(grid, slots[k], spelt);
        EXPECT_EQ(spelt, words[k]) << "seed " << seed;
        EXPECT_TRUE(grid[line.row][line.col].isFirst) << words[k];
        bool forward = (line.dRow == 0 && line.dCol == 1) || (line.dRow == 1 && line.dCol == 0) ||
                       (line.dRow == 1 && line.dCol == 1);
        EXPECT_TRUE(forward) << words[k] << " runs " << line.dRow << "," << line.dCol;
        if (k + 1 < words.size() && line.dRow == 1 && line.dCol == 1) diagonal = true;
      }
      EXPECT_TRUE(diagonal) << "a keyword before the last runs diagonally, seed " << seed;
      for (auto& row : grid)
        for (auto& cell : row) {
          ASSERT_EQ(cell.letter.size(), 1u);
          EXPECT_GE(cell.letter[0], 'a');
          EXPECT_LE(cell.letter[0], 'z');
        }
    }
}

TEST_F(WordSearchBoardPlacementTest, WithTwoWordsTheFirstRunsDiagonallyAndSixLettersFillTheMainDiagonal) {
  for (int seed = 1; seed <= 40; ++seed) {
    auto* placement = Placement(seed);
    ASSERT_TRUE(placement->BoardSetting({"yellow", "owl"}));
    EXPECT_EQ(placement->AnswerType(), std::vector<int>{2});
    for (int p = 0; p < kSize; ++p) EXPECT_EQ(placement->Blocks()[p][p].letter, std::string(1, "yellow"[p]));
    EXPECT_TRUE(placement->Blocks()[0][0].isFirst);
  }
}

TEST_F(WordSearchBoardPlacementTest, CrossedCellsCarryBothSlotsInKeywordOrder) {
  // Six-letter words leave no room but to cross: "abcdef" fills the diagonal, "xbxxxx" can only
  // cross it at (1, 1) on row 1 or column 1.
  for (int seed = 1; seed <= 20; ++seed) {
    auto* placement = Placement(seed);
    ASSERT_TRUE(placement->BoardSetting({"abcdef", "xbxxxx"}));
    EXPECT_EQ(placement->Blocks()[1][1].index, (std::vector<int>{0, 1}));
    EXPECT_EQ(placement->Blocks()[1][1].letter, "b");
  }
}

TEST_F(WordSearchBoardPlacementTest, RowsThatCannotBePlacedAreGivenUp) {
  struct Case {
    const char* why;
    std::vector<std::string> words;
  };
  for (const auto& [why, words] : {
           Case{"a word of seven letters", {"giraffe", "cat"}},
           // The first fills the diagonal, and the second crosses every line on a different letter.
           Case{"no diagonal before the last", {"abcdef", "ghijkl"}},
           Case{"nothing fits together", {"aaaaaa", "bbbbbb", "cccccc", "dddddd", "eeeeee", "ffffff"}},
       }) {
    EXPECT_FALSE(Placement(3)->BoardSetting(words)) << why;
  }
}

}  // namespace
}  // namespace TalkWordSearch
