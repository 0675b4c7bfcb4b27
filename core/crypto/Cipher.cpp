/*
 * Runs OpenSSL ciphers over streams and byte arrays, derives keys from passwords and wipes
 * secrets. CipherStream does the cipher work: it fetches the cipher by name, sets the context up
 * in a fixed order, then pumps chunks from input to output. CipherBytes wraps it for data in
 * memory, and DecryptCbcCts is built from two CipherBytes passes. Failures of OpenSSL calls that
 * are checked here surface as CryptographicException, and the OpenSSL objects are held by
 * unique_ptr so that a throw releases them.
 */
#include "core/crypto/Cipher.h"

#include <openssl/core_names.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/provider.h>

#include <cstdlib>
#include <memory>
#include <mutex>

#include "platform/runtime/Errors.h"

namespace Utils::Encryption::Internal {

namespace {

struct CipherCtxDeleter {
  void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};
struct CipherDeleter {
  void operator()(EVP_CIPHER* cipher) const { EVP_CIPHER_free(cipher); }
};

// RC2 lives in OpenSSL's legacy provider; the default one must stay loaded beside it. Both are
// unloaded at exit, before OpenSSL's own clean-up, so that nothing of theirs is left behind.
void LoadProvidersForOldCiphers() {
  // Callers that arrive together wait until the loads are finished, so the second fetch in
  // FetchCipher sees their outcome. A provider that fails to load leaves a null pointer and is not
  // tried again.
  static std::once_flag once;
  std::call_once(once, [] {
    static OSSL_PROVIDER* defaultProvider = OSSL_PROVIDER_load(nullptr, "default");
    static OSSL_PROVIDER* legacyProvider = OSSL_PROVIDER_load(nullptr, "legacy");
    // Exit handlers run in reverse order of registration, so this one has to be registered after
    // the loads. The pointers are static because a handler without captures can reach only such
    // variables.
    std::atexit([] {
      if (legacyProvider) OSSL_PROVIDER_unload(legacyProvider);
      if (defaultProvider) OSSL_PROVIDER_unload(defaultProvider);
    });
  });
}

std::unique_ptr<EVP_CIPHER, CipherDeleter> FetchCipher(std::string_view name) {
  // A string_view need not end in a zero byte, which the C interface requires.
  std::string cipherName(name);
  EVP_CIPHER* cipher = EVP_CIPHER_fetch(nullptr, cipherName.c_str(), nullptr);
  // The first try uses what is already loaded. Only a name that fails, such as an RC2 one, brings
  // in the legacy provider; an unknown name does so too and then throws below.
  if (!cipher) {
    LoadProvidersForOldCiphers();
    cipher = EVP_CIPHER_fetch(nullptr, cipherName.c_str(), nullptr);
  }
  if (!cipher) throw ::Engine::CryptographicException("The cipher is not supported: " + cipherName);
  return std::unique_ptr<EVP_CIPHER, CipherDeleter>(cipher);
}

}  // namespace

std::vector<uint8_t> Pbkdf2Sha1(std::span<const uint8_t> password, std::span<const uint8_t> salt,
                                int iterations, size_t length) {
  if (iterations < 1) throw ::Engine::CryptographicException("The iteration count must be positive.");
  std::vector<uint8_t> out(length);
  // The data pointer of an empty span may be null, so an empty password or salt is passed as a
  // real address with length 0.
  static const uint8_t kNone = 0;
  if (PKCS5_PBKDF2_HMAC(password.empty() ? reinterpret_cast<const char*>(&kNone)
                                         : reinterpret_cast<const char*>(password.data()),
                        static_cast<int>(password.size()), salt.empty() ? &kNone : salt.data(),
                        static_cast<int>(salt.size()), iterations, EVP_sha1(), static_cast<int>(length),
                        out.data()) != 1)
    throw ::Engine::CryptographicException("The key could not be derived from the password.");
  return out;
}

void CipherStream(std::string_view cipherName, bool encrypt, bool padding, std::span<const uint8_t> key,
                  std::span<const uint8_t> iv, IO::Stream& input, IO::Stream& output, size_t chunk,
                  int rc2KeyBits) {
  auto cipher = FetchCipher(cipherName);
  int ivLength = EVP_CIPHER_get_iv_length(cipher.get());
  // ECB ciphers report a vector length of 0 and skip this test, so an empty vector is fine for
  // them. A vector longer than needed is accepted, and only its first ivLength bytes are used.
  if (ivLength > 0 && iv.size() < static_cast<size_t>(ivLength))
    throw ::Engine::CryptographicException(
        "Specified initialization vector (IV) does not match the block size for this algorithm.");
  std::unique_ptr<EVP_CIPHER_CTX, CipherCtxDeleter> ctx(EVP_CIPHER_CTX_new());
  // This first call fixes only the cipher and the direction. The key is left null because the RC2
  // bits and the key length must be in place before the key is set by the second call.
  if (!ctx || EVP_CipherInit_ex2(ctx.get(), cipher.get(), nullptr, nullptr, encrypt ? 1 : 0, nullptr) != 1)
    throw ::Engine::CryptographicException("The cipher could not be set up.");
  if (rc2KeyBits > 0) {
    // Read when the key is set, so it goes first.
    size_t bits = static_cast<size_t>(rc2KeyBits);
    OSSL_PARAM params[] = {OSSL_PARAM_construct_size_t(OSSL_CIPHER_PARAM_RC2_KEYBITS, &bits),
                           OSSL_PARAM_construct_end()};
    if (EVP_CIPHER_CTX_set_params(ctx.get(), params) != 1)
      throw ::Engine::CryptographicException("The effective key length cannot be set for the cipher " +
                                             std::string(cipherName));
  }
  // Refused for a fixed-length cipher given another length (providers do not flag variable ones).
  if (EVP_CIPHER_CTX_set_key_length(ctx.get(), static_cast<int>(key.size())) != 1 ||
      EVP_CipherInit_ex2(ctx.get(), nullptr, key.data(), ivLength > 0 ? iv.data() : nullptr, encrypt ? 1 : 0,
                         nullptr) != 1)
    throw ::Engine::CryptographicException("Specified key is not a valid size for this algorithm.");
  EVP_CIPHER_CTX_set_padding(ctx.get(), padding ? 1 : 0);
  // An update can also give out bytes held back from the call before, so its output may be longer
  // than its input; the extra 64 bytes leave room for that.
  std::vector<uint8_t> in(chunk), out(chunk + 64);
  bool any = false;
  // Reads may be of any length, since the context keeps an unfinished block until the next update;
  // a read of 0 bytes ends the input.
  for (size_t n; (n = input.Read(in)) > 0;) {
    int produced = 0;
    if (EVP_CipherUpdate(ctx.get(), out.data(), &produced, in.data(), static_cast<int>(n)) != 1)
      throw ::Engine::CryptographicException("The data could not be transformed.");
    if (produced > 0) output.Write(std::span(out).first(static_cast<size_t>(produced)));
    any = true;
  }
  int produced = 0;
  if (EVP_CipherFinal_ex(ctx.get(), out.data(), &produced) != 1) {
    // Without padding, or when encrypting, the final step fails because bytes of an unfinished
    // block are left over. When decrypting with padding, the message depends on whether any input
    // was read at all.
    if (encrypt || !padding)
      throw ::Engine::CryptographicException("The input data is not a complete block.");
    throw ::Engine::CryptographicException(any ? "Padding is invalid and cannot be removed."
                                               : "The input data is not a complete block.");
  }
  if (produced > 0) output.Write(std::span(out).first(static_cast<size_t>(produced)));
}

std::vector<uint8_t> CipherBytes(std::string_view cipherName, bool encrypt, bool padding,
                                 std::span<const uint8_t> key, std::span<const uint8_t> iv,
                                 std::span<const uint8_t> data, int rc2KeyBits) {
  auto input = IO::MemoryStream::ReadOnly(data);
  IO::MemoryStream output(data.size() + 32);
  CipherStream(cipherName, encrypt, padding, key, iv, input, output, 4096, rc2KeyBits);
  return output.TakeBytes();
}

std::vector<uint8_t> DecryptCbcCts(std::string_view blockCipher, std::span<const uint8_t> key,
                                   std::span<const uint8_t> iv, std::span<const uint8_t> data,
                                   int rc2KeyBits) {
  std::string cbc = std::string(blockCipher) + "-CBC", ecb = std::string(blockCipher) + "-ECB";
  // The fetched cipher is a temporary that lives to the end of this statement, long enough to ask
  // for its block size.
  size_t block = static_cast<size_t>(EVP_CIPHER_get_block_size(FetchCipher(ecb).get()));
  if (block == 0 || data.size() < block)
    throw ::Engine::CryptographicException("The input data is shorter than one block of " + cbc + "-CTS.");
  size_t partial = data.size() % block;
  // With whole blocks only, this form of stealing is the same as plain CBC.
  if (partial == 0) return CipherBytes(cbc, false, false, key, iv, data, rc2KeyBits);
  // The data is C1 .. Cn-2, the first `partial` bytes of Cn-1, then Cn, where C is the CBC
  // encryption of the plain text padded with zeros. Decrypting Cn alone gives Cn-1 xor that padded
  // last block: its tail is the missing tail of Cn-1, its head xor Cn-1's head the plain tail.
  size_t cut = data.size() - block - partial;
  // With 16-byte blocks and 37 bytes of data, partial is 5 and cut is 16: bytes 0 to 15 are C1, 16
  // to 20 the start of C2, and 21 to 36 are C3, decrypted here on its own.
  auto last = CipherBytes(ecb, false, false, key, {}, data.subspan(data.size() - block), rc2KeyBits);
  std::vector<uint8_t> whole(data.begin(), data.begin() + static_cast<std::ptrdiff_t>(cut + partial));
  // In the example, 21 bytes are taken from the data and 11 from the decrypted block, which
  // restores C1 and C2 as 32 bytes ready for ordinary CBC.
  whole.insert(whole.end(), last.begin() + static_cast<std::ptrdiff_t>(partial), last.end());
  auto plain = CipherBytes(cbc, false, false, key, iv, whole, rc2KeyBits);
  // Adds the 5 remaining plain bytes, so the result is as long as the input: 32 + 5 = 37.
  for (size_t i = 0; i < partial; ++i) plain.push_back(static_cast<uint8_t>(last[i] ^ data[cut + i]));
  // Together with the cipher text this block gives away the end of the plain text, so it is wiped
  // before its memory is released.
  Cleanse(last);
  return plain;
}

void Cleanse(std::span<uint8_t> bytes) {
  // A plain memset on memory about to be freed may be optimised away; OPENSSL_cleanse is made not
  // to be.
  if (!bytes.empty()) OPENSSL_cleanse(bytes.data(), bytes.size());
}

void Cleanse(std::string& text) {
  // The string keeps its length; only its characters are overwritten.
  if (!text.empty()) OPENSSL_cleanse(text.data(), text.size());
}

}  // namespace Utils::Encryption::Internal
