/*
 * Turns the path bitmap into a lookup from colour to position and answers questions about the
 * network from it. A colour is a point of a leg: red is the node it leaves, green the node it
 * leads to, blue the step along it. GetPixelData has to run first; the other methods only read
 * `pointDic_`.
 */
#include "activities/nature/naturemaze/NatureMaze2MapData.h"

#include <algorithm>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace NatureMaze {

void NatureMaze2MapData::GetPixelData(const Engine::Texture2D& texture) {
  int w = texture.width(), h = texture.height();
  struct Marker {
    int x, y, key;
  };
  // The pixels are read row by row (the order they lie in), keeping per colour the pixel first in
  // column order (columns from the left, each from the bottom); the colours are then taken in
  // that order.
  std::vector<Marker> markers;
  std::unordered_map<int, size_t> byKey;
  auto mark = [&](int x, int y, Engine::Color32 c) {
    if (c.r == 255 && c.g == 255 && c.b == 255 && c.a == 255) return;
    int key = Key(c.r, c.g, c.b);
    // Rows come in rising y, so on an equal x the earlier, lower pixel stays. A colour at (5,0),
    // (3,2) and (3,7) ends at (3,2).
    auto [at, added] = byKey.try_emplace(key, markers.size());
    if (added)
      markers.push_back({x, y, key});
    else if (x < markers[at->second].x)
      markers[at->second] = {x, y, key};
  };
  if (texture.format() == Engine::TextureFormat::RGBA32) {
    // Runs of opaque white (all bytes 255) are passed over 16 pixels at a time.
    constexpr int kRun = 16;
    const uint8_t* raw = texture.GetRawTextureData().data();
    for (int y = 0; y < h; ++y) {
      const uint8_t* row = raw + static_cast<size_t>(y) * w * 4;
      int x = 0;
      for (; x + kRun <= w; x += kRun) {
        // The AND of the 64 bytes stays 255 only if each of them is 255.
        uint8_t all = 255;
        for (int i = 0; i < kRun * 4; ++i) all &= row[x * 4 + i];
        if (all == 255) continue;
        for (int i = x; i < x + kRun; ++i)
          mark(i, y, {row[i * 4], row[i * 4 + 1], row[i * 4 + 2], row[i * 4 + 3]});
      }
      // The pixels left over when the width is no multiple of 16: at 100 wide, the last 4.
      for (; x < w; ++x) mark(x, y, {row[x * 4], row[x * 4 + 1], row[x * 4 + 2], row[x * 4 + 3]});
    }
  } else {
    auto pixels = texture.GetPixels32();
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) mark(x, y, pixels[static_cast<size_t>(y) * w + x]);
  }
  std::sort(markers.begin(), markers.end(),
            [](const Marker& a, const Marker& b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
  for (const auto& m : markers)
    if (!pointDic_.contains(m.key))
      pointDic_.Add(m.key, {static_cast<float>(m.x - w / 2), static_cast<float>(m.y - h / 2)});
}

// -1 matches any value. Key 10203 splits into 1, 102 - 100 = 2 and 3.
NatureMaze2MapData::Points NatureMaze2MapData::FindPoint(int r, int g, int b) const {
  Points found;
  for (const auto& [key, position] : pointDic_) {
    int kr = key / 10000, kg = key / 100 - kr * 100, kb = key % 100;
    if ((r == -1 || kr == r) && (g == -1 || kg == g) && (b == -1 || kb == b)) found.Add(key, position);
  }
  return found;
}

Engine::Vector2 NatureMaze2MapData::GetStartPoint() const {
  auto starts = FindPoint(0, -1, 0);
  return starts.empty() ? Engine::Vector2{} : starts.begin()->second;
}

// Stops at the first number without a leg, so nodes must be numbered without gaps from 1.
NatureMaze2MapData::Points NatureMaze2MapData::GetPoint() const {
  Points nodes;
  for (int n = 1;; ++n) {
    auto found = FindPoint(n, -1, 0);
    if (found.empty()) break;
    nodes.Add(found.begin()->first, found.begin()->second);
  }
  return nodes;
}

// Key 30500 gives 500 / 100 = 5: a leg from node 3 to node 5.
std::vector<int> NatureMaze2MapData::GetNeighbor(int id) const {
  std::vector<int> ids;
  for (const auto& [key, position] : FindPoint(id, -1, 0)) ids.push_back((key % 10000) / 100);
  return ids;
}

std::vector<Engine::Vector3> NatureMaze2MapData::GetTutorialPoint() const {
  std::vector<Engine::Vector3> points;
  for (const auto& [key, position] : FindPoint(0, -1, 0)) {
    // Follows a leg from node 0 to its end: 300, 301, 302 stops at 302 if 303 is missing.
    int last = key;
    while (pointDic_.contains(last + 1)) ++last;
    auto end = pointDic_.at(last);
    points.push_back({end.x, end.y, 0});
  }
  return points;
}

// An unknown point gives (0, 0), which is also the map's centre, so StartWalk asks CheckKey first.
Engine::Vector2 NatureMaze2MapData::GetPosition(int r, int g, int b) const {
  const auto* position = pointDic_.TryGet(Key(r, g, b));
  return position ? *position : Engine::Vector2{};
}

}  // namespace NatureMaze
