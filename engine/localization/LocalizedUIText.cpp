#include "engine/localization/LocalizedUIText.h"

#include <cmath>
#include <vector>

#include "engine/localization/TextTransformer2.h"
#include "platform/runtime/Utf8.h"
#include "platform/ui/RectTransform.h"

namespace Localization::Behaviours {

void LocalizedUIText::Awake() {
  uiText = GetComponent<Engine::Text>();
  textMeasurementSettings = {};
  lineHeightMeasureGenerator = {};
  textExtentsMeasureGenerator = {};
}

void LocalizedUIText::LocalizedTextUpdate(const std::string& newText) {
  if (uiText && uiText->text() != newText) uiText->SetText(newText);
}

void LocalizedUIText::SetRtlAlignment() {
  if (!uiText) return;
  using A = Engine::TextAnchor;
  alignmentBeforeRtl = uiText->alignment;
  switch (uiText->alignment) {
    case A::UpperLeft:
      uiText->alignment = A::UpperRight;
      break;
    case A::MiddleLeft:
      uiText->alignment = A::MiddleRight;
      break;
    case A::LowerLeft:
      uiText->alignment = A::LowerRight;
      break;
    default:
      break;
  }
}

void LocalizedUIText::ResetRtlAlignment() {
  if (uiText) uiText->alignment = alignmentBeforeRtl;
}

void LocalizedUIText::GetFontParameters(std::shared_ptr<Engine::Font>& font, Engine::FontStyle& fontStyle,
                                        int& fontSize, float& lineSpacing) {
  if (!uiText) return;
  font = uiText->font();
  fontStyle = uiText->fontStyle;
  fontSize = uiText->fontSize();
  lineSpacing = uiText->lineSpacing;
}

Engine::Vector2 LocalizedUIText::GetTextAreaSize() {
  if (!uiText || !uiText->rectTransform()) return {0, 0};
  auto rect = uiText->rectTransform()->rect();
  return {rect.width, rect.height};
}

bool LocalizedUIText::WrappingEnabled() {
  return uiText && uiText->horizontalOverflow == Engine::HorizontalWrapMode::Wrap;
}

Engine::TextGenerationSettings LocalizedUIText::GetSettingsForMeasurement(int fontSize) const {
  Engine::TextGenerationSettings settings;
  if (uiText) {
    settings.font = uiText->font();
    settings.fontStyle = uiText->fontStyle;
    settings.lineSpacing = uiText->lineSpacing;
  }
  settings.fontSize = fontSize;
  settings.horizontalOverflow = Engine::HorizontalWrapMode::Overflow;
  settings.verticalOverflow = Engine::VerticalWrapMode::Overflow;
  settings.updateBounds = true;
  return settings;
}

float LocalizedUIText::GetLineHeight(int fontSize) {
  auto settings = GetSettingsForMeasurement(fontSize);
  lineHeightMeasureGenerator.Populate(LineHeightMeasurementString, settings);
  if (lineHeightMeasureGenerator.lineCount() > 0) return lineHeightMeasureGenerator.lines()[0].height;
  return settings.lineSpacing * static_cast<float>(fontSize);
}

float LocalizedUIText::MeasureLineWidth(std::string_view line, int /*fontSize*/,
                                        const Engine::TextGenerationSettings& settings) {
  textExtentsMeasureGenerator.Populate(line, settings);
  return textExtentsMeasureGenerator.rectExtents().width;
}

float LocalizedUIText::GetCharacterWidth(char32_t character, int fontSize) const {
  if (character < 0x20 || (character >= 0x7F && character < 0xA0) || !uiText || !uiText->font()) return 0;
  Engine::CharacterInfo info;
  if (!uiText->font()->GetCharacterInfo(character, info, fontSize, uiText->fontStyle)) return 0;
  return info.advance;
}

std::string LocalizedUIText::AutoWrapText(std::string_view text, int fontSize, float maxWidth) {
  auto settings = GetSettingsForMeasurement(fontSize);
  if (settings.font) settings.font->RequestCharactersInTexture(text, fontSize, settings.fontStyle);
  std::vector<std::u32string> lines;
  for (std::size_t start = 0;;) {
    std::size_t end = text.find('\n', start);
    std::u32string line =
        Engine::Utf8::ToUtf32(text.substr(start, end == std::string_view::npos ? end : end - start));
    if (!line.empty() && line.back() == U'\r') line.pop_back();
    lines.push_back(std::move(line));
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  auto width = [&](std::u32string_view line) {
    return MeasureLineWidth(Engine::Utf8::FromUtf32(line), fontSize, settings);
  };
  std::string out;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    std::u32string line = lines[i];
    if (width(line) <= maxWidth) {
      out += Engine::Utf8::FromUtf32(line) + "\n";
      continue;
    }
    // The last white space before which the line fits; the earliest one when none does. A cut at
    // the first character would leave the line as it was, so the search stops before it.
    std::size_t cut = 0, earliest = 0;
    for (std::size_t p = line.size(); p-- > 1;) {
      if (!Internal::TextTransformer2::IsSpaceCharacter(line[p])) continue;
      earliest = p;
      if (width(std::u32string_view(line).substr(0, p)) <= maxWidth) {
        cut = p;
        break;
      }
    }
    if (cut == 0) cut = earliest;
    if (cut == 0) {
      out += Engine::Utf8::FromUtf32(line) + "\n";
      continue;
    }
    out += Engine::Utf8::FromUtf32(line.substr(0, cut)) + "\n";
    lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(i) + 1, line.substr(cut));
  }
  return out;
}

Engine::Vector2 LocalizedUIText::MeasureAutoWrapText(std::string_view text, int fontSize) {
  auto settings = GetSettingsForMeasurement(fontSize);
  textExtentsMeasureGenerator.Populate(text, settings);
  auto extents = textExtentsMeasureGenerator.rectExtents();
  return {extents.width, extents.height};
}

}  // namespace Localization::Behaviours
