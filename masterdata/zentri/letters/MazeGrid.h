#pragma once
// How the maze-hunter and sticker-quiz rows are read: the maze grid of `MazeInfo`, the start
// cells of the coordinate lists, the keyword sets, the stars of the play time and the shape
// quiz's game count.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "masterdata/zentri/letters/LetterGameTables.h"

namespace Orvane {

// A maze grid: rows of digit cells from the top, '1' a wall and any other digit a way cell.
// Cell (column x, row y) is also the cell index x + width * y.
class MazeGrid {
 public:
  static constexpr float kAreaWidth = 1100.0f;
  static constexpr float kAreaHeight = 660.0f;

  // Rows separated by line feeds, a line feed after the last row allowed. InvalidDataException
  // for an empty first row, a character that is neither a digit nor a line feed, or a row whose
  // width differs from the first.
  static MazeGrid Parse(std::string_view text);
  static MazeGrid Of(const MasterInfoZentriMazeHunter& row);

  int Width() const { return width_; }
  int Height() const { return height_; }
  int CellIndex(int column, int row) const { return column + width_ * row; }
  bool Contains(int column, int row) const;
  // Only '1' is a wall; a cell outside the grid is none.
  bool IsWall(int column, int row) const;
  // A wall whose upper, left and upper-left neighbours are walls too.
  bool HasInnerCorner(int column, int row) const;
  float CellWidth() const { return kAreaWidth / static_cast<float>(width_); }
  float CellHeight() const { return kAreaHeight / static_cast<float>(height_); }

 private:
  MazeGrid(std::string cells, int width);
  std::string cells_;
  int width_ = 0;
  int height_ = 0;
};

struct MazeCell {
  int column = 0;
  int row = 0;
  bool operator==(const MazeCell&) const = default;
};

// Column-and-row pairs in order; a last unpaired entry is ignored.
std::vector<MazeCell> CellPairs(const std::vector<int32_t>& coordinates);
// The player's start cell; InvalidDataException when `FennixCoord` holds no pair.
MazeCell PlayerStart(const MasterInfoZentriMazeHunter& row);
// One enemy per pair of `GrumbleCoord`.
std::vector<MazeCell> EnemyStarts(const MasterInfoZentriMazeHunter& row);
// The number of keyword sets of `keywordCount` entries in `MazeKeyword` (the remainder dropped);
// ArgumentOutOfRangeException for a count below 1.
int KeywordSetCount(const MasterInfoZentriMazeHunter& row, int keywordCount);
// Three stars within the first limit of `OutroScore` (whole seconds), two within the second, one
// later. InvalidDataException when the row holds fewer than two limits.
int MazeHunterStars(const MasterInfoZentriMazeHunter& row, int seconds);
// The shape sticker quiz asks two questions per game: the `KeywordText` count halved.
int ShapeQuizGameCount(const MasterInfoZentriQuiz& row);

}  // namespace Orvane
