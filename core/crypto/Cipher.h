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
// Errors (an unknown cipher, a wrong key or vector length, bad padding) are
// Engine::CryptographicException.
void CipherStream(std::string_view cipherName, bool encrypt, bool padding, std::span<const uint8_t> key,
                  std::span<const uint8_t> iv, IO::Stream& input, IO::Stream& output, size_t chunk = 128);
std::vector<uint8_t> CipherBytes(std::string_view cipherName, bool encrypt, bool padding,
                                 std::span<const uint8_t> key, std::span<const uint8_t> iv,
                                 std::span<const uint8_t> data);

// Overwrites secrets before their memory is released.
void Cleanse(std::span<uint8_t> bytes);
void Cleanse(std::string& text);

}  // namespace Utils::Encryption::Internal
