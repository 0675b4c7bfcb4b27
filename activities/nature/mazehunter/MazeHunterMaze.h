#pragma once
// The maze hunter's maze as plain data: the maze text read into cells with their wall pictures,
// the open neighbours of a cell, and the tabled rules of play that need no scene (the swipe's
// direction, the foes' turn at a cell and the stars of the play time).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/Math.h"

namespace MazeHunter {

// The direction of a move; the opposite of NONE is NONE.
enum class Direction { NONE = 0, UP = 1, DOWN = 2, LEFT = 3, RIGHT = 4 };
enum class BlockNumber { WAY = 0, BLOCK = 1 };
// The picture of a cell: for a wall, the sides on which the neighbour is a wall too.
enum class BlockType { EMPTY, UDLR, UDL, UDR, ULR, DLR, UD, UL, UR, LR, DL, DR, U, D, L, R, FULL };

const char* ToString(Direction direction);
const char* ToString(BlockType type);
Direction Opposite(Direction direction);

// One cell of the maze.
struct MazeHunterBlockInfo {
  int index = 0;
  bool up = false, down = false, left = false, right = false;
  bool isBlockBottomRight = false;
  BlockType blockType = BlockType::EMPTY;
  BlockNumber blockNumber = BlockNumber::WAY;

  MazeHunterBlockInfo() = default;
  explicit MazeHunterBlockInfo(BlockNumber number) : blockNumber(number) { SetBlockType(); }
  MazeHunterBlockInfo(BlockNumber number, bool up_, bool down_, bool left_, bool right_)
      : up(up_), down(down_), left(left_), right(right_), blockNumber(number) {
    SetBlockType();
  }
  // A way is EMPTY; a wall is named by its set sides in the order U, D, L, R, FULL with none.
  void SetBlockType();
  bool IsWay() const { return blockNumber == BlockNumber::WAY; }
};

// An open neighbour of a cell and the direction that leads there.
struct NearBlockInfo {
  int index = 0;
  Direction dir = Direction::NONE;
  bool operator==(const NearBlockInfo&) const = default;
};

// The maze of a content row: its cells in index order (column + row x width).
struct MazeLayout {
  static constexpr float kAreaWidth = 1100, kAreaHeight = 660;
  int width = 0, height = 0;
  std::vector<MazeHunterBlockInfo> cells;

  int Count() const { return static_cast<int>(cells.size()); }
  bool Contains(int index) const { return index >= 0 && index < Count(); }
  Engine::Vector2 CellSize() const { return {kAreaWidth / width, kAreaHeight / height}; }
  // The neighbour's index in `direction` (LEFT and RIGHT may leave the row); -1 for NONE.
  int NextIndex(int index, Direction direction) const;
  // The neighbour lies inside the grid (LEFT and RIGHT in the same row) and is a way.
  bool IsWayNext(int index, Direction direction) const;
  // The open neighbours in the order UP, DOWN, LEFT, RIGHT.
  std::vector<NearBlockInfo> WayIndexes(int index) const;
  int WayCount(int index) const { return static_cast<int>(WayIndexes(index).size()); }
  // The centre of a cell from the centre of the 1100 x 660 area (rows from the top, y up).
  Engine::Vector2 Position(int index) const;
};

// Rows of digits ('1' a wall, any other digit a way) separated by single line feeds, all of one
// width, a line feed after the last row allowed. None for an empty first row, a character that is
// not a digit, or rows of unequal width (which would shift every later cell).
std::optional<MazeLayout> ReadMaze(std::string_view text);

// The cell picture "MazeHunterCommon/{style prefix}_{type}" of style 0 or 1.
std::string BlockSpriteName(BlockType type, int style);

// A drag's direction: the larger component wins (canvas y up), equal components give NONE.
Direction SwipeDirection(Engine::Vector2 delta);

// The foe's open directions shuffled as it does it: every place swaps with a place drawn from the
// whole list (an uneven shuffle, kept as the game has it).
void FoeShuffle(std::vector<Direction>& directions);
// The foe's new direction at a cell where it turns: back when near the other foe or when the only
// way is back; else the first shuffled way that is not back (none such: it keeps its direction).
Direction FoeTurn(const std::vector<Direction>& shuffled, Direction moving, bool nearOtherFoe);

// Stars of a play time against the row's two limits: (3 up to `second`, else 2) less 1 past `first`.
int GetStarsByTimeRecord(float seconds, int first, int second);

}  // namespace MazeHunter
