/*
 * Wraps one OpenSSL RSA key for PKCS #1 v1.5 encryption, decryption, signing and verification, and
 * builds such keys from PEM or DER. CreateFromPemKey picks a factory by header and footer; the
 * factories walk the DER with DerReader and pass big-endian numbers to MakeKey. Encrypted input is
 * first decrypted, by DecryptKey for the traditional format or DecryptPBDK2 for PKCS #8, and then
 * parsed like plain DER. An RSA object owns its EVP_PKEY until it is disposed or moved from;
 * operations after that throw.
 */
#include "core/crypto/RSA.h"

#include <openssl/bn.h>
#include <openssl/core_names.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/param_build.h>
#include <openssl/rsa.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <sstream>

#include "core/crypto/Cipher.h"
#include "core/crypto/HexUtils.h"
#include "core/io/ByteRange.h"
#include "core/logging/Logging.h"
#include "platform/runtime/Base64.h"
#include "platform/runtime/Errors.h"

namespace Utils::Encryption {

namespace {

constexpr const char* kInvalidKey = "The provided key is of invalid or unsupported format.";
constexpr const char* kPemNotSupported = "The provided PEM encoded key is not supported.";

// Compared as one block by the X.509 and PKCS #8 parsers, so a key whose algorithm element is
// encoded differently is refused.
constexpr uint8_t SeqOID[] = {0x30, 0x0D, 0x06, 0x09, 0x2A, 0x86, 0x48, 0x86,
                              0xF7, 0x0D, 0x01, 0x01, 0x01, 0x05, 0x00};
constexpr uint8_t OIDpkcs5PBES2[] = {0x06, 0x09, 0x2A, 0x86, 0x48, 0x86, 0xF7, 0x0D, 0x01, 0x05, 0x0D};
constexpr uint8_t OIDpkcs5PBKDF2[] = {0x06, 0x09, 0x2A, 0x86, 0x48, 0x86, 0xF7, 0x0D, 0x01, 0x05, 0x0C};
constexpr uint8_t OIDdesEDE3CBC[] = {0x06, 0x08, 0x2A, 0x86, 0x48, 0x86, 0xF7, 0x0D, 0x03, 0x07};

// Each structural mismatch ends here, so the message does not tell which element failed. Being
// noreturn, it also lets a parser leave a variable unset in its refusing branch, as modulusSize in
// CreateFromX509PublicKey.
[[noreturn]] void Invalid() { throw ::Engine::InvalidDataException(kInvalidKey); }

[[noreturn]] void ThrowProvider(const char* what) {
  // ERR_get_error takes the oldest entry of the thread's queue, normally the first cause. The rest
  // is cleared before the throw, or a later failure would report a stale reason.
  unsigned long code = ERR_get_error();
  std::string message = what;
  if (code) {
    char buffer[256];
    ERR_error_string_n(code, buffer, sizeof buffer);
    message += std::string(": ") + buffer;
  }
  ERR_clear_error();
  throw ::Engine::CryptographicException(message);
}

// Reads DER little by little; every read past the end is the invalid-key error.
class DerReader {
 public:
  // Only a view is kept: the input must outlive the reader and the spans it hands out, which point
  // into the same memory.
  explicit DerReader(std::span<const uint8_t> data) : data_(data) {}
  uint8_t Byte() {
    if (pos_ >= data_.size()) Invalid();
    return data_[pos_++];
  }
  uint8_t Peek() const {
    if (pos_ >= data_.size()) Invalid();
    return data_[pos_];
  }
  std::span<const uint8_t> Bytes(size_t n) {
    // pos_ stays at or below the size, so this subtraction cannot wrap, while pos_ + n could for a
    // huge n. With 10 bytes and pos_ at 7, n = 4 is refused because only 3 are left.
    if (n > data_.size() - pos_) Invalid();
    auto out = data_.subspan(pos_, n);
    pos_ += n;
    return out;
  }
  void Expect(std::span<const uint8_t> expected) {
    // Bytes checks the remaining length before std::equal runs, so a truncated input gives the
    // invalid-key error and not a read past the end.
    if (!std::equal(expected.begin(), expected.end(), Bytes(expected.size()).begin())) Invalid();
  }
  void Expect(uint8_t b) {
    if (Byte() != b) Invalid();
  }
  size_t BigEndian(size_t width) {
    size_t v = 0;
    // The bytes 01 01 give 1 and then 1 << 8 | 1 = 257.
    for (size_t i = 0; i < width; ++i) v = v << 8 | Byte();
    return v;
  }
  // 81 and one byte, 82 and two; otherwise the byte itself.
  size_t Length() {
    uint8_t b = Byte();
    if (b == 0x81) return Byte();
    if (b == 0x82) return BigEndian(2);
    return b;
  }
  // 30 81 xx or 30 82 xx xx; the length itself is not used.
  void LongSequence() {
    Expect(0x30);
    uint8_t form = Byte();
    if (form == 0x81)
      Byte();
    else if (form == 0x82)
      BigEndian(2);
    else
      Invalid();
  }
  // Two bytes, plus one more after 30 81 or two more after 30 82.
  void SkipSequenceHeader() {
    // 30 1B moves two bytes, 30 81 A0 three and 30 82 01 00 four. Nothing is verified here; the
    // Expect that follows each use is what refuses a wrong structure.
    uint8_t tag = Byte(), form = Byte();
    if (tag == 0x30 && form == 0x81)
      Byte();
    else if (tag == 0x30 && form == 0x82)
      BigEndian(2);
  }
  // INTEGER size with leading zero bytes skipped (never past the integer's own content); 0 when
  // the tag is not INTEGER.
  size_t IntegerSize() {
    // For 02 02 00 81 the size starts at 2, the zero byte is skipped and 1 is returned, with 81 as
    // the next byte to read. The caller must then read exactly the returned number of bytes to
    // stay aligned.
    if (Byte() != 0x02) return 0;
    size_t size = Length();
    while (size > 0 && Peek() == 0x00) {
      Byte();
      --size;
    }
    return size;
  }
  std::span<const uint8_t> Integer() {
    size_t size = IntegerSize();
    // Covers a wrong tag, an empty integer and the value zero: 02 01 00 shrinks to size 0 and is
    // refused.
    if (size == 0) Invalid();
    return Bytes(size);
  }
  std::span<const uint8_t> Rest() { return Bytes(data_.size() - pos_); }

