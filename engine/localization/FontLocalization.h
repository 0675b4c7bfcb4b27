#pragma once
// Per-language font overrides: a font and a size multiplier for a language code, registered at
// start-up from the font override configurations under the resource path "Localization".
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/runtime/PerWorld.h"
#include "platform/ui/Font.h"

namespace Engine {
class DataAsset;
}

namespace Localization::Fonts {

class FontOverrideEntry {
 public:
  FontOverrideEntry() = default;
  FontOverrideEntry(std::string languageCode, std::shared_ptr<Engine::Font> font,
                    float fontSizeMultiplier = 1)
      : languageCode_(std::move(languageCode)),
        font_(std::move(font)),
        fontSizeMultiplier_(fontSizeMultiplier) {}

  const std::string& languageCode() const { return languageCode_; }
  const std::shared_ptr<Engine::Font>& font() const { return font_; }
  float fontSizeMultiplier() const { return fontSizeMultiplier_; }

 private:
  std::string languageCode_;
  std::shared_ptr<Engine::Font> font_;
  float fontSizeMultiplier_ = 1;
};

// A data asset of entries:
//   {"overrideFonts": [{"languageCode": "ar", "font": "Fonts/SomeFont", "fontSizeMultiplier": 1.2}]}
// where "font" is the resource path of a font.
class FontOverrideConfiguration {
 public:
  explicit FontOverrideConfiguration(std::vector<FontOverrideEntry> overrideFonts = {})
      : overrideFonts_(std::move(overrideFonts)) {}
  // True when the data is a configuration (an object with an "overrideFonts" array).
  static bool IsConfiguration(const Engine::DataAsset& asset);
  // The entries of the asset; an entry whose font cannot be loaded or whose fields are malformed is
  // logged and left out.
  static FontOverrideConfiguration FromData(const Engine::DataAsset& asset);

  const std::vector<FontOverrideEntry>& OverrideFonts() const { return overrideFonts_; }

 private:
  std::vector<FontOverrideEntry> overrideFonts_;
};

class FontLocalization {
 public:
  // By lower-cased language code.
  static Engine::PerWorld<std::unordered_map<std::string, FontOverrideEntry>> overrideFonts;

  // A later entry for the same code replaces the earlier one.
  static void AddOverrideFont(const FontOverrideEntry& entry);
  static std::optional<FontOverrideEntry> GetOverrideFontForLanguage(std::string_view code);
  static std::optional<FontOverrideEntry> GetOverrideFontForLanguage(const std::string* code) {
    if (!code) return std::nullopt;
    return GetOverrideFontForLanguage(std::string_view(*code));
  }
};

}  // namespace Localization::Fonts
