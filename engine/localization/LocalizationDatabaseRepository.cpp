#include "engine/localization/LocalizationDatabaseRepository.h"

#include "platform/runtime/Errors.h"
#include "platform/runtime/Text.h"

namespace Localization::Repository {

void LocalizationDatabaseRepository::AddDatabase(std::shared_ptr<Internal::LocalizationDatabase> database) {
  if (!database) throw Engine::ArgumentNullException("database");
  std::string code = Engine::Strings::ToLower(database->LanguageCode);
  if (databases.contains(code)) throw Engine::DuplicateKeyException(code);
  databases.emplace(std::move(code), std::move(database));
}

bool LocalizationDatabaseRepository::TryGetDatabase(
    std::string_view code, std::shared_ptr<Internal::LocalizationDatabase>& database) {
  auto it = databases.find(Engine::Strings::ToLower(code));
  database = it == databases.end() ? nullptr : it->second;
  return database != nullptr;
}

}  // namespace Localization::Repository
