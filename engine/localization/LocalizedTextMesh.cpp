#include "engine/localization/LocalizedTextMesh.h"

#include <limits>

namespace Localization::Behaviours {

void LocalizedTextMesh::LocalizedTextUpdate(const std::string& newText) {
  if (textMesh && textMesh->text != newText) textMesh->text = newText;
}

void LocalizedTextMesh::SetRtlAlignment() {
  if (!textMesh) return;
  alignmentBeforeRtl = textMesh->alignment;
  if (textMesh->alignment == Engine::TextAlignment::Left) textMesh->alignment = Engine::TextAlignment::Right;
}

void LocalizedTextMesh::ResetRtlAlignment() {
  if (textMesh) textMesh->alignment = alignmentBeforeRtl;
}

void LocalizedTextMesh::GetFontParameters(std::shared_ptr<Engine::Font>& font, Engine::FontStyle& fontStyle,
                                          int& fontSize, float& lineSpacing) {
  if (!textMesh) return;
  font = textMesh->font;
  fontStyle = textMesh->fontStyle;
  fontSize = textMesh->fontSize;
  lineSpacing = textMesh->lineSpacing;
}

Engine::Vector2 LocalizedTextMesh::GetTextAreaSize() {
  constexpr float infinity = std::numeric_limits<float>::infinity();
  return {infinity, infinity};
}

}  // namespace Localization::Behaviours
