#pragma once
// The built-in town map of the colour-match road: a picture whose marker pixels are the road graph
// (three roads a round, sharing a trunk, so every start reaches every destination), the same
// graph as text, and the town a child sees over it.
#include <memory>
#include <string>
#include <vector>

#include "activities/colour/colormatch/ColorMatchGraph.h"
#include "platform/runtime/Math.h"

namespace Engine {
class Texture2D;
}

namespace ColorMatch {

inline constexpr int kRoadMapWidth = 1000;
inline constexpr int kRoadMapHeight = 500;

// The eight marker colours of the built-in map, each exact in 8 bits.
ColorTable RoadMapColors();

// The map picture: marker pixels on a plain ground of no marker colour.
std::shared_ptr<Engine::Texture2D> MakeRoadMapPicture();

// The graph text of the map picture for a map area `mapWidth` units wide.
std::string MakeRoadMapGraphText(float mapWidth);

// The town drawn for a map area of `areaSize` units, centred on the area as the graph is: lawns,
// asphalt roads with kerbs and lane marks along the graph's roads, a parking bay under each
// parking lot, a post under each road sign, trees, flowers and a pond. No pixel has a marker
// colour, so it can never be read as a road.
std::shared_ptr<Engine::Texture2D> MakeTownPicture(Engine::Vector2 areaSize);

// Where the houses of the town stand, in map-picture pixels (the scene shows them as props).
std::vector<Engine::Vector2> TownHouseSpots();

}  // namespace ColorMatch
