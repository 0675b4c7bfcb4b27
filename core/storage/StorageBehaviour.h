#pragma once
// A scene component that owns a keyed storage and forwards the whole storage interface to it.
// The storage is made by CreateStorage when the component awakes and disposed (which saves pending
// changes) when the component is destroyed. Disposing the component destroys the component.
#include <memory>

#include "core/storage/IStorage.h"
#include "platform/scene/GameObject.h"

namespace Utils::Engine::IO {

class StorageBehaviour : public ::Engine::MonoBehaviour, public ::Utils::IO::IStorage {
 public:
  StorageBehaviour(const StorageBehaviour&) = delete;
  StorageBehaviour& operator=(const StorageBehaviour&) = delete;

  // Null before Awake and after destruction.
  ::Utils::IO::IStorage* Storage() const { return storage_.get(); }

  int Count() const override { return Get().Count(); }
  int64_t TotalSize() const override { return Get().TotalSize(); }
  bool IsModified() const override { return Get().IsModified(); }
  void Clear() override { Get().Clear(); }
  bool ContainsKey(std::string_view key) const override { return Get().ContainsKey(key); }
  bool RemoveKey(std::string_view key) override { return Get().RemoveKey(key); }
  std::shared_ptr<::Utils::IO::IStorageEntry> GetEntry(std::string_view key) const override {
    return Get().GetEntry(key);
  }
  std::unique_ptr<::Utils::IO::IStorageEnumerator> GetEnumerator() override { return Get().GetEnumerator(); }
  ::Utils::IO::ByteData GetByteData(std::string_view key) override { return Get().GetByteData(key); }
  bool TryGetByteData(std::string_view key, ::Utils::IO::ByteData& data) override {
    return Get().TryGetByteData(key, data);
  }
  std::optional<std::string> GetStringData(std::string_view key) override { return Get().GetStringData(key); }
  bool TryGetStringData(std::string_view key, std::string& text) override {
    return Get().TryGetStringData(key, text);
  }
  std::optional<std::string> GetStringData(std::string_view key,
                                           const ::Engine::Encoding* encoding) override {
    return Get().GetStringData(key, encoding);
  }
  bool TryGetStringData(std::string_view key, const ::Engine::Encoding* encoding,
                        std::string& text) override {
    return Get().TryGetStringData(key, encoding, text);
  }
  void SetByteData(std::string_view key, bool secure, std::span<const uint8_t> data) override {
    Get().SetByteData(key, secure, data);
  }
  void SetByteData(std::string_view key, bool secure, std::span<const uint8_t> data, int offset,
                   int count) override {
    Get().SetByteData(key, secure, data, offset, count);
  }
  void SetStringData(std::string_view key, bool secure, std::string_view text) override {
    Get().SetStringData(key, secure, text);
  }
  void SetStringData(std::string_view key, bool secure, std::string_view text,
                     const ::Engine::Encoding* encoding) override {
    Get().SetStringData(key, secure, text, encoding);
  }
  bool Save() override { return Get().Save(); }
  // Destroys this component (at the end of the frame), which disposes the storage.
  void Dispose() override;

 protected:
  StorageBehaviour() = default;
  // The storage to use.
  virtual std::unique_ptr<::Utils::IO::IStorage> CreateStorage() = 0;

  void Awake() override;
  void OnDestroy() override;

 private:
  // Engine::InvalidOperationException when there is no storage (before Awake, after destruction).
  ::Utils::IO::IStorage& Get() const;

  std::unique_ptr<::Utils::IO::IStorage> storage_;
};

}  // namespace Utils::Engine::IO
