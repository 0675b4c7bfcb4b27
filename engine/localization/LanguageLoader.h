#pragma once
// The language choice of the localization library: which table is current, and the stored choice.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/localization/LocalizationDatabaseRepository.h"
#include "platform/device/Application.h"
#include "platform/runtime/PerWorld.h"

namespace Localization {

class LanguageDefaults {
 public:
  static constexpr std::string_view DefaultLanguageCode = "en";
};

// The engine's upper-case two-letter code of a device language; none for Arabic, Basque,
// Serbo-Croatian, the two Chinese variants, unknown and values outside the enumeration.
// Hebrew and Indonesian give the older codes "IW" and "IN".
class Location {
 public:
  static std::optional<std::string> GetLanguageCode(Engine::SystemLanguage language);
};

class ILanguageConfiguration {
 public:
  virtual ~ILanguageConfiguration() = default;
  // Empty: none.
  virtual std::string CurrentLanguage() const = 0;
  virtual std::string GetDefaultLanguage() = 0;
  virtual void SetLanguage(std::string_view code) = 0;
};

namespace Configuration {

// The choice kept in the engine's preference store under "SetLang".
class EngineLanguageConfiguration : public ILanguageConfiguration {
 public:
  static constexpr std::string_view LanguagePrefKey = "SetLang";

  std::string CurrentLanguage() const override { return currentLanguage_; }
  // The stored choice in lower case; otherwise the device language's code as the device table gives
  // it (upper case, Hebrew "IW" and Indonesian "IN"); "en" when the device gives none.
  std::string GetDefaultLanguage() override;
  // Sets CurrentLanguage, stores the code and saves the store at once.
  void SetLanguage(std::string_view code) override;

 private:
  std::string currentLanguage_ = std::string(LanguageDefaults::DefaultLanguageCode);
};

}  // namespace Configuration

class LanguageLoader {
 public:
  static Engine::PerWorld<std::shared_ptr<ILanguageConfiguration>> languageConfiguration;
  static Engine::PerWorld<std::shared_ptr<Repository::ILocalizationDatabaseRepository>> databaseRepository;
  static constexpr std::string_view DefaultLanguageCode = LanguageDefaults::DefaultLanguageCode;

  static void Initialize(std::shared_ptr<ILanguageConfiguration> configuration,
                         std::shared_ptr<Repository::ILocalizationDatabaseRepository> repository);
  // Makes the table of `code` (lower-cased; empty means "en") current and stores the choice.
  // False before Initialize (nothing changes) and when there is no table for the code: then the
  // English table becomes current (none when there is no English table either) and the stored
  // choice stays.
  static bool SetLanguage(std::string_view languageCode);
  static std::string GetDefaultLanguage();
  static std::string CurrentLanguage();
};

}  // namespace Localization
