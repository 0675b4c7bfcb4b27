#pragma once
// SHA-1, SHA-256, SHA-384 and SHA-512 digests and the matching HMACs (RFC 2104) of texts (UTF-8,
// or an encoding given: ArgumentNullException "encoding" for none), byte arrays, ranges and streams.
// One hasher per algorithm is kept for the process; a computation holds its algorithm's hasher for
// its whole length, so computations of one algorithm run one after the other.
// Ranged forms test their range as Utils::IO::CheckByteRange; every HMAC form passes through the
// ranged form, so an HMAC of an empty message is refused naming "offset", while digests of empty
// input are computed.
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "core/io/Stream.h"
#include "platform/runtime/Encoding.h"

namespace Utils {

class HashUtils {
 public:
  enum class Algorithm { SHA1, SHA256, SHA384, SHA512 };

#define UTILS_HASH_FORMS(Name)                                                                               \
  static std::vector<uint8_t> Compute##Name(std::string_view text);                                          \
  static std::vector<uint8_t> Compute##Name(std::string_view text, const ::Engine::Encoding* encoding);      \
  static std::vector<uint8_t> Compute##Name(std::span<const uint8_t> buffer);                                \
  static std::vector<uint8_t> Compute##Name(std::span<const uint8_t> buffer, int offset, int count);         \
  static std::vector<uint8_t> Compute##Name(IO::Stream& stream);                                             \
  static std::vector<uint8_t> ComputeHmac##Name(std::span<const uint8_t> key,                                \
                                                std::span<const uint8_t> data);                              \
  static std::vector<uint8_t> ComputeHmac##Name(std::span<const uint8_t> key, std::span<const uint8_t> data, \
                                                int offset, int count);                                      \
  static std::vector<uint8_t> ComputeHmac##Name(std::span<const uint8_t> key, std::string_view text);        \
  static std::vector<uint8_t> ComputeHmac##Name(std::span<const uint8_t> key, std::string_view text,         \
                                                const ::Engine::Encoding* encoding);
  UTILS_HASH_FORMS(SHA1)
  UTILS_HASH_FORMS(SHA256)
  UTILS_HASH_FORMS(SHA384)
  UTILS_HASH_FORMS(SHA512)
#undef UTILS_HASH_FORMS

  // The working forms behind the named ones.
  static std::vector<uint8_t> Compute(Algorithm algorithm, std::span<const uint8_t> buffer);
  static std::vector<uint8_t> Compute(Algorithm algorithm, IO::Stream& stream);
  static std::vector<uint8_t> ComputeHmac(Algorithm algorithm, std::span<const uint8_t> key,
                                          std::span<const uint8_t> data, int offset, int count);
  // 64 for SHA-1 and SHA-256, 128 for SHA-384 and SHA-512.
  static int BlockSize(Algorithm algorithm);
};

}  // namespace Utils
