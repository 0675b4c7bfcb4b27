/*
 * Holds the maze and its rules of play without touching a scene: ReadMaze turns text into cells,
 * each with its wall neighbours and picture type, and the grid queries answer from those cells.
 * NextIndex is bare arithmetic, IsWayNext adds the edge checks, and WayIndexes uses both. The
 * functions for swipes, foe turns and stars keep no state of their own.
 */
#include "activities/nature/mazehunter/MazeHunterMaze.h"

#include <cmath>
#include <utility>

#include "platform/runtime/Random.h"

namespace MazeHunter {

namespace {
// The order must match BlockType: ToString indexes this table with the enum value, and
// SetBlockType casts a found place back to the enum.
constexpr const char* kTypeNames[] = {"EMPTY", "UDLR", "UDL", "UDR", "ULR", "DLR", "UD", "UL",  "UR",
                                      "LR",    "DL",   "DR",  "U",   "D",   "L",   "R",  "FULL"};
}  // namespace

const char* ToString(Direction direction) {
  switch (direction) {
    case Direction::UP:
      return "UP";
    case Direction::DOWN:
      return "DOWN";
    case Direction::LEFT:
      return "LEFT";
    case Direction::RIGHT:
      return "RIGHT";
    default:
      return "NONE";
  }
}

const char* ToString(BlockType type) { return kTypeNames[static_cast<int>(type)]; }

Direction Opposite(Direction direction) {
  switch (direction) {
    case Direction::UP:
      return Direction::DOWN;
    case Direction::DOWN:
      return Direction::UP;
    case Direction::LEFT:
      return Direction::RIGHT;
    case Direction::RIGHT:
      return Direction::LEFT;
    default:
      return Direction::NONE;
  }
}

void MazeHunterBlockInfo::SetBlockType() {
  if (IsWay()) {
    blockType = BlockType::EMPTY;
    return;
  }
  std::string name;
  if (up) name += 'U';
  if (down) name += 'D';
  if (left) name += 'L';
  if (right) name += 'R';
  // FULL stands unless a name matches: a wall with no wall beside it has an empty name, which is
  // not in the table. Walls above and to the left spell "UL", entry 7. The loop leaves out EMPTY
  // and FULL at the two ends.
  blockType = BlockType::FULL;
  for (int t = 1; t < 16; ++t)
    if (name == kTypeNames[t]) blockType = static_cast<BlockType>(t);
}

int MazeLayout::NextIndex(int index, Direction direction) const {
  switch (direction) {
    case Direction::UP:
      return index - width;
    case Direction::DOWN:
      return index + width;
    case Direction::LEFT:
      return index - 1;
    case Direction::RIGHT:
      return index + 1;
    default:
      return -1;
  }
}

bool MazeLayout::IsWayNext(int index, Direction direction) const {
  if (!Contains(index) || direction == Direction::NONE) return false;
  int next = NextIndex(index, direction);
  if (!Contains(next)) return false;
  // In a maze 11 wide, RIGHT from cell 10 gives 11, which is inside the grid but in row 1 instead
  // of row 0, so it is refused.
  if ((direction == Direction::LEFT || direction == Direction::RIGHT) && next / width != index / width)
    return false;
  return cells[next].IsWay();
}

std::vector<NearBlockInfo> MazeLayout::WayIndexes(int index) const {
  std::vector<NearBlockInfo> ways;
  for (auto d : {Direction::UP, Direction::DOWN, Direction::LEFT, Direction::RIGHT})
    if (IsWayNext(index, d)) ways.push_back({NextIndex(index, d), d});
  return ways;
}

Engine::Vector2 MazeLayout::Position(int index) const {
  if (!Contains(index)) return {};
  auto size = CellSize();
  int column = index % width, row = index / width;
  // For 11 columns and 6 rows a cell is 100 x 110, and cell 0 lies at (50 - 550, 330 - 55) =
  // (-500, 275).
  return {(column + 0.5f) * size.x - kAreaWidth / 2, kAreaHeight / 2 - (row + 0.5f) * size.y};
}

std::optional<MazeLayout> ReadMaze(std::string_view text) {
  MazeLayout maze;
  auto firstBreak = text.find('\n');
  maze.width = static_cast<int>(firstBreak == std::string_view::npos ? text.size() : firstBreak);
  if (maze.width == 0) return std::nullopt;
  std::string cells;
  size_t rowStart = 0;
  while (rowStart < text.size()) {
    auto end = text.find('\n', rowStart);
    if (end == std::string_view::npos) end = text.size();
    auto row = text.substr(rowStart, end - rowStart);
    // A blank line between rows fails here too, as its width is 0.
    if (static_cast<int>(row.size()) != maze.width) return std::nullopt;
    // Any digit is a cell: '1' a wall, every other digit a way.
    for (char c : row)
      if (c < '0' || c > '9') return std::nullopt;
    cells += row;
    // A single final line feed puts rowStart at the end of the text and ends the loop; a second
    // one would be read as an empty row and rejected.
    rowStart = end + 1;
  }
  maze.height = static_cast<int>(cells.size()) / maze.width;
  auto wall = [&](int i) { return cells[i] == '1'; };
  int count = static_cast<int>(cells.size());
  for (int row = 0; row < maze.height; ++row)
    for (int column = 0; column < maze.width; ++column) {
      int index = column + row * maze.width;
      // A side beyond the grid counts as no wall. Left and right go by column, because the index
      // alone would join the end of one row to the start of the next.
      bool up = index - maze.width >= 0 && wall(index - maze.width);
      bool down = index + maze.width < count && wall(index + maze.width);
      bool left = column > 0 && wall(index - 1);
      bool right = column < maze.width - 1 && wall(index + 1);
      MazeHunterBlockInfo info(wall(index) ? BlockNumber::BLOCK : BlockNumber::WAY, up, down, left, right);
      info.index = index;
      // In column 0 the diagonal index would fall on the last cell two rows up; left is false
      // there and rules it out.
      info.isBlockBottomRight =
          index - maze.width - 1 >= 0 && wall(index - maze.width - 1) && up && left && wall(index);
      maze.cells.push_back(info);
    }
  return maze;
}

std::string BlockSpriteName(BlockType type, int style) {
  std::string prefix = style == 0 ? "gr_mh_img_t01" : style == 1 ? "gr_mh_img_t02" : "";
  std::string name = ToString(type);
  // The shift works because the type names consist of capital letters only: UL in style 0 ends as
  // "gr_mh_img_t01_ul".
  for (char& c : name) c = static_cast<char>(c - 'A' + 'a');
  return "MazeHunterCommon/" + prefix + "_" + name;
}

Direction SwipeDirection(Engine::Vector2 delta) {
  float ax = std::fabs(delta.x), ay = std::fabs(delta.y);
  if (ax == ay) return Direction::NONE;
  if (ax > ay) return delta.x < 0 ? Direction::LEFT : Direction::RIGHT;
  return delta.y < 0 ? Direction::DOWN : Direction::UP;
}

void FoeShuffle(std::vector<Direction>& directions) {
  int n = static_cast<int>(directions.size());
  for (int i = 0; i < n; ++i) {
    int j = Engine::Random::Range(0, n);
    if (i != j) std::swap(directions[i], directions[j]);
  }
}

Direction FoeTurn(const std::vector<Direction>& shuffled, Direction moving, bool nearOtherFoe) {
  if (shuffled.size() == 1 || nearOtherFoe) return Opposite(moving);
  // A foe moving RIGHT with LEFT and UP open passes over LEFT, its way back, and takes UP.
  for (auto d : shuffled)
    if (d != Opposite(moving)) return d;
  return moving;
}

int GetStarsByTimeRecord(float seconds, int first, int second) {
  // Fractions are dropped, so 60.9 counts as 60. With limits 60 and 90, a time of 60 earns 3
  // stars, 75 earns 2 and 100 earns 1.
  int t = static_cast<int>(seconds);
  return (t <= second ? 3 : 2) - (t > first ? 1 : 0);
}

}  // namespace MazeHunter
