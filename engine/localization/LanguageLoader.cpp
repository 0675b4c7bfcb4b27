#include "engine/localization/LanguageLoader.h"

#include "engine/debug/Debug.h"
#include "engine/localization/EngineLocalizationRuntimeInitializer.h"
#include "engine/localization/Localization.h"
#include "platform/device/Preferences.h"
#include "platform/runtime/Text.h"
#include "platform/scene/Runtime.h"

namespace Localization {

Engine::PerWorld<std::shared_ptr<ILanguageConfiguration>> LanguageLoader::languageConfiguration;
Engine::PerWorld<std::shared_ptr<Repository::ILocalizationDatabaseRepository>>
    LanguageLoader::databaseRepository;

namespace {

const bool startupInstalled = (EngineLocalizationRuntimeInitializer::InstallStartupHook(), true);

}  // namespace

std::optional<std::string> Location::GetLanguageCode(Engine::SystemLanguage language) {
  using L = Engine::SystemLanguage;
  switch (language) {
    case L::Afrikaans:
      return "AF";
    case L::Belarusian:
      return "BE";
    case L::Bulgarian:
      return "BG";
    case L::Catalan:
      return "CA";
    case L::Chinese:
      return "ZH";
    case L::Czech:
      return "CS";
    case L::Danish:
      return "DA";
    case L::Dutch:
      return "NL";
    case L::English:
      return "EN";
    case L::Estonian:
      return "ET";
    case L::Faroese:
      return "FO";
    case L::Finnish:
      return "FI";
    case L::French:
      return "FR";
    case L::German:
      return "DE";
    case L::Greek:
      return "EL";
    case L::Hebrew:
      return "IW";
    case L::Hungarian:
      return "HU";
    case L::Icelandic:
      return "IS";
    case L::Indonesian:
      return "IN";
    case L::Italian:
      return "IT";
    case L::Japanese:
      return "JA";
    case L::Korean:
      return "KO";
    case L::Latvian:
      return "LV";
    case L::Lithuanian:
      return "LT";
    case L::Norwegian:
      return "NO";
    case L::Polish:
      return "PL";
    case L::Portuguese:
      return "PT";
    case L::Romanian:
      return "RO";
    case L::Russian:
      return "RU";
    case L::Slovak:
      return "SK";
    case L::Slovenian:
      return "SL";
    case L::Spanish:
      return "ES";
    case L::Swedish:
      return "SV";
    case L::Thai:
      return "TH";
    case L::Turkish:
      return "TR";
    case L::Ukrainian:
      return "UK";
    case L::Vietnamese:
      return "VI";
    default:
      return std::nullopt;
  }
}

namespace Configuration {

std::string EngineLanguageConfiguration::GetDefaultLanguage() {
  if (Engine::Preferences::HasKey(LanguagePrefKey))
    return Engine::Strings::ToLower(Engine::Preferences::GetString(LanguagePrefKey));
  if (auto code = Location::GetLanguageCode(Engine::Application::GetSystemLanguage())) return *code;
  return std::string(LanguageDefaults::DefaultLanguageCode);
}

void EngineLanguageConfiguration::SetLanguage(std::string_view code) {
  currentLanguage_ = std::string(code);
  Engine::Preferences::SetString(LanguagePrefKey, code);
  Engine::Preferences::Save();
}

}  // namespace Configuration

void LanguageLoader::Initialize(std::shared_ptr<ILanguageConfiguration> configuration,
                                std::shared_ptr<Repository::ILocalizationDatabaseRepository> repository) {
  *languageConfiguration = std::move(configuration);
  *databaseRepository = std::move(repository);
}

bool LanguageLoader::SetLanguage(std::string_view languageCode) {
  if (!*databaseRepository) return false;
  std::string code = Engine::Strings::ToLower(languageCode.empty() ? DefaultLanguageCode : languageCode);
  std::shared_ptr<Internal::LocalizationDatabase> database;
  if (!(*databaseRepository)->TryGetDatabase(code, database)) {
    Debug::LogWarning("Unable to set localization to language code [" + code +
                      "]: localization database not found!");
    Localization::SetDB(nullptr);
    return false;
  }
  if (*languageConfiguration) (*languageConfiguration)->SetLanguage(code);
  Localization::SetDB(database);
  return true;
}

std::string LanguageLoader::GetDefaultLanguage() {
  std::string code = *languageConfiguration ? (*languageConfiguration)->GetDefaultLanguage() : std::string();
  return code.empty() ? std::string(DefaultLanguageCode) : code;
}

std::string LanguageLoader::CurrentLanguage() {
  std::string code = *languageConfiguration ? (*languageConfiguration)->CurrentLanguage() : std::string();
  return code.empty() ? std::string(DefaultLanguageCode) : code;
}

}  // namespace Localization
