#include "engine/localization/EngineLocalizationRuntimeInitializer.h"

#include <memory>
#include <mutex>

#include "engine/localization/FontLocalization.h"
#include "engine/localization/LanguageLoader.h"
#include "engine/localization/ResourcesLocalizationLoader.h"
#include "platform/scene/Runtime.h"

namespace Localization {

void EngineLocalizationRuntimeInitializer::InitializeLocalization() {
  auto configuration = std::make_shared<Configuration::EngineLanguageConfiguration>();
  auto repository = std::make_shared<Repository::LocalizationDatabaseRepository>();
  Loading::ResourcesLocalizationLoader loader;
  for (const auto& asset : loader.LoadAllLocalizationAssets()) {
    if (asset.Type != Loading::LocalizationAssetType::Translations) continue;
    std::shared_ptr<Internal::LocalizationDatabase> database;
    if (!repository->TryGetDatabase(asset.Specifier, database)) {
      database = std::make_shared<Internal::LocalizationDatabase>();
      database->LanguageCode = asset.Specifier;
      repository->AddDatabase(database);
    }
    database->LoadLocalizationDefinition(asset.TextContent);
  }
  for (const auto& entry : loader.LoadAllFontOverrideEntries())
    Fonts::FontLocalization::AddOverrideFont(entry);
  LanguageLoader::Initialize(configuration, repository);
}

void EngineLocalizationRuntimeInitializer::InstallStartupHook() {
  static std::once_flag once;
  std::call_once(once, [] {
    Engine::Runtime::AddLoadHook(Engine::LoadPhase::BeforeFirstScene, &InitializeLocalization);
  });
}

}  // namespace Localization
