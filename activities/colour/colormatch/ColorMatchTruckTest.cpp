#include "activities/colour/colormatch/ColorMatchTruck.h"

#include <gtest/gtest.h>

namespace ColorMatch {
namespace {

ColorTable Table() {
  return {Engine::Color{0, 0, 0, 1}, Engine::Color{1, 0, 0, 1}, Engine::Color{0, 1, 0, 1}, Engine::Color{0, 0, 1, 1},
          Engine::Color{1, 1, 0, 1}, Engine::Color{0, 1, 1, 1}, Engine::Color{1, 0, 1, 1}, Engine::Color{1, 1, 1, 1}};
}

SingleNode Stored(float px, float py, PieceColor c) {
  auto col = Table()[static_cast<size_t>(c)];
  SingleNode s;
  s.pixelPos = {px, py};
  s.localPos = {px / 3, py / 3};
  s.color = {col.r, col.g, col.b, col.a};
  return s;
}

// A straight road of five nodes 10 map units apart, from local x 0 to 40 on y 0, and a second start.
RoadGraph Road() {
  return RoadGraph::Build({Stored(0, 0, PieceColor::START_ROUND_ONE), Stored(30, 0, PieceColor::CAR),
                           Stored(60, 0, PieceColor::CAR), Stored(90, 0, PieceColor::CAR),
                           Stored(120, 0, PieceColor::END_ROUND_ONE), Stored(0, 300, PieceColor::START_ROUND_ONE)},
                          Table());
}

// The screen covers a map of 200 × 100 units: screen (x, y) of 200 × 100 is local (x − 100, y − 50).
const Engine::Rect kMap{-100, -50, 200, 100};
Engine::Vector3 Screen(float lx, float ly) { return {lx + 100, ly + 50, 0}; }

TEST(ColorMatchTruckTest, ADragStepsNodeByNodeAndKeepsItsTrace) {
  RoadGraph g = Road();
  TruckRoad truck;
  truck.Initialize(g.nodes[0].get(), kMap);
  EXPECT_EQ(truck.Drag(Screen(40, 0), 200, 100), nullptr);  // not dragging yet
  EXPECT_TRUE(truck.pointerLineInfo().empty());
  ASSERT_TRUE(truck.StartDrag());
  for (size_t i = 1; i <= 4; ++i) EXPECT_EQ(truck.Drag(Screen(40, 0), 200, 100), g.nodes[i].get());
  EXPECT_EQ(truck.Drag(Screen(40, 0), 200, 100), nullptr);  // on the finger already
  EXPECT_EQ(truck.Drag(Screen(90, 40), 200, 100), nullptr);  // beyond the road: stays
  EXPECT_EQ(truck.currentNode(), g.nodes[4].get());
  EXPECT_EQ(truck.nextNode(), g.nodes[4].get());
  ASSERT_EQ(truck.pointerLineInfo().size(), 6u);
  EXPECT_EQ(truck.pointerLineInfo()[5], (Engine::Vector2{90, 40}));
  EXPECT_TRUE(truck.EndDrag());
  EXPECT_FALSE(truck.EndDrag());  // a pointer exit after the end does nothing
  EXPECT_EQ(truck.currentNode(), g.nodes[4].get());  // lifting the finger leaves it there
}

TEST(ColorMatchTruckTest, ArrivalBlocksDragsUntilTheTruckIsBackAtStart) {
  RoadGraph g = Road();
  TruckRoad truck;
  truck.Initialize(g.nodes[0].get(), kMap);
  truck.StartDrag();
  truck.Drag(Screen(40, 0), 200, 100);
  truck.Drag(Screen(40, 0), 200, 100);
  truck.Arrive();
  EXPECT_TRUE(truck.IsArrived());
  EXPECT_FALSE(truck.IsDragging());
  EXPECT_EQ(truck.Drag(Screen(40, 0), 200, 100), nullptr);  // the rest of the gesture does nothing
  EXPECT_FALSE(truck.StartDrag());
  truck.BeginReturn();
  EXPECT_TRUE(truck.pointerLineInfo().empty());
  EXPECT_FALSE(truck.CanDrag());  // blocked for the rest of the frame
  EXPECT_EQ(truck.currentNode(), g.nodes[2].get());
  truck.FinishReturn();
  EXPECT_EQ(truck.currentNode(), g.nodes[0].get());
  EXPECT_TRUE(truck.StartDrag());

  TruckRoad hidden;
  hidden.Initialize(g.nodes[5].get(), kMap);
  hidden.Arrive();
  hidden.ReturnAtOnce();
  EXPECT_EQ(hidden.currentNode(), g.nodes[5].get());
  EXPECT_TRUE(hidden.IsArrived());  // a hidden return leaves the blocking alone
}

TEST(ColorMatchTruckTest, OtherTrucksOnAnotherColourGoBackWhenOneStarts) {
  RoadGraph g = Road();
  TruckRoad dragged, onStart, onRoad, arrived;
  dragged.Initialize(g.nodes[0].get(), kMap);
  onStart.Initialize(g.nodes[5].get(), kMap);
  onRoad.Initialize(g.nodes[5].get(), kMap);
  arrived.Initialize(g.nodes[5].get(), kMap);
  // onRoad stands halfway on a road node, arrived at a road end.
  onRoad.Initialize(g.nodes[0].get(), kMap);
  onRoad.StartDrag();
  onRoad.Drag(Screen(20, 0), 200, 100);
  onRoad.EndDrag();
  arrived.Initialize(g.nodes[0].get(), kMap);
  arrived.StartDrag();
  arrived.Drag(Screen(20, 0), 200, 100);
  arrived.Arrive();
  EXPECT_FALSE(onStart.ReturnsWhenOtherStarts(dragged));  // start colour, as the dragged truck's
  EXPECT_TRUE(onRoad.ReturnsWhenOtherStarts(dragged));
  EXPECT_FALSE(arrived.ReturnsWhenOtherStarts(dragged));
  EXPECT_FALSE(dragged.ReturnsWhenOtherStarts(dragged));
}

}  // namespace
}  // namespace ColorMatch
