/*
 * Issues signed identity tokens and checks them with a P-256 key made afresh for each object, so a
 * token verifies only with the object that issued it. Issue joins header, claims and signature,
 * each in unpadded base64url, with dots. Verify takes them apart, checks the signature over the
 * text as received, and reads the claims only after that. Both rely on the same kHeader text and
 * issuer_.
 */
#include "services/servers/IdentityProviderPeer.h"

#include <openssl/ec.h>
#include <openssl/evp.h>

#include <nlohmann/json.hpp>

#include <stdexcept>
#include <vector>

namespace Peers {

namespace {

std::string Base64Url(const std::string& bytes) {
  // Four characters for each started group of three bytes, plus the zero EVP_EncodeBlock appends.
  // One byte "A" needs 5 places, is written as "QQ==" and comes out as "QQ".
  std::vector<unsigned char> out(4 * ((bytes.size() + 2) / 3) + 1);
  int size = EVP_EncodeBlock(out.data(), reinterpret_cast<const unsigned char*>(bytes.data()),
                             static_cast<int>(bytes.size()));
  std::string text(reinterpret_cast<const char*>(out.data()), static_cast<std::size_t>(size));
  while (!text.empty() && text.back() == '=') text.pop_back();
  for (char& c : text) c = c == '+' ? '-' : c == '/' ? '_' : c;
  return text;
}

std::optional<std::string> FromBase64Url(std::string text) {
  for (char& c : text) {
    if (c == '-')
      c = '+';
    else if (c == '_')
      c = '/';
    else if (c == '+' || c == '/' || c == '=')
      return std::nullopt;
  }
  // Restores the padding that Base64Url dropped: 2 characters need 2 signs, 3 need 1, 4 need none.
  // A remainder of 1 asks for 3, which no encoding produces, so it is refused.
  std::size_t padding = (4 - text.size() % 4) % 4;
  if (padding == 3) return std::nullopt;
  text.append(padding, '=');
  std::vector<unsigned char> out(text.size() / 4 * 3 + 1);
  int size = EVP_DecodeBlock(out.data(), reinterpret_cast<const unsigned char*>(text.data()),
                             static_cast<int>(text.size()));
  if (size < 0) return std::nullopt;
  // EVP_DecodeBlock counts padding as zero bytes: "QQ==" gives 3, and taking off 2 leaves the one
  // real byte.
  return std::string(reinterpret_cast<const char*>(out.data()), static_cast<std::size_t>(size) - padding);
}

long long NowSeconds() {
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}

const std::string kHeader = R"({"alg":"ES256","typ":"JWT"})";

}  // namespace

struct IdentityProviderPeer::Key {
  EVP_PKEY* pkey = nullptr;
  // Freeing null does nothing, which matters when key generation fails and the constructor throws.
  ~Key() { EVP_PKEY_free(pkey); }
};

IdentityProviderPeer::IdentityProviderPeer(std::string issuer)
    : issuer_(std::move(issuer)), key_(std::make_unique<Key>()) {
  key_->pkey = EVP_EC_gen("P-256");
  if (!key_->pkey) throw std::runtime_error("the sign-in provider's key");
}

// Defaulted here because the unique_ptr needs the complete Key to delete it.
IdentityProviderPeer::~IdentityProviderPeer() = default;

std::string IdentityProviderPeer::Issue(const std::string& subject, const std::string& audience,
                                        std::chrono::seconds lifetime) const {
  long long now = NowSeconds();
  nlohmann::json claims{
      {"iss", issuer_}, {"sub", subject}, {"aud", audience}, {"iat", now}, {"exp", now + lifetime.count()}};
  std::string signedPart = Base64Url(kHeader) + "." + Base64Url(claims.dump());
  EVP_MD_CTX* ctx = EVP_MD_CTX_new();
  std::size_t size = 0;
  std::string signature;
  // The first EVP_DigestSign only asks for the largest size; the second signs and sets the real
  // length, which can be smaller, hence the second resize.
  bool ok = ctx && EVP_DigestSignInit(ctx, nullptr, EVP_sha256(), nullptr, key_->pkey) == 1 &&
            EVP_DigestSign(ctx, nullptr, &size, reinterpret_cast<const unsigned char*>(signedPart.data()),
                           signedPart.size()) == 1;
  if (ok) {
    signature.resize(size);
    ok = EVP_DigestSign(ctx, reinterpret_cast<unsigned char*>(signature.data()), &size,
                        reinterpret_cast<const unsigned char*>(signedPart.data()), signedPart.size()) == 1;
    signature.resize(size);
  }
  // Freed before the throw, so a failure does not leak the context.
  EVP_MD_CTX_free(ctx);
  if (!ok) throw std::runtime_error("the identity token could not be signed");
  return signedPart + "." + Base64Url(signature);
}

std::optional<std::string> IdentityProviderPeer::Verify(const std::string& token,
                                                        const std::string& audience) const {
  auto first = token.find('.');
  // Without a first dot this is npos as well, so the next line refuses the token; it also refuses
  // a third dot.
  auto second = first == std::string::npos ? first : token.find('.', first + 1);
  if (second == std::string::npos || token.find('.', second + 1) != std::string::npos) return std::nullopt;
  auto header = FromBase64Url(token.substr(0, first));
  auto claimsText = FromBase64Url(token.substr(first + 1, second - first - 1));
  auto signature = FromBase64Url(token.substr(second + 1));
  if (!header || !claimsText || !signature || *header != kHeader) return std::nullopt;
  EVP_MD_CTX* ctx = EVP_MD_CTX_new();
  // The signed text is the token up to its second dot: for "aa.bb.cc" second is 5, covering
  // "aa.bb".
  bool good =
      ctx && EVP_DigestVerifyInit(ctx, nullptr, EVP_sha256(), nullptr, key_->pkey) == 1 &&
      EVP_DigestVerify(ctx, reinterpret_cast<const unsigned char*>(signature->data()), signature->size(),
                       reinterpret_cast<const unsigned char*>(token.data()), second) == 1;
  EVP_MD_CTX_free(ctx);
  if (!good) return std::nullopt;
  auto claims = nlohmann::json::parse(*claimsText, nullptr, false);
  if (!claims.is_object()) return std::nullopt;
  // A missing or non-string claim reads as empty, so an "aud" given as an array matches no named
  // audience and a token without "sub" is refused.
  auto text = [&](const char* name) {
    auto it = claims.find(name);
    return it != claims.end() && it->is_string() ? it->get<std::string>() : std::string();
  };
  // The expiry must lie strictly ahead: a token issued with a lifetime of 0 has exp equal to its
  // issue time and is refused at once.
  auto exp = claims.find("exp");
  if (text("iss") != issuer_ || text("aud") != audience || text("sub").empty() || exp == claims.end() ||
      !exp->is_number_integer() || exp->get<long long>() <= NowSeconds())
    return std::nullopt;
  return text("sub");
}

}  // namespace Peers
