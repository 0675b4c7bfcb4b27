/*
 * Turns a painting function into pixels by sampling it once per pixel, then wraps the result as a
 * sprite. UnitSprite gets its picture from UnitTexture and reads the size back from the texture,
 * so its rect matches the rounded pixel counts.
 */
#include "activities/common/UnitPainting.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace Activities {

std::shared_ptr<Engine::Texture2D> UnitTexture(float w, float h, float ppu, const Painting& paint) {
  // Sizes round to the nearest pixel: 1.5 units at 3 pixels a unit is 4.5, which gives 5.
  int pw = std::max(1, static_cast<int>(std::lround(w * ppu))),
      ph = std::max(1, static_cast<int>(std::lround(h * ppu)));
  auto texture = Engine::Texture2D::Create(pw, ph);
  texture->wrapMode = Engine::TextureWrapMode::Clamp;
  std::vector<Engine::Color32> pixels(static_cast<size_t>(pw * ph));
  // With w = 2 and ppu = 2, the four columns sample x at -0.75, -0.25, 0.25 and 0.75.
  for (int y = 0; y < ph; ++y)
    for (int x = 0; x < pw; ++x)
      pixels[static_cast<size_t>(y * pw + x)] = paint((x + 0.5f) / ppu - w / 2, (y + 0.5f) / ppu - h / 2);
  texture->SetPixels32(pixels);
  texture->Apply();
  return texture;
}

std::shared_ptr<Engine::Sprite> UnitSprite(float w, float h, float ppu, const Painting& paint) {
  auto texture = UnitTexture(w, h, ppu, paint);
  return Engine::Sprite::Create(
      texture,
      Engine::Rect(0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())),
      {0.5f, 0.5f}, ppu);
}

}  // namespace Activities
