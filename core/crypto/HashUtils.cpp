/*
 * Computes SHA digests and HMACs through one long-lived hasher per algorithm. The named forms
 * generated by the macro turn text, ranges or streams into bytes and pass them to Compute or
 * ComputeHmac. Those take the algorithm's hasher from Shared, hold its lock for the whole
 * computation, and call Start, Update and Final in that order. The lock is what keeps two callers
 * from mixing their data in the one context.
 */
#include "core/crypto/HashUtils.h"

#include <openssl/evp.h>

#include <memory>
#include <mutex>

#include "core/io/ByteRange.h"
#include "platform/runtime/Errors.h"

namespace Utils {

namespace {

// The digest implementations are fetched once and shared; each computation has its own context.
const EVP_MD* DigestOf(HashUtils::Algorithm algorithm) {
  // The order must follow the Algorithm enumerators, because the value is the index. A failed
  // fetch stays null in the table and is reported each time that algorithm is asked for.
  static const EVP_MD* const mds[] = {
      EVP_MD_fetch(nullptr, "SHA1", nullptr), EVP_MD_fetch(nullptr, "SHA256", nullptr),
      EVP_MD_fetch(nullptr, "SHA384", nullptr), EVP_MD_fetch(nullptr, "SHA512", nullptr)};
  const EVP_MD* md = mds[static_cast<int>(algorithm)];
  if (!md) throw ::Engine::CryptographicException("The digest algorithm is not available.");
  return md;
}

struct CtxDeleter {
  void operator()(EVP_MD_CTX* ctx) const { EVP_MD_CTX_free(ctx); }
};

// A digest context together with the mutex that guards it. The methods do not lock by themselves:
// the caller holds Lock() from the first Start to the last Final, because an HMAC needs several
// passes that nobody else may interrupt.
class Hasher {
 public:
  explicit Hasher(HashUtils::Algorithm algorithm) : md_(DigestOf(algorithm)), ctx_(EVP_MD_CTX_new()) {
    if (!ctx_) throw ::Engine::CryptographicException("Could not start the digest.");
  }
  // Starts afresh.
  void Start() {
    if (EVP_DigestInit_ex(ctx_.get(), md_, nullptr) != 1)
      throw ::Engine::CryptographicException("Could not start the digest.");
  }
  void Update(std::span<const uint8_t> bytes) {
    // An empty span may have a null pointer, and adding nothing leaves the digest as it is, so the
    // call is skipped.
    if (!bytes.empty() && EVP_DigestUpdate(ctx_.get(), bytes.data(), bytes.size()) != 1)
      throw ::Engine::CryptographicException("Could not hash the data.");
  }
  // Ends the current digest. The context takes no more data until Start is called again.
  std::vector<uint8_t> Final() {
    std::vector<uint8_t> out(static_cast<size_t>(EVP_MD_get_size(md_)));
    unsigned int n = 0;
    if (EVP_DigestFinal_ex(ctx_.get(), out.data(), &n) != 1)
      throw ::Engine::CryptographicException("Could not finish the digest.");
    out.resize(n);
    return out;
  }
  std::mutex& Lock() { return lock_; }

