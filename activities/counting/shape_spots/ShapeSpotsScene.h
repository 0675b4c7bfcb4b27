#pragma once
// The shape spots scenes, one per shape, built in code: on "Canvas" the picture ("Picture") in
// which the scene's shape hides among other shapes, the spots ("Spots": "Spot0"... each with its
// shape object "Shape" under "ShapeGroup", its outline points and its "Sparkle"), the first-play
// hand ("TutorialHand") and "BackButton"; the manager ("ShapesSpots_GameManager") beside them.
#include <string>
#include <vector>

#include "platform/runtime/Math.h"

namespace ShapeSpots {

// A shape drawn in the picture but not a spot: its middle and half its size, in canvas units.
struct PictureShape {
  Engine::Vector2 at;
  float radius = 0;
};
// The picture's other shapes, which the hand must leave clear.
std::vector<PictureShape> OtherShapes();

// The shapes, in the order of their scenes; the scene of a shape is "Zentri_Spot_<Shape>".
const std::vector<std::string>& Shapes();
std::string SceneName(const std::string& shape);

// Registers the scenes (once) and the content table with the launcher, which opens the scene its
// row names.
void RegisterScenes();

}  // namespace ShapeSpots
