#pragma once
// The painted share of a plane: the snapshot shrunk by sparse bilinear sampling to the low mask's
// grid, then the share of the paintable samples (low-mask alpha below 0.9) that carry paint.
// Pure functions in single precision, so that the share is the same on every device.
#include <optional>
#include <vector>

#include "platform/runtime/Math.h"

namespace Colouring {

// c1 + (c2 − c1) × t on each channel, t not clamped.
Engine::Color ColorLerpUnclamped(Engine::Color c1, Engine::Color c2, float t);
float ToFloat(int value);
// Through double precision to the nearest integer, a tie going to the even one.
int ToInt(float value);

// `pixels` (width × height, row order) shrunk to newWidth × newHeight: each destination pixel
// blends the 2 × 2 source block at (x, y) × (size − 1) / new size.
std::vector<Engine::Color> ResizePixels(const std::vector<Engine::Color>& pixels, int width, int height,
                                        int newWidth, int newHeight);

struct PaintedShare {
  int count = 0;
  int area = 1;  // starts at 1, so a fully painted plane of few samples stays below 100
  int percent = 0;
};
// The share of `low` (the shrunk snapshot) over the paintable samples of `maskLow`. A sample is
// painted unless r, g and b are all exactly 1; with `whiteTarget` only when they are. None when
// the low mask holds fewer samples than the snapshot: nothing outside the mask is read.
std::optional<PaintedShare> CalculateShare(const std::vector<Engine::Color>& low,
                                           const std::vector<Engine::Color>& maskLow, bool whiteTarget);

}  // namespace Colouring
