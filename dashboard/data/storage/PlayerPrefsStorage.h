#pragma once
// A keyed storage kept whole in one preference text: Base64 of the closed object format of IOUtil
// for every entry (registered record types only). Load and Save move the map from and to the
// preference store; byte, text and untyped operations are not provided (NotImplementedException).
#include <map>
#include <memory>
#include <string>

#include "core/storage/IStorage.h"
#include "dashboard/core/IOUtil.h"
#include "dashboard/core/TypedObject.h"

namespace VazDashboard::Services {

class PlayerPrefsStorage : public Utils::IO::IStorage {
 public:
  explicit PlayerPrefsStorage(std::string storageKey, std::map<std::string, TypedObject> entryMap = {})
      : storageKey(std::move(storageKey)), entryMap(std::move(entryMap)) {}

  int Count() const override { return static_cast<int>(entryMap.size()); }
  void Clear() override { entryMap.clear(); }
  bool ContainsKey(std::string_view key) const override { return entryMap.count(std::string(key)) > 0; }
  bool RemoveKey(std::string_view key) override { return entryMap.erase(std::string(key)) > 0; }

  // Keeps a copy of the object; the secured flag has no effect.
  template <class T>
  void SetData(std::string_view key, bool secure, const T& data) {
    (void)secure;
    CheckKey(key);
    entryMap[std::string(key)] = {std::make_shared<T>(data), &Engine::TypeOf<T>()};
  }
  // False (and an empty value) when absent; an object of another type is an invalid cast.
  template <class T>
  bool TryGetData(std::string_view key, T& value) {
    auto found = entryMap.find(std::string(key));
    if (found == entryMap.end()) {
      value = T{};
      return false;
    }
    auto typed = IOUtil::As<T>(found->second);
    value = typed ? *typed : T{};
    return true;
  }

  // False, with the map kept, when nothing is stored or the text is refused (logged).
  bool Load();
  // False when an entry cannot be written (logged); the preference store is not flushed.
  bool Save() override;

  int64_t TotalSize() const override;
  bool IsModified() const override;
  std::shared_ptr<Utils::IO::IStorageEntry> GetEntry(std::string_view key) const override;
  std::unique_ptr<Utils::IO::IStorageEnumerator> GetEnumerator() override;
  Utils::IO::ByteData GetByteData(std::string_view key) override;
  bool TryGetByteData(std::string_view key, Utils::IO::ByteData& data) override;
  std::optional<std::string> GetStringData(std::string_view key) override;
  bool TryGetStringData(std::string_view key, std::string& text) override;
  void SetByteData(std::string_view key, bool secure, std::span<const uint8_t> data) override;
  void SetByteData(std::string_view key, bool secure, std::span<const uint8_t> data, int offset,
                   int count) override;
  void SetStringData(std::string_view key, bool secure, std::string_view text) override;
  void Dispose() override;

 private:
  std::string storageKey;
  std::map<std::string, TypedObject> entryMap;
};

}  // namespace VazDashboard::Services
