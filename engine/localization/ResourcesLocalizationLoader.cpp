#include "engine/localization/ResourcesLocalizationLoader.h"

#include "engine/resources/Resources.h"
#include "platform/assets/TextAsset.h"

namespace Localization::Loading {

std::string ResourcesLocalizationLoader::SpecifierOf(std::string_view assetName) {
  if (!assetName.starts_with(LocalizationAssetNamePattern)) return {};
  std::string_view rest = assetName.substr(LocalizationAssetNamePattern.size());
  return std::string(rest.substr(0, rest.find('-')));
}

std::vector<LocalizationAssetData> ResourcesLocalizationLoader::LoadAllLocalizationAssets() {
  std::vector<LocalizationAssetData> assets;
  for (const auto& asset : Resources::LoadAll<Engine::TextAsset>(LocalizationAssetDirectory)) {
    std::string specifier = SpecifierOf(asset->name());
    if (specifier.empty()) continue;
    auto type = specifier == StringsAssetSpecifier ? LocalizationAssetType::Strings
                                                   : LocalizationAssetType::Translations;
    assets.push_back({type, std::move(specifier), asset->text()});
  }
  return assets;
}

std::vector<Fonts::FontOverrideEntry> ResourcesLocalizationLoader::LoadAllFontOverrideEntries() {
  std::vector<Fonts::FontOverrideEntry> entries;
  for (const auto& asset : Resources::LoadAll<Engine::DataAsset>(LocalizationAssetDirectory)) {
    if (!Fonts::FontOverrideConfiguration::IsConfiguration(*asset)) continue;
    auto configuration = Fonts::FontOverrideConfiguration::FromData(*asset);
    for (const auto& entry : configuration.OverrideFonts()) entries.push_back(entry);
  }
  return entries;
}

}  // namespace Localization::Loading