 private:
  std::span<const uint8_t> data_;
  size_t pos_ = 0;
};

struct BnDeleter {
  // Clears the number's memory before freeing it, because private key components pass through this
  // type as well as public ones.
  void operator()(BIGNUM* bn) const { BN_clear_free(bn); }
};
using Bn = std::unique_ptr<BIGNUM, BnDeleter>;

Bn ToBn(std::span<const uint8_t> bytes) {
  Bn bn(BN_bin2bn(bytes.data(), static_cast<int>(bytes.size()), nullptr));
  if (!bn) ThrowProvider("The key could not be loaded");
  return bn;
}

// A provider key from big-endian components: modulus and exponent, then optionally
// D, P, Q, DP, DQ, InverseQ.
EVP_PKEY* MakeKey(const std::vector<std::span<const uint8_t>>& parts) {
  // Matched to parts by position, so callers must supply the numbers in this order and no more
  // than eight of them.
  static const char* const names[] = {OSSL_PKEY_PARAM_RSA_N,         OSSL_PKEY_PARAM_RSA_E,
                                      OSSL_PKEY_PARAM_RSA_D,         OSSL_PKEY_PARAM_RSA_FACTOR1,
                                      OSSL_PKEY_PARAM_RSA_FACTOR2,   OSSL_PKEY_PARAM_RSA_EXPONENT1,
                                      OSSL_PKEY_PARAM_RSA_EXPONENT2, OSSL_PKEY_PARAM_RSA_COEFFICIENT1};
  std::unique_ptr<OSSL_PARAM_BLD, decltype(&OSSL_PARAM_BLD_free)> builder(OSSL_PARAM_BLD_new(),
                                                                          OSSL_PARAM_BLD_free);
  // The builder keeps pointers to the pushed numbers and reads them only in
  // OSSL_PARAM_BLD_to_param, so they must stay alive until that call has returned.
  std::vector<Bn> numbers;
  for (size_t i = 0; i < parts.size(); ++i) {
    numbers.push_back(ToBn(parts[i]));
    if (!builder || !OSSL_PARAM_BLD_push_BN(builder.get(), names[i], numbers.back().get()))
      ThrowProvider("The key could not be loaded");
  }
  std::unique_ptr<OSSL_PARAM, decltype(&OSSL_PARAM_free)> params(OSSL_PARAM_BLD_to_param(builder.get()),
                                                                 OSSL_PARAM_free);
  std::unique_ptr<EVP_PKEY_CTX, decltype(&EVP_PKEY_CTX_free)> ctx(
      EVP_PKEY_CTX_new_from_name(nullptr, "RSA", nullptr), EVP_PKEY_CTX_free);
  EVP_PKEY* key = nullptr;
  // Two parts, modulus and exponent, make a public key; the eight read from a private key make a
  // key pair.
  int selection = parts.size() > 2 ? EVP_PKEY_KEYPAIR : EVP_PKEY_PUBLIC_KEY;
  if (!params || !ctx || EVP_PKEY_fromdata_init(ctx.get()) != 1 ||
      EVP_PKEY_fromdata(ctx.get(), &key, selection, params.get()) != 1)
    ThrowProvider("The key could not be loaded");
  // The caller owns the returned key; the factories pass it straight to an RSA object, which frees
  // it.
  return key;
}

struct MdDeleter {
  void operator()(EVP_MD* md) const { EVP_MD_free(md); }
};

std::unique_ptr<EVP_MD, MdDeleter> FetchHash(EncryptionHashAlgs alg) {
  std::string name = ToString(alg);
  EVP_MD* md = nullptr;
  // A value outside 0 to 4 skips the fetch and ends in the same error as a hash that the loaded
  // providers do not offer. The fetch error is cleared from the queue, as the exception carries
  // its own text.
  if (static_cast<int>(alg) >= 0 && static_cast<int>(alg) <= 4)
    md = EVP_MD_fetch(nullptr, name.c_str(), nullptr);
  if (!md) {
    ERR_clear_error();
    throw ::Engine::NotSupportedException("The hash algorithm is not supported: " + name);
  }
  return std::unique_ptr<EVP_MD, MdDeleter>(md);
}

using PkeyCtx = std::unique_ptr<EVP_PKEY_CTX, decltype(&EVP_PKEY_CTX_free)>;
using MdCtx = std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)>;

std::string Trimmed(std::string_view s) {
  // Text made only of white space leaves b equal to e and gives an empty string. The result is a
  // copy, so it does not depend on the lifetime of s.
  size_t b = 0, e = s.size();
  while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
  while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
  return std::string(s.substr(b, e - b));
}

std::string WithoutLineFeeds(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  // Removes '\n' only; a '\r' inside the text remains and is left to the Base64 decoder.
  for (char c : s)
    if (c != '\n') out.push_back(c);
  return out;
}

std::vector<uint8_t> DecodeBody(std::string_view body) {
  // Trimming takes off white space at both ends, including a '\r' before the footer; the line
  // feeds between the Base64 lines go afterwards.
  return ::Engine::Base64::Decode(WithoutLineFeeds(Trimmed(body)));
}

// OpenSSL's name of the decoder's block cipher without its mode: "AES-256", "DES-EDE3", "RC2".
// RC2's key size goes to OpenSSL as its effective key length, in every mode.
std::string BlockCipherName(const RSA::KeyDecoder& d) {
  switch (d.kind) {
    case RSA::KeyDecoder::Kind::AES:
      return "AES-" + std::to_string(d.keySize);
    case RSA::KeyDecoder::Kind::DES3:
      return "DES-EDE3";
    case RSA::KeyDecoder::Kind::RC2:
      return "RC2";
  }
  return {};
}

// Decrypts a traditional key body with its decoder.
std::vector<uint8_t> DecryptKey(const RSA::KeyDecoder& decoder, std::span<const uint8_t> data,
                                std::span<const uint8_t> iv, std::span<const uint8_t> password) {
  std::vector<uint8_t> key;
  if (decoder.kind == RSA::KeyDecoder::Kind::AES) {
    // The traditional format salts the key derivation with the first 8 bytes of the IV. An AES IV
    // has 16, so it is cut here, while the cipher below still gets the whole of it.
    auto salt = iv.size() > 8 ? iv.first(8) : iv;
    key = RSA::GenerateDerivedKey(salt, password, static_cast<size_t>(decoder.keySize / 8));
  } else if (decoder.kind == RSA::KeyDecoder::Kind::DES3) {
    key = RSA::GenerateDerivedKey(iv, password, 24);
  } else {
    // RC2-40 needs 40 / 8 = 5 bytes of key, RC2-64 needs 8 and plain RC2 16.
    key = RSA::GenerateDerivedKey(iv, password, static_cast<size_t>(decoder.keySize / 8));
  }
  int rc2KeyBits = decoder.kind == RSA::KeyDecoder::Kind::RC2 ? decoder.keySize : 0;
  std::string cipher = BlockCipherName(decoder);
  std::vector<uint8_t> plain;
  // The derived key is cleared also when decryption fails.
  struct Clear {
    // Held by reference so that the destructor wipes key itself. As clear is declared after key,
    // it is destroyed first, while the bytes still exist.
    std::vector<uint8_t>& bytes;
    ~Clear() { Internal::Cleanse(bytes); }
  } clear{key};
  switch (decoder.mode) {
    case CipherMode::CTS:
      // Cipher-text stealing needs no padding: the text keeps its length.
      plain = Internal::DecryptCbcCts(cipher, key, iv, data, rc2KeyBits);
      break;
    case CipherMode::OFB:
    case CipherMode::CFB:
      plain = Internal::CipherBytes(cipher + (decoder.mode == CipherMode::OFB ? "-OFB" : "-CFB"), false,
                                    false, key, iv, data, rc2KeyBits);
      break;
    // ECB is also the mode GetKeyDecoder reports when the cipher name ends in no mode it knows.
    case CipherMode::CBC:
    case CipherMode::ECB:
      plain = Internal::CipherBytes(cipher + (decoder.mode == CipherMode::CBC ? "-CBC" : "-ECB"), false, true,
                                    key, iv, data, rc2KeyBits);
      break;
  }
  return plain;
}

}  // namespace

