#pragma once
// A keyed storage that forwards to a store it can replace: every operation runs under a shared
// lock, a replacement (the root folder changed) under an exclusive one, so pool threads may write
// through the proxy while the main thread moves it.
#include <functional>
#include <memory>
#include <shared_mutex>
#include <string>

#include "core/storage/IStorage.h"

namespace VazDashboard::Services::Storage {

class StorageInstanceProxy : public Utils::IO::IStorage {
 public:
  using Factory = std::function<std::shared_ptr<Utils::IO::IStorage>(const std::string& relativePath)>;

  // Opens the store at once.
  StorageInstanceProxy(Factory createStorage, const std::string& relativePath);

  // Disposes the current store and opens a new one for the path.
  void ResetStorageInstance(const std::string& relativePath);

  int Count() const override { return Shared()->Count(); }
  int64_t TotalSize() const override { return Shared()->TotalSize(); }
  bool IsModified() const override { return Shared()->IsModified(); }
  void Clear() override { Exclusive()->Clear(); }
  bool ContainsKey(std::string_view key) const override { return Shared()->ContainsKey(key); }
  bool RemoveKey(std::string_view key) override { return Shared()->RemoveKey(key); }
  std::shared_ptr<Utils::IO::IStorageEntry> GetEntry(std::string_view key) const override {
    return Shared()->GetEntry(key);
  }
  std::unique_ptr<Utils::IO::IStorageEnumerator> GetEnumerator() override {
    return Shared()->GetEnumerator();
  }
  Utils::IO::ByteData GetByteData(std::string_view key) override { return Shared()->GetByteData(key); }
  bool TryGetByteData(std::string_view key, Utils::IO::ByteData& data) override {
    return Shared()->TryGetByteData(key, data);
  }
  std::optional<std::string> GetStringData(std::string_view key) override {
    return Shared()->GetStringData(key);
  }
  bool TryGetStringData(std::string_view key, std::string& text) override {
    return Shared()->TryGetStringData(key, text);
  }
  void SetByteData(std::string_view key, bool secure, std::span<const uint8_t> data) override {
    Shared()->SetByteData(key, secure, data);
  }
  void SetByteData(std::string_view key, bool secure, std::span<const uint8_t> data, int offset,
                   int count) override {
    Shared()->SetByteData(key, secure, data, offset, count);
  }
  void SetStringData(std::string_view key, bool secure, std::string_view text) override {
    Shared()->SetStringData(key, secure, text);
  }
  bool Save() override { return Shared()->Save(); }
  void Dispose() override;

 private:
  // The current store, held with the lock for the length of one call.
  template <class Lock>
  struct Held {
    Lock lock;
    Utils::IO::IStorage* store;
    Utils::IO::IStorage* operator->() const { return store; }
  };
  Held<std::shared_lock<std::shared_mutex>> Shared() const {
    return {std::shared_lock(mutex), storage.get()};
  }
  Held<std::unique_lock<std::shared_mutex>> Exclusive() const {
    return {std::unique_lock(mutex), storage.get()};
  }

  mutable std::shared_mutex mutex;
  std::shared_ptr<Utils::IO::IStorage> storage;
  Factory createStorage;
};

}  // namespace VazDashboard::Services::Storage
