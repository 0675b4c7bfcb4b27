/*
 * Builds a P-256 key and an X.509 certificate signed by that same key, and reads such a
 * certificate back to check its dates. Make fills in the certificate first and signs it last,
 * because the signature covers every field and extension set before it. ToPem then writes both
 * objects as text through an in-memory BIO. ValidFor starts from the PEM text alone, so it also
 * works on a certificate that was stored and loaded again.
 */
#include "services/servers/SelfSignedCertificate.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <ctime>
#include <memory>
#include <stdexcept>

namespace Peers {

namespace {

// Turns a free function into a deleter type for unique_ptr. F must return void, which is why
// BIO_free_all is used with it and not BIO_free, which returns int.
template <class T, void (*F)(T*)>
struct Deleter {
  void operator()(T* p) const { F(p); }
};

std::string ToPem(int (*write)(BIO*, void*), void* object) {
  std::unique_ptr<BIO, Deleter<BIO, BIO_free_all>> bio(BIO_new(BIO_s_mem()));
  if (!write(bio.get(), object)) throw std::runtime_error("PEM write failed");
  char* data = nullptr;
  // The memory belongs to the BIO, so the text is copied out before the BIO is freed on return.
  long size = BIO_get_mem_data(bio.get(), &data);
  return std::string(data, static_cast<size_t>(size));
}

}  // namespace

SelfSignedCertificate SelfSignedCertificate::Make(const std::string& commonName, long validSeconds) {
  std::unique_ptr<EVP_PKEY, Deleter<EVP_PKEY, EVP_PKEY_free>> key(EVP_EC_gen("P-256"));
  if (!key) throw std::runtime_error("key generation failed");
  std::unique_ptr<X509, Deleter<X509, X509_free>> cert(X509_new());
  // The field counts from zero: 2 means version 3, the one that allows the extensions added below.
  X509_set_version(cert.get(), 2);
  ASN1_INTEGER_set(X509_get_serialNumber(cert.get()), 1);
  // Starting an hour back lets a client whose clock runs a little behind accept the certificate.
  X509_gmtime_adj(X509_getm_notBefore(cert.get()), -3600);
  X509_gmtime_adj(X509_getm_notAfter(cert.get()), validSeconds);
  X509_set_pubkey(cert.get(), key.get());
  X509_NAME* name = X509_get_subject_name(cert.get());
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                             reinterpret_cast<const unsigned char*>(commonName.c_str()), -1, -1, 0);
  X509_set_issuer_name(cert.get(), name);
  X509V3_CTX ctx;
  X509V3_set_ctx_nodb(&ctx);
  X509V3_set_ctx(&ctx, cert.get(), cert.get(), nullptr, nullptr, 0);
  std::string san = "DNS:" + commonName + ",IP:127.0.0.1";
  for (auto [nid, value] : {std::pair{NID_subject_alt_name, san},
                            std::pair{NID_basic_constraints, std::string("critical,CA:TRUE")}}) {
    X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value.c_str());
    if (!ext) throw std::runtime_error("certificate extension failed");
    // X509_add_ext stores a copy, so this one is still ours to free.
    X509_add_ext(cert.get(), ext, -1);
    X509_EXTENSION_free(ext);
  }
  if (!X509_sign(cert.get(), key.get(), EVP_sha256())) throw std::runtime_error("certificate signing failed");
  SelfSignedCertificate out;
  out.certificatePem =
      ToPem([](BIO* b, void* x) { return PEM_write_bio_X509(b, static_cast<X509*>(x)); }, cert.get());
  out.privateKeyPem = ToPem(
      [](BIO* b, void* k) {
        return PEM_write_bio_PrivateKey(b, static_cast<EVP_PKEY*>(k), nullptr, nullptr, 0, nullptr, nullptr);
      },
      key.get());
  return out;
}

bool SelfSignedCertificate::ValidFor(long seconds) const {
  std::unique_ptr<BIO, Deleter<BIO, BIO_free_all>> bio(
      BIO_new_mem_buf(certificatePem.data(), static_cast<int>(certificatePem.size())));
  std::unique_ptr<X509, Deleter<X509, X509_free>> cert(
      bio ? PEM_read_bio_X509(bio.get(), nullptr, nullptr, nullptr) : nullptr);
  if (!cert) return false;
  std::time_t until = std::time(nullptr) + seconds;
  // The end is compared with the later moment, the start with now. A certificate made for 86400
  // seconds passes ValidFor(3600) for its first 23 hours. A date that cannot be compared gives 0
  // and counts as not valid.
  return X509_cmp_time(X509_get0_notAfter(cert.get()), &until) > 0 &&
         X509_cmp_current_time(X509_get0_notBefore(cert.get())) < 0;
}

}  // namespace Peers
