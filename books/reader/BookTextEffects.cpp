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

void BookTextEffects::ModifyStream(std::vector<Engine::UIVertex>& verts) const {
  int n = static_cast<int>(verts.size());
  // Each vertex's outline colour; a region's vertices take its text colour too. The list is shared
  // and kept, so that a rebuild allocates nothing once it has grown.
  static thread_local std::vector<Engine::Color32> outlines;
  outlines.assign(static_cast<std::size_t>(n), Engine::Color32(outlineColor_));
  for (int r = 0; r < colorRegionCount_ && r < static_cast<int>(colorRegions_.size()); ++r) {
    const auto& region = colorRegions_[r];
    int from = std::min(VerticesPerCharacter * region.startIndex, n);
    int to = std::min(VerticesPerCharacter * region.endIndex + VerticesPerCharacter, n);
    Engine::Color32 text = region.textColor, outline = region.outlineColor;
    for (int v = from; v < to; ++v) verts[v].color = text, outlines[v] = outline;
  }
  // One moved copy of the whole text per direction, in glyph order, and the text itself last:
  // the drawing takes quad i for glyph i modulo the glyph count, so a copy of part of the text
  // (a highlighted word) would show other letters.
  int k = QualityStep * outlineQuality_;
  verts.resize(static_cast<std::size_t>(n) * (k + 1));
  std::copy_n(verts.begin(), n, verts.begin() + static_cast<std::ptrdiff_t>(k) * n);
  for (int i = 0; i < k; ++i) {
    double angle = 2 * std::numbers::pi * i / k;
    Engine::Vector2 shift(static_cast<float>(std::sin(angle) * outlineSize_),
                          static_cast<float>(std::cos(angle) * outlineSize_));
    for (int v = 0; v < n; ++v) {
      Engine::UIVertex moved = verts[static_cast<std::size_t>(k) * n + v];
      Engine::Color32 color = outlines[v];
      moved.position.x += shift.x;
      moved.position.y += shift.y;
      uint8_t alpha = useGraphicAlpha_ ? static_cast<uint8_t>(moved.color.a * color.a / 255) : color.a;
      moved.color = Engine::Color32(color.r, color.g, color.b, alpha);
      verts[static_cast<std::size_t>(i) * n + v] = moved;
    }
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
