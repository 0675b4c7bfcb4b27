#pragma once
// Protected storage of named secrets (passwords, tokens), never in the preference store and never
// in a log. The secrets live in "credentials.dat" in the persistent data folder, encrypted with
// AES-256-GCM under a per-install random key kept apart in "credentials.key" in the key-store
// folder; both files are owner-only (0600) and written atomically.
//
// A secrets file that is tampered with or truncated, or whose key is gone, is logged (without
// any secret), renamed aside ("credentials.dat.corrupt-<n>") and the store starts empty: every
// name reads as missing. Thread-safe.
//
// File: "LMCS", version byte 1, three zero bytes, a 12-byte nonce, the ciphertext, the 16-byte
// tag; the first 8 bytes are authenticated too. The plaintext is the preference file format
// holding one string entry per secret.
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

class CredentialStore {
 public:
  // Stores or replaces a secret and writes the file; IOException or CryptographicException when
  // it cannot be kept (the store in memory is left as it was).
  static void Put(std::string_view name, std::string_view secret);
  static std::optional<std::string> Get(std::string_view name);
  static bool Has(std::string_view name);
  // Removes a secret; false when there was none.
  static bool Delete(std::string_view name);

  static std::string FilePath();
  static std::string KeyPath();
};

}  // namespace Engine
