#include "core/crypto/AES.h"

#include <string>

#include "core/crypto/Cipher.h"

#include "core/io/ByteRange.h"
#include "platform/runtime/Errors.h"

namespace Utils::Encryption {

namespace {

constexpr size_t kChunk = 128;

void CheckPassword(std::string_view password) {
  if (password.empty()) throw ::Engine::ArgumentException("The password cannot be empty.", "password");
}
void CheckReadable(IO::Stream& stream) {
  if (!stream.CanRead()) throw ::Engine::ArgumentException("Cannot read from the provided stream.", "stream");
}
void CheckWritable(IO::Stream& stream, const char* name) {
  if (!stream.CanWrite()) throw ::Engine::ArgumentException("Cannot write to the provided stream.", name);
}

// Clears the derived key when the call ends.
struct KeyBytes {
  std::vector<uint8_t> bytes;
  ~KeyBytes() { Internal::Cleanse(bytes); }
};

}  // namespace

AES::AES(std::span<const uint8_t> iv, std::span<const uint8_t> salt) {
  if (iv.size() != IVSize)
    throw ::Engine::ArgumentException("The initial vector must be " + std::to_string(IVSize) + " bytes long.",
                                      "iv");
  if (salt.size() != SaltSize)
    throw ::Engine::ArgumentException("The salt must be " + std::to_string(SaltSize) + " bytes long.",
                                      "salt");
  initialVectorBytes_.assign(iv.begin(), iv.end());
  saltBytes_.assign(salt.begin(), salt.end());
}

std::vector<uint8_t> AES::DeriveKey(std::string_view password) const {
  CheckPassword(password);
  return Internal::Pbkdf2Sha1(IO::AsBytes(password), saltBytes_, Iterations, KeySize / 8);
}

void AES::Transform(bool encrypt, std::string_view password, IO::Stream& input, IO::Stream& output) const {
  KeyBytes key{DeriveKey(password)};
  Internal::CipherStream("AES-256-CBC", encrypt, true, key.bytes, initialVectorBytes_, input, output, kChunk);
}

std::vector<uint8_t> AES::Encrypt(std::string_view password, std::span<const uint8_t> data) const {
  return Encrypt(password, data, 0, static_cast<int>(data.size()));
}

std::vector<uint8_t> AES::Encrypt(std::string_view password, std::span<const uint8_t> data, int offset,
                                  int count) const {
  CheckPassword(password);
  auto range = IO::CheckedRange(data, offset, count);
  IO::MemoryStream output(range.size() + 16);
  auto input = IO::MemoryStream::ReadOnly(range);
  Transform(true, password, input, output);
  return output.TakeBytes();
}

std::vector<uint8_t> AES::Encrypt(std::string_view password, IO::Stream& stream) const {
  CheckPassword(password);
  CheckReadable(stream);
  IO::MemoryStream output;
  Transform(true, password, stream, output);
  return output.TakeBytes();
}

void AES::Encrypt(std::string_view password, std::span<const uint8_t> data,
                  IO::Stream& encryptedStream) const {
  Encrypt(password, data, 0, static_cast<int>(data.size()), encryptedStream);
}

void AES::Encrypt(std::string_view password, std::span<const uint8_t> data, int offset, int count,
                  IO::Stream& encryptedStream) const {
  CheckPassword(password);
  auto range = IO::CheckedRange(data, offset, count);
  CheckWritable(encryptedStream, "encryptedStream");
  auto input = IO::MemoryStream::ReadOnly(range);
  Transform(true, password, input, encryptedStream);
}

void AES::Encrypt(std::string_view password, IO::Stream& stream, IO::Stream& encryptedStream) const {
  CheckPassword(password);
  CheckReadable(stream);
  CheckWritable(encryptedStream, "encryptedStream");
  Transform(true, password, stream, encryptedStream);
}

std::vector<uint8_t> AES::Decrypt(std::string_view password, std::span<const uint8_t> data) const {
  return Decrypt(password, data, 0, static_cast<int>(data.size()));
}

std::vector<uint8_t> AES::Decrypt(std::string_view password, std::span<const uint8_t> data, int offset,
                                  int count) const {
  CheckPassword(password);
  auto range = IO::CheckedRange(data, offset, count);
  IO::MemoryStream output(range.size());
  auto input = IO::MemoryStream::ReadOnly(range);
  Transform(false, password, input, output);
  return output.TakeBytes();
}

std::vector<uint8_t> AES::Decrypt(std::string_view password, IO::Stream& stream) const {
  CheckPassword(password);
  CheckReadable(stream);
  IO::MemoryStream output;
  Transform(false, password, stream, output);
  return output.TakeBytes();
}

void AES::Decrypt(std::string_view password, std::span<const uint8_t> data,
                  IO::Stream& decryptedStream) const {
  Decrypt(password, data, 0, static_cast<int>(data.size()), decryptedStream);
}

void AES::Decrypt(std::string_view password, std::span<const uint8_t> data, int offset, int count,
                  IO::Stream& decryptedStream) const {
  CheckPassword(password);
  auto range = IO::CheckedRange(data, offset, count);
  CheckWritable(decryptedStream, "decryptedStream");
  auto input = IO::MemoryStream::ReadOnly(range);
  Transform(false, password, input, decryptedStream);
}

void AES::Decrypt(std::string_view password, IO::Stream& stream, IO::Stream& decryptedStream) const {
  CheckPassword(password);
  CheckReadable(stream);
  CheckWritable(decryptedStream, "decryptedStream");
  Transform(false, password, stream, decryptedStream);
}

}  // namespace Utils::Encryption
