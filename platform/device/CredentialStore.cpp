#include "platform/device/CredentialStore.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <sys/stat.h>

#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/device/Application.h"
#include "platform/device/Files.h"
#include "platform/device/Preferences.h"
#include "platform/runtime/Errors.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/PerWorld.h"

namespace Engine {

namespace {

constexpr char kMagic[4] = {'L', 'M', 'C', 'S'};
constexpr std::uint8_t kVersion = 1;
constexpr std::size_t kHeaderSize = 8, kNonceSize = 12, kTagSize = 16, kKeySize = 32;

using Bytes = std::vector<std::uint8_t>;

// Wipes its bytes when dropped, for keys and plaintexts.
struct SecretBytes {
  Bytes bytes;
  ~SecretBytes() { OPENSSL_cleanse(bytes.data(), bytes.size()); }
};

struct CipherContext {
  EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
  ~CipherContext() { EVP_CIPHER_CTX_free(ctx); }
};

Bytes Header() {
  Bytes header(kMagic, kMagic + 4);
  header.push_back(kVersion);
  header.insert(header.end(), 3, 0);
  return header;
}

Bytes Encrypt(const Bytes& key, const Bytes& plain) {
  Bytes out = Header();
  std::uint8_t nonce[kNonceSize];
  if (RAND_bytes(nonce, kNonceSize) != 1) throw CryptographicException("No random bytes for the nonce.");
  out.insert(out.end(), nonce, nonce + kNonceSize);
  CipherContext c;
  int len = 0;
  if (!c.ctx || EVP_EncryptInit_ex(c.ctx, EVP_aes_256_gcm(), nullptr, key.data(), nonce) != 1 ||
      EVP_EncryptUpdate(c.ctx, nullptr, &len, out.data(), static_cast<int>(kHeaderSize)) != 1)
    throw CryptographicException("The credential cipher could not start.");
  std::size_t start = out.size();
  out.resize(start + plain.size() + kTagSize);
  if (EVP_EncryptUpdate(c.ctx, out.data() + start, &len, plain.data(), static_cast<int>(plain.size())) != 1)
    throw CryptographicException("The credentials could not be encrypted.");
  int total = len;
  if (EVP_EncryptFinal_ex(c.ctx, out.data() + start + total, &len) != 1)
    throw CryptographicException("The credentials could not be encrypted.");
  total += len;
  if (EVP_CIPHER_CTX_ctrl(c.ctx, EVP_CTRL_GCM_GET_TAG, kTagSize, out.data() + start + total) != 1)
    throw CryptographicException("The credential tag could not be made.");
  out.resize(start + total + kTagSize);
  return out;
}

// The plaintext, or InvalidDataException when the file is not one of ours or fails its tag.
SecretBytes Decrypt(const Bytes& key, const Bytes& file) {
  if (file.size() < kHeaderSize + kNonceSize + kTagSize) throw InvalidDataException("truncated");
  if (!std::equal(file.begin(), file.begin() + kHeaderSize, Header().begin()))
    throw InvalidDataException("not a credential file of this version");
  const std::uint8_t* nonce = file.data() + kHeaderSize;
  const std::uint8_t* cipher = nonce + kNonceSize;
  std::size_t cipherSize = file.size() - kHeaderSize - kNonceSize - kTagSize;
  Bytes tag(file.end() - kTagSize, file.end());
  CipherContext c;
  SecretBytes plain;
  plain.bytes.resize(cipherSize + 16);
  int len = 0;
  if (!c.ctx || EVP_DecryptInit_ex(c.ctx, EVP_aes_256_gcm(), nullptr, key.data(), nonce) != 1 ||
      EVP_DecryptUpdate(c.ctx, nullptr, &len, file.data(), static_cast<int>(kHeaderSize)) != 1 ||
      EVP_DecryptUpdate(c.ctx, plain.bytes.data(), &len, cipher, static_cast<int>(cipherSize)) != 1)
    throw InvalidDataException("cannot be decrypted");
  int total = len;
  if (EVP_CIPHER_CTX_ctrl(c.ctx, EVP_CTRL_GCM_SET_TAG, kTagSize, tag.data()) != 1 ||
      EVP_DecryptFinal_ex(c.ctx, plain.bytes.data() + total, &len) != 1)
    throw InvalidDataException("failed its authentication (tampered or truncated)");
  plain.bytes.resize(static_cast<std::size_t>(total + len));
  return plain;
}

struct Store {
  std::mutex mutex;
  bool loaded = false;
  std::uint64_t generation = 0;
  std::string path, keyPath;
  SecretBytes key;  // empty until read or made
  std::map<std::string, std::string, std::less<>> secrets;

  ~Store() { Clear(); }

  void Clear() {
    for (auto& [name, secret] : secrets) OPENSSL_cleanse(secret.data(), secret.size());
    secrets.clear();
    OPENSSL_cleanse(key.bytes.data(), key.bytes.size());
    key.bytes.clear();
  }

  void SetAside(const std::string& file, const std::string& reason) {
    std::string aside = Files::KeepAside(file);
    // Written even while the app keeps the engine log off: a file set aside is always told.
    Log::Write(
        LogType::Error,
        "The credential file '" + file + "' " + reason + "; " +
            (aside.empty() ? std::string("it could not be moved aside") : "it is kept as '" + aside + "'") +
            " and the stored credentials are missing.",
        true);
  }

