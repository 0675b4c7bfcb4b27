/*
 * Turns a road map, given as JSON text or as a colour-coded picture, into a graph of nodes that a
 * piece can be dragged along, and answers movement and arrival questions on it. LoadRoadGraph
 * drives the loading: ReadNodes yields flat stored nodes, then RoadGraph::Build makes linked
 * nodes, sorts them into lists by colour and connects the car path. DragStep, IsAtRoadEnd and
 * NearestDestination then read those links and lists, so they need a built graph that outlives the
 * pointers they return. Positions exist twice: pixelPos decides who is a neighbour, localPos
 * decides what is nearest to a point.
 */
#include "activities/colour/colormatch/ColorMatchGraph.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <stdexcept>
#include <unordered_map>

#include "core/json/JsonHelper.h"
#include "engine/debug/Debug.h"
#include "platform/assets/Texture2D.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/HtmlColor.h"

namespace ColorMatch {

// Exact comparison of all four channels with no tolerance, so a pixel even slightly off a table
// colour counts as a different colour.
bool SameColor(const Engine::Color& a, const Engine::Color& b) {
  return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

Node Node::From(const SingleNode& stored) {
  Node node;
  node.pixelPos = {stored.pixelPos.x, stored.pixelPos.y};
  node.localPos = {stored.localPos.x, stored.localPos.y, 0};
  node.color = {stored.color.r, stored.color.g, stored.color.b, stored.color.a};
  return node;
}

// Visits pixels row by row from y = 0 and keeps those whose colour is in the table. This order
// carries through to the node lists and so decides ties in later searches.
std::vector<SingleNode> ScanPicture(const Engine::Texture2D& picture, float mapWidth,
                                    const ColorTable& colors) {
  std::vector<SingleNode> found;
  int w = picture.width(), h = picture.height();
  if (w <= 0 || h <= 0) return found;
  float scale = mapWidth / static_cast<float>(w);
  auto pixels = picture.GetPixels();
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const Engine::Color& c = pixels[static_cast<size_t>(y) * w + x];
      if (std::none_of(colors.begin(), colors.end(), [&](const Engine::Color& e) { return SameColor(c, e); }))
        continue;
      SingleNode node;
      node.pixelPos = {static_cast<float>(x), static_cast<float>(y)};
      // One scale, taken from the width, serves both axes and keeps the picture's proportions. The
      // origin is the middle pixel by integer division: with mapWidth 800 and a 400-pixel-wide
      // picture, x = 300 gives 2 * (300 - 200) = 200.
      node.localPos = {scale * static_cast<float>(x - w / 2), scale * static_cast<float>(y - h / 2)};
      node.color = {c.r, c.g, c.b, c.a};
      found.push_back(node);
      Debug::LogFormat("{0}, {1}", Engine::Format("({0}, {1})", node.localPos.x, node.localPos.y),
                       Engine::ToHtmlStringRGBA(c));
    }
  }
  return found;
}

// Text wins over the picture whenever it is present, even if empty. A nullopt result means
// failure, with the reason in error if that pointer is set; having neither source is not a failure
// here and gives an empty list, which LoadRoadGraph then rejects.
std::optional<std::vector<SingleNode>> ReadNodes(std::optional<std::string_view> graphText,
                                                 const Engine::Texture2D* picture, float mapWidth,
                                                 const ColorTable& colors, std::string* error) {
  if (graphText) {
    Debug::Log(std::string(*graphText));
    Debug::Log("Start Deserialize loaded graph data asset.");
    try {
      auto nodes = Common::JsonHelper::FromJson<SingleNode>(*graphText);
      Debug::Log("Finished Deserializing loaded graph data asset.");
      return nodes;
    } catch (const std::exception& e) {
      if (error) *error = e.what();
      return std::nullopt;
    }
  }
  if (!picture) return std::vector<SingleNode>{};
  if (!picture->isReadable()) {
    if (error) *error = "the map picture is not readable";
    return std::nullopt;
  }
  return ScanPicture(*picture, mapWidth, colors);
}

namespace {

float SqrPixelDistance(const Node& a, const Node& b) {
  float dx = a.pixelPos.x - b.pixelPos.x, dy = a.pixelPos.y - b.pixelPos.y;
  return dx * dx + dy * dy;
}

bool AreNeighbours(const Node& a, const Node& b) {
  float d = SqrPixelDistance(a, b);
  // Both bounds are strict and apply to the squared distance. The lower one excludes the node
  // itself (0) and the pixel directly beside it (1), while a diagonal pixel (2) still qualifies.
  return 1 < d && d < kMagnitudeDistanceForFindNeighbours;
}

}  // namespace

// Compares each node with the whole road, so the cost grows with the square of its size.
// FindNeighbours must give the same lists in the same order.
void FindNeighboursPairwise(const std::vector<Node*>& road) {
  for (Node* a : road) {
    a->neighbours.clear();
    for (Node* b : road)
      if (AreNeighbours(*a, *b)) a->neighbours.push_back(b);
  }
}

