#pragma once
// AES-256 in CBC mode with PKCS #7 padding under a text password. One object holds a fixed initial
// vector and salt; the key is derived anew on every call with PBKDF2 (HMAC-SHA1, 1000 rounds) from
// the password's UTF-8 bytes. Output is the bare cipher text (no header, vector or salt).
//
// Argument errors, in the order tested: an empty password (::Engine::ArgumentException "The password
// cannot be empty.", "password"); an unreadable input stream ("Cannot read from the provided
// stream.", "stream"); ranges as Utils::IO::CheckByteRange (so an empty array is refused naming
// "offset"); an unwritable output stream ("Cannot write to the provided stream.", naming it).
// A cipher text of a wrong length or padding fails with ::Engine::CryptographicException.
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "core/io/Stream.h"

namespace Utils::Encryption {

class AES {
 public:
  static constexpr int KeySize = 256;
  static constexpr int BlockSize = 128;
  static constexpr int IVSize = 16;
  static constexpr int SaltSize = 8;
  static constexpr int Iterations = 1000;

  // `iv` must be 16 bytes ("The initial vector must be 16 bytes long.", "iv"), `salt` 8 bytes
  // ("The salt must be 8 bytes long.", "salt").
  AES(std::span<const uint8_t> iv, std::span<const uint8_t> salt);

  std::vector<uint8_t> Encrypt(std::string_view password, std::span<const uint8_t> data) const;
  std::vector<uint8_t> Encrypt(std::string_view password, std::span<const uint8_t> data, int offset,
                               int count) const;
  // What can still be read from `stream`, from its current position.
  std::vector<uint8_t> Encrypt(std::string_view password, IO::Stream& stream) const;
  void Encrypt(std::string_view password, std::span<const uint8_t> data, IO::Stream& encryptedStream) const;
  void Encrypt(std::string_view password, std::span<const uint8_t> data, int offset, int count,
               IO::Stream& encryptedStream) const;
  void Encrypt(std::string_view password, IO::Stream& stream, IO::Stream& encryptedStream) const;

  std::vector<uint8_t> Decrypt(std::string_view password, std::span<const uint8_t> data) const;
  std::vector<uint8_t> Decrypt(std::string_view password, std::span<const uint8_t> data, int offset,
                               int count) const;
  std::vector<uint8_t> Decrypt(std::string_view password, IO::Stream& stream) const;
  void Decrypt(std::string_view password, std::span<const uint8_t> data, IO::Stream& decryptedStream) const;
  void Decrypt(std::string_view password, std::span<const uint8_t> data, int offset, int count,
               IO::Stream& decryptedStream) const;
  void Decrypt(std::string_view password, IO::Stream& stream, IO::Stream& decryptedStream) const;

  // The 32-byte key the password gives (PBKDF2 over its UTF-8 bytes and the salt).
  std::vector<uint8_t> DeriveKey(std::string_view password) const;

 private:
  void Transform(bool encrypt, std::string_view password, IO::Stream& input, IO::Stream& output) const;

  std::vector<uint8_t> initialVectorBytes_;
  std::vector<uint8_t> saltBytes_;
};

}  // namespace Utils::Encryption
