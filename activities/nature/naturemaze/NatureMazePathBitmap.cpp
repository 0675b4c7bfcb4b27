#include "activities/nature/naturemaze/NatureMazePathBitmap.h"

#include <cmath>
#include <cstdint>

namespace NatureMaze {

namespace {
void Mark(std::vector<Engine::Color32>& pixels, const PathNetwork& n, Engine::Vector2 at, int r, int g,
          int b) {
  int x = static_cast<int>(std::lround(at.x)), y = static_cast<int>(std::lround(at.y));
  if (x < 0 || y < 0 || x >= n.width || y >= n.height) return;
  pixels[static_cast<size_t>(y) * n.width + x] =
      Engine::Color32{static_cast<uint8_t>(r), static_cast<uint8_t>(g), static_cast<uint8_t>(b), 255};
}

void PaintWay(std::vector<Engine::Color32>& pixels, const PathNetwork& n, int from, int to) {
  auto a = n.nodes[from], b = n.nodes[to];
  auto way = b - a;
  float length = way.magnitude();
  if (length <= 0) return;
  Engine::Vector2 along = way * (1 / length), right{along.y, -along.x};
  // Waypoint 0 and the last sit 3 units inside the path, 2 to its right.
  auto start = a + along * 3 + right * 2, end = b - along * 3 + right * 2;
  int last = n.waypoints - 1;
  for (int k = 0; k <= last; ++k)
    Mark(pixels, n, start + (end - start) * (static_cast<float>(k) / last), from, to, k);
}
}  // namespace

std::shared_ptr<Engine::Texture2D> PaintPathBitmap(const PathNetwork& network) {
  std::vector<Engine::Color32> pixels(static_cast<size_t>(network.width) * network.height,
                                      Engine::Color32{255, 255, 255, 255});
  for (auto [a, b] : network.paths) {
    PaintWay(pixels, network, a, b);
    PaintWay(pixels, network, b, a);
  }
  for (size_t i = 0; i < network.anchors.size(); ++i)
    Mark(pixels, network, network.anchors[i], 255, 0, static_cast<int>(i));
  auto texture = Engine::Texture2D::Create(network.width, network.height);
  texture->SetPixels32(pixels);
  texture->Apply();
  return texture;
}

PathNetwork SampleNetwork() {
  PathNetwork n;
  n.nodes = {{60, 60}, {180, 240}, {220, 80}, {360, 280}, {380, 120}, {540, 200}};
  n.paths = {{0, 1}, {0, 2}, {1, 3}, {1, 4}, {2, 4}, {3, 5}, {4, 5}};
  n.anchors = {{2, 2}, {4, 2}, {6, 2}};
  return n;
}

}  // namespace NatureMaze
