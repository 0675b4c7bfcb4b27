/*
 * Checks that the road map's picture and its text build one and the same graph, and that every
 * truck can be driven to each destination of its round. The second test walks the graph with
 * DragStep, as a finger would, so a gap in a row or in the trunk shows up as a destination not
 * reached.
 */
#include "activities/colour/colormatch/ColorMatchRoadMap.h"

#include <gtest/gtest.h>

#include "platform/assets/Texture2D.h"

namespace ColorMatch {
namespace {

// Turns neighbour pointers into positions in the graph's node list. Each graph owns its own nodes,
// so pointers from two graphs could never compare equal. The order of the neighbours is kept and
// so is compared too.
std::vector<size_t> Indices(const RoadGraph& g, const std::vector<Node*>& nodes) {
  std::vector<size_t> at;
  for (Node* n : nodes)
    for (size_t i = 0; i < g.nodes.size(); ++i)
      if (g.nodes[i].get() == n) at.push_back(i);
  return at;
}

TEST(ColorMatchRoadMapTest, TextAndPictureGiveTheSameGraph) {
  auto colors = RoadMapColors();
  auto picture = MakeRoadMapPicture();
  auto fromPicture = ReadNodes(std::nullopt, picture.get(), 2000, colors);
  auto fromText = ReadNodes(MakeRoadMapGraphText(2000), nullptr, 2000, colors);
  ASSERT_TRUE(fromPicture && fromText);
  RoadGraph a = RoadGraph::Build(*fromPicture, colors), b = RoadGraph::Build(*fromText, colors);
  ASSERT_EQ(a.nodes.size(), b.nodes.size());
  for (size_t i = 0; i < a.nodes.size(); ++i) {
    EXPECT_EQ(a.nodes[i]->pixelPos, b.nodes[i]->pixelPos);
    EXPECT_EQ(a.nodes[i]->localPos, b.nodes[i]->localPos);
    EXPECT_TRUE(SameColor(a.nodes[i]->color, b.nodes[i]->color));
    EXPECT_EQ(Indices(a, a.nodes[i]->neighbours), Indices(b, b.nodes[i]->neighbours));
  }
  EXPECT_EQ(a.CarStartRoundOneNodes.size(), 3u);
  EXPECT_EQ(a.CarStartRoundTwoNodes.size(), 3u);
  EXPECT_EQ(a.ParkingLotPath.size(), 3u);
  EXPECT_EQ(a.RoadSignPath.size(), 3u);
}

// Drags the truck from `start` towards `target` one step at a time, as a finger held there would.
Node* DragTowards(Node* start, Engine::Vector2 target) {
  Node* at = start;
  // The walk normally ends at the null step, when no neighbour is nearer the target; 500 only
  // bounds it.
  for (int i = 0; i < 500; ++i) {
    Node* next = DragStep(*at, target);
    if (!next) break;
    at = next;
  }
  return at;
}

TEST(ColorMatchRoadMapTest, EveryStartReachesEveryDestinationOfItsRound) {
  auto colors = RoadMapColors();
  RoadGraph g = RoadGraph::Build(*ReadNodes(std::nullopt, MakeRoadMapPicture().get(), 2000, colors), colors);
  for (int round = 0; round < 2; ++round) {
    const auto& starts = round == 0 ? g.CarStartRoundOneNodes : g.CarStartRoundTwoNodes;
    const auto& ends = round == 0 ? g.ParkingLotPath : g.RoadSignPath;
    for (Node* start : starts)
      for (Node* end : ends) {
        // Along the start's row to the trunk, along the trunk to the end's row, then to the end.
        float trunkX = round == 0 ? -600 : 600;
        // In a map 2000 units wide, -600 is picture column 200, as (200 - 500) * 2 = -600; 600 is
        // column 800.
        Node* at = DragTowards(start, {trunkX, start->localPos.y});
        at = DragTowards(at, {trunkX, end->localPos.y});
        Node* arrived = nullptr;
        // Arrival is asked before each step, so the walk stops at the first destination it meets,
        // and a wrong one on the way fails the test.
        for (int i = 0; i < 500 && !arrived; ++i) {
          arrived = ArrivalDestination(g, *at, round, colors);
          if (arrived) break;
          Node* next = DragStep(*at, {end->localPos.x, end->localPos.y});
          if (!next) break;
          at = next;
        }
        EXPECT_EQ(arrived, end) << round << " " << start->pixelPos.y << " -> " << end->pixelPos.y;
      }
  }
}

}  // namespace
}  // namespace ColorMatch