std::string ToString(EncryptionHashAlgs alg) {
  switch (alg) {
    case EncryptionHashAlgs::MD5:
      return "MD5";
    case EncryptionHashAlgs::SHA1:
      return "SHA1";
    case EncryptionHashAlgs::SHA256:
      return "SHA256";
    case EncryptionHashAlgs::SHA384:
      return "SHA384";
    case EncryptionHashAlgs::SHA512:
      return "SHA512";
  }
  // A value that matches no enumerator becomes its decimal text, which FetchHash puts in its error
  // message.
  return std::to_string(static_cast<int>(alg));
}

// ---- Life ----

RSA::RSA(EVP_PKEY* crypto) : crypto_(crypto) {
  // The object takes ownership of crypto and frees it in Dispose; the caller must not free it as
  // well.
  if (!crypto) throw ::Engine::ArgumentNullException("crypto");
}

RSA::~RSA() { Dispose(); }

// Clearing the source leaves one owner, so the key is freed once. The moved-from object then
// behaves like a disposed one.
RSA::RSA(RSA&& other) noexcept : crypto_(other.crypto_) { other.crypto_ = nullptr; }

RSA& RSA::operator=(RSA&& other) noexcept {
  // Without this test, moving an object onto itself would free the key it is about to keep.
  if (this != &other) {
    Dispose();
    crypto_ = other.crypto_;
    other.crypto_ = nullptr;
  }
  return *this;
}

