#pragma once
// One RSA key, imported from PEM text or DER bytes, with PKCS#1 v1.5 encryption and signatures.
// Reads public keys as X.509 SubjectPublicKeyInfo and private keys as PKCS#1 RSAPrivateKey (plain
// or encrypted the traditional OpenSSL way), PKCS#8 PrivateKeyInfo and PKCS#8
// EncryptedPrivateKeyInfo (PBES2 with PBKDF2-HMAC-SHA1 and DES-EDE3-CBC). Neither generates nor
// exports keys. Every DER read is bounds-checked: malformed keys give
// ::Engine::InvalidDataException "The provided key is of invalid or unsupported format.".
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// OpenSSL's key object (EVP_PKEY), declared here so that this header does not bring OpenSSL's own
// global names (among them a type called RSA) to its users.
struct evp_pkey_st;

namespace Utils::Encryption {

enum class EncryptionHashAlgs { MD5 = 0, SHA1 = 1, SHA256 = 2, SHA384 = 3, SHA512 = 4 };
// "MD5", "SHA1", "SHA256", "SHA384", "SHA512"; the value's number for any other.
std::string ToString(EncryptionHashAlgs alg);

enum class CipherMode { CBC = 1, ECB = 2, OFB = 3, CFB = 4, CTS = 5 };

class RSA {
 public:
  static constexpr std::string_view PemPubHeader = "-----BEGIN PUBLIC KEY-----";
  static constexpr std::string_view PemPubFooter = "-----END PUBLIC KEY-----";
  static constexpr std::string_view PemPrivHeader = "-----BEGIN RSA PRIVATE KEY-----";
  static constexpr std::string_view PemPrivFooter = "-----END RSA PRIVATE KEY-----";
  static constexpr std::string_view PemP8Header = "-----BEGIN PRIVATE KEY-----";
  static constexpr std::string_view PemP8Footer = "-----END PRIVATE KEY-----";
  static constexpr std::string_view PemP8EncHeader = "-----BEGIN ENCRYPTED PRIVATE KEY-----";
  static constexpr std::string_view PemP8EncFooter = "-----END ENCRYPTED PRIVATE KEY-----";

  // Takes ownership of a provider key; null is ::Engine::ArgumentNullException("crypto").
  explicit RSA(evp_pkey_st* crypto);
  ~RSA();
  RSA(RSA&& other) noexcept;
  RSA& operator=(RSA&& other) noexcept;
  RSA(const RSA&) = delete;
  RSA& operator=(const RSA&) = delete;
  // Releases the key once; later operations fail with ::Engine::CryptographicException.
  void Dispose();

  // RSAES-PKCS1-v1_5. Data longer than the modulus length minus 11 bytes, and provider failures,
  // are ::Engine::CryptographicException.
  std::vector<uint8_t> Encrypt(std::span<const uint8_t> data) const;
  std::vector<uint8_t> Decrypt(std::span<const uint8_t> data) const;

  // RSASSA-PKCS1-v1_5 over the hash of the buffer or range (Utils::IO::CheckByteRange, so an empty
  // buffer can never be signed).
  std::vector<uint8_t> SignData(std::span<const uint8_t> buffer, EncryptionHashAlgs hashAlg) const;
  std::vector<uint8_t> SignData(std::span<const uint8_t> buffer, int offset, int count,
                                EncryptionHashAlgs hashAlg) const;
  std::vector<uint8_t> SignHash(std::span<const uint8_t> rgbHash, EncryptionHashAlgs hashAlg) const;
  bool VerifyData(std::span<const uint8_t> buffer, std::span<const uint8_t> signature,
                  EncryptionHashAlgs hashAlg) const;
  bool VerifyHash(std::span<const uint8_t> rgbHash, std::span<const uint8_t> rgbSignature,
                  EncryptionHashAlgs hashAlg) const;

  // ::Engine::IOException / FileNotFoundException when the file cannot be read.
  static RSA CreateFromPemFile(const std::string& pemFile, std::optional<std::string_view> password = {});
  // An unknown PEM label, or a traditional encrypted key that cannot be read or decrypted, is
  // ::Engine::NotSupportedException "The provided PEM encoded key is not supported.".
  static RSA CreateFromPemKey(std::string_view pemKey, std::optional<std::string_view> password = {});
  static RSA CreateFromX509PublicKey(std::span<const uint8_t> publicKey);
  static RSA CreateFromRSAPrivateKey(std::span<const uint8_t> privateKey);
  static RSA CreateFromPkcs8PrivateKey(std::span<const uint8_t> privateKey);
  // A missing password is ::Engine::ArgumentNullException("password"); a wrong one is logged and
  // reported as ::Engine::ArgumentNullException("privateKey").
  static RSA CreateFromEncPkcs8PrivateKey(std::span<const uint8_t> privateKey,
                                          std::optional<std::string_view> password);

  // The DER bytes of a traditional PEM body (plain or "Proc-Type: 4,ENCRYPTED"), or none.
  static std::optional<std::vector<uint8_t>> DecodeOpenSSLPrivateKey(
      std::string_view body, std::optional<std::string_view> password);
  // PBKDF2-HMAC-SHA1 (24 bytes) and DES-EDE3-CBC; none (and a logged error) on failure.
  static std::optional<std::vector<uint8_t>> DecryptPBDK2(std::span<const uint8_t> data,
                                                          std::span<const uint8_t> salt,
                                                          std::span<const uint8_t> iv,
                                                          std::string_view password, int iterations);

  // The decoder a "DEK-Info" cipher name asks for.
  struct KeyDecoder {
    enum class Kind { AES, DES3, RC2 } kind;
    int keySize;  // bits
    CipherMode mode;
  };
  static std::optional<KeyDecoder> GetKeyDecoder(std::string_view encType);
  // OpenSSL's EVP_BytesToKey with MD5 and one round.
  static std::vector<uint8_t> GenerateDerivedKey(std::span<const uint8_t> salt,
                                                 std::span<const uint8_t> password, size_t bytesNeeded);
  static bool CompareArrays(std::span<const uint8_t> a, std::span<const uint8_t> b, size_t length);

 private:
  evp_pkey_st* Key() const;
  evp_pkey_st* crypto_ = nullptr;
};

}  // namespace Utils::Encryption
