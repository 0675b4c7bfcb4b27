#pragma once
// Finds the localization assets under the resource path "Localization": the text assets named
// "localization-" plus a specifier (a language code, or "strings" for the id list) and the font
// override configurations.
#include <string>
#include <string_view>
#include <vector>

#include "engine/localization/FontLocalization.h"
#include "platform/runtime/Enum.h"

namespace Localization::Loading {

VESK_ENUM(LocalizationAssetType, int, Strings = 0, Translations = 1)

struct LocalizationAssetData {
  LocalizationAssetType Type = LocalizationAssetType::Translations;
  std::string Specifier;
  std::string TextContent;
};

class ILocalizationLoader {
 public:
  virtual ~ILocalizationLoader() = default;
  virtual std::vector<LocalizationAssetData> LoadAllLocalizationAssets() = 0;
  virtual std::vector<Fonts::FontOverrideEntry> LoadAllFontOverrideEntries() = 0;
};

class ResourcesLocalizationLoader : public ILocalizationLoader {
 public:
  static constexpr std::string_view LocalizationAssetDirectory = "Localization";
  static constexpr std::string_view LocalizationAssetNamePattern = "localization-";
  static constexpr std::string_view StringsAssetSpecifier = "strings";

  // In the order the resource facade gives them.
  std::vector<LocalizationAssetData> LoadAllLocalizationAssets() override;
  std::vector<Fonts::FontOverrideEntry> LoadAllFontOverrideEntries() override;

  // The second "-"-separated piece of an asset name; empty when the name is no localization asset.
  static std::string SpecifierOf(std::string_view assetName);
};

}  // namespace Localization::Loading
