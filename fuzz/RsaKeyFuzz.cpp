// Imports arbitrary bytes as an RSA key: the first byte picks the form (PEM text, X.509 public key,
// PKCS#1, PKCS#8, encrypted PKCS#8). Only a key or a clear error may come out.
#include <cstdint>
#include <string_view>

#include "core/crypto/RSA.h"
#include "core/logging/Logging.h"
#include "platform/runtime/Errors.h"

using Utils::Encryption::RSA;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool quiet = (Utils::Logging::SetLogger(nullptr), true);
  (void)quiet;
  if (size == 0) return 0;
  std::span<const uint8_t> body(data + 1, size - 1);
  try {
    switch (data[0] % 5) {
      case 0:
        RSA::CreateFromPemKey(std::string_view(reinterpret_cast<const char*>(body.data()), body.size()),
                              "secret");
        break;
      case 1:
        RSA::CreateFromX509PublicKey(body);
        break;
      case 2:
        RSA::CreateFromRSAPrivateKey(body);
        break;
      case 3:
        RSA::CreateFromPkcs8PrivateKey(body);
        break;
      case 4:
        RSA::CreateFromEncPkcs8PrivateKey(body, "secret");
        break;
    }
  } catch (const Engine::Exception&) {
  }
  return 0;
}
