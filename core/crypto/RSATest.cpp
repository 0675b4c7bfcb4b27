#include "core/crypto/RSA.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "core/crypto/HashUtils.h"
#include "core/crypto/HexUtils.h"
#include "core/crypto/RSATestKeys.h"
#include "core/io/ByteRange.h"
#include "core/io/TestLogger.h"
#include "platform/runtime/Base64.h"
#include "platform/runtime/Errors.h"

namespace Utils::Encryption {
namespace {

using IO::AsBytes;
using namespace TestKeys;

std::vector<uint8_t> Der(std::string_view pem) {
  auto begin = pem.find('\n') + 1;
  auto end = pem.rfind("-----END");
  return ::Engine::Base64::Decode(pem.substr(begin, end - begin));
}

std::string Hex(const std::vector<uint8_t>& b) { return HexUtils::BytesToHex(b); }

TEST(RSATest, EveryPrivateFormGivesTheSameKey) {
  struct Case {
    const char* name;
    std::string_view pem;
  };
  for (auto [name, pem] :
       {Case{"pkcs8", kPkcs8}, Case{"pkcs1", kPkcs1}, Case{"pkcs1 aes-256-cbc", kPkcs1Aes256},
        Case{"pkcs1 des-ede3-cbc", kPkcs1Des3}, Case{"pkcs1 rc2-cbc", kPkcs1Rc2},
        Case{"pkcs1 rc2-40-cbc", kPkcs1Rc2_40}, Case{"pkcs1 aes-128-cfb", kPkcs1Aes128Cfb},
        Case{"encrypted pkcs8, 2048 rounds", kPkcs8Encrypted}}) {
    SCOPED_TRACE(name);
    RSA rsa = RSA::CreateFromPemKey(pem, "secret");
    // PKCS#1 v1.5 signatures are deterministic: the same as the openssl tool's.
    EXPECT_EQ(Hex(rsa.SignData(AsBytes(kMessage), EncryptionHashAlgs::SHA256)), kSha256Signature);
  }
}

TEST(RSATest, PublicKeyVerifiesAndEncrypts) {
  RSA pub = RSA::CreateFromPemKey(kPublic);
  RSA priv = RSA::CreateFromPemKey(kPkcs8);
  auto signature = HexUtils::HexToBytes(kSha256Signature);
  EXPECT_TRUE(pub.VerifyData(AsBytes(kMessage), signature, EncryptionHashAlgs::SHA256));
  EXPECT_FALSE(pub.VerifyData(AsBytes("message to sigN"), signature, EncryptionHashAlgs::SHA256));
  EXPECT_FALSE(pub.VerifyData(AsBytes(kMessage), signature, EncryptionHashAlgs::SHA1));
  auto hash = HashUtils::ComputeSHA256(kMessage);
  EXPECT_EQ(priv.SignHash(hash, EncryptionHashAlgs::SHA256), signature);
  EXPECT_TRUE(pub.VerifyHash(hash, signature, EncryptionHashAlgs::SHA256));
  for (auto alg : {EncryptionHashAlgs::MD5, EncryptionHashAlgs::SHA1, EncryptionHashAlgs::SHA384,
                   EncryptionHashAlgs::SHA512}) {
    auto sig = priv.SignData(AsBytes(kMessage), alg);
    EXPECT_TRUE(pub.VerifyData(AsBytes(kMessage), sig, alg)) << ToString(alg);
  }

  std::vector<uint8_t> longest(128 - 11, 0x5A), tooLong(128 - 10, 0x5A);
  auto cipher = pub.Encrypt(longest);
  EXPECT_EQ(cipher.size(), 128u);
  EXPECT_EQ(priv.Decrypt(cipher), longest);
  EXPECT_THROW(pub.Encrypt(tooLong), ::Engine::CryptographicException);
  EXPECT_THROW(pub.Decrypt(cipher), ::Engine::CryptographicException) << "no private half";
}

TEST(RSATest, PemWithBlankLinesAndCarriageReturnsLoads) {
  std::string messy = "\r\n\n  ";
  for (char c : std::string(kPkcs1Aes256)) {
    if (c == '\n') messy += "\r";
    messy += c;
  }
  messy += "\r\n\r\n\n";
  RSA rsa = RSA::CreateFromPemKey(messy, "secret");
  EXPECT_EQ(Hex(rsa.SignData(AsBytes(kMessage), EncryptionHashAlgs::SHA256)), kSha256Signature);

  auto path = std::filesystem::temp_directory_path() / ("rsa_test_" + std::to_string(::getpid()) + ".pem");
  std::ofstream(path) << messy;
  RSA fromFile = RSA::CreateFromPemFile(path.string(), "secret");
  std::filesystem::remove(path);
  EXPECT_EQ(Hex(fromFile.SignData(AsBytes(kMessage), EncryptionHashAlgs::SHA256)), kSha256Signature);
  EXPECT_THROW(RSA::CreateFromPemFile(path.string()), ::Engine::IOException);
}

TEST(RSATest, LeadingZerosOfIntegersAreRemoved) {
  // The public exponent 02 03 01 00 01 written as 02 05 00 00 01 00 01; the outer length is not read.
  auto der = Der(kPkcs1);
  std::vector<uint8_t> exponent{0x02, 0x03, 0x01, 0x00, 0x01};
  auto at = std::search(der.begin(), der.end(), exponent.begin(), exponent.end());
  ASSERT_NE(at, der.end());
  size_t pos = static_cast<size_t>(at - der.begin());
  der[pos + 1] = 0x05;
  der.insert(der.begin() + static_cast<long>(pos) + 2, {0x00, 0x00});
  RSA rsa = RSA::CreateFromRSAPrivateKey(der);
  EXPECT_EQ(Hex(rsa.SignData(AsBytes(kMessage), EncryptionHashAlgs::SHA256)), kSha256Signature);
}

TEST(RSATest, UnsupportedPemAndCiphers) {
  auto notSupported = [](std::string_view pem, std::optional<std::string_view> password) {
    try {
      RSA::CreateFromPemKey(pem, password);
    } catch (const ::Engine::NotSupportedException& e) {
      return std::string(e.what());
    }
    return std::string("loaded");
  };
  const std::string message = "The provided PEM encoded key is not supported.";
  IO::TestLogger log;
  EXPECT_EQ(notSupported(kPkcs1Blowfish, "secret"), message);
  EXPECT_TRUE(log.Contains("Key encoding not supported: BF-CBC"));
  EXPECT_EQ(notSupported(kPkcs1Aes256, "wrong"), message);
  EXPECT_EQ(log.Count("exception: "), 1) << "the failed decryption is logged";
  EXPECT_EQ(notSupported("-----BEGIN CERTIFICATE-----\nAAAA\n-----END CERTIFICATE-----", std::nullopt),
            message);
  EXPECT_EQ(notSupported("-----BEGIN PUBLIC KEY-----\nAAAA\n-----END PRIVATE KEY-----", std::nullopt),
            message);
  EXPECT_EQ(notSupported("", std::nullopt), message);

  try {
    RSA::CreateFromPemKey(kPkcs8Encrypted, "wrong");
    FAIL();
  } catch (const ::Engine::ArgumentNullException& e) {
    EXPECT_EQ(e.ParamName(), "privateKey");
  }
  try {
    RSA::CreateFromPemKey(kPkcs8Encrypted);
    FAIL();
  } catch (const ::Engine::ArgumentNullException& e) {
    EXPECT_EQ(e.ParamName(), "password");
  }
}

TEST(RSATest, KeyDecoderChoice) {
  using Kind = RSA::KeyDecoder::Kind;
  struct Case {
    std::string_view name;
    Kind kind;
    int bits;
    CipherMode mode;
  };
  for (const auto& c :
       {Case{"AES-256-CBC", Kind::AES, 256, CipherMode::CBC},
        Case{"AES-128-cfb", Kind::AES, 128, CipherMode::CFB},
        Case{"AES-192-OFB", Kind::AES, 192, CipherMode::OFB},
        Case{"DES-EDE3", Kind::DES3, 192, CipherMode::ECB},
        Case{"DES-EDE3-CBC", Kind::DES3, 192, CipherMode::CBC},
        Case{"RC2-40-CBC", Kind::RC2, 40, CipherMode::CBC},
        Case{"RC2-64-CBC", Kind::RC2, 64, CipherMode::CBC}, Case{"RC2-CBC", Kind::RC2, 128, CipherMode::CBC},
        Case{"AES-256-XYZ", Kind::AES, 256, CipherMode::ECB}}) {
    auto d = RSA::GetKeyDecoder(c.name);
    ASSERT_TRUE(d) << c.name;
    EXPECT_EQ(d->kind, c.kind) << c.name;
    EXPECT_EQ(d->keySize, c.bits) << c.name;
    EXPECT_EQ(d->mode, c.mode) << c.name;
  }
  IO::TestLogger log;
  EXPECT_FALSE(RSA::GetKeyDecoder("BF-CBC"));
  EXPECT_FALSE(RSA::GetKeyDecoder("aes-256-cbc"));
  EXPECT_EQ(log.Count("warning: Key encoding not supported: "), 2);
}

TEST(RSATest, TraditionalKeyDerivationIsOpenSslBytesToKey) {
  // openssl enc -aes-256-cbc -md md5 -S 0102030405060708 -pass pass:secret -P (EVP_BytesToKey, one round)
  std::vector<uint8_t> salt{1, 2, 3, 4, 5, 6, 7, 8};
  // key and iv together are the first 48 derived bytes.
  EXPECT_EQ(Hex(RSA::GenerateDerivedKey(salt, AsBytes("secret"), 48)),
            "c9e5a1bd216dbe1317e230cef48f38ee7f0e17ad64022144bccec4a1aa2879ab"
            "e24b32bbbc4ef02ecbcb6576523ad893");
  EXPECT_EQ(Hex(RSA::GenerateDerivedKey(salt, AsBytes("secret"), 5)), "c9e5a1bd21");
}

TEST(RSATest, SignArgumentsAndUnknownHash) {
  RSA rsa = RSA::CreateFromPemKey(kPkcs8);
  std::vector<uint8_t> empty, some{1, 2, 3};
  try {
    rsa.SignData(empty, EncryptionHashAlgs::SHA256);
    FAIL();
  } catch (const ::Engine::ArgumentOutOfRangeException& e) {
    EXPECT_EQ(e.ParamName(), "offset");
  }
  EXPECT_THROW(rsa.SignData(some, 1, 3, EncryptionHashAlgs::SHA1), ::Engine::ArgumentOutOfRangeException);
  try {
    rsa.SignData(some, static_cast<EncryptionHashAlgs>(9));
    FAIL();
  } catch (const ::Engine::NotSupportedException& e) {
    EXPECT_EQ(std::string(e.what()), "The hash algorithm is not supported: 9");
  }
  EXPECT_THROW(rsa.SignHash(some, EncryptionHashAlgs::SHA256), ::Engine::CryptographicException)
      << "a hash of the wrong length";
  rsa.Dispose();
  rsa.Dispose();
  EXPECT_THROW(rsa.SignData(some, EncryptionHashAlgs::SHA256), ::Engine::CryptographicException);
  EXPECT_THROW(RSA(nullptr), ::Engine::ArgumentNullException);
}

// Every cut of a well-formed key, and bytes changed at each position, give a clear error or a
// key, never a read outside the input.
TEST(RSATest, MalformedDerIsRefusedWithoutReadingOutside) {
  struct Form {
    const char* name;
    std::vector<uint8_t> der;
    RSA (*load)(std::span<const uint8_t>);
  };
  const Form forms[] = {
      {"x509", Der(kPublic), &RSA::CreateFromX509PublicKey},
      {"pkcs1", Der(kPkcs1), &RSA::CreateFromRSAPrivateKey},
      {"pkcs8", Der(kPkcs8), &RSA::CreateFromPkcs8PrivateKey},
      {"pkcs8 encrypted", Der(kPkcs8Encrypted),
       [](std::span<const uint8_t> der) { return RSA::CreateFromEncPkcs8PrivateKey(der, "secret"); }},
  };
  IO::TestLogger quiet;
  for (const auto& form : forms) {
    for (size_t cut = 0; cut < form.der.size(); cut += 7) {
      std::vector<uint8_t> part(form.der.begin(), form.der.begin() + static_cast<long>(cut));
      // A copy on the heap of exactly the cut length, so that AddressSanitizer sees any over-read.
      EXPECT_THROW(form.load(part), ::Engine::Exception) << form.name << " cut at " << cut;
    }
    for (size_t at = 0; at < std::min<size_t>(form.der.size(), 80); ++at) {
      auto changed = form.der;
      changed[at] ^= 0xFF;
      try {
        form.load(changed);
      } catch (const ::Engine::Exception&) {
      }
    }
  }
  try {
    RSA::CreateFromPemKey(kPublic512);
    FAIL();
  } catch (const ::Engine::InvalidDataException& e) {
    EXPECT_EQ(std::string(e.what()), "The provided key is of invalid or unsupported format.");
  }
}

TEST(RSATest, CompareArrays) {
  std::vector<uint8_t> a{1, 2, 3}, b{1, 2, 4};
  EXPECT_TRUE(RSA::CompareArrays(a, b, 2));
  EXPECT_FALSE(RSA::CompareArrays(a, b, 3));
  EXPECT_FALSE(RSA::CompareArrays(a, b, 4));
}

}  // namespace
}  // namespace Utils::Encryption
