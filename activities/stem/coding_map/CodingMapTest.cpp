/*
 * Checks the map readers and the movement rules on small maps written out in the tests. The reader
 * tests build a file's text with Lines and compare the parsed map or the wording of the error. The
 * rule tests fill a Grid by hand, where cells left unset hold NONE and so block or lead nowhere.
 * Nodes sit two cells apart in these grids, with the link cell between them.
 */
#include "activities/stem/coding_map/CodingMap.h"

#include <gtest/gtest.h>

#include <string>

namespace Coding {
namespace {

using D = fennixDirection;

// `end` follows every line, the last one too, so each text also covers a final line end that must
// not start another row.
std::string Lines(std::initializer_list<const char*> lines, const char* end = "\n") {
  std::string out;
  for (auto* line : lines) out += std::string(line) + end;
  return out;
}

TEST(CodingMapTest, ReadsTheBlockLayoutWithEveryLineEnd) {
  // The same map must come out whichever line end the file uses; a CR LF split in two would show
  // up as blank lines.
  for (const char* end : {"\n", "\r", "\r\n"}) {
    auto read =
        ReadBlockMap(Lines({"0|0|1", "2", "31", "up|right|obtain", "6", "0|3|8", "2|-1|-1", "1|-1|-1"}, end));
    ASSERT_TRUE(read.map) << read.error;
    const auto& m = *read.map;
    EXPECT_EQ(m.mapData.width(), 3);
    EXPECT_EQ(m.mapData.height(), 3);
    EXPECT_FLOAT_EQ(m.placement.tileSize, 267);
    EXPECT_EQ(m.start, (Cell{0, 0}));
    // The wanted kind is 31 and no cell holds it.
    EXPECT_EQ(m.itemMaxCount, 0);
    EXPECT_EQ(m.fennixColor, "2");
    EXPECT_EQ(m.strBlockList, (std::vector<std::string>{"up", "right", "obtain"}));
    EXPECT_EQ(m.emptyCount, 6);
    EXPECT_EQ(m.mapData.At(0, 2), TileType::END);
    EXPECT_EQ(m.mapData.At(1, 0), 3);
  }
}

TEST(CodingMapTest, ReadsTheDragLayout) {
  // (The block map's rows would send START right, into a dead end: a drag map needs START's road
  // to reach an END.)
  auto read = ReadDragMap(Lines({"0|0|1", "-400|300|150", "A|B", "0|-1|8", "2|-1|-1", "1|-1|-1"}));
  ASSERT_TRUE(read.map) << read.error;
  EXPECT_EQ(read.map->modelIds, (std::vector<std::string>{"A", "B"}));
  EXPECT_EQ(read.map->WaitingSpot(0), (Engine::Vector2{-400, 300}));
  // The second character waits one spacing further right: -400 + 150 * 1 = -250.
  EXPECT_EQ(read.map->WaitingSpot(1), (Engine::Vector2{-250, 300}));
}

TEST(CodingMapTest, StartIsTheLastReadAndOnlyTheWantedItemsCount) {
  // START stands at (0, 0) and at (1, 2), and the later one in reading order wins. Two cells hold
  // the wanted 31; the 32 is an item of another kind and is not counted.
  auto read = ReadBlockMap(Lines({"-100|200|0.5", "1", "31", "up", "4", "0|8|31", "8|8|32", "31|0|1"}));
  ASSERT_TRUE(read.map) << read.error;
  EXPECT_EQ(read.map->start, (Cell{1, 2}));
  EXPECT_EQ(read.map->itemMaxCount, 2);
  auto p = read.map->placement;
  // At scale 0.5 a tile is 267 * 0.5 = 133.5 wide, and y falls as the row number grows.
  EXPECT_EQ(p.MapPoation(2, 1), (Engine::Vector2{-100 + 133.5f * 2, 200 - 133.5f}));
  // The character's lift is scaled as well: 200 + 60 * 0.5 = 230.
  EXPECT_EQ(p.CharacterPosition(0, 0), (Engine::Vector2{-100, 230}));
}

TEST(CodingMapTest, RefusesBrokenFilesNamingTheLine) {
  struct Case {
    const char* name;
    std::string text;
    const char* error;
  };
  for (const auto& c : {
           Case{"empty", "", "line 1: missing placement"},
           Case{"scale not a number", Lines({"0|0|x", "1", "31", "up", "6", "0|1"}), "line 1:"},
           Case{"missing slots", Lines({"0|0|1", "1", "31", "up"}), "line 5: missing slot count"},
           Case{"unknown block", Lines({"0|0|1", "1", "31", "up|jump", "6", "0|1"}),
                "line 4: unknown block \"jump\""},
           Case{"unequal rows", Lines({"0|0|1", "1", "31", "up", "6", "0|3|1", "2|-1"}), "line 7:"},
           Case{"blank row", Lines({"0|0|1", "1", "31", "up", "6", "0|3|1", "", "2|-1|1"}), "line 7:"},
           Case{"cell not a number", Lines({"0|0|1", "1", "31", "up", "6", "0|a|1"}), "line 6: cell 1"},
           Case{"no start", Lines({"0|0|1", "1", "31", "up", "6", "8|3|1"}), "no START"},
       }) {
    auto read = ReadBlockMap(c.text);
    EXPECT_FALSE(read.map) << c.name;
    EXPECT_NE(read.error.find(c.error), std::string::npos) << c.name << ": " << read.error;
  }
  // The road leads right to (2, 0) and stops, since the link below it is -1. The END at (0, 2)
  // cannot be reached from START.
  auto dead = ReadDragMap(Lines({"0|0|1", "0|0|100", "A", "0|3|8", "-1|-1|-1", "1|-1|-1"}));
  EXPECT_FALSE(dead.map);
  EXPECT_NE(dead.error.find("reaches no END"), std::string::npos) << dead.error;
}

TEST(CodingMapTest, BlockTemplatesAndPassableLinks) {
  struct Case {
    int value, block;
    bool passable;
  };
  for (auto c :
       {Case{-1, -1, false}, Case{0, 0, true}, Case{7, 7, true}, Case{15, 8, true}, Case{16, 8, false},
        Case{17, 2, true}, Case{18, 2, false}, Case{19, 3, true}, Case{20, 3, false}, Case{31, 8, true},
        Case{40, 8, true}, Case{25, 25, true}, Case{-5, -5, true}}) {
    // Values below 0 have no template, so only their passability is compared.
    if (c.value >= 0) {
      EXPECT_EQ(BlockTemplateNumber(c.value), c.block) << c.value;
    }
    EXPECT_EQ(CheckHuldle(c.value), c.passable) << c.value;
  }
}

TEST(CodingMapTest, StepRule) {
  // Node (2, 2) in the middle: roads of every kind around it.
  Grid g(5, 5);
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 5; ++x) g.Set(x, y, 8);
  g.Set(2, 1, 16);  // up: a late obstacle blocks
  g.Set(2, 3, 17);  // down: a shown obstacle does not
  g.Set(1, 2, -1);  // left: empty blocks
  g.Set(3, 2, 15);  // right: a hurdle does not
  EXPECT_FALSE(StepTarget(g, 2, 2, D::up));
  EXPECT_EQ(StepTarget(g, 2, 2, D::down), (Cell{2, 4}));
  EXPECT_FALSE(StepTarget(g, 2, 2, D::left));
  EXPECT_EQ(StepTarget(g, 2, 2, D::right), (Cell{4, 2}));
  // `obtain` has no grid step, so it has no target either.
  EXPECT_FALSE(StepTarget(g, 2, 2, D::obtain));
  // Towards the edge: the link or the landing lies outside.
  EXPECT_FALSE(StepTarget(g, 0, 0, D::up));
  // The link (4, 4) is on the grid, but the landing (4, 5) is not.
  EXPECT_FALSE(StepTarget(g, 4, 3, D::down));
  // The link is (4, 3), in the last column, and the landing (5, 3) lies outside.
  EXPECT_FALSE(StepTarget(g, 3, 3, D::right));
}

TEST(CodingMapTest, CarryRuleTakesTheFirstBeltThatLeadsAway) {
  Grid g(5, 5);
  // Both belts lead away from (2, 2), so the order of the search decides, and up comes before
  // right.
  g.Set(2, 1, 4);
  g.Set(3, 2, 7);
  auto carry = CarryTarget(g, 2, 2);
  ASSERT_TRUE(carry);
  EXPECT_EQ(carry->direction, D::up);
  EXPECT_EQ(carry->target, (Cell{2, 0}));
  g.Set(2, 1, 5);  // leads towards the node: no carry up
  carry = CarryTarget(g, 2, 2);
  ASSERT_TRUE(carry);
  EXPECT_EQ(carry->direction, D::right);
  EXPECT_FALSE(CarryTarget(g, 0, 0));
}

TEST(CodingMapTest, RoadRuleLaterLeadsWinAndTheWayBackIsLeftOut) {
  Grid g(5, 5);
  g.Set(2, 1, 2);  // up
  g.Set(3, 2, 3);  // right
  auto road = FollowRoad(g, 2, 2);
  EXPECT_EQ(road.direction, D::right);
  EXPECT_EQ(road.target, (Cell{4, 2}));
  // With the right-hand link left out as the way back, the road up is the one that remains.
  EXPECT_EQ(FollowRoad(g, 2, 2, D::right).direction, D::up);
  EXPECT_EQ(FollowRoad(g, 0, 0).direction, D::none);
}

TEST(CodingMapTest, WalksFollowRoadsToTheEndAndStopAtDeadEndsAndLoops) {
  // START (0, 0) right to (2, 0), down to END (2, 2).
  Grid g(3, 3);
  g.Set(0, 0, 0);
  g.Set(1, 0, 3);
  g.Set(2, 0, 8);
  g.Set(2, 1, 2);
  g.Set(2, 2, 1);
  auto walk = WalkRoad(g, {0, 0});
  EXPECT_TRUE(walk.reachesEnd);
  EXPECT_EQ(walk.nodes, (std::vector<Cell>{{2, 0}, {2, 2}}));
  // With the link below (2, 0) cut, the walk keeps the node it reached and ends there.
  g.Set(2, 1, -1);
  walk = WalkRoad(g, {0, 0});
  EXPECT_FALSE(walk.reachesEnd);
  EXPECT_EQ(walk.nodes, (std::vector<Cell>{{2, 0}}));
  // A ring of roads with no END: the walk stops after a step per cell.
  Grid ring(3, 3);
  // Four links join the corners of a 3 by 3 grid. Right wins over down at (0, 0), so the walk goes
  // round by (2, 0), (2, 2) and (0, 2) until the limit of 9 steps.
  for (auto [x, y, v] : {std::tuple{1, 0, 3}, {2, 1, 2}, {1, 2, 3}, {0, 1, 2}}) ring.Set(x, y, v);
  walk = WalkRoad(ring, {0, 0});
  EXPECT_FALSE(walk.reachesEnd);
  EXPECT_LE(walk.nodes.size(), 9u);
}

}  // namespace
}  // namespace Coding