void FindNeighbours(const std::vector<Node*>& road) {
  // A neighbour lies under 44.73 px away, so within the 3 × 3 cells of 45 px around a node; the
  // candidates are taken back into road order so the lists equal the pairwise rule's.
  constexpr float kCell = 45;
  auto cellOf = [&](const Node& n) {
    // floor keeps cells equally wide below zero: -10 / 45 falls in cell -1, where truncation would
    // put it in cell 0 with the positive side.
    return std::pair<long long, long long>{static_cast<long long>(std::floor(n.pixelPos.x / kCell)),
                                           static_cast<long long>(std::floor(n.pixelPos.y / kCell))};
  };
  // Packs cx into the upper 32 bits and cy into the lower. Without the mask, the sign bits of a
  // negative cy would flip the cx half.
  auto key = [](long long cx, long long cy) { return (cx << 32) ^ (cy & 0xffffffffLL); };
  std::unordered_map<long long, std::vector<size_t>> cells;
  for (size_t i = 0; i < road.size(); ++i) {
    auto [cx, cy] = cellOf(*road[i]);
    cells[key(cx, cy)].push_back(i);
  }
  std::vector<size_t> candidates;
  for (Node* a : road) {
    a->neighbours.clear();
    candidates.clear();
    auto [cx, cy] = cellOf(*a);
    for (long long dx = -1; dx <= 1; ++dx)
      for (long long dy = -1; dy <= 1; ++dy) {
        auto at = cells.find(key(cx + dx, cy + dy));
        if (at == cells.end()) continue;
        for (size_t j : at->second)
          if (AreNeighbours(*a, *road[j])) candidates.push_back(j);
      }
    // Cells are visited by column and row, not by road index, so sorting the indices restores road
    // order. DragStep's tie-breaking depends on it.
    std::sort(candidates.begin(), candidates.end());
    for (size_t j : candidates) a->neighbours.push_back(road[j]);
  }
}

RoadGraph RoadGraph::Build(const std::vector<SingleNode>& stored, const ColorTable& colors, bool debug) {
  RoadGraph graph;
  auto is = [&](const Node& n, PieceColor c) { return SameColor(n.color, colors[static_cast<size_t>(c)]); };
  for (const auto& s : stored) {
    auto node = std::make_shared<Node>(Node::From(s));
    // The raw pointer is taken before the move and stays valid, because the shared pointers in
    // graph.nodes own the heap objects; growing the vector does not move them. The path lists and
    // neighbour lists do not own anything.
    Node* n = node.get();
    graph.nodes.push_back(std::move(node));
    if (is(*n, PieceColor::CAR) || is(*n, PieceColor::START_ROUND_ONE) ||
        is(*n, PieceColor::START_ROUND_TWO) || is(*n, PieceColor::END_ROUND_ONE) ||
        is(*n, PieceColor::END_ROUND_TWO))
      graph.CarPath.push_back(n);
    // A start node is entered here as well as in CarPath, so it is both a starting place and part
    // of the drivable road.
    if (is(*n, PieceColor::START_ROUND_ONE)) graph.CarStartRoundOneNodes.push_back(n);
    if (is(*n, PieceColor::START_ROUND_TWO)) graph.CarStartRoundTwoNodes.push_back(n);
    if (is(*n, PieceColor::PARKING_LOT)) graph.ParkingLotPath.push_back(n);
    if (is(*n, PieceColor::ROAD_SIGN)) graph.RoadSignPath.push_back(n);
  }
  // Has to wait until CarPath is complete. Only that list is linked, so a node found solely in
  // ParkingLotPath or RoadSignPath gets no neighbours here.
  FindNeighbours(graph.CarPath);
  Debug::LogFormat("Node count is {0}", graph.nodes.size());
  for (Node* n : graph.CarPath) {
    Debug::LogFormat("Neighbours count : {0}", n->neighbours.size());
    if (n->neighbours.empty() && debug) Debug::LogError("Neighbours are EMPTY!");
  }
  return graph;
}

std::optional<RoadGraph> LoadRoadGraph(std::optional<std::string_view> graphText,
                                       const Engine::Texture2D* picture, float mapWidth,
                                       const ColorTable& colors, bool debug) {
  std::string error;
  auto stored = ReadNodes(graphText, picture, mapWidth, colors, &error);
  if (!stored) {
    Debug::LogErrorFormat("Road graph not read: {0}", error);
    return std::nullopt;
  }
  if (stored->empty()) {
    Debug::LogError("Road map has no nodes.");
    return std::nullopt;
  }
  return RoadGraph::Build(*stored, colors, debug);
}

// Maps a screen point to rect units with the origin at the screen centre. For a screen 800 wide
// and a rect 400 wide, x = 600 gives 400 * (600 - 400) / 800 = 100. A screen without area returns
// the origin, which avoids dividing by zero.
Engine::Vector3 ChangePos(Engine::Vector3 screen, int screenWidth, int screenHeight,
                          const Engine::Rect& rect) {
  if (screenWidth <= 0 || screenHeight <= 0) return {0, 0, 0};
  float x = rect.width * (screen.x - static_cast<float>(screenWidth / 2)) / static_cast<float>(screenWidth);
  float y =
      (screen.y - static_cast<float>(screenHeight / 2)) / static_cast<float>(screenHeight) * rect.height;
  return {x, y, 0};
}

