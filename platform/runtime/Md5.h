#pragma once
// MD5 digests (OpenSSL), for checksums and file identities, never for secrets.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace Engine {

class Md5 {
 public:
  Md5();
  ~Md5();
  Md5(const Md5&) = delete;
  Md5& operator=(const Md5&) = delete;

  void Update(std::span<const uint8_t> bytes);
  void Update(std::string_view bytes);
  // 32 lower-case hex digits; the digest cannot be updated afterwards.
  std::string FinishHex();

  static std::string Hex(std::string_view bytes);
  static std::string Hex(std::span<const uint8_t> bytes);

 private:
  void* ctx_;
};

}  // namespace Engine
