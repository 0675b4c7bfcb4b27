#pragma once
// The abstract base of keyed storages: the text forms of get and set on top of a few byte
// operations that a concrete storage supplies.
// Key checks of every operation: an empty key is Engine::ArgumentException "The key cannot be
// empty." naming "key".
#include "core/json/Json.h"
#include "core/storage/IStorage.h"
#include "platform/runtime/Errors.h"
#include "platform/runtime/Reflection.h"

namespace Utils::IO {

class StorageBase : public IStorage {
 public:
  ByteData GetByteData(std::string_view key) override;
  std::optional<std::string> GetStringData(std::string_view key) override;
  bool TryGetStringData(std::string_view key, std::string& text) override;
  // The whole array through the ranged form.
  void SetByteData(std::string_view key, bool secure, std::span<const uint8_t> data) override;
  using IStorage::SetByteData;
  void SetStringData(std::string_view key, bool secure, std::string_view text) override;

  // Object forms: the entry's UTF-8 text read by Utils::Json (white space skipped), or written by
  // it in its compact form. A missing key gives T's default (GetData) or false (TryGetData);
  // read errors of the JSON reader pass to the caller of GetData.
  template <class T>
  T GetData(std::string_view key) {
    std::string text;
    if (TryGetStringData(key, text)) return Json::Deserialize<T>(text, nullptr, false);
    return T{};
  }
  template <class T>
  bool TryGetData(std::string_view key, T& value) {
    CheckKey(key);
    std::string text;
    if (TryGetStringData(key, text)) return Json::TryDeserialize(text, value, nullptr, false);
    value = T{};
    return false;
  }
  template <class T>
  void SetData(std::string_view key, bool secure, const T& data) {
    CheckKey(key);
    SetStringData(key, secure, Json::Serialize(data, nullptr, true));
  }
  // Any registered record by its type; a null `data` is Engine::ArgumentNullException("data").
  void SetData(std::string_view key, bool secure, const void* data, const ::Engine::TypeInfo& type);

  void Dispose() override { Dispose(true); }

 protected:
  // `disposing` is false when called from a destructor.
  virtual void Dispose(bool disposing) { (void)disposing; }
  static void CheckKey(std::string_view key);
};

}  // namespace Utils::IO
