#include "platform/runtime/Gradient.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

// The value of sorted keys at t; `get` reads a key's value, `lerp` mixes two.
template <class Key, class Get, class Mix>
auto Sample(const std::vector<Key>& keys, float t, GradientMode mode, Get get, Mix mix) {
  auto after = std::find_if(keys.begin(), keys.end(), [&](const Key& k) { return k.time >= t; });
  if (after == keys.begin()) return get(keys.front());
  if (after == keys.end()) return get(keys.back());
  if (mode == GradientMode::Fixed) return get(*after);
  const Key& before = *(after - 1);
  float span = after->time - before.time;
  float f = span > 0 ? (t - before.time) / span : 1;
  return mix(get(before), get(*after), f);
}

}  // namespace

Gradient::Gradient() { SetKeys({{Color::white(), 0}, {Color::white(), 1}}, {{1, 0}, {1, 1}}); }

void Gradient::SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys) {
  auto clampTime = [](float t) { return std::isnan(t) ? 0.0f : std::clamp(t, 0.0f, 1.0f); };
  for (auto& k : colorKeys) k.time = clampTime(k.time);
  for (auto& k : alphaKeys) k.time = clampTime(k.time);
  auto byTime = [](const auto& a, const auto& b) { return a.time < b.time; };
  std::stable_sort(colorKeys.begin(), colorKeys.end(), byTime);
  std::stable_sort(alphaKeys.begin(), alphaKeys.end(), byTime);
  colorKeys_ = std::move(colorKeys);
  alphaKeys_ = std::move(alphaKeys);
}

Color Gradient::Evaluate(float time) const {
  float t = std::isnan(time) ? 0.0f : std::clamp(time, 0.0f, 1.0f);
  Color c = Color::white();
  if (!colorKeys_.empty())
    c = Sample(
        colorKeys_, t, mode, [](const GradientColorKey& k) { return k.color; },
        [](Color a, Color b, float f) { return a + (b - a) * f; });
  c.a = 1;
  if (!alphaKeys_.empty())
    c.a = Sample(
        alphaKeys_, t, mode, [](const GradientAlphaKey& k) { return k.alpha; },
        [](float a, float b, float f) { return a + (b - a) * f; });
  return c;
}

}  // namespace Engine
