#pragma once
// A throw-away TLS identity for loopback servers: a self-signed certificate for "localhost" and
// 127.0.0.1 with its private key, both as PEM text. Clients trust `certificatePem`.
#include <string>

namespace Peers {

struct SelfSignedCertificate {
  std::string certificatePem;
  std::string privateKeyPem;

  // A fresh P-256 key and certificate; `commonName` is also the DNS name it is valid for, from an
  // hour ago for `validSeconds` (a day unless told).
  static SelfSignedCertificate Make(const std::string& commonName = "localhost", long validSeconds = 86400);
  // Whether the certificate parses and is still valid `seconds` from now.
  bool ValidFor(long seconds) const;
};

}  // namespace Peers
