/*
 * Turns a map file's text into a checked grid and answers, on that grid, where a character can go
 * from a node. Both map readers run one LineReader from the first line down: the head lines, then
 * every line left as grid rows. The first failure ends the reading and comes back as the error in
 * place of a map. The movement functions keep no state; they test the link cell one step away and
 * name the node two steps away. ReadDragMap runs WalkRoad on the grid it has just read, so the
 * check and the road rule cannot drift apart.
 */
#include "activities/stem/coding_map/CodingMap.h"

#include <algorithm>
#include <charconv>

namespace Coding {

namespace {

// The fields are views into `line` and live no longer than its text. Empty fields are kept: "a||b"
// gives three, "a|" gives two, and an empty line gives one empty field.
std::vector<std::string_view> SplitFields(std::string_view line) {
  std::vector<std::string_view> out;
  size_t from = 0;
  for (;;) {
    size_t bar = line.find('|', from);
    out.push_back(line.substr(from, bar == std::string_view::npos ? std::string_view::npos : bar - from));
    if (bar == std::string_view::npos) return out;
    from = bar + 1;
  }
}

// The number of fields SplitFields gives.
int FieldCount(std::string_view line) {
  return 1 + static_cast<int>(std::count(line.begin(), line.end(), '|'));
}

// Blanks around the number are dropped, then from_chars must use up the whole field: for an int,
// "1.5" stops at the point and fails, as do a leading plus and a value out of range. `out` may be
// written even when the result is false: "3x" stores 3.
template <class T>
bool ReadNumber(std::string_view field, T& out) {
  while (!field.empty() && (field.front() == ' ' || field.front() == '\t')) field.remove_prefix(1);
  while (!field.empty() && (field.back() == ' ' || field.back() == '\t')) field.remove_suffix(1);
  if (field.empty()) return false;
  auto [end, ec] = std::from_chars(field.data(), field.data() + field.size(), out);
  return ec == std::errc() && end == field.data() + field.size();
}

// Reads the map file's lines one by one from the front, the way both layouts are written.
class LineReader {
 public:
  explicit LineReader(std::string_view text) : lines_(SplitLines(text)) {}

  // After a Take, `next_` is the count of lines taken and so the 1-based number of the last one,
  // which is the line whose content failed.
  bool Fail(std::string message) { return FailAt(next_, std::move(message)); }
  // Only the first error is kept. The result is false in every case, so a caller can return the
  // call itself.
  bool FailAt(size_t line, std::string message) {
    if (error.empty()) error = "line " + std::to_string(line) + ": " + message;
    return false;
  }
  std::optional<std::string_view> Take(const char* what) {
    if (next_ >= lines_.size()) {
      ++next_;
      Fail(std::string("missing ") + what);
      return std::nullopt;
    }
    return lines_[next_++];
  }
  bool Placement(MapPlacement& p) {
    auto line = Take("placement mapX|mapY|scale");
    if (!line) return false;
    auto f = SplitFields(*line);
    if (f.size() != 3 || !ReadNumber(f[0], p.mapX) || !ReadNumber(f[1], p.mapY) ||
        !ReadNumber(f[2], p.perScale))
      return Fail("placement is not mapX|mapY|scale");
    p.tileSize = p.perScale * MAP_SIZE;
    return true;
  }
  bool Integer(const char* what, int& out) {
    auto line = Take(what);
    if (!line) return false;
    if (!ReadNumber(*line, out)) return Fail(std::string(what) + " is not a number");
    return true;
  }
  // Every line left: rows of equal length.
  bool Rows(Grid& grid) {
    if (next_ >= lines_.size()) {
      ++next_;
      return Fail("no grid rows");
    }
    size_t first = next_;
    // The first row left sets the width that the other rows must match.
    int width = FieldCount(lines_[first]);
    int height = static_cast<int>(lines_.size() - first);
    grid = Grid(width, height);
    for (int y = 0; y < height; ++y) {
      size_t line = first + y + 1;
      std::string_view row = lines_[first + y];
      int fields = FieldCount(row);
      // This has to come before the cells are read: equal counts keep `from` within the row for
      // each x below `width`. A blank line counts as one field, so it fails here among wider rows.
      if (fields != width)
        return FailAt(line,
                      "row of " + std::to_string(fields) + " fields, the first has " + std::to_string(width));
      // The fields in place, one after another.
      size_t from = 0;
      for (int x = 0; x < width; ++x) {
        size_t bar = from;
        while (bar < row.size() && row[bar] != '|') ++bar;
        int v = 0;
        if (!ReadNumber(row.substr(from, bar - from), v))
          return FailAt(line, "cell " + std::to_string(x) + " is not a number");
        grid.Set(x, y, v);
        from = bar + 1;
      }
    }
    next_ = lines_.size();
    return true;
  }

