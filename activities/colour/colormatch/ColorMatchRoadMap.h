#pragma once
// The built-in town map of the colour-match road: a picture whose marker pixels are the road graph
// (three roads a round, sharing a trunk, so every start reaches every destination) and the same
// graph as text.
#include <memory>
#include <string>

#include "activities/colour/colormatch/ColorMatchGraph.h"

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

}  // namespace ColorMatch