void RSA::Dispose() {
  if (crypto_) EVP_PKEY_free(crypto_);
  // Resetting the pointer makes a second Dispose, or the destructor after an explicit one, do
  // nothing, and lets Key recognise a released object.
  crypto_ = nullptr;
}

EVP_PKEY* RSA::Key() const {
  // The operations fetch the key through here, so use after Dispose or a move gives this exception
  // and not a null key inside OpenSSL.
  if (!crypto_) throw ::Engine::CryptographicException("The key has been released.");
  return crypto_;
}

// ---- Operations ----

std::vector<uint8_t> RSA::Encrypt(std::span<const uint8_t> data) const {
  PkeyCtx ctx(EVP_PKEY_CTX_new_from_pkey(nullptr, Key(), nullptr), EVP_PKEY_CTX_free);
  size_t length = 0;
  // The first encrypt call, with a null output, only asks for the buffer size. PKCS #1 v1.5
  // padding takes at least 11 bytes, so a 2048-bit key accepts at most 256 - 11 = 245 bytes of
  // data; more ends in the exception.
  if (!ctx || EVP_PKEY_encrypt_init(ctx.get()) != 1 ||
      EVP_PKEY_CTX_set_rsa_padding(ctx.get(), RSA_PKCS1_PADDING) != 1 ||
      EVP_PKEY_encrypt(ctx.get(), nullptr, &length, data.data(), data.size()) != 1)
    ThrowProvider("The data could not be encrypted");
  std::vector<uint8_t> out(length);
  if (EVP_PKEY_encrypt(ctx.get(), out.data(), &length, data.data(), data.size()) != 1)
    ThrowProvider("The data could not be encrypted");
  out.resize(length);
  return out;
}

std::vector<uint8_t> RSA::Decrypt(std::span<const uint8_t> data) const {
  PkeyCtx ctx(EVP_PKEY_CTX_new_from_pkey(nullptr, Key(), nullptr), EVP_PKEY_CTX_free);
  size_t length = 0;
  if (!ctx || EVP_PKEY_decrypt_init(ctx.get()) != 1 ||
      EVP_PKEY_CTX_set_rsa_padding(ctx.get(), RSA_PKCS1_PADDING) != 1 ||
      EVP_PKEY_decrypt(ctx.get(), nullptr, &length, data.data(), data.size()) != 1)
    ThrowProvider("The data could not be decrypted");
  std::vector<uint8_t> out(length);
  if (EVP_PKEY_decrypt(ctx.get(), out.data(), &length, data.data(), data.size()) != 1)
    ThrowProvider("The data could not be decrypted");
  // The size query returned an upper bound, and the second call sets the true length. With a
  // 2048-bit key and a 5-byte message the buffer shrinks from 256 bytes to 5; without the resize,
  // the result would carry trailing bytes.
  out.resize(length);
  return out;
}

std::vector<uint8_t> RSA::SignData(std::span<const uint8_t> buffer, EncryptionHashAlgs hashAlg) const {
  return SignData(buffer, 0, static_cast<int>(buffer.size()), hashAlg);
}

