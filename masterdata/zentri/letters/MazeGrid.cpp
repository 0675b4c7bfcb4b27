/*
 * Turns the text and number lists of maze-hunter and quiz rows into values a game can use. Parse
 * is the gate for grids: it checks the text row by row and hands the private constructor one flat
 * string of digits with the line feeds removed. The wall queries rely on that shape and do no
 * format checks of their own. The free functions read the row's lists directly and need no grid.
 */
#include "masterdata/zentri/letters/MazeGrid.h"

#include "platform/runtime/Errors.h"

namespace Orvane {

// width must be at least 1, which Parse ensures. height_ is computed from the member cells_, since
// the parameter has been moved from by then; this needs cells_ declared before height_.
MazeGrid::MazeGrid(std::string cells, int width)
    : cells_(std::move(cells)), width_(width), height_(static_cast<int>(cells_.size()) / width) {}

MazeGrid MazeGrid::Parse(std::string_view text) {
  std::string cells;
  int width = -1;
  int rowNumber = 0;
  while (!text.empty()) {
    auto end = text.find('\n');
    std::string_view row = text.substr(0, end);
    for (char c : row)
      if (c < '0' || c > '9')
        throw Engine::InvalidDataException("The maze holds a cell that is not a digit in row " +
                                           std::to_string(rowNumber) + ".");
    // The first row fixes the width; -1 means that no row has been read yet.
    if (width < 0) {
      if (row.empty()) throw Engine::InvalidDataException("The maze's first row is empty.");
      width = static_cast<int>(row.size());
    } else if (static_cast<int>(row.size()) != width) {
      throw Engine::InvalidDataException("Row " + std::to_string(rowNumber) + " of the maze is not " +
                                         std::to_string(width) + " cells wide.");
    }
    cells.append(row);
    ++rowNumber;
    if (end == std::string_view::npos) break;
    // A feed after the last row leaves the text empty and ends the loop, so "10\n01\n" has two
    // rows. A second feed would give an empty row and fail the width check.
    text.remove_prefix(end + 1);
  }
  // Reached with no width only when the whole text is empty.
  if (width < 0) throw Engine::InvalidDataException("The maze's first row is empty.");
  return MazeGrid(std::move(cells), width);
}

MazeGrid MazeGrid::Of(const MasterInfoZentriMazeHunter& row) { return Parse(TextOrEmpty(row.MazeInfo)); }

bool MazeGrid::Contains(int column, int row) const {
  return column >= 0 && column < width_ && row >= 0 && row < height_;
}

bool MazeGrid::IsWall(int column, int row) const {
  // The bounds check must come first: in a grid 5 wide, column 5 of row 0 would otherwise read
  // index 5, the first cell of row 1.
  return Contains(column, row) && cells_[static_cast<size_t>(CellIndex(column, row))] == '1';
}

bool MazeGrid::HasInnerCorner(int column, int row) const {
  // Cells in column 0 or row 0 never qualify, because neighbours outside the grid are not walls.
  return IsWall(column, row) && IsWall(column, row - 1) && IsWall(column - 1, row) &&
         IsWall(column - 1, row - 1);
}

std::vector<MazeCell> CellPairs(const std::vector<int32_t>& coordinates) {
  std::vector<MazeCell> cells;
  // Comparing i + 1 with the size also covers an empty list, where size() - 1 would wrap around.
  for (size_t i = 0; i + 1 < coordinates.size(); i += 2)
    cells.push_back({coordinates[i], coordinates[i + 1]});
  return cells;
}

MazeCell PlayerStart(const MasterInfoZentriMazeHunter& row) {
  auto cells = CellPairs(row.FennixCoord);
  if (cells.empty())
    throw Engine::InvalidDataException("The maze row " + std::to_string(row.ZentriMazeHunterMid) +
                                       " has no start cell.");
  return cells.front();
}

std::vector<MazeCell> EnemyStarts(const MasterInfoZentriMazeHunter& row) {
  return CellPairs(row.GrumbleCoord);
}

int KeywordSetCount(const MasterInfoZentriMazeHunter& row, int keywordCount) {
  if (keywordCount < 1)
    throw Engine::ArgumentOutOfRangeException("keywordCount", std::to_string(keywordCount));
  return static_cast<int>(row.MazeKeyword.size()) / keywordCount;
}

int MazeHunterStars(const MasterInfoZentriMazeHunter& row, int seconds) {
  if (row.OutroScore.size() < 2)
    throw Engine::InvalidDataException("The maze row " + std::to_string(row.ZentriMazeHunterMid) +
                                       " does not hold two time limits.");
  // Both limits are inclusive, and the first is tested first, so it decides when a time meets
  // both.
  if (seconds <= row.OutroScore[0]) return 3;
  if (seconds <= row.OutroScore[1]) return 2;
  return 1;
}

int ShapeQuizGameCount(const MasterInfoZentriQuiz& row) {
  return static_cast<int>(row.KeywordText.size()) / 2;
}

}  // namespace Orvane
