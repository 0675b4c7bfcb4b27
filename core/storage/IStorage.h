#pragma once
// The keyed-storage interface through which the system keeps byte, text and object entries.
// Its only implementation is the local file store (LocalFileStorage).
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/json/Json.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Encoding.h"
#include "platform/runtime/Reflection.h"

namespace Utils::IO {

// Bytes handed out by a storage: shared and read-only, so no caller can change what the storage
// holds behind its back. Empty (null) when there are none.
using ByteData = std::shared_ptr<const std::vector<uint8_t>>;

// One entry of a storage, as the storage sees it now.
class IStorageEntry {
 public:
  virtual ~IStorageEntry() = default;
  virtual std::string Key() const = 0;
  // Local time.
  virtual ::Engine::DateTime LastModified() const = 0;
  virtual ::Engine::DateTime LastModifiedUtc() const = 0;
  // Plain length in bytes.
  virtual int Size() const = 0;
  // CRC-32 of the plain bytes.
  virtual uint32_t CRC() const = 0;
  // Whether the bytes as last saved are encrypted.
  virtual bool IsSecured() const = 0;
};

// Walks the entries in table order. A step after the storage changed fails with
// ::Engine::InvalidOperationException "The storage has been modified.".
class IStorageEnumerator {
 public:
  virtual ~IStorageEnumerator() = default;
  virtual bool MoveNext() = 0;
  virtual std::shared_ptr<IStorageEntry> Current() const = 0;
  virtual void Reset() = 0;
};

class IStorage {
 public:
  virtual ~IStorage() = default;

  virtual int Count() const = 0;
  virtual int64_t TotalSize() const = 0;
  virtual bool IsModified() const = 0;
  virtual void Clear() = 0;
  virtual bool ContainsKey(std::string_view key) const = 0;
  virtual bool RemoveKey(std::string_view key) = 0;
  // The live entry, or null.
  virtual std::shared_ptr<IStorageEntry> GetEntry(std::string_view key) const = 0;
  virtual std::unique_ptr<IStorageEnumerator> GetEnumerator() = 0;

  // The bytes, or null when the entry is missing or cannot be read.
  virtual ByteData GetByteData(std::string_view key) = 0;
  virtual bool TryGetByteData(std::string_view key, ByteData& data) = 0;
  // The bytes as UTF-8 text.
  virtual std::optional<std::string> GetStringData(std::string_view key) = 0;
  virtual bool TryGetStringData(std::string_view key, std::string& text) = 0;
  // The bytes decoded with `encoding`; a null encoding is ::Engine::ArgumentNullException("encoding").
  // Built on TryGetByteData unless a storage does otherwise.
  virtual std::optional<std::string> GetStringData(std::string_view key, const ::Engine::Encoding* encoding);
  virtual bool TryGetStringData(std::string_view key, const ::Engine::Encoding* encoding, std::string& text);

  virtual void SetByteData(std::string_view key, bool secure, std::span<const uint8_t> data) = 0;
  virtual void SetByteData(std::string_view key, bool secure, std::span<const uint8_t> data, int offset,
                           int count) = 0;
  // UTF-8; an empty text gives no bytes, which the local file store refuses (naming "offset").
  virtual void SetStringData(std::string_view key, bool secure, std::string_view text) = 0;
  // The text encoded with `encoding`, stored whole through the ranged SetByteData; a null encoding
  // is ::Engine::ArgumentNullException("encoding").
  virtual void SetStringData(std::string_view key, bool secure, std::string_view text,
                             const ::Engine::Encoding* encoding);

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
  // Any registered record by its type; a null `data` is ::Engine::ArgumentNullException("data").
  void SetData(std::string_view key, bool secure, const void* data, const ::Engine::TypeInfo& type);

  // Writes pending changes; false when some entry could not be saved (it stays unsaved).
  virtual bool Save() = 0;
  // Saves pending changes and releases the storage.
  virtual void Dispose() = 0;

 protected:
  // An empty key is ::Engine::ArgumentException "The key cannot be empty." naming "key".
  static void CheckKey(std::string_view key);
};

}  // namespace Utils::IO
