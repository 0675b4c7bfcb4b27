#include "activities/nature/naturemaze/NatureMaze2MapData.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "activities/nature/naturemaze/NatureMazePathBitmap.h"

namespace NatureMaze {
namespace {

struct Marker {
  int x, y;
  Engine::Color32 colour;
};

NatureMaze2MapData Read(int w, int h, const std::vector<Marker>& markers) {
  auto texture = Engine::Texture2D::Create(w, h);
  std::vector<Engine::Color32> pixels(static_cast<size_t>(w) * h, Engine::Color32{255, 255, 255, 255});
  for (auto& m : markers) pixels[static_cast<size_t>(m.y) * w + m.x] = m.colour;
  texture->SetPixels32(pixels);
  texture->Apply();
  NatureMaze2MapData data;
  data.GetPixelData(*texture);
  return data;
}

Engine::Color32 C(int r, int g, int b) {
  return {static_cast<uint8_t>(r), static_cast<uint8_t>(g), static_cast<uint8_t>(b), 255};
}

TEST(NatureMaze2MapDataTest, PositionsAreCentredAndTheFirstPixelOfAColourCounts) {
  struct Case {
    int w, h;
    std::vector<Marker> markers;
    int key;
    Engine::Vector2 position;
  };
  for (const auto& c : {
           Case{401, 301, {{0, 0, C(1, 2, 0)}}, 10200, {-200, -150}},
           Case{401, 301, {{400, 300, C(1, 2, 0)}}, 10200, {200, 150}},
           // Leftmost column first, then the lowest pixel in it.
           Case{6, 4, {{3, 1, C(2, 1, 3)}, {1, 3, C(2, 1, 3)}, {1, 2, C(2, 1, 3)}}, 20103, {-2, 0}},
       }) {
    auto data = Read(c.w, c.h, c.markers);
    ASSERT_EQ(data.pointDic().size(), 1u);
    EXPECT_EQ(data.pointDic().begin()->first, c.key);
    EXPECT_EQ(data.pointDic().begin()->second, c.position);
  }
}

TEST(NatureMaze2MapDataTest, MarkerRules) {
  // No start marker: the start is the middle and there is no tutorial point.
  auto noStart = Read(8, 8, {{1, 1, C(1, 2, 0)}});
  EXPECT_EQ(noStart.GetStartPoint(), (Engine::Vector2{0, 0}));
  EXPECT_TRUE(noStart.GetTutorialPoint().empty());
  // Nodes 1, 2 and 4: the gap ends the nodes at 2.
  auto gap = Read(8, 8, {{1, 1, C(1, 2, 0)}, {2, 1, C(2, 1, 0)}, {3, 1, C(4, 1, 0)}});
  std::vector<int> nodes;
  for (auto& [key, p] : gap.GetPoint()) nodes.push_back(key / 10000);
  EXPECT_EQ(nodes, (std::vector<int>{1, 2}));
  // G or B of 100 or more decodes wrongly, as the code has it.
  auto wide = Read(8, 8, {{1, 1, C(0, 0, 150)}});
  EXPECT_EQ(wide.FindPoint(0, 1, 50).size(), 1u);
  EXPECT_TRUE(wide.FindPoint(0, 0, -1).empty());
  // A transparent pixel is a marker: (0, 0, 0) then starts the path to node 0.
  auto clear = Read(8, 8, {{5, 6, Engine::Color32{0, 0, 0, 0}}});
  EXPECT_EQ(clear.GetStartPoint(), (Engine::Vector2{1, 2}));
  EXPECT_EQ(clear.GetPosition(9, 9, 9), (Engine::Vector2{0, 0}));
  EXPECT_FALSE(clear.CheckKey(9, 9, 9));
}

TEST(NatureMaze2MapDataTest, ThePaintedNetworkReadsBack) {
  auto network = SampleNetwork();
  NatureMaze2MapData data;
  data.GetPixelData(*PaintPathBitmap(network));
  std::vector<int> nodes;
  for (auto& [key, p] : data.GetPoint()) nodes.push_back(key / 10000);
  EXPECT_EQ(nodes, (std::vector<int>{1, 2, 3, 4, 5}));
  auto sorted = [](std::vector<int> v) {
    std::sort(v.begin(), v.end());
    return v;
  };
  EXPECT_EQ(sorted(data.GetNeighbor(0)), (std::vector<int>{1, 2}));
  EXPECT_EQ(sorted(data.GetNeighbor(4)), (std::vector<int>{1, 2, 5}));
  EXPECT_EQ(data.GetPathPoint().size(), 3u);
  for (int k = 0; k < network.waypoints; ++k) EXPECT_TRUE(data.CheckKey(1, 3, k)) << k;
  EXPECT_FALSE(data.CheckKey(1, 3, network.waypoints));
  // The tutorial points are the ends of the paths from the start, beside nodes 1 and 2.
  auto ends = data.GetTutorialPoint();
  ASSERT_EQ(ends.size(), 2u);
  for (auto end : ends) {
    bool nearNode = false;
    for (int n : {1, 2}) {
      auto node = network.nodes[n] - Engine::Vector2{300, 180};
      nearNode = nearNode || (Engine::Vector2{end.x, end.y} - node).magnitude() < 5;
    }
    EXPECT_TRUE(nearNode) << end.x << "," << end.y;
  }
}

// The map the child sees is drawn at twice the bitmap's size, with sand under every waypoint the
// walk steps on and meadow away from the paths.
TEST(NatureMaze2MapDataTest, TheMapPictureShowsEveryPathTheWalkFollows) {
  auto network = SampleNetwork();
  auto picture = PaintMapPicture(network);
  ASSERT_EQ(picture->width(), 2 * network.width);
  ASSERT_EQ(picture->height(), 2 * network.height);
  NatureMaze2MapData data;
  data.GetPixelData(*PaintPathBitmap(network));
  auto colourAt = [&](Engine::Vector2 local) {
    return picture->GetPixel(static_cast<int>(2 * (local.x + network.width / 2)),
                             static_cast<int>(2 * (local.y + network.height / 2)));
  };
  auto sand = [](Engine::Color c) { return c.r > 0.7f && c.g > 0.6f && c.b > 0.4f && c.r > c.g; };
  int waypoints = 0;
  for (auto [a, b] : network.paths)
    for (auto [from, to] : {std::pair{a, b}, std::pair{b, a}})
      for (int k = 0; data.CheckKey(from, to, k); ++k, ++waypoints) {
        auto at = data.GetPosition(from, to, k);
        EXPECT_TRUE(sand(colourAt(at))) << "no path under waypoint " << k << " of " << from << " to " << to;
      }
  EXPECT_EQ(waypoints, 2 * static_cast<int>(network.paths.size()) * network.waypoints);
  // The corners lie far from every path: meadow there.
  for (Engine::Vector2 corner : {Engine::Vector2{-295, 175}, Engine::Vector2{295, -175}}) {
    auto c = colourAt(corner);
    EXPECT_GT(c.g, c.r) << corner.x << "," << corner.y;
  }
}

}  // namespace
}  // namespace NatureMaze