std::vector<uint8_t> RSA::SignData(std::span<const uint8_t> buffer, int offset, int count,
                                   EncryptionHashAlgs hashAlg) const {
  // The range is checked before any OpenSSL call. CheckedRange refuses an empty array even for
  // offset 0 and count 0, so the overload above throws for an empty buffer.
  auto range = IO::CheckedRange(buffer, offset, count);
  auto md = FetchHash(hashAlg);
  MdCtx ctx(EVP_MD_CTX_new(), EVP_MD_CTX_free);
  // Set by EVP_DigestSignInit_ex and owned by ctx, so it is not freed here. It is needed to choose
  // the padding before signing.
  EVP_PKEY_CTX* pctx = nullptr;
  size_t length = 0;
  if (!ctx ||
      EVP_DigestSignInit_ex(ctx.get(), &pctx, EVP_MD_get0_name(md.get()), nullptr, nullptr, Key(), nullptr) !=
          1 ||
      EVP_PKEY_CTX_set_rsa_padding(pctx, RSA_PKCS1_PADDING) != 1 ||
      EVP_DigestSign(ctx.get(), nullptr, &length, range.data(), range.size()) != 1)
    ThrowProvider("The data could not be signed");
  std::vector<uint8_t> out(length);
  if (EVP_DigestSign(ctx.get(), out.data(), &length, range.data(), range.size()) != 1)
    ThrowProvider("The data could not be signed");
  out.resize(length);
  return out;
}

std::vector<uint8_t> RSA::SignHash(std::span<const uint8_t> rgbHash, EncryptionHashAlgs hashAlg) const {
  auto md = FetchHash(hashAlg);
  PkeyCtx ctx(EVP_PKEY_CTX_new_from_pkey(nullptr, Key(), nullptr), EVP_PKEY_CTX_free);
  size_t length = 0;
  // rgbHash is signed as it stands, without being hashed again. Naming the hash makes OpenSSL put
  // its identifier into the signature block and refuse an rgbHash of the wrong length; SHA256
  // needs 32 bytes.
  if (!ctx || EVP_PKEY_sign_init(ctx.get()) != 1 ||
      EVP_PKEY_CTX_set_rsa_padding(ctx.get(), RSA_PKCS1_PADDING) != 1 ||
      EVP_PKEY_CTX_set_signature_md(ctx.get(), md.get()) != 1 ||
      EVP_PKEY_sign(ctx.get(), nullptr, &length, rgbHash.data(), rgbHash.size()) != 1)
    ThrowProvider("The hash could not be signed");
  std::vector<uint8_t> out(length);
  if (EVP_PKEY_sign(ctx.get(), out.data(), &length, rgbHash.data(), rgbHash.size()) != 1)
    ThrowProvider("The hash could not be signed");
  out.resize(length);
  return out;
}

bool RSA::VerifyData(std::span<const uint8_t> buffer, std::span<const uint8_t> signature,
                     EncryptionHashAlgs hashAlg) const {
  auto md = FetchHash(hashAlg);
  MdCtx ctx(EVP_MD_CTX_new(), EVP_MD_CTX_free);
  EVP_PKEY_CTX* pctx = nullptr;
  if (!ctx ||
      EVP_DigestVerifyInit_ex(ctx.get(), &pctx, EVP_MD_get0_name(md.get()), nullptr, nullptr, Key(),
                              nullptr) != 1 ||
      EVP_PKEY_CTX_set_rsa_padding(pctx, RSA_PKCS1_PADDING) != 1)
    ThrowProvider("The signature could not be verified");
  // A mismatch and a malformed signature both give false; only a failed setup throws. The queue is
  // cleared because a failed verification can leave entries that a later ThrowProvider would
  // report as its own cause.
  bool ok =
      EVP_DigestVerify(ctx.get(), signature.data(), signature.size(), buffer.data(), buffer.size()) == 1;
  ERR_clear_error();
  return ok;
}

bool RSA::VerifyHash(std::span<const uint8_t> rgbHash, std::span<const uint8_t> rgbSignature,
                     EncryptionHashAlgs hashAlg) const {
  auto md = FetchHash(hashAlg);
  PkeyCtx ctx(EVP_PKEY_CTX_new_from_pkey(nullptr, Key(), nullptr), EVP_PKEY_CTX_free);
  if (!ctx || EVP_PKEY_verify_init(ctx.get()) != 1 ||
      EVP_PKEY_CTX_set_rsa_padding(ctx.get(), RSA_PKCS1_PADDING) != 1 ||
      EVP_PKEY_CTX_set_signature_md(ctx.get(), md.get()) != 1)
    ThrowProvider("The signature could not be verified");
  // As in VerifyData, a rejected signature is a result and not an exception. rgbHash must already
  // be the digest made with hashAlg.
  bool ok = EVP_PKEY_verify(ctx.get(), rgbSignature.data(), rgbSignature.size(), rgbHash.data(),
                            rgbHash.size()) == 1;
  ERR_clear_error();
  return ok;
}

// ---- Factories ----

RSA RSA::CreateFromPemFile(const std::string& pemFile, std::optional<std::string_view> password) {
  if (pemFile.empty()) throw ::Engine::ArgumentNullException("pemFile");
  std::ifstream in(pemFile, std::ios::binary);
  // Any failure to open the file is reported this way, a refused permission as well as a missing
  // file.
  if (!in) throw ::Engine::FileNotFoundException("Could not find file '" + pemFile + "'.");
  std::stringstream text;
  text << in.rdbuf();
  return CreateFromPemKey(text.str(), password);
}

