// AES encryption of 1 KB as the store does it (key derived anew with PBKDF2, 1000 HMAC-SHA1
// rounds, on every call), the derivation alone and the cipher alone; each beside the same work
// done with OpenSSL's calls directly.
#include <benchmark/benchmark.h>
#include <openssl/evp.h>

#include <string_view>
#include <vector>

#include "core/crypto/AES.h"
#include "core/crypto/Cipher.h"

namespace {

// Fixed inputs shared by the benchmarks, so both sides of a pair do the same work. The IV is 16
// bytes, the AES block size.
const std::vector<uint8_t> kIv(16, 3), kSalt(8, 5), kData(1024, 'x');
constexpr std::string_view kPassword = "lumeno-key-12345-1024";

std::vector<uint8_t> OpenSslKey() {
  // 32 bytes, the key length of AES-256.
  std::vector<uint8_t> key(32);
  PKCS5_PBKDF2_HMAC(kPassword.data(), static_cast<int>(kPassword.size()), kSalt.data(),
                    static_cast<int>(kSalt.size()), 1000, EVP_sha1(), static_cast<int>(key.size()),
                    key.data());
  return key;
}

std::vector<uint8_t> OpenSslEncrypt(const std::vector<uint8_t>& key) {
  // Padding adds at most one 16-byte block. 1024 is a multiple of 16, so a whole block is added
  // and the result is 1040 bytes.
  std::vector<uint8_t> out(kData.size() + 16);
  EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
  EVP_EncryptInit_ex(ctx, EVP_aes_256_cbc(), nullptr, key.data(), kIv.data());
  int n = 0, m = 0;
  EVP_EncryptUpdate(ctx, out.data(), &n, kData.data(), static_cast<int>(kData.size()));
  // Writes the padded last block after the n bytes already produced; the buffer is then cut to n +
  // m.
  EVP_EncryptFinal_ex(ctx, out.data() + n, &m);
  EVP_CIPHER_CTX_free(ctx);
  out.resize(static_cast<size_t>(n + m));
  return out;
}

void BM_AesEncrypt1KB(benchmark::State& state) {
  // Built outside the loop, so its construction is not timed; the key derivation inside Encrypt
  // is.
  Utils::Encryption::AES aes(kIv, kSalt);
  for (auto _ : state) benchmark::DoNotOptimize(aes.Encrypt(kPassword, kData));
  // Counts the plaintext, 1024 bytes a round, not the padded output, so the throughput figures
  // compare directly.
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kData.size()));
}
BENCHMARK(BM_AesEncrypt1KB)->Unit(benchmark::kMicrosecond);

void BM_OpenSslPbkdf2AndAes1KB(benchmark::State& state) {
  // The key is derived inside the loop to match the store's way of deriving it on every call.
  for (auto _ : state) benchmark::DoNotOptimize(OpenSslEncrypt(OpenSslKey()));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kData.size()));
}
BENCHMARK(BM_OpenSslPbkdf2AndAes1KB)->Unit(benchmark::kMicrosecond);

void BM_Pbkdf2KeyOnly(benchmark::State& state) {
  Utils::Encryption::AES aes(kIv, kSalt);
  // DoNotOptimize keeps the compiler from dropping a key that nothing uses.
  for (auto _ : state) benchmark::DoNotOptimize(aes.DeriveKey(kPassword));
}
BENCHMARK(BM_Pbkdf2KeyOnly)->Unit(benchmark::kMicrosecond);

void BM_OpenSslPbkdf2KeyOnly(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(OpenSslKey());
}
BENCHMARK(BM_OpenSslPbkdf2KeyOnly)->Unit(benchmark::kMicrosecond);

void BM_AesCipherOnly1KB(benchmark::State& state) {
  // A ready-made key keeps the derivation out of the timing, leaving the cipher's cost alone.
  std::vector<uint8_t> key(32, 9);
  for (auto _ : state)
    benchmark::DoNotOptimize(
        Utils::Encryption::Internal::CipherBytes("AES-256-CBC", true, true, key, kIv, kData));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kData.size()));
}
BENCHMARK(BM_AesCipherOnly1KB)->Unit(benchmark::kMicrosecond);

void BM_OpenSslCipherOnly1KB(benchmark::State& state) {
  std::vector<uint8_t> key(32, 9);
  // Each round also creates and frees a cipher context, so that cost is part of the figure.
  for (auto _ : state) benchmark::DoNotOptimize(OpenSslEncrypt(key));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kData.size()));
}
BENCHMARK(BM_OpenSslCipherOnly1KB)->Unit(benchmark::kMicrosecond);

}  // namespace
