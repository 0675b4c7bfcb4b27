#pragma once
// A colour gradient over 0..1: colour keys and alpha keys, each at a time, blended linearly
// between neighbouring keys or held (Fixed: the first key at or after the time). Before the first
// key and after the last one the end keys hold.
#include <vector>

#include "platform/runtime/Math.h"

namespace Engine {

struct GradientColorKey {
  Color color = Color::white();
  float time = 0;
};

struct GradientAlphaKey {
  float alpha = 1;
  float time = 0;
};

enum class GradientMode { Blend = 0, Fixed = 1 };

class Gradient {
 public:
  // White, opaque: keys at 0 and 1.
  Gradient();
  GradientMode mode = GradientMode::Blend;
  const std::vector<GradientColorKey>& colorKeys() const { return colorKeys_; }
  const std::vector<GradientAlphaKey>& alphaKeys() const { return alphaKeys_; }
  // Keys are kept sorted by time (clamped to 0..1); an empty list means white or opaque.
  void SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);
  // `time` is clamped to 0..1.
  Color Evaluate(float time) const;

 private:
  std::vector<GradientColorKey> colorKeys_;
  std::vector<GradientAlphaKey> alphaKeys_;
};

}  // namespace Engine
