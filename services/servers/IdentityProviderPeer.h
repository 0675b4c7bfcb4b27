#pragma once
// A sign-in provider (Google or Apple) as the services meet it: it signs identity tokens with a
// P-256 key of its own, and a service takes a token only when this provider's key signed it, for
// the service's audience, and it has not expired. A token is "<header>.<claims>.<signature>",
// each part Base64url: the claims {"iss", "sub", "aud", "iat", "exp"}, the signature ECDSA with
// SHA-256 over "<header>.<claims>".
#include <chrono>
#include <memory>
#include <optional>
#include <string>

namespace Peers {

class IdentityProviderPeer {
 public:
  explicit IdentityProviderPeer(std::string issuer);
  ~IdentityProviderPeer();
  IdentityProviderPeer(const IdentityProviderPeer&) = delete;
  IdentityProviderPeer& operator=(const IdentityProviderPeer&) = delete;

  const std::string& Issuer() const { return issuer_; }
  // A token naming `subject` (the user the service knows), for `audience`, good for `lifetime`
  // (a negative one makes a token already expired).
  std::string Issue(const std::string& subject, const std::string& audience,
                    std::chrono::seconds lifetime = std::chrono::hours(1)) const;
  // The subject of a token this provider signed for `audience` that is still good; none otherwise.
  std::optional<std::string> Verify(const std::string& token, const std::string& audience) const;

 private:
  struct Key;
  std::string issuer_;
  std::unique_ptr<Key> key_;
};

}  // namespace Peers