RSA RSA::CreateFromPemKey(std::string_view pemKey, std::optional<std::string_view> password) {
  // Trimming comes first because the header and footer must stand at the very ends of the text.
  // view and the bodies cut from it point into pem, which therefore has to live until the
  // factories return.
  std::string pem = Trimmed(pemKey);
  std::string_view view = pem;
  auto between = [&](std::string_view header, std::string_view footer) -> std::optional<std::string_view> {
    // The length test keeps header and footer from overlapping: with 20 and 18 characters, a text
    // of 30 is refused even if it matches at both ends, where the substr length below would wrap
    // around.
    if (view.size() < header.size() + footer.size() || !view.starts_with(header) || !view.ends_with(footer))
      return std::nullopt;
    return view.substr(header.size(), view.size() - header.size() - footer.size());
  };
  if (auto body = between(PemPubHeader, PemPubFooter)) return CreateFromX509PublicKey(DecodeBody(*body));
  if (auto body = between(PemPrivHeader, PemPrivFooter)) {
    // An empty result covers bad Base64, broken encryption headers, an unknown cipher and failed
    // decryption, so they share the unsupported-PEM error. Details of a failed decryption go to
    // the log.
    auto der = DecodeOpenSSLPrivateKey(*body, password);
    if (!der) throw ::Engine::NotSupportedException(kPemNotSupported);
    return CreateFromRSAPrivateKey(*der);
  }
  if (auto body = between(PemP8Header, PemP8Footer)) return CreateFromPkcs8PrivateKey(DecodeBody(*body));
  if (auto body = between(PemP8EncHeader, PemP8EncFooter))
    return CreateFromEncPkcs8PrivateKey(DecodeBody(*body), password);
  throw ::Engine::NotSupportedException(kPemNotSupported);
}

RSA RSA::CreateFromX509PublicKey(std::span<const uint8_t> publicKey) {
  // Walks the algorithm element, then the bit string (03) whose content is a sequence of modulus
  // and exponent. The lengths of the outer elements are read only to step over them; the integer
  // sizes decide what is taken.
  DerReader r(publicKey);
  r.LongSequence();
  r.Expect(SeqOID);
  r.Expect(0x03);
  uint8_t form = r.Byte();
  if (form == 0x81)
    r.Byte();
  else if (form == 0x82)
    r.BigEndian(2);
  else
    Invalid();
  // The count of unused bits at the start of the bit string, zero because the content is whole
  // bytes.
  r.Expect(0x00);
  r.LongSequence();
  r.Expect(0x02);
  form = r.Byte();
  size_t modulusSize;
  if (form == 0x81)
    modulusSize = r.Byte();
  else if (form == 0x82)
    modulusSize = r.BigEndian(2);
  else
    Invalid();  // a short-form length: moduli under 128 bytes are refused
  // DER puts a zero byte before a number whose top bit is set. A 2048-bit modulus is written 02 82
  // 01 01 00 and so on: size 257, reduced here to 256.
  if (modulusSize > 0 && r.Peek() == 0x00) {
    r.Byte();
    --modulusSize;
  }
  if (modulusSize == 0) Invalid();
  auto modulus = r.Bytes(modulusSize);
  r.Expect(0x02);
  // One length byte is enough for usual exponents: 02 03 01 00 01 gives size 3 and the value
  // 65537.
  size_t exponentSize = r.Byte();
  if (exponentSize == 0) Invalid();
  auto exponent = r.Bytes(exponentSize);
  return RSA(MakeKey({modulus, exponent}));
}

RSA RSA::CreateFromRSAPrivateKey(std::span<const uint8_t> privateKey) {
  DerReader r(privateKey);
  r.LongSequence();
  static constexpr uint8_t kVersion0[] = {0x02, 0x01, 0x00};
  // Only version 0, the two-prime form, is accepted; another version could be followed by further
  // primes, which MakeKey has no names for.
  r.Expect(kVersion0);
  std::vector<std::span<const uint8_t>> parts;
  // The file order is modulus, public exponent, D, P, Q, DP, DQ, InverseQ, the same as the names
  // in MakeKey, so no reordering is needed. Bytes after the eighth integer are not read.
  for (int i = 0; i < 8; ++i) parts.push_back(r.Integer());
  return RSA(MakeKey(parts));
}

RSA RSA::CreateFromPkcs8PrivateKey(std::span<const uint8_t> privateKey) {
  DerReader r(privateKey);
  r.LongSequence();
  r.Expect(0x02);
  r.Expect(0x01);
  r.Expect(0x00);
  r.Expect(SeqOID);
  r.Expect(0x04);
  r.Length();
  // The octet string (04) holds a complete traditional private key, so its content goes to that
  // parser. Its length is read but not used; all remaining bytes are passed on, and trailing
  // attributes are ignored there.
  return CreateFromRSAPrivateKey(r.Rest());
}

