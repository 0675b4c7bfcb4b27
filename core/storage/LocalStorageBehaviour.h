#pragma once
// The storage component of the app's scenes: a local file store "store_{name}.save" in the
// persistent data folder, optionally with AES encryption of the secured entries.
#include <optional>
#include <string>
#include <vector>

#include "core/storage/StorageBehaviour.h"

namespace Utils::Engine::IO {

class LocalStorageBehaviour : public StorageBehaviour {
 public:
  // Placeholders only: a scene that enables encryption sets its own vector and salt.
  static constexpr std::string_view DefaultInitialVector = "4c756d656e6f53746f72616765495621";
  static constexpr std::string_view DefaultSalt = "4c756d656e6f5361";

  // What the scene sets; read when the component awakes.
  struct Settings {
    std::string storageName = "default";
    bool enableEncryption = false;
    // Hexadecimal; only the first 32 digits (16 bytes) and 16 digits (8 bytes) are used.
    std::string encryptionInitialVector{DefaultInitialVector};
    std::string encryptionSalt{DefaultSalt};
  };

  LocalStorageBehaviour() = default;
  explicit LocalStorageBehaviour(Settings settings) : settings_(std::move(settings)) {}

  // After Awake, the stripped name.
  const std::string& storageName() const { return settings_.storageName; }
  const Settings& settings() const { return settings_; }

  // Removes every character that is not a (Unicode) letter or digit, "-", "." or "_".
  static std::string StripIllegalCharacters(std::string_view text);

 protected:
  // Opens the store; a bad vector or salt is logged and the store opens without encryption. A
  // character that is not a hex digit in the used part of either ends the creation with
  // Engine::FormatException.
  std::unique_ptr<::Utils::IO::IStorage> CreateStorage() override;

 private:
  Settings settings_;
};

}  // namespace Utils::Engine::IO
