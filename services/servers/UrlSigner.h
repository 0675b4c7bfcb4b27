#pragma once
// Storage addresses a service hands out: the query "X-Expires=<unix seconds>&X-Signature=<hex>"
// signs what the address is for (an upload's id, a file key) with a key the service made at its
// start, so an address works only as it was handed out and only until it expires.
#include <chrono>
#include <string>

namespace httplib {
struct Request;
}  // namespace httplib

namespace Peers {

class UrlSigner {
 public:
  static constexpr std::chrono::minutes kLifetime{15};

  UrlSigner();
  // "X-Expires=...&X-Signature=..." for `what`.
  std::string Query(const std::string& what, std::chrono::seconds lifetime = kLifetime) const;
  // Whether the request's query signs `what` and has not expired.
  bool Accepts(const httplib::Request& req, const std::string& what) const;

 private:
  std::string Signature(const std::string& what, const std::string& expires) const;
  std::string key_;
};

}  // namespace Peers
