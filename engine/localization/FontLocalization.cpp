#include "engine/localization/FontLocalization.h"

#include <nlohmann/json.hpp>

#include "engine/debug/Debug.h"
#include "engine/resources/Resources.h"
#include "platform/assets/FontAsset.h"
#include "platform/assets/TextAsset.h"
#include "platform/runtime/Text.h"
#include "platform/scene/Runtime.h"

namespace Localization::Fonts {

Engine::PerWorld<std::unordered_map<std::string, FontOverrideEntry>> FontLocalization::overrideFonts;

bool FontOverrideConfiguration::IsConfiguration(const Engine::DataAsset& asset) {
  const auto& data = asset.data();
  return data.is_object() && data.contains("overrideFonts") && data["overrideFonts"].is_array();
}

FontOverrideConfiguration FontOverrideConfiguration::FromData(const Engine::DataAsset& asset) {
  std::vector<FontOverrideEntry> entries;
  if (!IsConfiguration(asset)) return FontOverrideConfiguration(std::move(entries));
  for (const auto& item : asset.data()["overrideFonts"]) {
    try {
      std::string code = item.value("languageCode", std::string());
      std::string path = item.value("font", std::string());
      float multiplier = item.value("fontSizeMultiplier", 1.0f);
      auto font = Resources::Load<Engine::FontAsset>(path);
      if (!font) {
        Debug::LogErrorFormat("font override of [{0}] in {1}: font not found : [{2}]", code, asset.name(),
                              path);
        continue;
      }
      entries.emplace_back(std::move(code), font->font(), multiplier);
    } catch (const std::exception& e) {
      Debug::LogErrorFormat("font override in {0} is malformed : {1}", asset.name(), e.what());
    }
  }
  return FontOverrideConfiguration(std::move(entries));
}

void FontLocalization::AddOverrideFont(const FontOverrideEntry& entry) {
  overrideFonts->insert_or_assign(Engine::Strings::ToLower(entry.languageCode()), entry);
}

std::optional<FontOverrideEntry> FontLocalization::GetOverrideFontForLanguage(std::string_view code) {
  auto it = overrideFonts->find(Engine::Strings::ToLower(code));
  if (it == overrideFonts->end()) return std::nullopt;
  return it->second;
}

}  // namespace Localization::Fonts
