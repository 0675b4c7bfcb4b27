#include "activities/nature/removesticker/RemoveStickerRubbing.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace RemoveSticker {

namespace {
constexpr float kEpsilon = 9.99999944e-11f;

bool SameColour(const Engine::Color& a, const Engine::Color& b) {
  float dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b, da = a.a - b.a;
  return dr * dr + dg * dg + db * db + da * da < kEpsilon;
}

// A bound of the erase box: the segment's end widened by `w`, kept inside [0, size].
int Bound(float value, int w, int size) {
  return static_cast<int>(
      std::clamp(std::trunc(value) + static_cast<float>(w), 0.0f, static_cast<float>(size)));
}
}  // namespace

std::vector<StickerPlace> ReadStagePlan(const Engine::Texture2D& map) {
  std::vector<StickerPlace> plan;
  int w = map.width(), h = map.height();
  auto pixels = map.GetPixels32();
  for (int x = 0; x < w; ++x)
    for (int y = 0; y < h; ++y) {
      const auto& c = pixels[static_cast<size_t>(y) * w + x];
      if (c.g > 1) continue;
      plan.push_back({{static_cast<float>(x - w / 2), static_cast<float>(y - h / 2)}, c.g == 0, c.b});
    }
  return plan;
}

void PaintTexture(Engine::Texture2D& texture, Engine::Vector2 start, Engine::Vector2 end, bool first,
                  int lineWidth) {
  int width = texture.width(), height = texture.height();
  // The box is clamped to the texture too, so a finger beyond the sticker's edge writes nothing outside it.
  int x0 = Bound(std::min(start.x, end.x), -lineWidth, width),
      x1 = Bound(std::max(start.x, end.x), lineWidth, width);
  int y0 = Bound(std::min(start.y, end.y), -lineWidth, height),
      y1 = Bound(std::max(start.y, end.y), lineWidth, height);
  if (x1 <= x0 || y1 <= y0) return;
  float dx = end.x - start.x, dy = end.y - start.y;
  bool point = dx * dx + dy * dy < kEpsilon;
  if (point && !first) return;
  auto clear = [&](int x, int y) {
    return point || GetDistanceLineBetweenPoint(start, end, {static_cast<float>(x), static_cast<float>(y)}) <=
                        lineWidth;
  };
  const int bw = x1 - x0, bh = y1 - y0;
  bool changed = false;
  if (texture.format() == Engine::TextureFormat::RGBA32) {
    // The box's bytes as they are, so untouched texels are written back unchanged.
    const auto& raw = texture.GetRawTextureData();
    std::vector<Engine::Color32> block(static_cast<size_t>(bw) * bh);
    for (int y = y0; y < y1; ++y)
      std::memcpy(&block[static_cast<size_t>(y - y0) * bw],
                  raw.data() + (static_cast<size_t>(y) * width + x0) * 4, static_cast<size_t>(bw) * 4);
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x)
        if (clear(x, y)) {
          block[static_cast<size_t>(y - y0) * bw + (x - x0)] = Engine::Color32{0, 0, 0, 0};
          changed = true;
        }
    if (changed) texture.SetPixels32(x0, y0, bw, bh, block);
    return;
  }
  auto block = texture.GetPixels(x0, y0, bw, bh);
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x)
      if (clear(x, y)) {
        block[static_cast<size_t>(y - y0) * bw + (x - x0)] = Engine::Color{0, 0, 0, 0};
        changed = true;
      }
  if (changed) texture.SetPixels(x0, y0, bw, bh, block);
}

float GetDistanceLineBetweenPoint(Engine::Vector2 p1, Engine::Vector2 p2, Engine::Vector2 p) {
  float dx = p2.x - p1.x, dy = p2.y - p1.y;
  return std::fabs(dy * p.x - dx * p.y + (p1.y * dx - p1.x * dy)) / std::sqrt(dx * dx + dy * dy);
}

std::shared_ptr<Engine::Texture2D> ScaleTexture(const Engine::Texture2D& source, int width, int height) {
  auto scaled = Engine::Texture2D::Create(width, height);
  std::vector<Engine::Color> pixels(static_cast<size_t>(width) * height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      pixels[static_cast<size_t>(y) * width + x] =
          source.GetPixelBilinear(static_cast<float>(x) / static_cast<float>(width),
                                  static_cast<float>(y) / static_cast<float>(height));
  scaled->SetPixels(pixels);
  scaled->Apply();
  return scaled;
}

float CalculatePercent2(const std::vector<Engine::Color>& original,
                        const std::vector<Engine::Color>& removed) {
  int unchanged = 0, changed = 0;
  size_t count = std::min(original.size(), removed.size());
  for (size_t i = 0; i < count; i += 2) {
    if (original[i].a <= 0) continue;
    if (SameColour(original[i], removed[i]))
      ++unchanged;
    else
      ++changed;
  }
  if (unchanged + changed == 0) return 0;
  return static_cast<float>(changed) / static_cast<float>(unchanged + changed) * 100.0f;
}

}  // namespace RemoveSticker
