#pragma once
// Paints a path network into a path bitmap by the nature maze's colour code: the start node 0 and
// the object nodes, each path between two joined nodes both ways (waypoint 0 beside its start node,
// the last beside its end node, each way a little to its own right so the two never share a
// pixel), and the route overlay anchors. The scene's map is made with it.
#include <memory>
#include <utility>
#include <vector>

#include "platform/assets/Texture2D.h"
#include "platform/runtime/Math.h"

namespace NatureMaze {

struct PathNetwork {
  int width = 600, height = 360;
  // Pixel positions (from the bottom-left corner) of node 0 (the start), 1, 2, ...
  std::vector<Engine::Vector2> nodes;
  // Joined nodes; each pair is walkable both ways.
  std::vector<std::pair<int, int>> paths;
  // Route overlay anchors, in order.
  std::vector<Engine::Vector2> anchors;
  // Waypoints per path, the first and last included (at most 98).
  int waypoints = 6;
};

std::shared_ptr<Engine::Texture2D> PaintPathBitmap(const PathNetwork& network);

// The meadow's grass, from the foot of a picture to its top.
inline const Engine::Color kGrassFoot{96 / 255.0f, 168 / 255.0f, 84 / 255.0f, 1};
inline const Engine::Color kGrassTop{136 / 255.0f, 196 / 255.0f, 104 / 255.0f, 1};

// The map a child sees over the network: a meadow with sandy paths along its paths, a clearing
// at each node and bushes and flowers away from them and from its edges, `scale` pixels a unit of
// the network. Its grass shades from `foot` to `top`, so that it can continue the meadow it lies on.
std::shared_ptr<Engine::Texture2D> PaintMapPicture(const PathNetwork& network, int scale = 2,
                                                   Engine::Color foot = kGrassFoot,
                                                   Engine::Color top = kGrassTop);
// The meadow the map lies on, with no paths: grass, its spots and a scatter of bushes and
// flowers, `width` by `height` pixels; it fills the screen around the map. No bush or flower
// reaches into `clear` (pixels from the bottom left), where the map covers it.
std::shared_ptr<Engine::Texture2D> PaintMeadowPicture(int width, int height, Engine::Rect clear = {});
// The sample maze: six nodes and the three routes 0,1,3,5 / 0,2,4,5 / 0,1,4,5 among them.
PathNetwork SampleNetwork();

}  // namespace NatureMaze
