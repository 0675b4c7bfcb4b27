#pragma once
// The translation tables of every language, by lower-cased language code.
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/localization/LocalizationDatabase.h"

namespace Localization::Repository {

class ILocalizationDatabaseRepository {
 public:
  virtual ~ILocalizationDatabaseRepository() = default;
  virtual void AddDatabase(std::shared_ptr<Internal::LocalizationDatabase> database) = 0;
  virtual bool TryGetDatabase(std::string_view code,
                              std::shared_ptr<Internal::LocalizationDatabase>& database) = 0;
};

class LocalizationDatabaseRepository : public ILocalizationDatabaseRepository {
 public:
  // Under its lower-cased LanguageCode; DuplicateKeyException when that code is already present.
  void AddDatabase(std::shared_ptr<Internal::LocalizationDatabase> database) override;
  bool TryGetDatabase(std::string_view code,
                      std::shared_ptr<Internal::LocalizationDatabase>& database) override;

  std::unordered_map<std::string, std::shared_ptr<Internal::LocalizationDatabase>> databases;
};

}  // namespace Localization::Repository
