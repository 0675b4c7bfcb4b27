/*
 * Checks the road graph from its stored nodes through to a truck's arrival, on small hand-built
 * inputs whose results can be worked out on paper. Stored nodes come from helpers, from JSON text
 * or from painted pictures; Build then turns them into linked nodes, and the drag and arrival
 * functions are asked about those or about nodes linked by hand. The helpers share one colour
 * table, and its order has to follow PieceColor, because a colour is looked up by the enum's
 * number. Expected neighbours and destinations are compared as pointers into the graph under test,
 * so that graph has to outlive the checks.
 */
#include "activities/colour/colormatch/ColorMatchGraph.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <stdexcept>
#include <string>

#include "platform/assets/Texture2D.h"
#include "platform/runtime/Log.h"

namespace ColorMatch {
namespace {

// Colours start from bytes so that the channel-by-channel comparison with a picture's pixels can
// match exactly. Arguments belong in 0 to 255; the casts would wrap anything else.
Engine::Color C8(int r, int g, int b, int a = 255) {
  return Engine::Color(Engine::Color32{static_cast<uint8_t>(r), static_cast<uint8_t>(g),
                                       static_cast<uint8_t>(b), static_cast<uint8_t>(a)});
}

// Eight colours an 8-bit picture holds exactly.
ColorTable Table() {
  // Position is meaning here: entry 1 is CAR, entry 7 is END_ROUND_TWO. The entries must stay
  // distinct, or one marker would count as two kinds of node.
  return {C8(0, 0, 0),     C8(255, 0, 0),   C8(0, 255, 0),   C8(0, 0, 255),
          C8(255, 255, 0), C8(0, 255, 255), C8(255, 0, 255), C8(128, 128, 128)};
}

Engine::Color Of(PieceColor c) { return Table()[static_cast<size_t>(c)]; }

// The pixel position decides who is a neighbour, the local position which destination is nearest.
// Tests that only look at links leave the local position at zero.
SingleNode Stored(float px, float py, PieceColor c, float lx = 0, float ly = 0) {
  auto col = Of(c);
  SingleNode s;
  s.pixelPos = {px, py};
  s.localPos = {lx, ly};
  s.color = {col.r, col.g, col.b, col.a};
  return s;
}

struct Marker {
  int x, y;
  Engine::Color32 colour;
};

// Paints single marker pixels on a near-white ground that is not in the colour table, so the scan
// finds nothing but the markers. Row 0 is the bottom row, and a marker at (x, y) lands at index y
// * w + x; nothing checks that it lies inside the picture.
std::shared_ptr<Engine::Texture2D> Picture(int w, int h, const std::vector<Marker>& markers) {
  auto texture = Engine::Texture2D::Create(w, h);
  std::vector<Engine::Color32> pixels(static_cast<size_t>(w) * h, Engine::Color32{250, 250, 250, 255});
  for (auto& m : markers) pixels[static_cast<size_t>(m.y) * w + m.x] = m.colour;
  texture->SetPixels32(pixels);
  texture->Apply();
  return texture;
}

// The squared pixel distance must be above 1 and below 2000, both limits excluded. (1, 0) gives 1
// and fails while (1, 1) gives 2 and passes; (8, 44) and (20, 40) give exactly 2000 and fail,
// while (29, 34) gives 1997 and passes.
TEST(ColorMatchGraphTest, NeighboursLieStrictlyBetweenOneAndTheReach) {
  struct Case {
    float dx, dy;
    bool neighbours;
  };
  for (const auto& c :
       {Case{0, 0, false}, Case{1, 0, false}, Case{0, 1, false}, Case{1, 1, true}, Case{8, 44, false},
        Case{20, 40, false}, Case{29, 34, true}, Case{12, 43, true}, Case{0, 45, false}}) {
    // Both colours belong to the road, so CarPath holds both nodes and the loop below checks the
    // link from each side.
    RoadGraph graph = RoadGraph::Build(
        {Stored(100, 100, PieceColor::CAR), Stored(100 + c.dx, 100 + c.dy, PieceColor::END_ROUND_ONE)},
        Table());
    for (Node* n : graph.CarPath) {
      EXPECT_EQ(n->neighbours.size(), c.neighbours ? 1u : 0u) << c.dx << "," << c.dy;
      for (Node* m : n->neighbours) EXPECT_NE(m, n);
    }
  }
}

TEST(ColorMatchGraphTest, OnlyRoadNodesGetNeighboursAndSetsKeepGraphOrder) {
  // The nodes sit close together on a diagonal, so distance alone would link the road nodes to the
  // lots and signs too. Only the colour keeps those out.
  RoadGraph graph =
      RoadGraph::Build({Stored(0, 0, PieceColor::START_ROUND_ONE), Stored(1, 1, PieceColor::PARKING_LOT),
                        Stored(2, 2, PieceColor::CAR), Stored(3, 3, PieceColor::ROAD_SIGN),
                        Stored(4, 4, PieceColor::START_ROUND_TWO), Stored(5, 5, PieceColor::NONE),
                        Stored(6, 6, PieceColor::END_ROUND_TWO), Stored(9, 9, PieceColor::PARKING_LOT)},
                       Table());
  ASSERT_EQ(graph.nodes.size(), 8u);
  std::vector<Node*> road{graph.nodes[0].get(), graph.nodes[2].get(), graph.nodes[4].get(),
                          graph.nodes[6].get()};
  EXPECT_EQ(graph.CarPath, road);
  EXPECT_EQ(graph.CarStartRoundOneNodes, std::vector<Node*>{graph.nodes[0].get()});
  EXPECT_EQ(graph.CarStartRoundTwoNodes, std::vector<Node*>{graph.nodes[4].get()});
  EXPECT_EQ(graph.ParkingLotPath, (std::vector<Node*>{graph.nodes[1].get(), graph.nodes[7].get()}));
  EXPECT_EQ(graph.RoadSignPath, std::vector<Node*>{graph.nodes[3].get()});
  EXPECT_TRUE(graph.nodes[1]->neighbours.empty());
  EXPECT_TRUE(graph.nodes[5]->neighbours.empty());
  // From (2, 2) the squared distances to nodes 0, 4 and 6 are 8, 8 and 32. Node 1 is nearer, at 2,
  // but is a parking lot. The list follows graph order, not distance.
  EXPECT_EQ(graph.nodes[2]->neighbours,
            (std::vector<Node*>{graph.nodes[0].get(), graph.nodes[4].get(), graph.nodes[6].get()}));
}

TEST(ColorMatchGraphTest, GridNeighboursEqualThePairwiseRule) {
  // A fixed seed makes a failure repeatable with the same standard library. Another library may
  // map the generator's numbers to different positions, so the checks below name no exact
  // positions or link counts.
  std::mt19937 random(7);
  // Dense clusters and scattered nodes, some on cell borders (multiples of 45) and shared pixels.
  std::vector<SingleNode> stored;
  std::uniform_int_distribution<int> wide(0, 900), narrow(0, 60);
  for (int i = 0; i < 600; ++i)
    stored.push_back(
        Stored(static_cast<float>(wide(random)), static_cast<float>(wide(random)), PieceColor::CAR));
  // 400 nodes on 61 by 61 pixels give crowded cells and long neighbour lists, where a mistake in
  // the order would show.
  for (int i = 0; i < 400; ++i)
    stored.push_back(Stored(static_cast<float>(300 + narrow(random)), static_cast<float>(90 + narrow(random)),
                            PieceColor::CAR));
  // Corner points from (0, 0) to (180, 135). A reach of 2000 squared is about 44.7 pixels, just
  // under the 45-pixel cell, so neighbours can lie in the next cell but not beyond it.
  for (int i = 0; i < 20; ++i)
    stored.push_back(
        Stored(45.0f * static_cast<float>(i % 5), 45.0f * static_cast<float>(i / 5), PieceColor::CAR));
  RoadGraph grid = RoadGraph::Build(stored, Table());
  RoadGraph pairwise = RoadGraph::Build(stored, Table());
  // Build has already filled these lists. The comparison below holds only if this call replaces
  // them; appending would double their sizes.
  FindNeighboursPairwise(pairwise.CarPath);
  // Each graph owns its own nodes, so their pointers can't be compared across graphs. Both were
  // built from the same stored list, so the position in CarPath identifies the same node in each.
  std::map<const Node*, size_t> gridIndex, pairwiseIndex;
  for (size_t i = 0; i < grid.CarPath.size(); ++i) {
    gridIndex[grid.CarPath[i]] = i;
    pairwiseIndex[pairwise.CarPath[i]] = i;
  }
  size_t links = 0;
  for (size_t i = 0; i < grid.CarPath.size(); ++i) {
    // Sizes are asserted first because the loop below uses one index for both lists and would
    // otherwise read past the shorter one.
    ASSERT_EQ(grid.CarPath[i]->neighbours.size(), pairwise.CarPath[i]->neighbours.size()) << i;
    for (size_t k = 0; k < grid.CarPath[i]->neighbours.size(); ++k)
      ASSERT_EQ(gridIndex[grid.CarPath[i]->neighbours[k]], pairwiseIndex[pairwise.CarPath[i]->neighbours[k]])
          << i;
    links += grid.CarPath[i]->neighbours.size();
  }
  // Guards against an empty success: two graphs without links would also agree.
  EXPECT_GT(links, 1000u);
}

TEST(ColorMatchGraphTest, PictureScanCentresScalesAndKeepsScanOrder) {
  auto t = Table();
  auto c32 = [&](PieceColor c) {
    auto col = Of(c);
    return Engine::Color32{static_cast<uint8_t>(col.r * 255), static_cast<uint8_t>(col.g * 255),
                           static_cast<uint8_t>(col.b * 255), 255};
  };
  auto picture = Picture(1000, 500,
                         {{500, 250, c32(PieceColor::CAR)},
                          {3, 0, c32(PieceColor::NONE)},
                          {999, 499, c32(PieceColor::END_ROUND_TWO)},
                          {1, 250, c32(PieceColor::PARKING_LOT)},
                          {7, 7, Engine::Color32{255, 0, 0, 254}}});  // not a marker: alpha differs
  // A 1000-pixel picture on a 2000-wide map gives a scale of 2. Pixel (3, 0) becomes ((3 - 500) *
  // 2, (0 - 250) * 2) = (-994, -500). The markers were listed out of order, so the expected order
  // has to come from the scan.
  auto nodes = ReadNodes(std::nullopt, picture.get(), 2000, t);
  ASSERT_TRUE(nodes);
  ASSERT_EQ(nodes->size(), 4u);
  struct Expect {
    float px, py, lx, ly;
    PieceColor colour;
  };
  const Expect expected[] = {{3, 0, -994, -500, PieceColor::NONE},
                             {1, 250, -998, 0, PieceColor::PARKING_LOT},
                             {500, 250, 0, 0, PieceColor::CAR},
                             {999, 499, 998, 498, PieceColor::END_ROUND_TWO}};
  for (size_t i = 0; i < 4; ++i) {
    const auto& n = (*nodes)[i];
    EXPECT_EQ(n.pixelPos.x, expected[i].px);
    EXPECT_EQ(n.pixelPos.y, expected[i].py);
    EXPECT_FLOAT_EQ(n.localPos.x, expected[i].lx);
    EXPECT_FLOAT_EQ(n.localPos.y, expected[i].ly);
    EXPECT_TRUE(SameColor(Engine::Color{n.color.r, n.color.g, n.color.b, n.color.a}, Of(expected[i].colour)));
  }
  // Odd sizes use whole-number halves; the width's scale serves both axes.
  auto odd = Picture(5, 3, {{0, 0, c32(PieceColor::CAR)}});
  auto oddNodes = ScanPicture(*odd, 10, t);
  ASSERT_EQ(oddNodes.size(), 1u);
  // 5 / 2 is 2 and 3 / 2 is 1, so pixel (0, 0) gives (0 - 2) * 2 = -4 and (0 - 1) * 2 = -2. Exact
  // halves would give -5 and -3.
  EXPECT_FLOAT_EQ(oddNodes[0].localPos.x, -4);
  EXPECT_FLOAT_EQ(oddNodes[0].localPos.y, -2);
}

TEST(ColorMatchGraphTest, GraphTextWinsOverThePictureAndBadTextIsRefused) {
  auto t = Table();
  auto picture = Picture(4, 4, {{1, 1, Engine::Color32{255, 0, 0, 255}}});
  std::string text =
      R"({"Items":[{"pixelPos":{"x":10,"y":20},"localPos":{"x":-3.5,"y":4},"color":{"r":1,"g":0,"b":0,"a":1}},)"
      R"({"pixelPos":{"x":11,"y":21},"localPos":{"x":1,"y":2},"color":{"r":1,"g":0,"b":1,"a":1}}]})";
  auto nodes = ReadNodes(text, picture.get(), 400, t);
  ASSERT_TRUE(nodes);
  // Two nodes can only come from the text, since the picture has a single marker.
  ASSERT_EQ(nodes->size(), 2u);
  EXPECT_EQ((*nodes)[0].pixelPos.x, 10);
  EXPECT_EQ((*nodes)[0].localPos.x, -3.5f);
  RoadGraph graph = RoadGraph::Build(*nodes, t);
  ASSERT_EQ(graph.CarPath.size(), 2u);
  EXPECT_EQ(graph.CarPath[0]->localPos.z, 0);
  EXPECT_EQ(graph.CarPath[0]->neighbours, std::vector<Node*>{graph.CarPath[1]});  // pixel distance, not local

  for (std::string bad :
       {std::string("not json"), std::string(R"({"Items":5})"), std::string("{\"Items\":[{")}) {
    // A fresh string for each text, so a message left by the previous one can't satisfy the check.
    std::string error;
    EXPECT_FALSE(ReadNodes(bad, picture.get(), 400, t, &error)) << bad;
    EXPECT_FALSE(error.empty()) << bad;
  }
  auto empty = Picture(4, 4, {});
  // A picture without markers is a successful read of zero nodes, not a failure; LoadRoadGraph is
  // what turns an empty list into an error.
  EXPECT_TRUE(ReadNodes(std::nullopt, empty.get(), 400, t)->empty());
}

TEST(ColorMatchGraphTest, AnUnreadableOrEmptyMapIsLoggedAndGivesNoGraph) {
  auto t = Table();
  auto empty = Picture(8, 8, {});
  auto unreadable = Engine::Texture2D::Create(8, 8);
  // The second argument gives up the readable pixels, which makes the scan of this texture fail
  // instead of finding no markers.
  unreadable->Apply(false, true);
  struct Case {
    std::optional<std::string> text;
    const Engine::Texture2D* picture;
    std::string logged;
  };
  // In the first case the broken text is reported as not read although a readable picture is at
  // hand: bad text does not fall back to the picture. A missing picture counts as a map without
  // nodes.
  for (const auto& c : {Case{std::string("{\"Items\":"), empty.get(), "Road graph not read"},
                        Case{std::string(R"({"Items":[]})"), empty.get(), "Road map has no nodes."},
                        Case{std::nullopt, empty.get(), "Road map has no nodes."},
                        Case{std::nullopt, nullptr, "Road map has no nodes."},
                        Case{std::nullopt, unreadable.get(), "Road graph not read"}}) {
    Engine::LogCapture log;
    auto text = c.text ? std::optional<std::string_view>(*c.text) : std::nullopt;
    EXPECT_FALSE(LoadRoadGraph(text, c.picture, 100, t)) << c.logged;
    EXPECT_EQ(log.Count(Engine::LogType::Error, c.logged), 1) << c.logged;
  }
  Engine::LogCapture log;
  auto marked = Picture(8, 8, {{2, 2, Engine::Color32{255, 0, 0, 255}}});
  auto graph = LoadRoadGraph(std::nullopt, marked.get(), 100, t);
  ASSERT_TRUE(graph);
  EXPECT_EQ(graph->CarPath.size(), 1u);
  EXPECT_EQ(log.Count(Engine::LogType::Error), 0);
}

TEST(ColorMatchGraphTest, ScreenPointsMapOntoTheMapArea) {
  Engine::Rect rect{-1000, -500, 2000, 1000};
  struct Case {
    float x, y;
    int w, h;
    float lx, ly;
  };
  // The last case shows whole-number halves again: 2 - 5 / 2 and 1 - 3 / 2 are both 0, so the
  // point maps to the centre. With exact halves x would come out at -200.
  for (const auto& c : {Case{960, 540, 1920, 1080, 0, 0}, Case{0, 0, 1920, 1080, -1000, -500},
                        Case{1920, 1080, 1920, 1080, 1000, 500}, Case{2, 1, 5, 3, 0, 0}}) {
    auto p = ChangePos({c.x, c.y, 0}, c.w, c.h, rect);
    EXPECT_FLOAT_EQ(p.x, c.lx);
    EXPECT_FLOAT_EQ(p.y, c.ly);
    EXPECT_EQ(p.z, 0);
  }
}

// Leaves the pixel position unset, because the drag step compares local positions with the
// pointer.
Node At(float x, float y, PieceColor c = PieceColor::CAR) {
  Node n;
  n.localPos = {x, y, 0};
  n.color = Of(c);
  return n;
}

TEST(ColorMatchGraphTest, DragStepMovesOneNodeTowardsTheFinger) {
  Node current = At(0, 0), left = At(-10, 0), right = At(10, 0), up = At(0, 10);
  current.neighbours = {&left, &right, &up};
  struct Case {
    Engine::Vector2 pointer;
    Node* expected;
  };
  // The nearest neighbour wins if it is no farther from the pointer than the current node. For (0,
  // -50) the current node is 50 away and left and right about 51, so the truck stays.
  for (const auto& c : {Case{{20, 0}, &right}, Case{{-6, 0}, &left}, Case{{0, 30}, &up},
                        Case{{5, 0}, &right},       // as far as the current node: moves
                        Case{{0, -50}, nullptr},    // beyond the road: stays
                        Case{{10, 10}, &right}}) {  // right and up tie: the earlier wins
    EXPECT_EQ(DragStep(current, c.pointer), c.expected) << c.pointer.x << "," << c.pointer.y;
  }
  Node alone = At(0, 0);
  EXPECT_EQ(DragStep(alone, {5, 5}), nullptr);
}

TEST(ColorMatchGraphTest, ArrivalNeedsTheRoundsEndAndTakesTheNearestDestination) {
  auto t = Table();
  // Pixel positions form separate groups, so each end node links only to the road node beside it.
  // Local positions are set independently and decide the nearest destination.
  RoadGraph graph = RoadGraph::Build(
      {Stored(0, 0, PieceColor::CAR, 0, 0), Stored(1, 1, PieceColor::END_ROUND_ONE, 10, 0),
       Stored(100, 100, PieceColor::CAR, 100, 0), Stored(101, 101, PieceColor::END_ROUND_TWO, 110, 0),
       Stored(300, 300, PieceColor::PARKING_LOT, 20, 0), Stored(301, 301, PieceColor::PARKING_LOT, 0, 20),
       Stored(302, 302, PieceColor::PARKING_LOT, 200, 0), Stored(303, 303, PieceColor::ROAD_SIGN, 120, 0),
       Stored(500, 500, PieceColor::CAR, 500, 0)},
      t);
  Node* nextToEndOne = graph.nodes[0].get();
  Node* endOne = graph.nodes[1].get();
  Node* nextToEndTwo = graph.nodes[2].get();
  Node* plain = graph.nodes[8].get();
  struct Case {
    Node* node;
    int round;
    Node* expected;
  };
  // A node counts as arrived when it is the round's end or has that end as a neighbour. Round 0
  // then looks among the parking lots and round 1 among the road signs; the other round's end
  // gives null.
  for (const auto& c : {Case{nextToEndOne, 0, graph.nodes[4].get()},  // 20 and 20 away: the first
                        Case{endOne, 0, graph.nodes[4].get()}, Case{nextToEndTwo, 0, nullptr},
                        Case{nextToEndTwo, 1, graph.nodes[7].get()}, Case{nextToEndOne, 1, nullptr},
                        Case{plain, 0, nullptr}, Case{plain, 1, nullptr}}) {
    EXPECT_EQ(ArrivalDestination(graph, *c.node, c.round, t), c.expected);
  }
  // Reaching the end is not enough: without a parking lot there is no destination to return.
  RoadGraph noLots = RoadGraph::Build({Stored(0, 0, PieceColor::END_ROUND_ONE)}, t);
  EXPECT_EQ(ArrivalDestination(noLots, *noLots.nodes[0], 0, t), nullptr);
}

TEST(ColorMatchGraphTest, DebugModeLogsARoadNodeWithoutNeighboursAsAnError) {
  // The first two nodes link to each other at squared distance 2; the third is 20000 away from the
  // first and stays alone.
  const std::vector<SingleNode> stored{Stored(0, 0, PieceColor::CAR), Stored(1, 1, PieceColor::CAR),
                                       Stored(100, 100, PieceColor::CAR),
                                       Stored(300, 300, PieceColor::PARKING_LOT)};
  for (bool debug : {false, true}) {
    Engine::LogCapture log;
    RoadGraph::Build(stored, Table(), debug);
    // Only the lone road node: the parking lot is no road node.
    EXPECT_EQ(log.Count(Engine::LogType::Error, "Neighbours are EMPTY!"), debug ? 1 : 0) << debug;
  }
}

// The keyed form holds the eight floats under their names and reads back the same node; a missing
// entry is named.
TEST(ColorMatchGraphTest, AStoredNodeKeyedByNameRoundTrips) {
  SingleNode node;
  node.pixelPos = {12, 34};
  node.localPos = {-5.5f, 6.25f};
  node.color = {0.1f, 0.2f, 0.3f, 0.4f};
  auto keyed = node.ToKeyed();
  // Comparing whole maps also catches an extra entry. Exact float equality is fine here because
  // the values are only copied, not calculated.
  EXPECT_EQ(keyed, (SingleNode::Keyed{{"pixelPosX", 12},
                                      {"pixelPosY", 34},
                                      {"localPosX", -5.5f},
                                      {"localPosY", 6.25f},
                                      {"colorR", 0.1f},
                                      {"colorG", 0.2f},
                                      {"colorB", 0.3f},
                                      {"colorA", 0.4f}}));
  auto back = SingleNode::FromKeyed(keyed);
  EXPECT_EQ(back.ToKeyed(), keyed);
  keyed.erase("colorB");
  try {
    SingleNode::FromKeyed(keyed);
    // Reached only if nothing was thrown; without it a silently accepted gap would pass the test.
    ADD_FAILURE() << "no error";
  } catch (const std::invalid_argument& e) {
    EXPECT_EQ(std::string(e.what()), "no entry colorB");
  }
}

}  // namespace
}  // namespace ColorMatch
