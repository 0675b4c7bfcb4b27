#pragma once
// Keeps the UI text on its object in the localization language; in a right-to-left language its
// left anchors are mirrored and lines wrapped to its rectangle before they are flipped.
#include <string>
#include <string_view>

#include "engine/localization/LocalizedBehaviour.h"
#include "platform/ui/Text.h"

namespace Localization::Behaviours {

class LocalizedUIText : public LocalizedTextBehaviour {
 public:
  static constexpr std::string_view LineHeightMeasurementString = "Line Height Measurement";

  // Measuring helpers over the UI text's font and style.
  Engine::TextGenerationSettings GetSettingsForMeasurement(int fontSize) const;
  float GetLineHeight(int fontSize);
  float MeasureLineWidth(std::string_view line, int fontSize, const Engine::TextGenerationSettings& settings);
  float GetCharacterWidth(char32_t character, int fontSize) const;
  static bool IsLineEnding(char32_t character) { return character == U'\n'; }
  // Each line cut at the last white space before which it fits (lines end with a line feed).
  std::string AutoWrapText(std::string_view text, int fontSize, float maxWidth);
  Engine::Vector2 MeasureAutoWrapText(std::string_view text, int fontSize);

  Engine::Ref<Engine::Text> uiText;
  Engine::TextAnchor alignmentBeforeRtl = Engine::TextAnchor::LowerLeft;
  Engine::TextGenerationSettings textMeasurementSettings;
  Engine::TextGenerator lineHeightMeasureGenerator;
  Engine::TextGenerator textExtentsMeasureGenerator;
  std::u32string NewLineSeparators = U"\n";

 protected:
  void Awake() override;
  void LocalizedTextUpdate(const std::string& newText) override;
  void SetRtlAlignment() override;
  void ResetRtlAlignment() override;
  void GetFontParameters(std::shared_ptr<Engine::Font>& font, Engine::FontStyle& fontStyle, int& fontSize,
                         float& lineSpacing) override;
  Engine::Vector2 GetTextAreaSize() override;
  bool WrappingEnabled() override;
};

}  // namespace Localization::Behaviours
