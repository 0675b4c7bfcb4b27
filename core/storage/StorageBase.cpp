#include "core/storage/StorageBase.h"

#include "platform/runtime/Errors.h"

namespace Utils::IO {

ByteData StorageBase::GetByteData(std::string_view key) {
  ByteData data;
  return TryGetByteData(key, data) ? data : nullptr;
}

std::optional<std::string> StorageBase::GetStringData(std::string_view key) {
  return GetStringData(key, &::Engine::Encoding::UTF8());
}

bool StorageBase::TryGetStringData(std::string_view key, std::string& text) {
  return TryGetStringData(key, &::Engine::Encoding::UTF8(), text);
}

void StorageBase::SetByteData(std::string_view key, bool secure, std::span<const uint8_t> data) {
  CheckKey(key);
  SetByteData(key, secure, data, 0, static_cast<int>(data.size()));
}

void StorageBase::SetStringData(std::string_view key, bool secure, std::string_view text) {
  SetStringData(key, secure, text, &::Engine::Encoding::UTF8());
}

std::optional<std::string> IStorage::GetStringData(std::string_view key, const ::Engine::Encoding* encoding) {
  CheckKey(key);
  if (!encoding) throw ::Engine::ArgumentNullException("encoding");
  auto data = GetByteData(key);
  if (!data) return std::nullopt;
  return encoding->GetString(*data);
}

bool IStorage::TryGetStringData(std::string_view key, const ::Engine::Encoding* encoding, std::string& text) {
  CheckKey(key);
  if (!encoding) throw ::Engine::ArgumentNullException("encoding");
  ByteData data;
  if (!TryGetByteData(key, data) || !data) {
    text.clear();
    return false;
  }
  text = encoding->GetString(*data);
  return true;
}

void IStorage::SetStringData(std::string_view key, bool secure, std::string_view text,
                             const ::Engine::Encoding* encoding) {
  CheckKey(key);
  if (!encoding) throw ::Engine::ArgumentNullException("encoding");
  auto bytes = encoding->GetBytes(text);
  SetByteData(key, secure, bytes, 0, static_cast<int>(bytes.size()));
}

void IStorage::CheckKey(std::string_view key) {
  if (key.empty()) throw ::Engine::ArgumentException("The key cannot be empty.", "key");
}

void IStorage::SetData(std::string_view key, bool secure, const void* data, const ::Engine::TypeInfo& type) {
  CheckKey(key);
  if (!data) throw ::Engine::ArgumentNullException("data");
  SetStringData(key, secure, Json::Serialize(data, type, nullptr, true));
}

}  // namespace Utils::IO