RSA RSA::CreateFromEncPkcs8PrivateKey(std::span<const uint8_t> privateKey,
                                      std::optional<std::string_view> password) {
  // Only a missing password is refused here; an empty one is tried like any other.
  if (!password) throw ::Engine::ArgumentNullException("password");
  DerReader r(privateKey);
  r.LongSequence();
  r.SkipSequenceHeader();
  r.Expect(OIDpkcs5PBES2);
  r.SkipSequenceHeader();
  r.SkipSequenceHeader();
  r.Expect(OIDpkcs5PBKDF2);
  r.SkipSequenceHeader();
  r.Expect(0x04);
  // Byte runs before Bytes, so the length byte is consumed first and the span starts at the salt
  // itself.
  auto salt = r.Bytes(r.Byte());
  r.Expect(0x02);
  size_t iterationBytes = r.Byte();
  // One or two bytes limit the count to 65535; 02 02 08 00 gives 8 << 8 | 0 = 2048. The cipher's
  // sequence must follow directly, so optional PBKDF2 parameters after the count end in the
  // invalid-key error.
  if (iterationBytes != 1 && iterationBytes != 2) Invalid();
  int iterations = static_cast<int>(r.BigEndian(iterationBytes));
  r.SkipSequenceHeader();
  r.Expect(OIDdesEDE3CBC);
  r.Expect(0x04);
  auto iv = r.Bytes(r.Byte());
  r.Expect(0x04);
  auto data = r.Bytes(r.Length());
  auto plain = DecryptPBDK2(data, salt, iv, *password, iterations);
  // A failed decryption, the usual outcome of a wrong password, has been logged by DecryptPBDK2
  // and appears to the caller as this exception. Should a wrong password still yield valid
  // padding, the PKCS #8 parser refuses the result.
  if (!plain) throw ::Engine::ArgumentNullException("privateKey");
  struct Clear {
    // Wipes the decrypted key when the function is left, by return or by throw. The returned RSA
    // does not refer to these bytes, since MakeKey copies them into its own numbers.
    std::vector<uint8_t>& bytes;
    ~Clear() { Internal::Cleanse(bytes); }
  } clear{*plain};
  return CreateFromPkcs8PrivateKey(*plain);
}

// ---- Helpers behind the factories ----

std::optional<std::vector<uint8_t>> RSA::DecodeOpenSSLPrivateKey(std::string_view body,
                                                                 std::optional<std::string_view> password) {
  std::string text = Trimmed(body);
  // Without this header the body is plain Base64 of the DER, and a given password is ignored.
  if (!std::string_view(text).starts_with("Proc-Type: 4,ENCRYPTED")) {
    auto der = ::Engine::Base64::TryDecode(WithoutLineFeeds(text));
    if (!der) return std::nullopt;
    return der;
  }
  std::vector<std::string> lines;
  {
    std::string line;
    std::istringstream in(text);
    while (std::getline(in, line)) lines.push_back(line);
  }
  // Expected are the Proc-Type line, the DEK-Info line and a blank line, with the Base64 text from
  // index 3 on.
  if (lines.size() < 3) return std::nullopt;
  if (!std::string_view(lines[0]).starts_with("Proc-Type: 4,ENCRYPTED")) return std::nullopt;
  const std::string& dek = lines[1];
  if (!std::string_view(dek).starts_with("DEK-Info: ")) return std::nullopt;
  // "DEK-Info: " is 10 characters long, so the cipher name starts at index 10. In "DEK-Info:
  // AES-256-CBC,0A1B" the comma is at 21 and the name takes 21 - 10 = 11 characters.
  size_t comma = dek.find(',', 10);
  if (comma == std::string::npos) return std::nullopt;
  std::string encType = Trimmed(std::string_view(dek).substr(10, comma - 10));
  if (encType.empty()) return std::nullopt;
  std::vector<uint8_t> iv;
  // HexToBytes throws different types for an odd length and for a wrong character; catching their
  // common base turns both into an empty result.
  try {
    iv = HexUtils::HexToBytes(Trimmed(std::string_view(dek).substr(comma + 1)));
  } catch (const ::Engine::Exception&) {
    return std::nullopt;
  }
  // Trimmed first, so a line holding just '\r' from a file with CRLF endings counts as blank.
  if (!Trimmed(lines[2]).empty()) return std::nullopt;
  std::string rest;
  for (size_t i = 3; i < lines.size(); ++i) rest += lines[i] + "\n";
  auto cipherText = ::Engine::Base64::TryDecode(WithoutLineFeeds(Trimmed(rest)));
  if (!cipherText) return std::nullopt;
  auto decoder = GetKeyDecoder(encType);
  if (!decoder) return std::nullopt;
  std::vector<uint8_t> passwordBytes;
  if (password)
    for (char c : *password)
      passwordBytes.push_back(static_cast<unsigned char>(c) < 0x80 ? static_cast<uint8_t>(c) : '?');
  try {
    auto der = DecryptKey(*decoder, *cipherText, iv, passwordBytes);
    Internal::Cleanse(passwordBytes);
    return der;
  } catch (const std::exception& e) {
    Internal::Cleanse(passwordBytes);
    Logging::LogException(e);
    return std::nullopt;
  }
}

