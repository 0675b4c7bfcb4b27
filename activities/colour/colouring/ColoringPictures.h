#pragma once
// Colouring pictures made by code for the built-in content: per plane a 512² mask (transparent
// where the plane is painted, opaque white around it), its 32² low mask on the share's sample
// grid and the plane's line art; per picture the picture board (assistance) template with one
// part and one display scale per plane, the 3D showcase with one mesh per plane, and the
// showcase's background. Registered under the paths the colouring tools load.
#include <string>
#include <vector>

#include "platform/assets/Texture2D.h"

namespace Colouring {

struct PlaneShape {
  enum class Kind { Circle, Rect, Triangle } kind = Kind::Circle;
  // In units of the 512² canvas, from its bottom-left.
  float cx = 0.5f, cy = 0.5f, w = 0.5f, h = 0.5f;
};

struct ColoringPicture {
  std::string folder;  // "Coloring10001", "Shapes_Coloring10001"
  std::vector<PlaneShape> planes;
  std::vector<float> scales;
  std::vector<int> revisionPercent;
};

// The plane's mask (alpha 0 inside, 1 outside) at `size`².
std::shared_ptr<Engine::Texture2D> PlaneMask(const PlaneShape& shape, int size = 512);
// The mask sampled as the share samples it, `lowSize`².
std::shared_ptr<Engine::Texture2D> PlaneMaskLow(const Engine::Texture2D& mask, int lowSize = 32);
// The outline of the shape, dark on transparent.
std::shared_ptr<Engine::Texture2D> PlaneLineArt(const PlaneShape& shape, int size = 512);

// A colours board: one rect per entry, coloured in order, each with its target colour value.
struct ColoringBoard {
  std::string folder;  // "Colors_Coloring10001"
  std::vector<PlaneShape> shapes;
  std::vector<int> colors;  // ColoringPaletteColor values, one per rect
};

void RegisterPicture(const ColoringPicture& picture);
void RegisterBoard(const ColoringBoard& board);
// The pictures of the sample content: the Rhyme picture of two planes, the Zentri shapes and
// numbers pictures and the colours board of three rects.
void RegisterSamplePictures();

}  // namespace Colouring
