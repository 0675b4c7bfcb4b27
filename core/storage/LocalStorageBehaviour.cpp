#include "core/storage/LocalStorageBehaviour.h"

#include <filesystem>

#include "core/crypto/HexUtils.h"
#include "core/storage/LocalFileStorage.h"
#include "platform/device/Application.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Text.h"
#include "platform/runtime/Utf8.h"

namespace Utils::Engine::IO {

namespace {

// As the app's log wrapper writes an error with a context: the message alone, always.
void LogErrorWithContext(const std::string& message) {
  ::Engine::Log::Write(::Engine::LogType::Error, message, /*force=*/true);
}

// The first `digits` characters as `digits / 2` bytes, or none when the text is shorter.
std::optional<std::vector<uint8_t>> HexPrefix(const std::string& text, size_t digits) {
  std::string prefix;
  size_t taken = 0;
  for (char32_t c : ::Engine::Utf8::CodePoints(text)) {
    if (taken == digits) break;
    ::Engine::Utf8::Append(prefix, c);
    ++taken;
  }
  if (taken < digits) return std::nullopt;
  auto bytes = ::Utils::HexUtils::HexToBytes(prefix);
  if (bytes.size() != digits / 2) return std::nullopt;
  return bytes;
}

}  // namespace

std::string LocalStorageBehaviour::StripIllegalCharacters(std::string_view text) {
  std::string out;
  for (char32_t c : ::Engine::Utf8::CodePoints(text))
    if (::Engine::Strings::IsLetterOrDigit(c) || c == U'-' || c == U'.' || c == U'_')
      ::Engine::Utf8::Append(out, c);
  return out;
}

std::unique_ptr<::Utils::IO::IStorage> LocalStorageBehaviour::CreateStorage() {
  std::optional<std::vector<uint8_t>> iv, salt;
  if (settings_.enableEncryption) {
    iv = HexPrefix(settings_.encryptionInitialVector, 32);
    if (!iv) LogErrorWithContext("The encryption initial vector must be 16 bytes long represented in HEX.");
    salt = HexPrefix(settings_.encryptionSalt, 16);
    if (!salt) LogErrorWithContext("The encryption salt must be 8 bytes long represented in HEX.");
  }
  settings_.storageName = StripIllegalCharacters(settings_.storageName);
  auto path = std::filesystem::absolute(std::filesystem::path(::Engine::Application::PersistentDataPath()) /
                                        ::Engine::Format("store_{0}.save", settings_.storageName));
  auto store = std::make_unique<::Utils::IO::LocalFileStorage>(path.string());
  if (iv && salt) store->SetupEncryption(*iv, *salt);
  return store;
}

}  // namespace Utils::Engine::IO