// Moves at most one link towards the pointer, which must be in the same space as localPos. Null
// means that no neighbour is at least as close as the current node, so the piece stays.
Node* DragStep(const Node& current, Engine::Vector2 pointer) {
  Engine::Vector3 p{pointer.x, pointer.y, 0};
  float best = Engine::Vector3::Distance(current.localPos, p);
  Node* kept = nullptr;
  for (Node* n : current.neighbours) {
    float d = Engine::Vector3::Distance(n->localPos, p);
    // The first pick may tie with the current node, later ones must be strictly closer. With the
    // current node at distance 5 and neighbours at 5, 5 and 4, the first is taken, the second
    // skipped and the third wins.
    if (kept ? d < best : d <= best) {
      best = d;
      kept = n;
    }
  }
  return kept;
}

bool IsAtRoadEnd(const Node& node, int roundIdx, const ColorTable& colors) {
  if (roundIdx < 0 || roundIdx > 1) return false;
  // Rounds 0 and 1 read entries 6 and 7 of the colour table, so reordering the table changes which
  // nodes end a round.
  const Engine::Color& end = colors[static_cast<size_t>(roundIdx + 6)];
  if (SameColor(node.color, end)) return true;
  // Standing one link away from an end node already counts as arrival.
  return std::any_of(node.neighbours.begin(), node.neighbours.end(),
                     [&](const Node* n) { return SameColor(n->color, end); });
}

// Round 0 searches the parking lot nodes, any other index the road sign nodes. The strict
// comparison keeps the first of equally distant nodes, and an empty set gives null.
Node* NearestDestination(const RoadGraph& graph, const Node& node, int roundIdx) {
  const auto& set = roundIdx == 0 ? graph.ParkingLotPath : graph.RoadSignPath;
  float best = std::numeric_limits<float>::max();
  Node* found = nullptr;
  for (Node* n : set) {
    float d = Engine::Vector3::Distance(n->localPos, node.localPos);
    if (d < best) {
      best = d;
      found = n;
    }
  }
  return found;
}

Node* ArrivalDestination(const RoadGraph& graph, const Node& node, int roundIdx, const ColorTable& colors) {
  // This check also turns away rounds other than 0 and 1 before NearestDestination would treat
  // them as the road sign case.
  if (!IsAtRoadEnd(node, roundIdx, colors)) return nullptr;
  return NearestDestination(graph, node, roundIdx);
}

namespace {
std::string Text(Engine::Vector2 v) { return Engine::Format("({0}, {1})", v.x, v.y); }
std::string Text(Engine::Vector3 v) { return Engine::Format("({0}, {1}, {2})", v.x, v.y, v.z); }
std::string Text(const Engine::Color& c) {
  return Engine::Format("RGBA({0}, {1}, {2}, {3})", c.r, c.g, c.b, c.a);
}
}  // namespace

std::string DescribeNode(const Node& node) {
  return Engine::Format("{0} : {1}, neighbours count : {2},\n{3} : {4}, {5} : {6}", "color", Text(node.color),
                        node.neighbours.size(), "pixelPos", Text(node.pixelPos), "localPos",
                        Text(node.localPos));
}

// Copies the stored fields into engine types to reuse the Text overloads; localPos prints two
// components here, against three in DescribeNode.
std::string DescribeStoredNode(const SingleNode& node) {
  return Engine::Format("{0} : {1}, {2} : {3}, {4} : {5}", "color",
                        Text(Engine::Color{node.color.r, node.color.g, node.color.b, node.color.a}),
                        "pixelPos", Text(Engine::Vector2{node.pixelPos.x, node.pixelPos.y}), "localPos",
                        Text(Engine::Vector2{node.localPos.x, node.localPos.y}));
}

// The key names must match those read in FromKeyed, or a node written here cannot be read back.
SingleNode::Keyed SingleNode::ToKeyed() const {
  return {{"pixelPosX", pixelPos.x}, {"pixelPosY", pixelPos.y}, {"localPosX", localPos.x},
          {"localPosY", localPos.y}, {"colorR", color.r},       {"colorG", color.g},
          {"colorB", color.b},       {"colorA", color.a}};
}

SingleNode SingleNode::FromKeyed(const Keyed& entries) {
  auto get = [&entries](const char* key) {
    auto at = entries.find(key);
    // A missing key throws instead of defaulting to zero, which would pass for a real position or
    // colour. Extra entries are ignored.
    if (at == entries.end()) throw std::invalid_argument(std::string("no entry ") + key);
    return at->second;
  };
  SingleNode node;
  node.pixelPos = {get("pixelPosX"), get("pixelPosY")};
  node.localPos = {get("localPosX"), get("localPosY")};
  node.color = {get("colorR"), get("colorG"), get("colorB"), get("colorA")};
  return node;
}

}  // namespace ColorMatch
