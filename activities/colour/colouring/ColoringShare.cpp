/*
 * Measures how much of a plane is painted, in two stateless steps. ResizePixels brings a snapshot
 * down to the low mask's grid, and CalculateShare pairs the result with the mask by flat index, so
 * both must have the same row length.
 */
#include "activities/colour/colouring/ColoringShare.h"

#include <cmath>

#include "platform/runtime/Format.h"

namespace Colouring {

Engine::Color ColorLerpUnclamped(Engine::Color c1, Engine::Color c2, float t) {
  return {c1.r + (c2.r - c1.r) * t, c1.g + (c2.g - c1.g) * t, c1.b + (c2.b - c1.b) * t,
          c1.a + (c2.a - c1.a) * t};
}

float ToFloat(int value) { return static_cast<float>(value); }

int ToInt(float value) { return static_cast<int>(Engine::RoundHalfEven(static_cast<double>(value))); }

std::vector<Engine::Color> ResizePixels(const std::vector<Engine::Color>& tex, int w, int h, int newWidth,
                                        int newHeight) {
  std::vector<Engine::Color> out(static_cast<size_t>(newWidth) * static_cast<size_t>(newHeight));
  // A side under 2 has no second pixel to blend with, and a side of 1 would make size − 1 zero.
  // The result then keeps its size but holds default colours.
  if (w < 2 || h < 2 || tex.size() < static_cast<size_t>(w) * static_cast<size_t>(h)) return out;
  // Written as 1 / (new / (size − 1)) in single precision: 512 → 32 gives 15.96875, 256 → 32 7.9687495.
  const float ratioX = 1.0f / (ToFloat(newWidth) / ToFloat(w - 1));
  const float ratioY = 1.0f / (ToFloat(newHeight) / ToFloat(h - 1));
  // No bounds check here: for 512 → 32 the last column samples at 495.03 and so reads columns 495
  // and 496.
  auto at = [&](int x, int y) {
    return tex[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)];
  };
  for (int y = 0; y < newHeight; ++y) {
    const float yl = ToFloat(y) * ratioY;
    const int yFloor = static_cast<int>(std::floor(yl));
    const float yLerp = yl - ToFloat(yFloor);
    for (int x = 0; x < newWidth; ++x) {
      const float xl = ToFloat(x) * ratioX;
      const int xFloor = static_cast<int>(std::floor(xl));
      const float xLerp = xl - ToFloat(xFloor);
      auto top = ColorLerpUnclamped(at(xFloor, yFloor), at(xFloor + 1, yFloor), xLerp);
      auto bottom = ColorLerpUnclamped(at(xFloor, yFloor + 1), at(xFloor + 1, yFloor + 1), xLerp);
      out[static_cast<size_t>(y) * static_cast<size_t>(newWidth) + static_cast<size_t>(x)] =
          ColorLerpUnclamped(top, bottom, yLerp);
    }
  }
  return out;
}

std::optional<PaintedShare> CalculateShare(const std::vector<Engine::Color>& low,
                                           const std::vector<Engine::Color>& maskLow, bool whiteTarget) {
  if (maskLow.size() < low.size()) return std::nullopt;
  PaintedShare share;
  for (size_t i = 0; i < low.size(); ++i) {
    if (!(maskLow[i].a < 0.9f)) continue;
    ++share.area;
    const auto& p = low[i];
    const bool white = p.r == 1.0f && p.g == 1.0f && p.b == 1.0f;
    if (whiteTarget ? white : !white) ++share.count;
  }
  // The area is at least 1, so a mask with nothing paintable gives 0 / 1. Ten painted of ten give
  // 10 / 11, or 90.9, and so 91.
  share.percent = ToInt(ToFloat(share.count) / ToFloat(share.area) * 100.0f);
  return share;
}

}  // namespace Colouring
