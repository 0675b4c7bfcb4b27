#include "books/reader/BookTextEffects.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/runtime/Errors.h"

namespace VeskBook2::Pages {

BookTextEffects::ColorRegion::ColorRegion(int start, int end, Engine::Color text, Engine::Color outline)
    : startIndex(start), endIndex(end), textColor(text), outlineColor(outline) {
  if (start < 0) throw Engine::ArgumentException("The start must not be negative.", "startIndex");
  if (end < start) throw Engine::ArgumentException("The end must not be before the start.", "endIndex");
}

std::vector<Engine::UIVertex>& BookTextEffects::Scratch() {
  static thread_local std::vector<Engine::UIVertex> verts;
  return verts;
}

void BookTextEffects::SetOutlineSize(float size) {
  outlineSize_ = size;
  SetDirty();
}

void BookTextEffects::SetOutlineQuality(int quality) {
  outlineQuality_ = std::clamp(quality, MinQuality, MaxQuality);
  SetDirty();
}

void BookTextEffects::SetUseGraphicAlpha(bool use) {
  useGraphicAlpha_ = use;
  SetDirty();
}

void BookTextEffects::SetupDefaultColors(Engine::Color textColor, Engine::Color outlineColor) {
  textColor_ = textColor;
  outlineColor_ = outlineColor;
  SetDirty();
}

void BookTextEffects::SetColorRegions(std::span<const ColorRegion> regions, int count) {
  if (count < 0 || count > static_cast<int>(regions.size()))
    throw Engine::ArgumentException("The count does not fit the regions.", "count");
  colorRegions_.assign(regions.begin(), regions.end());
  colorRegionCount_ = count;
  SetDirty();
}

void BookTextEffects::SetDirty() {
  if (auto* target = graphic()) target->SetVerticesDirty();
}

void BookTextEffects::Outline(std::vector<Engine::UIVertex>& verts, int start, int end,
                              Engine::Color32 color) const {
  int k = QualityStep * outlineQuality_;
  int b = start, e = end;
  for (int i = 0; i < k; ++i) {
    double angle = 2 * std::numbers::pi * i / k;
    Engine::Vector2 shift(static_cast<float>(std::sin(angle) * outlineSize_),
                          static_cast<float>(std::cos(angle) * outlineSize_));
    // Each pass shifts the copies the previous pass appended; the glyph itself ends up last.
    for (int v = b; v < e; ++v) {
      Engine::UIVertex copy = verts[v];
      verts.push_back(copy);
      auto& moved = verts[v];
      moved.position.x += shift.x;
      moved.position.y += shift.y;
      uint8_t alpha = useGraphicAlpha_ ? static_cast<uint8_t>(copy.color.a * color.a / 255) : color.a;
      moved.color = Engine::Color32(color.r, color.g, color.b, alpha);
    }
    int count = static_cast<int>(verts.size());
    b = count - (e - b);
    e = count;
  }
}

void BookTextEffects::ModifyStream(std::vector<Engine::UIVertex>& verts) const {
  int n = static_cast<int>(verts.size());
  std::size_t want = static_cast<std::size_t>(n) * (QualityStep * outlineQuality_ + 1);
  if (verts.capacity() < want) verts.reserve(want);
  Engine::Color32 outline = outlineColor_;
  if (colorRegionCount_ > 0 || !colorRegions_.empty()) {
    int a = 0;
    for (int r = 0; r < colorRegionCount_; ++r) {
      const auto& region = colorRegions_[r];
      int o = std::min(VerticesPerCharacter * region.startIndex, n);
      int end = std::min(VerticesPerCharacter * region.endIndex + VerticesPerCharacter, n);
      if (a < o) Outline(verts, a, o, outline);
      Engine::Color32 text = region.textColor;
      for (int v = o; v < end; ++v) verts[v].color = text;
      Outline(verts, o, end, region.outlineColor);
      a = std::max(a, end);
    }
    if (a < n) Outline(verts, a, n, outline);
  } else {
    Outline(verts, 0, n, outline);
  }
}

void BookTextEffects::ModifyMesh(Engine::VertexHelper& vh) {
  if (!isActiveAndEnabled() || vh.currentVertCount() == 0) return;
  auto& verts = Scratch();
  vh.GetUIVertexStream(verts);
  ModifyStream(verts);
  vh.Clear();
  vh.AddUIVertexTriangleStream(verts);
  verts.clear();
}

}  // namespace VeskBook2::Pages
