/*
 * Builds and checks expiring queries with an HMAC-SHA256 over the subject and its expiry. Query
 * and Accepts both get the signature from Signature, so they agree on the signed bytes. The random
 * key lives only in the object, so another UrlSigner refuses its queries.
 */
#include "services/servers/UrlSigner.h"

#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include <stdexcept>

namespace Peers {

namespace {

long long NowSeconds() {
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}

}  // namespace

UrlSigner::UrlSigner() : key_(32, '\0') {
  if (RAND_bytes(reinterpret_cast<unsigned char*>(key_.data()), static_cast<int>(key_.size())) != 1)
    throw std::runtime_error("no random bytes for the storage key");
}

std::string UrlSigner::Signature(const std::string& what, const std::string& expires) const {
  // Accepts lets only digits through as the expiry, so the last newline always marks where `what`
  // ends.
  std::string message = what + "\n" + expires;
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int size = 0;
  HMAC(EVP_sha256(), key_.data(), static_cast<int>(key_.size()),
       reinterpret_cast<const unsigned char*>(message.data()), message.size(), digest, &size);
  static const char* hex = "0123456789abcdef";
  std::string out;
  for (unsigned int i = 0; i < size; ++i) {
    // High half first: byte 0xaf becomes "af", and the 32-byte digest 64 characters.
    out += hex[digest[i] >> 4];
    out += hex[digest[i] & 15];
  }
  return out;
}

std::string UrlSigner::Query(const std::string& what, std::chrono::seconds lifetime) const {
  std::string expires = std::to_string(NowSeconds() + lifetime.count());
  return "X-Expires=" + expires + "&X-Signature=" + Signature(what, expires);
}

bool UrlSigner::Accepts(const httplib::Request& req, const std::string& what) const {
  const std::string expires = req.get_param_value("X-Expires");
  const std::string signature = req.get_param_value("X-Signature");
  // A missing parameter reads as empty and is refused; 18 digits at most keep std::stoll below
  // from overflowing.
  if (expires.empty() || expires.size() > 18 || expires.find_first_not_of("0123456789") != std::string::npos)
    return false;
  const std::string expected = Signature(what, expires);
  if (signature.size() != expected.size()) return false;
  // Gathers the differences of all characters, so the time taken doesn't show where the first
  // mismatch is.
  unsigned char diff = 0;
  for (std::size_t i = 0; i < expected.size(); ++i)
    diff |= static_cast<unsigned char>(signature[i] ^ expected[i]);
  return diff == 0 && std::stoll(expires) > NowSeconds();
}

}  // namespace Peers
