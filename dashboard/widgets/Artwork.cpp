/*
 * Draws the widgets' sprites pixel by pixel. Each shape is a function giving the signed distance
 * to its edge plus 0.5, and Paint turns that into the alpha of a white texture, which yields an
 * edge one pixel soft.
 */
#include "dashboard/widgets/Artwork.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "platform/assets/Texture2D.h"

namespace VazDashboard::Artwork {
namespace {

// A white sprite whose alpha at each pixel centre is `coverage(x, y)`.
std::shared_ptr<Engine::Sprite> Paint(int width, int height, const std::function<float(float, float)>& coverage) {
  auto texture = Engine::Texture2D::Create(width, height, Engine::TextureFormat::RGBA32, false);
  std::vector<Engine::Color32> pixels(static_cast<std::size_t>(width) * height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      // Shapes may return values far outside 0 to 1; the clamp keeps the cast to a byte in range.
      float a = std::clamp(coverage(x + 0.5f, y + 0.5f), 0.0f, 1.0f);
      pixels[static_cast<std::size_t>(y) * width + x] =
          Engine::Color32(255, 255, 255, static_cast<uint8_t>(std::lround(a * 255)));
    }
  texture->SetPixels32(pixels);
  texture->wrapMode = Engine::TextureWrapMode::Clamp;
  texture->Apply(false);
  return Engine::Sprite::FromTexture(texture);
}

}  // namespace

std::shared_ptr<Engine::Sprite> Disc(int size) {
  float r = size / 2.0f;
  // For size 4, the corner pixel's centre is 2.12 from the middle: 2 - 2.12 + 0.5 = 0.38, so its
  // alpha is 97.
  return Paint(size, size, [r](float x, float y) { return r - std::hypot(x - r, y - r) + 0.5f; });
}

std::shared_ptr<Engine::Sprite> Ring(int size, int thickness) {
  float r = size / 2.0f, inner = r - static_cast<float>(thickness);
  return Paint(size, size, [r, inner](float x, float y) {
    float d = std::hypot(x - r, y - r);
    return std::min(r - d, d - inner) + 0.5f;
  });
}

std::shared_ptr<Engine::Sprite> RoundBar(int width, int height) {
  float r = width / 2.0f;
  return Paint(width, height, [r, height](float x, float y) {
    // Between the caps cy equals y and the sides are straight. The max keeps the clamp's bounds in
    // order when the bar is shorter than it is wide.
    float cy = std::clamp(y, r, std::max(r, height - r));
    return r - std::hypot(x - r, y - cy) + 0.5f;
  });
}

std::shared_ptr<Engine::Sprite> White() { return Paint(1, 1, [](float, float) { return 1.0f; }); }

}  // namespace VazDashboard::Artwork
