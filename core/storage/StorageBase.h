#pragma once
// The abstract base of keyed storages: the text forms of get and set on top of a few byte
// operations that a concrete storage supplies.
// Key checks of every operation: an empty key is ::Engine::ArgumentException "The key cannot be
// empty." naming "key".
#include "core/storage/IStorage.h"

namespace Utils::IO {

class StorageBase : public IStorage {
 public:
  ByteData GetByteData(std::string_view key) override;
  std::optional<std::string> GetStringData(std::string_view key) override;
  bool TryGetStringData(std::string_view key, std::string& text) override;
  using IStorage::GetStringData;
  using IStorage::TryGetStringData;
  // The whole array through the ranged form.
  void SetByteData(std::string_view key, bool secure, std::span<const uint8_t> data) override;
  using IStorage::SetByteData;
  void SetStringData(std::string_view key, bool secure, std::string_view text) override;
  using IStorage::SetStringData;

  void Dispose() override { Dispose(true); }

 protected:
  // `disposing` is false when called from a destructor.
  virtual void Dispose(bool disposing) { (void)disposing; }
};

}  // namespace Utils::IO
