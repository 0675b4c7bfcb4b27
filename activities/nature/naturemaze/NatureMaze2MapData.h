#pragma once
// The nature maze's path network, read from its path bitmap: every pixel that is not opaque white
// is a marker whose colour (R, G, B) is the key R x 10000 + G x 100 + B. (0, g, 0) starts the path
// from the start node 0 to node g, (n, g, 0) is where node n stands and starts its path to g,
// (n, g, k) is waypoint k of that path, and (255, 0, b) anchors a route overlay. The first pixel
// of a colour met, columns from the left and each from the bottom, gives its position, centred on
// the bitmap's middle (integer halves). A transparent pixel is a marker too, as the game has it.
#include <vector>

#include "platform/assets/Texture2D.h"
#include "platform/runtime/Math.h"
#include "platform/runtime/OrderedMap.h"

namespace NatureMaze {

class NatureMaze2MapData {
 public:
  using Points = Engine::OrderedMap<int, Engine::Vector2>;

  static int Key(int r, int g, int b) { return r * 10000 + g * 100 + b; }

  // Reads the bitmap once; it is not kept.
  void GetPixelData(const Engine::Texture2D& texture);
  const Points& pointDic() const { return pointDic_; }

  // Every entry whose decoded R, G and B equal r, g and b (-1 matches anything), in table order.
  Points FindPoint(int r, int g, int b) const;
  Engine::Vector2 GetStartPoint() const;
  // The node points 1, 2, 3, ... under their own keys, up to the first missing node.
  Points GetPoint() const;
  Points GetPathPoint() const { return FindPoint(255, 0, -1); }
  std::vector<int> GetNeighbor(int id) const;
  // The end of each path from the start, in table order.
  std::vector<Engine::Vector3> GetTutorialPoint() const;
  Engine::Vector2 GetPosition(int r, int g, int b) const;
  bool CheckKey(int r, int g, int b) const { return pointDic_.contains(Key(r, g, b)); }

 private:
  Points pointDic_;
};

}  // namespace NatureMaze
