#pragma once
// Colouring pictures made by code for the built-in content: per plane a 512² mask (transparent
// where the plane is painted, opaque white around it), its 32² low mask on the share's sample
// grid and the plane's line art; per picture the picture board (assistance) template with one
// part and one display scale per plane, the 3D showcase with one mesh per plane, and the
// showcase's background. Registered under the paths the colouring tools load.
#include <string>
#include <vector>

#include "platform/assets/Texture2D.h"
#include "platform/runtime/Math.h"

namespace Colouring {

// A line through points, in units of the canvas from its bottom-left.
using Polyline = std::vector<Engine::Vector2>;

struct PlaneShape {
  // A stroke is the band `w` wide along `path` (a numeral's strokes).
  enum class Kind { Circle, Rect, Triangle, Stroke } kind = Kind::Circle;
  // In units of the 512² canvas, from its bottom-left.
  float cx = 0.5f, cy = 0.5f, w = 0.5f, h = 0.5f;
  Polyline path;
  // Shapes joined to this one in the same plane (a house's walls, roof and chimney).
  std::vector<PlaneShape> joined;
  // Lines drawn in the line art only, not parts of the plane (a door, a sun's rays, a face).
  std::vector<Polyline> details;
};

struct ColoringPicture {
  std::string folder;  // "Coloring10001", "Shapes_Coloring10001"
  std::vector<PlaneShape> planes;
  std::vector<float> scales;
  std::vector<int> revisionPercent;
  // Where each part lies on the picture board, and its side there, when each plane is drawn
  // centred on its own sheet; none: every part covers the whole board, as drawn on one sheet.
  struct Place {
    Engine::Vector2 at;
    float size;
  };
  std::vector<Place> places;
};

// The plane's mask (alpha 0 inside, 1 outside) at `size`².
std::shared_ptr<Engine::Texture2D> PlaneMask(const PlaneShape& shape, int size = 512);
// The mask sampled as the share samples it, `lowSize`².
std::shared_ptr<Engine::Texture2D> PlaneMaskLow(const Engine::Texture2D& mask, int lowSize = 32);
// The outline of the shape, dark on transparent.
std::shared_ptr<Engine::Texture2D> PlaneLineArt(const PlaneShape& shape, int size = 512);
// Signed distance in pixels of a `size`² canvas from the plane's edge (negative inside).
float EdgeDistance(const PlaneShape& shape, float x, float y, int size);

// Points along the arc round (cx, cy) of radius r from angle `from` to `to` (degrees,
// counter-clockwise from the right), in canvas units.
Polyline Arc(float cx, float cy, float r, float from, float to, int steps = 12);

// A colours board: one rect per entry, coloured in order, each with its target colour value.
struct ColoringBoard {
  std::string folder;  // "Colors_Coloring10001"
  std::vector<PlaneShape> shapes;
  std::vector<int> colors;  // ColoringPaletteColor values, one per rect
};

void RegisterPicture(const ColoringPicture& picture);
void RegisterBoard(const ColoringBoard& board);
// The pictures of the sample content: the Rhyme picture of two planes (a sun and a house), the
// Zentri shapes (a circle and a square with faces) and numbers (the numerals 2 and 3) pictures
// and the colours board of three rects.
void RegisterSamplePictures();

}  // namespace Colouring
