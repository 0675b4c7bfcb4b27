#pragma once
// Thin helpers over OpenSSL's EVP cipher and PBKDF2, shared by AES and the RSA key decoders.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/io/Stream.h"

namespace Utils::Encryption::Internal {

// PBKDF2 with HMAC-SHA1 (RFC 2898): `length` bytes from the password bytes, salt and rounds.
std::vector<uint8_t> Pbkdf2Sha1(std::span<const uint8_t> password, std::span<const uint8_t> salt,
                                int iterations, size_t length);

// A block cipher by OpenSSL name ("AES-256-CBC", "DES-EDE3-CBC", "RC2-40-CBC", ...), run over a
// whole stream in chunks of `chunk` bytes. Without padding the input must fill whole blocks.
// `rc2KeyBits`, when not 0, is RC2's effective key length: OpenSSL's "RC2-CBC", "RC2-ECB", ...
// otherwise use 128 bits whatever the key's length. Errors (an unknown or unavailable cipher,
// named in the message; a wrong key or vector length; bad padding) are ::Engine::CryptographicException.
void CipherStream(std::string_view cipherName, bool encrypt, bool padding, std::span<const uint8_t> key,
                  std::span<const uint8_t> iv, IO::Stream& input, IO::Stream& output, size_t chunk = 128,
                  int rc2KeyBits = 0);
std::vector<uint8_t> CipherBytes(std::string_view cipherName, bool encrypt, bool padding,
                                 std::span<const uint8_t> key, std::span<const uint8_t> iv,
                                 std::span<const uint8_t> data, int rc2KeyBits = 0);

// Decrypts cipher-text stealing as OpenSSL's "-CBC-CTS" ciphers write it by default (CBC-CS1):
// CBC whose last block may be partial, the one before it cut to the partial length; no padding.
// `blockCipher` names the cipher without its mode ("AES-256", "DES-EDE3", "RC2"), so that every
// block cipher has the mode. Data shorter than one block is ::Engine::CryptographicException.
std::vector<uint8_t> DecryptCbcCts(std::string_view blockCipher, std::span<const uint8_t> key,
                                   std::span<const uint8_t> iv, std::span<const uint8_t> data,
                                   int rc2KeyBits = 0);

// Overwrites secrets before their memory is released.
void Cleanse(std::span<uint8_t> bytes);
void Cleanse(std::string& text);

}  // namespace Utils::Encryption::Internal
