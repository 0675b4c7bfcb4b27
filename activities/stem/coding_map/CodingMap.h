#pragma once
// The coding games' tile map: the two layouts of a map file (the block game's and the drag
// game's), the grid they give, the tile values, the cell geometry and the rules by which a
// character moves from node cell to node cell, two cells a step across the link cell between.
//
//   auto read = Coding::ReadBlockMap(text);
//   if (!read.map) Debug::LogError(path + ": " + read.error);
//   auto target = Coding::StepTarget(read.map->grid, x, y, Coding::fennixDirection::right);
//
// A file that breaks its layout (a missing head line, a field that is not a number, rows of
// unequal length, a block map without START or with an unknown palette name, a drag map whose
// START roads reach no end) gives no map and an error naming the line.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/Enum.h"
#include "platform/runtime/Math.h"

namespace Coding {

// Tile values; values without a name are used by number.
namespace TileType {
inline constexpr int NONE = -1;
inline constexpr int START = 0;
inline constexpr int END = 1;
inline constexpr int LOAD_VERTICAL = 2;
inline constexpr int LOAD_HORIZONTAL = 3;
inline constexpr int MOVING_VERTICAL_UP = 4;
inline constexpr int MOVING_VERTICAL_DOWN = 5;
inline constexpr int MOVING_HORIZONTAL_LEFT = 6;
inline constexpr int MOVING_HORIZONTAL_RIGHT = 7;
inline constexpr int NORMAL_TREE = 8;
inline constexpr int HURDLE = 15;
inline constexpr int ITEM = 31;
}  // namespace TileType

VESK_ENUM(fennixDirection, int, none = -1, up = 0, down = 1, left = 2, right = 3, obtain = 4)

// The pitch of unscaled tiles, and how much higher a character stands than its cell.
inline constexpr int MAP_SIZE = 267;
inline constexpr int FENNIX_CORRECTION_Y = 60;

// A grid cell (x the column from the left, y the row from the top).
struct Cell {
  int x = 0;
  int y = 0;
  friend bool operator==(Cell, Cell) = default;
};

// The grid `mapData` [x, y]; reads outside it give NONE.
class Grid {
 public:
  Grid() = default;
  Grid(int width, int height)
      : width_(width), height_(height), cells_(size_t(width) * height, TileType::NONE) {}
  int width() const { return width_; }
  int height() const { return height_; }
  bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
  int At(int x, int y) const { return Contains(x, y) ? cells_[size_t(y) * width_ + x] : TileType::NONE; }
  void Set(int x, int y, int value) {
    if (Contains(x, y)) cells_[size_t(y) * width_ + x] = value;
  }

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<int> cells_;
};

// The first line of both layouts: where the top-left cell lies and the scale of tiles.
struct MapPlacement {
  int mapX = 0;
  int mapY = 0;
  float perScale = 1;
  float tileSize = MAP_SIZE;

  // The position of cell (x, y) in the map area (MapPoation).
  Engine::Vector2 MapPoation(int x, int y) const { return {mapX + tileSize * x, mapY - tileSize * y}; }
  // Where a character standing on the cell is drawn.
  Engine::Vector2 CharacterPosition(int x, int y) const {
    auto at = MapPoation(x, y);
    return {at.x, at.y + FENNIX_CORRECTION_Y * perScale};
  }
};

// A block-game map file.
struct BlockMap {
  MapPlacement placement;
  std::string fennixColor;
  int itemKind = 0;
  std::vector<std::string> strBlockList;
  int emptyCount = 0;
  Grid mapData;
  // The items of `itemKind` to collect, and the START cell (the last one read).
  int itemMaxCount = 0;
  Cell start;
};

// A drag-game map file.
struct DragMap {
  MapPlacement placement;
  // The first character's waiting spot and the spacing of the others.
  float waitX = 0;
  float waitY = 0;
  float spacing = 0;
  std::vector<std::string> modelIds;
  Grid mapData;

  // Where the n-th character (from 0) waits.
  Engine::Vector2 WaitingSpot(int n) const { return {waitX + spacing * n, waitY}; }
};

template <class Map>
struct MapRead {
  std::optional<Map> map;
  std::string error;
};

// Lines ending at LF, CR or CR LF; a last line terminator starts no further line.
std::vector<std::string_view> SplitLines(std::string_view text);
MapRead<BlockMap> ReadBlockMap(std::string_view text);
MapRead<DragMap> ReadDragMap(std::string_view text);

// The template a game draws a value with (none below 0).
int BlockTemplateNumber(int value);
inline int DragTemplateNumber(int value) { return value; }

// Passable as a link cell: false exactly for -1, 16, 18 and 20 (CheckHuldle).
bool CheckHuldle(int value);

// The grid step of a moving direction; (0, 0) for none and obtain.
Cell Step(fennixDirection d);

// The block game's step: the node two cells on in `d`, or none when the link cell is off the grid
// or blocks, or the landing cell is off the grid.
std::optional<Cell> StepTarget(const Grid& grid, int x, int y, fennixDirection d);

// The block game's carry: a conveyor next to the node that leads away (above 4, below 5, left 6,
// right 7, first match wins) and the node it carries to.
struct Carry {
  fennixDirection direction = fennixDirection::none;
  Cell target;
};
std::optional<Carry> CarryTarget(const Grid& grid, int x, int y);

// The drag game's road rule at a node: roads leading up (2, 4), down (2, 5), left (3, 6) and
// right (3, 7), the later test winning; the link it came by (`cameFrom`, a direction from this
// node) is left out: on a two-way road (2, 3) it would otherwise win again and send the walker
// back and forth for ever.
struct Road {
  fennixDirection direction = fennixDirection::none;
  int value = TileType::NONE;
  Cell target;
};
Road FollowRoad(const Grid& grid, int x, int y, fennixDirection cameFrom = fennixDirection::none);

// The opposite moving direction.
fennixDirection Opposite(fennixDirection d);

// A drag-game walk from `from` along the roads: the nodes after the first, at most one step per
// cell of the grid; it ends on an END, at a dead end, or at the step limit.
struct Walk {
  std::vector<Cell> nodes;
  bool reachesEnd = false;
};
Walk WalkRoad(const Grid& grid, Cell from);

}  // namespace Coding
