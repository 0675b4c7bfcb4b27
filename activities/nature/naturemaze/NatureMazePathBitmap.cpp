/*
 * Turns nodes and joined pairs into textures: a path bitmap whose pixel colours encode the
 * waypoints, and painted pictures of the ground. The bitmap part walks each pair in both
 * directions and writes single pixels, while the pictures are layered from back to front, gradient
 * first, then blades, then bushes and flowers over them. Their scatter comes from a generator with
 * a fixed seed, so a change in the number or order of draws moves everything drawn after it.
 */
#include "activities/nature/naturemaze/NatureMazePathBitmap.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/widgets/PixelPainter.h"

namespace NatureMaze {

namespace {
// Rounds the position to the nearest pixel and writes the three numbers as its colour. A position
// off the bitmap is dropped, and a later mark on the same pixel replaces the earlier one.
void Mark(std::vector<Engine::Color32>& pixels, const PathNetwork& n, Engine::Vector2 at, int r, int g,
          int b) {
  int x = static_cast<int>(std::lround(at.x)), y = static_cast<int>(std::lround(at.y));
  if (x < 0 || y < 0 || x >= n.width || y >= n.height) return;
  pixels[static_cast<size_t>(y) * n.width + x] =
      Engine::Color32{static_cast<uint8_t>(r), static_cast<uint8_t>(g), static_cast<uint8_t>(b), 255};
}

// The colour of waypoint k is (from, to, k), so waypoint 0 also serves as the marker of node
// `from`, and a node without a path gets none. From (10, 50) to (110, 50) six waypoints run from
// (13, 48) to (107, 48), 18.8 apart; the way back runs from (107, 52) to (13, 52), four pixels
// clear of them.
void PaintWay(std::vector<Engine::Color32>& pixels, const PathNetwork& n, int from, int to) {
  auto a = n.nodes[from], b = n.nodes[to];
  auto way = b - a;
  float length = way.magnitude();
  // Two nodes at one place give no direction, and the division below would be by zero.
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
  // Opaque white is the colour the reader takes for no marker, so the bitmap must start out full
  // of it.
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

std::shared_ptr<Engine::Texture2D> PaintMapPicture(const PathNetwork& network, int scale, Engine::Color foot,
                                                   Engine::Color top) {
  const float k = static_cast<float>(scale);
  EngineCore::UI::PixelPainter p(network.width * scale, network.height * scale);
  auto rgb = [](int r, int g, int b) { return Engine::Color{r / 255.0f, g / 255.0f, b / 255.0f, 1}; };
  p.VerticalGradient(foot, top);
  // How far a point (network units) lies from the nearest path.
  auto fromPaths = [&](Engine::Vector2 m) {
    float best = 1e9f;
    for (auto [a, b] : network.paths) {
      auto from = network.nodes[static_cast<size_t>(a)], way = network.nodes[static_cast<size_t>(b)] - from;
      float len2 = way.sqrMagnitude();
      // Clamping keeps the nearest point on the segment, so beyond an end the distance is to that
      // end; a path of no length counts as its one node.
      float t = len2 > 0 ? std::clamp(Engine::Vector2::Dot(m - from, way) / len2, 0.0f, 1.0f) : 0;
      best = std::min(best, (m - from - way * t).magnitude());
    }
    // A node reaches 14 units further than a path's middle line: a point 50 past the end of a lone
    // path reads 36, too near for a bush but far enough for a flower.
    for (auto node : network.nodes) best = std::min(best, (m - node).magnitude() - 14);
    return best;
  };
  // A fixed scatter of spots, the same every time.
  uint32_t seed = 12345;
  // Steps the seed modulo 2^32 and keeps its upper 24 bits, which a float holds exactly, so the
  // result runs from 0 up to but not including 1.
  auto next = [&seed] {
    seed = seed * 1664525u + 1013904223u;
    return static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
  };
  const float w = static_cast<float>(network.width), h = static_cast<float>(network.height);
  // Whether a shape reaching `reach` round `m` lies whole within the map.
  auto inside = [&](Engine::Vector2 m, float reach) {
    return m.x >= reach && m.y >= reach && m.x <= w - reach && m.y <= h - reach;
  };
  // Grass blades as large and as close as the meadow's round the map, which the scene shows at
  // 1.25 times the network's size.
  for (int i = 0; i < network.width * network.height / 256; ++i) {
    // Braces evaluate x before y, which fixes the order of the two draws. The draws for a blade
    // all come before the edge test, so a blade left out does not shift the others.
    Engine::Vector2 m{next() * w, next() * h};
    auto blade = next() < 0.5f ? rgb(120, 186, 96) : rgb(82, 148, 72);
    float turn = next() * 60 - 30;
    if (inside(m, 5)) p.Ellipse(m * k, Engine::Vector2{4, 1.92f} * k, blade, turn);
  }
  // The paths: a darker verge, then the sand, then pebbles along it.
  for (auto [a, b] : network.paths)
    p.Line(network.nodes[static_cast<size_t>(a)] * k, network.nodes[static_cast<size_t>(b)] * k, 34 * k,
           rgb(176, 146, 96));
  // The verges are all laid before any sand, so where paths and clearings meet the sand runs
  // through without a dark line across it.
  for (auto node : network.nodes) p.Circle(node * k, 27 * k, rgb(176, 146, 96));
  for (auto [a, b] : network.paths)
    p.Line(network.nodes[static_cast<size_t>(a)] * k, network.nodes[static_cast<size_t>(b)] * k, 28 * k,
           rgb(232, 206, 150));
  for (auto node : network.nodes) p.Circle(node * k, 24 * k, rgb(238, 214, 160));
  for (int i = 0; i < 400; ++i) {
    Engine::Vector2 m{next() * w, next() * h};
    if (fromPaths(m) < 11) p.Circle(m * k, (1 + next()) * k, rgb(200, 176, 126));
  }
  // Bushes and flowers on the meadow, clear of the paths and whole within the map's edges.
  for (int i = 0; i < 160; ++i) {
    Engine::Vector2 m{next() * w, next() * h};
    float room = fromPaths(m);
    if (room > 40) {
      // No radius is drawn yet, so the test takes the upper limit, 18, and asks for 1.4 x 18 + 4 =
      // 29.2 units.
      if (!inside(m, 1.4f * 18 + 4)) continue;
      float r = 10 + next() * 8;
      p.Circle((m + Engine::Vector2{0, -3}) * k, r * k, rgb(58, 112, 60));
      p.Circle((m + Engine::Vector2{-r * 0.5f, 0}) * k, r * 0.8f * k, rgb(70, 136, 66));
      p.Circle((m + Engine::Vector2{r * 0.5f, r * 0.2f}) * k, r * 0.75f * k, rgb(84, 152, 74));
    } else if (room > 20) {
      const Engine::Color petals[] = {rgb(244, 120, 150), rgb(250, 226, 96), rgb(246, 246, 250),
                                      rgb(170, 130, 230)};
      auto petal = petals[static_cast<size_t>(next() * 3.99f)];
      if (!inside(m, 6)) continue;
      for (int j = 0; j < 5; ++j) {
        float a = static_cast<float>(j) * 1.2566f;
        p.Circle((m + Engine::Vector2{std::cos(a), std::sin(a)} * 2.6f) * k, 2.2f * k, petal);
      }
      p.Circle(m * k, 1.6f * k, rgb(250, 190, 60));
    }
  }
  return p.ToTexture();
}

// Blade size and spacing match the map's at its 1.25 scale: 4 x 1.25 = 5, and one blade per 256 x
// 1.25 x 1.25 = 400 pixels.
std::shared_ptr<Engine::Texture2D> PaintMeadowPicture(int width, int height, Engine::Rect clear) {
  width = std::max(width, 1);
  height = std::max(height, 1);
  EngineCore::UI::PixelPainter p(width, height);
  auto rgb = [](int r, int g, int b) { return Engine::Color{r / 255.0f, g / 255.0f, b / 255.0f, 1}; };
  p.VerticalGradient(kGrassFoot, kGrassTop);
  // Whether a shape reaching `reach` round `m` stays out of `clear`.
  auto apart = [&](Engine::Vector2 m, float reach) {
    return clear.width <= 0 || clear.height <= 0 || m.x + reach < clear.x || m.x - reach > clear.xMax() ||
           m.y + reach < clear.y || m.y - reach > clear.yMax();
  };
  uint32_t seed = 54321;
  auto next = [&seed] {
    seed = seed * 1664525u + 1013904223u;
    return static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
  };
  const float w = static_cast<float>(width), h = static_cast<float>(height);
  const int area = width * height;
  for (int i = 0; i < area / 400; ++i) {
    Engine::Vector2 m{next() * w, next() * h};
    auto blade = next() < 0.5f ? rgb(120, 186, 96) : rgb(82, 148, 72);
    float turn = next() * 60 - 30;
    if (apart(m, 6)) p.Ellipse(m, {5, 2.4f}, blade, turn);
  }
  for (int i = 0; i < area / 9000; ++i) {
    Engine::Vector2 m{next() * w, next() * h};
    if (next() < 0.5f) {
      float r = 20 + next() * 16;
      if (!apart(m, r * 1.4f + 6)) continue;
      p.Circle(m + Engine::Vector2{0, -6}, r, rgb(58, 112, 60));
      p.Circle(m + Engine::Vector2{-r * 0.5f, 0}, r * 0.8f, rgb(70, 136, 66));
      p.Circle(m + Engine::Vector2{r * 0.5f, r * 0.2f}, r * 0.75f, rgb(84, 152, 74));
    } else {
      const Engine::Color petals[] = {rgb(244, 120, 150), rgb(250, 226, 96), rgb(246, 246, 250),
                                      rgb(170, 130, 230)};
      auto petal = petals[static_cast<size_t>(next() * 3.99f)];
      if (!apart(m, 10)) continue;
      for (int j = 0; j < 5; ++j) {
        float a = static_cast<float>(j) * 1.2566f;
        p.Circle(m + Engine::Vector2{std::cos(a), std::sin(a)} * 5.2f, 4.4f, petal);
      }
      p.Circle(m, 3.2f, rgb(250, 190, 60));
    }
  }
  return p.ToTexture();
}

// Each anchor needs a pixel of its own, so they sit side by side; measured from the middle of the
// 600 by 360 bitmap they read back as (-1, 0), (0, 0) and (1, 0).
PathNetwork SampleNetwork() {
  PathNetwork n;
  n.nodes = {{60, 60}, {180, 240}, {220, 80}, {360, 280}, {380, 120}, {540, 200}};
  n.paths = {{0, 1}, {0, 2}, {1, 3}, {1, 4}, {2, 4}, {3, 5}, {4, 5}};
  // The overlays' anchors at the middle, so that an overlay as large as the map covers it.
  n.anchors = {{299, 180}, {300, 180}, {301, 180}};
  return n;
}

}  // namespace NatureMaze