  std::string error;

 private:
  std::vector<std::string_view> lines_;
  size_t next_ = 0;
};

}  // namespace

// The lines are views into `text`, and blank ones are kept so that line numbers in errors stay
// true.
std::vector<std::string_view> SplitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  size_t from = 0;
  while (from < text.size()) {
    size_t end = from;
    while (end < text.size() && text[end] != '\r' && text[end] != '\n') ++end;
    if (end == text.size()) {
      lines.push_back(text.substr(from));
      break;
    }
    lines.push_back(text.substr(from, end - from));
    // CR LF is skipped as one end; taken as two it would put a blank line after each row.
    from = end + (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n' ? 2 : 1);
  }
  return lines;
}

// Each step runs only while `ok` holds, so nothing is read after a failure. Names are copied into
// strings, which leaves the finished map independent of `text`.
MapRead<BlockMap> ReadBlockMap(std::string_view text) {
  LineReader in(text);
  BlockMap map;
  bool ok = in.Placement(map.placement);
  if (ok) {
    auto color = in.Take("model id");
    ok = color.has_value();
    if (ok) map.fennixColor = std::string(*color);
  }
  ok = ok && in.Integer("item kind", map.itemKind);
  if (ok) {
    auto palette = in.Take("block palette");
    ok = palette.has_value();
    if (ok)
      for (auto name : SplitFields(*palette)) {
        auto d = Engine::EnumParse<fennixDirection>(name);
        // `none` is a valid enum name but no block, so it is refused like an unknown word;
        // `obtain` is accepted.
        if (!d || *d == fennixDirection::none) {
          ok = in.Fail("unknown block \"" + std::string(name) + "\"");
          break;
        }
        map.strBlockList.emplace_back(name);
      }
  }
  ok = ok && in.Integer("slot count", map.emptyCount);
  if (ok && map.emptyCount < 1) ok = in.Fail("no slots");
  ok = ok && in.Rows(map.mapData);
  if (!ok) return {std::nullopt, in.error};
  bool hasStart = false;
  for (int y = 0; y < map.mapData.height(); ++y)
    for (int x = 0; x < map.mapData.width(); ++x) {
      int v = map.mapData.At(x, y);
      // The lower bound keeps an `itemKind` equal to a plain tile, say 8, from counting trees.
      // With kind 31, the cells 31, 32 and 31 count as 2.
      if (v >= TileType::ITEM && v == map.itemKind) ++map.itemMaxCount;
      if (v == TileType::START) {
        map.start = {x, y};
        hasStart = true;
      }
    }
  if (!hasStart) return {std::nullopt, "grid: no START cell"};
  return {std::move(map), {}};
}

MapRead<DragMap> ReadDragMap(std::string_view text) {
  LineReader in(text);
  DragMap map;
  bool ok = in.Placement(map.placement);
  if (ok) {
    auto spot = in.Take("waiting spot x|y|spacing");
    ok = spot.has_value();
    if (ok) {
      auto f = SplitFields(*spot);
      if (f.size() != 3 || !ReadNumber(f[0], map.waitX) || !ReadNumber(f[1], map.waitY) ||
          !ReadNumber(f[2], map.spacing))
        ok = in.Fail("waiting spot is not x|y|spacing");
    }
  }
  if (ok) {
    auto ids = in.Take("model ids");
    ok = ids.has_value();
    if (ok)
      for (auto id : SplitFields(*ids)) map.modelIds.emplace_back(id);
  }
  ok = ok && in.Rows(map.mapData);
  if (!ok) return {std::nullopt, in.error};
  for (int y = 0; y < map.mapData.height(); ++y)
    for (int x = 0; x < map.mapData.width(); ++x)
      if (map.mapData.At(x, y) == TileType::START) {
        // Each START is walked, and a single one without a road to an END refuses the whole map.
        if (!WalkRoad(map.mapData, {x, y}).reachesEnd)
          return {std::nullopt, "grid: the road from START (" + std::to_string(x) + ", " + std::to_string(y) +
                                    ") reaches no END"};
      }
  return {std::move(map), {}};
}

// Several values share a template: 15, 16 and everything from 31 up give 8, 17 and 18 give 2, 19
// and 20 give 3. CheckHuldle still tells such pairs apart: 17 lets a character through and 18 does
// not.
int BlockTemplateNumber(int value) {
  if (value >= TileType::ITEM || value == 15 || value == 16) return TileType::NORMAL_TREE;
  if (value == 17 || value == 18) return TileType::LOAD_VERTICAL;
  if (value == 19 || value == 20) return TileType::LOAD_HORIZONTAL;
  return value;
}

bool CheckHuldle(int value) { return !(value == -1 || value == 16 || value == 18 || value == 20); }

// Rows count down from the top, so up lowers y.
Cell Step(fennixDirection d) {
  switch (d) {
    case fennixDirection::up:
      return {0, -1};
    case fennixDirection::down:
      return {0, 1};
    case fennixDirection::left:
      return {-1, 0};
    case fennixDirection::right:
      return {1, 0};
    default:
      return {0, 0};
  }
}

fennixDirection Opposite(fennixDirection d) {
  switch (d) {
    case fennixDirection::up:
      return fennixDirection::down;
    case fennixDirection::down:
      return fennixDirection::up;
    case fennixDirection::left:
      return fennixDirection::right;
    case fennixDirection::right:
      return fennixDirection::left;
    default:
      return fennixDirection::none;
  }
}

std::optional<Cell> StepTarget(const Grid& grid, int x, int y, fennixDirection d) {
  Cell s = Step(d);
  // With a zero step the link and the landing would both be the node itself, so `none` and
  // `obtain` end here.
  if (s == Cell{}) return std::nullopt;
  // From (2, 2) to the right the link is (3, 2) and the landing (4, 2). Only the link's value is
  // tested; the landing just has to be on the grid.
  int lx = x + s.x, ly = y + s.y;
  if (!grid.Contains(lx, ly) || !CheckHuldle(grid.At(lx, ly))) return std::nullopt;
  // A landing off the grid is blocked too: the character would leave the map.
  Cell to{x + 2 * s.x, y + 2 * s.y};
  if (!grid.Contains(to.x, to.y)) return std::nullopt;
  return to;
}

std::optional<Carry> CarryTarget(const Grid& grid, int x, int y) {
  struct Belt {
    fennixDirection d;
    int value;
  };
  // Each side is paired with the one value that leads away from the node: a 5 above it points back
  // down and is passed over.
  for (auto [d, value] : {Belt{fennixDirection::up, 4}, Belt{fennixDirection::down, 5},
                          Belt{fennixDirection::left, 6}, Belt{fennixDirection::right, 7}}) {
    Cell s = Step(d);
    if (!grid.Contains(x + s.x, y + s.y) || grid.At(x + s.x, y + s.y) != value) continue;
    Cell to{x + 2 * s.x, y + 2 * s.y};
    // The first belt that matches settles the result: if its far node is off the grid there is no
    // carry, and the sides after it are not tried.
    if (!grid.Contains(to.x, to.y)) return std::nullopt;
    return Carry{d, to};
  }
  return std::nullopt;
}

Road FollowRoad(const Grid& grid, int x, int y, fennixDirection cameFrom) {
  struct Lead {
    fennixDirection d;
    int a, b;
  };
  Road road;
  // A match does not end the loop, so the order of this list is the priority: right beats left,
  // left beats down, down beats up.
  for (auto [d, a, b] : {Lead{fennixDirection::up, 4, 2}, Lead{fennixDirection::down, 5, 2},
                         Lead{fennixDirection::left, 6, 3}, Lead{fennixDirection::right, 3, 7}}) {
    if (d == cameFrom) continue;
    Cell s = Step(d);
    if (!grid.Contains(x + s.x, y + s.y)) continue;
    int v = grid.At(x + s.x, y + s.y);
    if (v != a && v != b) continue;
    // The target may lie off the grid; WalkRoad tests it before stepping there.
    road = {d, v, {x + 2 * s.x, y + 2 * s.y}};
  }
  return road;
}

Walk WalkRoad(const Grid& grid, Cell from) {
  Walk walk;
  Cell at = from;
  auto came = fennixDirection::none;
  // A walk visits a node at most once per cell, so a looping road cannot hold it forever.
  int limit = grid.width() * grid.height();
  for (int step = 0; step < limit; ++step) {
    Road road = FollowRoad(grid, at.x, at.y, came);
    if (road.direction == fennixDirection::none || !grid.Contains(road.target.x, road.target.y)) break;
    at = road.target;
    // After a step right the link just used lies to the left of the new node, so left is what the
    // next FollowRoad must skip.
    came = Opposite(road.direction);
    walk.nodes.push_back(at);
    if (grid.At(at.x, at.y) == TileType::END) {
      walk.reachesEnd = true;
      break;
    }
  }
  return walk;
}

}  // namespace Coding