 private:
  // Borrowed from the table in DigestOf, which keeps it for the life of the process, so it is not
  // freed here.
  const EVP_MD* md_;
  std::unique_ptr<EVP_MD_CTX, CtxDeleter> ctx_;
  std::mutex lock_;
};

// sha1, sha256, sha384, sha512: made at first use, kept for the life of the process.
Hasher& Shared(HashUtils::Algorithm algorithm) {
  // The first call makes all four, whichever is asked for, and their order must match the
  // enumerators too. They are never deleted, so a digest computed while static objects are being
  // destroyed still finds its hasher.
  static Hasher* const hashers[] = {
      new Hasher(HashUtils::Algorithm::SHA1), new Hasher(HashUtils::Algorithm::SHA256),
      new Hasher(HashUtils::Algorithm::SHA384), new Hasher(HashUtils::Algorithm::SHA512)};
  return *hashers[static_cast<int>(algorithm)];
}

// Runs before the text is converted and before an HMAC tests its range, so a null encoding is what
// gets reported even when the text is empty as well.
const ::Engine::Encoding& Required(const ::Engine::Encoding* encoding) {
  if (!encoding) throw ::Engine::ArgumentNullException("encoding");
  return *encoding;
}

}  // namespace

int HashUtils::BlockSize(Algorithm algorithm) {
  return algorithm == Algorithm::SHA1 || algorithm == Algorithm::SHA256 ? 64 : 128;
}

std::vector<uint8_t> HashUtils::Compute(Algorithm algorithm, std::span<const uint8_t> buffer) {
  Hasher& hasher = Shared(algorithm);
  // The mutex is not recursive: code that runs under it must not start another computation of the
  // same algorithm.
  std::lock_guard lock(hasher.Lock());
  hasher.Start();
  hasher.Update(buffer);
  return hasher.Final();
}

std::vector<uint8_t> HashUtils::Compute(Algorithm algorithm, IO::Stream& stream) {
  Hasher& hasher = Shared(algorithm);
  std::lock_guard lock(hasher.Lock());
  hasher.Start();
  uint8_t chunk[4096];
  // Reads from the stream's current position to its end, without rewinding. The lock is held
  // during the reads, so a slow stream delays other callers of this algorithm. If a read throws,
  // the lock is released and the half-finished digest is dropped by the next Start.
  for (size_t n; (n = stream.Read(chunk)) > 0;) hasher.Update(std::span(chunk, n));
  return hasher.Final();
}

std::vector<uint8_t> HashUtils::ComputeHmac(Algorithm algorithm, std::span<const uint8_t> key,
                                            std::span<const uint8_t> data, int offset, int count) {
  // The range is tested before the lock is taken, so a refused call waits for nobody.
  auto message = IO::CheckedRange(data, offset, count);
  const size_t blockSize = static_cast<size_t>(BlockSize(algorithm));
  Hasher& hasher = Shared(algorithm);
  std::lock_guard lock(hasher.Lock());
  std::vector<uint8_t> hashedKey;
  // Only a key longer than a block is hashed. For SHA-1 a 64-byte key is used as it stands, while
  // a 65-byte key becomes its 20-byte digest.
  if (key.size() > blockSize) {
    hasher.Start();
    hasher.Update(key);
    hashedKey = hasher.Final();
    // key now points into hashedKey, which is declared outside this block so that it lives until
    // the pads are built.
    key = hashedKey;
  }
  // Places past the end of the key keep 0x36 and 0x5C, which equals padding the key with zeros
  // before the xor. For the key "Jefe" the first inner byte is 0x4A ^ 0x36 = 0x7C, and the last 60
  // of 64 stay 0x36.
  std::vector<uint8_t> innerPad(blockSize, 0x36), outerPad(blockSize, 0x5C);
  for (size_t i = 0; i < key.size(); ++i) {
    innerPad[i] ^= key[i];
    outerPad[i] ^= key[i];
  }
  hasher.Start();
  hasher.Update(innerPad);
  hasher.Update(message);
  std::vector<uint8_t> innerDigest = hasher.Final();
  // The inner digest had to be finished first, since both passes use the same context and Start
  // discards what it holds.
  hasher.Start();
  hasher.Update(outerPad);
  hasher.Update(innerDigest);
  std::vector<uint8_t> mac = hasher.Final();
  // Left clean for the next computation.
  hasher.Start();
  return mac;
}

// Defines the forms that the header declares for one algorithm; Name must also be an Algorithm
// enumerator. The HMAC text forms keep the bytes in a local variable because both the data and its
// size are needed. Forms without a range pass offset 0 and the full size.
#define UTILS_HASH_DEFINE(Name)                                                                              \
  std::vector<uint8_t> HashUtils::Compute##Name(std::string_view text) {                                     \
    return Compute(Algorithm::Name, IO::AsBytes(text));                                                      \
  }                                                                                                          \
  std::vector<uint8_t> HashUtils::Compute##Name(std::string_view text, const ::Engine::Encoding* encoding) { \
    return Compute(Algorithm::Name, Required(encoding).GetBytes(text));                                      \
  }                                                                                                          \
  std::vector<uint8_t> HashUtils::Compute##Name(std::span<const uint8_t> buffer) {                           \
    return Compute(Algorithm::Name, buffer);                                                                 \
  }                                                                                                          \
  std::vector<uint8_t> HashUtils::Compute##Name(std::span<const uint8_t> buffer, int offset, int count) {    \
    return Compute(Algorithm::Name, IO::CheckedRange(buffer, offset, count));                                \
  }                                                                                                          \
  std::vector<uint8_t> HashUtils::Compute##Name(IO::Stream& stream) {                                        \
    return Compute(Algorithm::Name, stream);                                                                 \
  }                                                                                                          \
  std::vector<uint8_t> HashUtils::ComputeHmac##Name(std::span<const uint8_t> key,                            \
                                                    std::span<const uint8_t> data) {                         \
    return ComputeHmac(Algorithm::Name, key, data, 0, static_cast<int>(data.size()));                        \
  }                                                                                                          \
  std::vector<uint8_t> HashUtils::ComputeHmac##Name(std::span<const uint8_t> key,                            \
                                                    std::span<const uint8_t> data, int offset, int count) {  \
    return ComputeHmac(Algorithm::Name, key, data, offset, count);                                           \
  }                                                                                                          \
  std::vector<uint8_t> HashUtils::ComputeHmac##Name(std::span<const uint8_t> key, std::string_view text) {   \
    auto bytes = IO::AsBytes(text);                                                                          \
    return ComputeHmac(Algorithm::Name, key, bytes, 0, static_cast<int>(bytes.size()));                      \
  }                                                                                                          \
  std::vector<uint8_t> HashUtils::ComputeHmac##Name(std::span<const uint8_t> key, std::string_view text,     \
                                                    const ::Engine::Encoding* encoding) {                    \
    auto bytes = Required(encoding).GetBytes(text);                                                          \
    return ComputeHmac(Algorithm::Name, key, bytes, 0, static_cast<int>(bytes.size()));                      \
  }
UTILS_HASH_DEFINE(SHA1)
UTILS_HASH_DEFINE(SHA256)
UTILS_HASH_DEFINE(SHA384)
UTILS_HASH_DEFINE(SHA512)
#undef UTILS_HASH_DEFINE

}  // namespace Utils
