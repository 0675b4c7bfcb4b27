#pragma once
// The road graph under the colour-match map: nodes read from the graph text ({"Items":[...]}) or,
// without one, from the marker pixels of the map picture; the node sets by marker colour; the
// neighbours of the road nodes; the pointer-to-map mapping, a truck's drag step and the arrival test.
#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/Math.h"
#include "platform/runtime/Reflection.h"

namespace Engine {
class Texture2D;
}

namespace ColorMatch {

enum class PieceColor {
  NONE = 0,
  CAR = 1,
  PARKING_LOT = 2,
  ROAD_SIGN = 3,
  START_ROUND_ONE = 4,
  START_ROUND_TWO = 5,
  END_ROUND_ONE = 6,
  END_ROUND_TWO = 7,
};

using ColorTable = std::array<Engine::Color, 8>;

// Channel by channel, exactly.
bool SameColor(const Engine::Color& a, const Engine::Color& b);

struct StoredXY {
  float x = 0, y = 0;
  VESK_RECORD(StoredXY, x, y)
};
struct StoredColor {
  float r = 0, g = 0, b = 0, a = 0;
  VESK_RECORD(StoredColor, r, g, b, a)
};
// The stored form of a node, as the graph text holds it.
struct SingleNode {
  StoredXY pixelPos;
  StoredXY localPos;
  StoredColor color;
  VESK_RECORD(SingleNode, pixelPos, localPos, color)

  // The keyed form: eight floats, "pixelPosX", "pixelPosY", "localPosX", "localPosY", "colorR",
  // "colorG", "colorB" and "colorA".
  using Keyed = std::map<std::string, float>;
  Keyed ToKeyed() const;
  // std::invalid_argument naming the first entry missing.
  static SingleNode FromKeyed(const Keyed& entries);
};

struct Node {
  Engine::Vector2 pixelPos;
  Engine::Vector3 localPos;
  Engine::Color color;
  // Set only for road nodes that have at least one; the graph owns the nodes.
  std::vector<Node*> neighbours;

  static Node From(const SingleNode& stored);
};

// Reads the nodes: the graph text wins over the picture. Returns nothing (with `error` set) when the
// text cannot be parsed.
std::optional<std::vector<SingleNode>> ReadNodes(std::optional<std::string_view> graphText,
                                                 const Engine::Texture2D* picture, float mapWidth,
                                                 const ColorTable& colors, std::string* error = nullptr);

// The marker pixels of a picture, bottom row first, each row from the left.
std::vector<SingleNode> ScanPicture(const Engine::Texture2D& picture, float mapWidth,
                                    const ColorTable& colors);

// The neighbour lists of `road` by the pairwise rule (1 < d² < 2000 in picture pixels), in order.
void FindNeighboursPairwise(const std::vector<Node*>& road);
// The same lists through a grid of 45-pixel cells.
void FindNeighbours(const std::vector<Node*>& road);

inline constexpr float kMagnitudeDistanceForFindNeighbours = 2000;

struct RoadGraph {
  std::vector<std::shared_ptr<Node>> nodes;
  std::vector<Node*> CarPath;
  std::vector<Node*> CarStartRoundOneNodes;
  std::vector<Node*> CarStartRoundTwoNodes;
  std::vector<Node*> ParkingLotPath;
  std::vector<Node*> RoadSignPath;

  // `debug`: a road node without neighbours is logged as an error.
  static RoadGraph Build(const std::vector<SingleNode>& stored, const ColorTable& colors, bool debug = false);
};

// The map object's graph, read and built once. An unreadable graph text or picture, or a map
// without nodes, is logged as an error and gives nothing: the game cannot lay its pieces.
std::optional<RoadGraph> LoadRoadGraph(std::optional<std::string_view> graphText,
                                       const Engine::Texture2D* picture, float mapWidth,
                                       const ColorTable& colors, bool debug = false);

// The map-local point of a screen point, the map area taken to cover the screen.
Engine::Vector3 ChangePos(Engine::Vector3 screen, int screenWidth, int screenHeight,
                          const Engine::Rect& rect);

// The neighbour of `current` a drag towards `pointer` steps onto, or null (the truck stays).
Node* DragStep(const Node& current, Engine::Vector2 pointer);

// Whether a truck on `node` has reached the end of a road in round `roundIdx` (0 or 1).
bool IsAtRoadEnd(const Node& node, int roundIdx, const ColorTable& colors);

// The destination node of the round nearest to `node` (the first of equals), or null.
Node* NearestDestination(const RoadGraph& graph, const Node& node, int roundIdx);

// The arrival test: the destination node when `node` ends a road of the round, else null.
Node* ArrivalDestination(const RoadGraph& graph, const Node& node, int roundIdx, const ColorTable& colors);

// Log texts.
std::string DescribeNode(const Node& node);
std::string DescribeStoredNode(const SingleNode& node);

}  // namespace ColorMatch