std::optional<std::vector<uint8_t>> RSA::DecryptPBDK2(std::span<const uint8_t> data,
                                                      std::span<const uint8_t> salt,
                                                      std::span<const uint8_t> iv, std::string_view password,
                                                      int iterations) {
  try {
    std::vector<uint8_t> passwordBytes(password.begin(), password.end());
    // Triple DES takes three 8-byte keys, hence 24 bytes.
    auto key = Internal::Pbkdf2Sha1(passwordBytes, salt, iterations, 24);
    Internal::Cleanse(passwordBytes);
    auto plain = Internal::CipherBytes("DES-EDE3-CBC", false, true, key, iv, data);
    Internal::Cleanse(key);
    return plain;
  } catch (const std::exception& e) {
    // Errors from derivation and decryption are logged and become an empty result, which
    // CreateFromEncPkcs8PrivateKey turns into its own exception.
    Logging::LogException(e);
    return std::nullopt;
  }
}

std::optional<RSA::KeyDecoder> RSA::GetKeyDecoder(std::string_view encType) {
  CipherMode mode = CipherMode::ECB;
  size_t dash = encType.rfind('-');
  if (dash != std::string_view::npos) {
    // The mode is the part after the last dash, in either case: "AES-256-cbc" gives CBC. For
    // "RC2-40" that part is "40", which is no mode, so ECB stays. The cipher prefixes below are
    // case-sensitive.
    std::string name = Trimmed(encType.substr(dash + 1));
    for (auto& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (name == "CBC")
      mode = CipherMode::CBC;
    else if (name == "ECB")
      mode = CipherMode::ECB;
    else if (name == "OFB")
      mode = CipherMode::OFB;
    else if (name == "CFB")
      mode = CipherMode::CFB;
    else if (name == "CTS")
      mode = CipherMode::CTS;
  }
  using Kind = KeyDecoder::Kind;
  if (encType.starts_with("AES-128")) return KeyDecoder{Kind::AES, 128, mode};
  if (encType.starts_with("AES-192")) return KeyDecoder{Kind::AES, 192, mode};
  if (encType.starts_with("AES-256")) return KeyDecoder{Kind::AES, 256, mode};
  if (encType.starts_with("DES-EDE3")) return KeyDecoder{Kind::DES3, 192, mode};
  // The longer RC2 names must be tested before the bare prefix, which would otherwise match them
  // too and give 128 bits. "RC2-CBC" reaches the last test and gets 128.
  if (encType.starts_with("RC2-40")) return KeyDecoder{Kind::RC2, 40, mode};
  if (encType.starts_with("RC2-64")) return KeyDecoder{Kind::RC2, 64, mode};
  if (encType.starts_with("RC2")) return KeyDecoder{Kind::RC2, 128, mode};
  Logging::LogWarning("Key encoding not supported: " + std::string(encType));
  return std::nullopt;
}

std::vector<uint8_t> RSA::GenerateDerivedKey(std::span<const uint8_t> salt, std::span<const uint8_t> password,
                                             size_t bytesNeeded) {
  std::vector<uint8_t> key, previous;
  std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), EVP_MD_CTX_free);
  // Each round hashes the previous digest, the password and the salt with MD5 and appends 16
  // bytes. A 32-byte AES-256 key takes two rounds; the first has no previous digest.
  while (key.size() < bytesNeeded) {
    uint8_t digest[EVP_MAX_MD_SIZE];
    unsigned int n = 0;
    if (!ctx || EVP_DigestInit_ex(ctx.get(), EVP_md5(), nullptr) != 1 ||
        (!previous.empty() && EVP_DigestUpdate(ctx.get(), previous.data(), previous.size()) != 1) ||
        (!password.empty() && EVP_DigestUpdate(ctx.get(), password.data(), password.size()) != 1) ||
        (!salt.empty() && EVP_DigestUpdate(ctx.get(), salt.data(), salt.size()) != 1) ||
        EVP_DigestFinal_ex(ctx.get(), digest, &n) != 1)
      ThrowProvider("The key could not be derived");
    previous.assign(digest, digest + n);
    key.insert(key.end(), digest, digest + n);
  }
  // Whole digests are appended, so the key can be too long: 24 bytes are cut from 32, and the 5
  // for RC2-40 from 16.
  key.resize(bytesNeeded);
  Internal::Cleanse(previous);
  return key;
}

bool RSA::CompareArrays(std::span<const uint8_t> a, std::span<const uint8_t> b, size_t length) {
  // An array shorter than length makes the result false and keeps the comparison in bounds. Only
  // the first length bytes count: {1, 2, 3} and {1, 2, 9} are equal for length 2, and length 0
  // gives true.
  if (a.size() < length || b.size() < length) return false;
  return std::equal(a.begin(), a.begin() + static_cast<long>(length), b.begin());
}

}  // namespace Utils::Encryption
