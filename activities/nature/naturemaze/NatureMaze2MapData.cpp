#include "activities/nature/naturemaze/NatureMaze2MapData.h"

namespace NatureMaze {

void NatureMaze2MapData::GetPixelData(const Engine::Texture2D& texture) {
  int w = texture.width(), h = texture.height();
  auto pixels = texture.GetPixels32();
  for (int x = 0; x < w; ++x)
    for (int y = 0; y < h; ++y) {
      const auto& c = pixels[static_cast<size_t>(y) * w + x];
      if (c.r == 255 && c.g == 255 && c.b == 255 && c.a == 255) continue;
      int key = Key(c.r, c.g, c.b);
      if (!pointDic_.contains(key))
        pointDic_.Add(key, {static_cast<float>(x - w / 2), static_cast<float>(y - h / 2)});
    }
}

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

NatureMaze2MapData::Points NatureMaze2MapData::GetPoint() const {
  Points nodes;
  for (int n = 1;; ++n) {
    auto found = FindPoint(n, -1, 0);
    if (found.empty()) break;
    nodes.Add(found.begin()->first, found.begin()->second);
  }
  return nodes;
}

std::vector<int> NatureMaze2MapData::GetNeighbor(int id) const {
  std::vector<int> ids;
  for (const auto& [key, position] : FindPoint(id, -1, 0)) ids.push_back((key % 10000) / 100);
  return ids;
}

std::vector<Engine::Vector3> NatureMaze2MapData::GetTutorialPoint() const {
  std::vector<Engine::Vector3> points;
  for (const auto& [key, position] : FindPoint(0, -1, 0)) {
    int last = key;
    while (pointDic_.contains(last + 1)) ++last;
    auto end = pointDic_.at(last);
    points.push_back({end.x, end.y, 0});
  }
  return points;
}

Engine::Vector2 NatureMaze2MapData::GetPosition(int r, int g, int b) const {
  const auto* position = pointDic_.TryGet(Key(r, g, b));
  return position ? *position : Engine::Vector2{};
}

}  // namespace NatureMaze
