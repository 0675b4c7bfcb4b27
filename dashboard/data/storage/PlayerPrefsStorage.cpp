/*
 * Converts a map of typed objects to and from one Base64 text in the preferences. Save turns each
 * entry into JSON through IOUtil, gathers the entries under their keys in one document and stores
 * its Base64; Load takes the same steps backwards. Both log a standard exception and return false.
 * The operations that are not provided throw through one shared helper.
 */
#include "dashboard/data/storage/PlayerPrefsStorage.h"

#include <nlohmann/json.hpp>

#include "engine/debug/Debug.h"
#include "platform/device/Preferences.h"
#include "platform/runtime/Errors.h"

namespace VazDashboard::Services {
namespace {

// Being noreturn, it lets the non-void methods below consist of this call alone, with no return
// value.
[[noreturn]] void NotProvided() {
  throw Engine::NotImplementedException("The method or operation is not implemented.");
}

}  // namespace

bool PlayerPrefsStorage::Load() {
  try {
    std::string text = Engine::Preferences::GetString(storageKey);
    // An empty text counts as nothing stored: false, but with no error logged.
    if (text.empty()) return false;
    auto bytes = IOUtil::FromBase64(text);
    // Parsing does not throw here but gives a discarded value, so broken JSON and valid JSON of
    // another shape, such as [1], end in the same error below.
    nlohmann::json doc = nlohmann::json::parse(bytes.begin(), bytes.end(), nullptr, false);
    if (doc.is_discarded() || !doc.is_object())
      throw Engine::InvalidDataException("The stored map is not in the expected format.");
    // Read whole before taking it: a refused entry leaves the current map as it was.
    std::map<std::string, TypedObject> loaded;
    for (auto& [key, entry] : doc.items()) {
      std::string entryText = entry.dump();
      loaded[key] = IOUtil::FromByteArray(
          std::span(reinterpret_cast<const std::uint8_t*>(entryText.data()), entryText.size()));
    }
    // Replaces the map and does not merge: keys set since the last Save are gone after a
    // successful Load.
    entryMap = std::move(loaded);
    return true;
  } catch (const std::exception& e) {
    Debug::LogException(e);
    return false;
  }
}

bool PlayerPrefsStorage::Save() {
  try {
    // Starts as an object so that an empty map is written as "{}"; a default json value would be
    // written as "null", which Load refuses.
    nlohmann::json doc = nlohmann::json::object();
    for (const auto& [key, object] : entryMap) {
      // An entry without a type is written as a null int, because the writer has to be given some
      // type.
      auto bytes = object.type ? IOUtil::ToByteArray(object.value.get(), *object.type)
                               : IOUtil::ToByteArray(nullptr, Engine::TypeOf<int>());
      doc[key] = nlohmann::json::parse(bytes.begin(), bytes.end());
    }
    std::string text = doc.dump();
    // Reached only when every entry has been converted, so a failure above leaves the previously
    // stored text in place.
    Engine::Preferences::SetString(
        storageKey,
        IOUtil::Base64(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size())));
    return true;
  } catch (const std::exception& e) {
    Debug::LogException(e);
    return false;
  }
}

int64_t PlayerPrefsStorage::TotalSize() const { NotProvided(); }
bool PlayerPrefsStorage::IsModified() const { NotProvided(); }
std::shared_ptr<Utils::IO::IStorageEntry> PlayerPrefsStorage::GetEntry(std::string_view) const {
  NotProvided();
}
std::unique_ptr<Utils::IO::IStorageEnumerator> PlayerPrefsStorage::GetEnumerator() { NotProvided(); }
Utils::IO::ByteData PlayerPrefsStorage::GetByteData(std::string_view) { NotProvided(); }
bool PlayerPrefsStorage::TryGetByteData(std::string_view, Utils::IO::ByteData&) { NotProvided(); }
std::optional<std::string> PlayerPrefsStorage::GetStringData(std::string_view) { NotProvided(); }
bool PlayerPrefsStorage::TryGetStringData(std::string_view, std::string&) { NotProvided(); }
void PlayerPrefsStorage::SetByteData(std::string_view, bool, std::span<const uint8_t>) { NotProvided(); }
void PlayerPrefsStorage::SetByteData(std::string_view, bool, std::span<const uint8_t>, int, int) {
  NotProvided();
}
void PlayerPrefsStorage::SetStringData(std::string_view, bool, std::string_view) { NotProvided(); }
void PlayerPrefsStorage::Dispose() { NotProvided(); }

}  // namespace VazDashboard::Services
