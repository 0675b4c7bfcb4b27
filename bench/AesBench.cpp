// AES encryption of 1 KB as the store does it (key derived anew with PBKDF2, 1000 HMAC-SHA1
// rounds, on every call), beside the derivation alone and the cipher alone.
#include <benchmark/benchmark.h>

#include <vector>

#include "core/crypto/AES.h"
#include "core/crypto/Cipher.h"

namespace {

const std::vector<uint8_t> kIv(16, 3), kSalt(8, 5), kData(1024, 'x');

void BM_AesEncrypt1KB(benchmark::State& state) {
  Utils::Encryption::AES aes(kIv, kSalt);
  for (auto _ : state) benchmark::DoNotOptimize(aes.Encrypt("lumeno-key-12345-1024", kData));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kData.size()));
}
BENCHMARK(BM_AesEncrypt1KB)->Unit(benchmark::kMicrosecond);

void BM_Pbkdf2KeyOnly(benchmark::State& state) {
  Utils::Encryption::AES aes(kIv, kSalt);
  for (auto _ : state) benchmark::DoNotOptimize(aes.DeriveKey("lumeno-key-12345-1024"));
}
BENCHMARK(BM_Pbkdf2KeyOnly)->Unit(benchmark::kMicrosecond);

void BM_AesCipherOnly1KB(benchmark::State& state) {
  std::vector<uint8_t> key(32, 9);
  for (auto _ : state)
    benchmark::DoNotOptimize(
        Utils::Encryption::Internal::CipherBytes("AES-256-CBC", true, true, key, kIv, kData));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kData.size()));
}
BENCHMARK(BM_AesCipherOnly1KB)->Unit(benchmark::kMicrosecond);

}  // namespace