  void ReadKey() {
    if (!Files::Exists(keyPath)) return;
    try {
      Bytes bytes = Files::ReadAllBytes(keyPath);
      if (bytes.size() != kKeySize) throw InvalidDataException("has the wrong size");
      key.bytes = std::move(bytes);
      struct stat info {};
      if (::stat(keyPath.c_str(), &info) == 0 && (info.st_mode & 077) != 0) {
        Log::Warning("The credential key '" + keyPath + "' was readable by others; it is now owner-only.");
        ::chmod(keyPath.c_str(), 0600);
      }
    } catch (const std::exception& e) {
      SetAside(keyPath, std::string("cannot be used (") + e.what() + ")");
    }
  }

  void EnsureLoaded() {
    std::uint64_t current = Application::Generation();
    if (loaded && generation == current) return;
    Clear();
    loaded = true;
    generation = current;
    path = CredentialStore::FilePath();
    keyPath = CredentialStore::KeyPath();
    // Saves killed half-way leave their temporary files (each a copy of the secrets, encrypted).
    Files::RemoveLeftoverTemporaries(path);
    Files::RemoveLeftoverTemporaries(keyPath);
    ReadKey();
    if (!Files::Exists(path)) return;
    if (key.bytes.empty()) {
      SetAside(path, "cannot be decrypted: its key is missing");
      return;
    }
    try {
      SecretBytes plain = Decrypt(key.bytes, Files::ReadAllBytes(path));
      for (auto& entry : Preferences::Decode(plain.bytes)) {
        if (entry.type != Preferences::Entry::Type::String)
          throw InvalidDataException("holds a non-text entry");
        secrets[entry.key] = std::move(entry.stringValue);
        OPENSSL_cleanse(entry.stringValue.data(), entry.stringValue.size());
      }
    } catch (const std::exception& e) {
      secrets.clear();
      SetAside(path, std::string("cannot be read (") + e.what() + ")");
    }
  }

  void EnsureKey() {
    if (!key.bytes.empty()) return;
    SecretBytes fresh;
    fresh.bytes.resize(kKeySize);
    if (RAND_bytes(fresh.bytes.data(), kKeySize) != 1)
      throw CryptographicException("No random bytes for the key.");
    Files::CreateDirectory(Application::KeyStorePath());
    Files::ReplaceAtomically(keyPath, fresh.bytes, true);
    key.bytes = fresh.bytes;
  }

  void WriteLocked(const std::map<std::string, std::string, std::less<>>& next) {
    EnsureKey();
    std::vector<Preferences::Entry> entries;
    for (const auto& [name, secret] : next)
      entries.push_back({name, Preferences::Entry::Type::String, 0, 0, secret});
    SecretBytes plain{Preferences::Encode(entries)};
    for (auto& entry : entries) OPENSSL_cleanse(entry.stringValue.data(), entry.stringValue.size());
    Files::ReplaceAtomically(path, Encrypt(key.bytes, plain.bytes), true);
  }
};

// The secrets as read in this world; any thread may ask.
PerWorld<Store> store;

std::shared_ptr<Store> TheStore() { return store.Share(); }

}  // namespace

void CredentialStore::Put(std::string_view name, std::string_view secret) {
  auto held = TheStore();
  Store& s = *held;
  std::lock_guard lock(s.mutex);
  s.EnsureLoaded();
  auto next = s.secrets;
  next.insert_or_assign(std::string(name), std::string(secret));
  s.WriteLocked(next);
  s.secrets.swap(next);
  for (auto& [n, old] : next) OPENSSL_cleanse(old.data(), old.size());
}

std::optional<std::string> CredentialStore::Get(std::string_view name) {
  auto held = TheStore();
  Store& s = *held;
  std::lock_guard lock(s.mutex);
  s.EnsureLoaded();
  auto it = s.secrets.find(name);
  if (it == s.secrets.end()) return std::nullopt;
  return it->second;
}

bool CredentialStore::Has(std::string_view name) {
  auto held = TheStore();
  Store& s = *held;
  std::lock_guard lock(s.mutex);
  s.EnsureLoaded();
  return s.secrets.find(name) != s.secrets.end();
}

bool CredentialStore::Delete(std::string_view name) {
  auto held = TheStore();
  Store& s = *held;
  std::lock_guard lock(s.mutex);
  s.EnsureLoaded();
  if (s.secrets.find(name) == s.secrets.end()) return false;
  auto next = s.secrets;
  auto it = next.find(name);
  OPENSSL_cleanse(it->second.data(), it->second.size());
  next.erase(it);
  s.WriteLocked(next);
  s.secrets.swap(next);
  for (auto& [n, old] : next) OPENSSL_cleanse(old.data(), old.size());
  return true;
}

std::string CredentialStore::FilePath() { return Application::PersistentDataPath() + "/credentials.dat"; }

std::string CredentialStore::KeyPath() { return Application::KeyStorePath() + "/credentials.key"; }

}  // namespace Engine
