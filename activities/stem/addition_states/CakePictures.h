#pragma once
// The addition games' cupcakes drawn by code: a fluted paper cup in white, for the image's colour to
// tint, and the cream swirl with a cherry that sits on it.
#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "platform/assets/Texture2D.h"
#include "platform/runtime/Math.h"

namespace AdditionStates {

namespace cake_pictures_detail {

// A picture `w` × `h` pixels, each pixel painted at its centre (x, y from -1 to 1, bottom-left first,
// `pixel` the width of one pixel in those units).
inline std::shared_ptr<Engine::Sprite> Paint(int w, int h,
                                             const std::function<Engine::Color(float, float, float)>& paint) {
  auto texture = Engine::Texture2D::Create(w, h);
  texture->wrapMode = Engine::TextureWrapMode::Clamp;
  std::vector<Engine::Color32> pixels(static_cast<size_t>(w * h));
  float pixel = 2.0f / static_cast<float>(std::min(w, h));
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      pixels[static_cast<size_t>(y * w + x)] = paint((x + 0.5f) / w * 2 - 1, (y + 0.5f) / h * 2 - 1, pixel);
  texture->SetPixels32(pixels);
  texture->Apply();
  return Engine::Sprite::Create(texture, Engine::Rect(0, 0, static_cast<float>(w), static_cast<float>(h)),
                                {0.5f, 0.5f}, 100);
}

inline float Inside(float d, float pixel) { return std::clamp(0.5f - d / pixel, 0.0f, 1.0f); }

inline Engine::Color Over(Engine::Color below, Engine::Color above, float coverage) {
  float a = above.a * coverage;
  float out = a + below.a * (1 - a);
  if (out <= 0) return {0, 0, 0, 0};
  auto mix = [&](float t, float b) { return (t * a + b * below.a * (1 - a)) / out; };
  return {mix(above.r, below.r), mix(above.g, below.g), mix(above.b, below.b), out};
}

}  // namespace cake_pictures_detail

// The cup: a liner narrowing to its foot, with folds, in white and greys (square).
inline std::shared_ptr<Engine::Sprite> CakeCupSprite() {
  using namespace cake_pictures_detail;
  return Paint(128, 128, [](float x, float y, float pixel) {
    Engine::Color c{0, 0, 0, 0};
    // Wider at the top (y 0.35) than at the foot (y -0.85).
    float t = std::clamp((y + 0.85f) / 1.2f, 0.0f, 1.0f);
    float half = 0.62f + 0.28f * t;
    float d = std::max({std::abs(x) - half, y - 0.35f, -0.85f - y});
    // A dome of sponge peeking out above the cup.
    float sponge = std::hypot(x / 0.92f, (y - 0.35f) / 0.42f) - 1;
    sponge = std::max(sponge, 0.35f - y) * 0.4f;
    c = Over(c, {0.55f, 0.35f, 0.2f, 1}, Inside(sponge - 0.03f, pixel));
    c = Over(c, {0.93f, 0.75f, 0.5f, 1}, Inside(sponge, pixel));
    c = Over(c, {0.35f, 0.35f, 0.4f, 1}, Inside(d - 0.04f, pixel));
    float fold = std::abs(std::sin((x / half) * 3.14159f * 3.5f));
    Engine::Color paper{0.82f + 0.18f * fold, 0.82f + 0.18f * fold, 0.84f + 0.16f * fold, 1};
    c = Over(c, paper, Inside(d, pixel));
    return c;
  });
}

// The cream: a white swirl in three tiers with a red cherry on top (wider than high, 2 : 1).
inline std::shared_ptr<Engine::Sprite> CakeCreamSprite() {
  using namespace cake_pictures_detail;
  return Paint(128, 64, [](float x, float y, float pixel) {
    // x runs -1..1 over twice the height's units; work in the height's units.
    float u = x * 2;
    Engine::Color c{0, 0, 0, 0};
    const Engine::Color rim{0.7f, 0.6f, 0.6f, 1}, cream{1, 0.97f, 0.93f, 1};
    struct Tier {
      float cy, rx, ry;
    };
    for (Tier tier : {Tier{-0.45f, 1.9f, 0.5f}, Tier{0.0f, 1.4f, 0.42f}, Tier{0.4f, 0.85f, 0.35f}}) {
      float d = (std::hypot(u / tier.rx, (y - tier.cy) / tier.ry) - 1) * std::min(tier.rx, tier.ry);
      c = Over(c, rim, Inside(d - 0.05f, pixel));
      c = Over(c, cream, Inside(d, pixel));
    }
    float cherry = std::hypot(u - 0.15f, y - 0.78f) - 0.22f;
    c = Over(c, {0.5f, 0.05f, 0.1f, 1}, Inside(cherry - 0.04f, pixel));
    c = Over(c, {0.9f, 0.15f, 0.2f, 1}, Inside(cherry, pixel));
    c = Over(c, {1, 1, 1, 0.8f}, Inside(std::hypot(u - 0.07f, y - 0.86f) - 0.06f, pixel));
    return c;
  });
}

}  // namespace AdditionStates
