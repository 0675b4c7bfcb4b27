#include "engine/components/UITextOutline.h"

#include <cmath>
#include <numbers>

namespace VeskUI {

Engine::Vector2 UITextOutline::SetOutlinePosition(float degrees) const {
  float radians = degrees * std::numbers::pi_v<float> / 180.0f;
  return {std::sin(radians) * outlineSize, std::cos(radians) * outlineSize};
}

void UITextOutline::ModifyMesh(Engine::VertexHelper& vh) {
  if (!isActiveAndEnabled()) return;
  std::vector<Engine::UIVertex> text;
  vh.GetUIVertexStream(text);
  std::size_t n = text.size();
  int count = outLineLevel * LevelStep;
  std::vector<Engine::UIVertex> stream = text;
  for (int i = 0; i < count; ++i) {
    float angle = static_cast<float>(AngleOfCircle) / static_cast<float>(count) * static_cast<float>(i);
    AddCopy(stream, n, SetOutlinePosition(angle));
  }
  // Copies first (underneath, in order from straight up clockwise), then the text.
  std::rotate(stream.begin(), stream.begin() + static_cast<std::ptrdiff_t>(n), stream.end());
  vh.Clear();
  vh.AddUIVertexTriangleStream(stream);
}

}  // namespace VeskUI
