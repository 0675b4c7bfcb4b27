#include "core/crypto/RSA.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <openssl/provider.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "core/crypto/Cipher.h"
#include "core/crypto/HashUtils.h"
#include "core/crypto/HexUtils.h"
#include "core/crypto/RSAKeysTest.h"
#include "core/io/ByteRange.h"
#include "core/io/LoggerTest.h"
#include "platform/runtime/Base64.h"
#include "platform/runtime/Errors.h"
#include "tests/peers/TempFolder.h"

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

  Peers::TempFolder temp;
  auto path = temp / "key.pem";
  std::ofstream(path) << messy;
  RSA fromFile = RSA::CreateFromPemFile(path, "secret");
  std::filesystem::remove(path);
  EXPECT_EQ(Hex(fromFile.SignData(AsBytes(kMessage), EncryptionHashAlgs::SHA256)), kSha256Signature);
  EXPECT_THROW(RSA::CreateFromPemFile(path), ::Engine::IOException);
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
        Case{"RC2-40-ECB", Kind::RC2, 40, CipherMode::ECB},
        Case{"RC2-64-OFB", Kind::RC2, 64, CipherMode::OFB},
        Case{"AES-128-CBC-CTS", Kind::AES, 128, CipherMode::CTS},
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

// ---- Traditional keys against the openssl command ----

class TraditionalKeyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The reference ciphers below need RC2, which OpenSSL keeps in its legacy provider.
    defaultProvider_ = OSSL_PROVIDER_load(nullptr, "default");
    legacyProvider_ = OSSL_PROVIDER_load(nullptr, "legacy");
  }
  void TearDown() override {
    if (legacyProvider_) OSSL_PROVIDER_unload(legacyProvider_);
    if (defaultProvider_) OSSL_PROVIDER_unload(defaultProvider_);
  }
  std::string Path(const std::string& name) const { return temp_ / name; }

  // Runs the openssl command (no shell); true when it exits with 0.
  static bool Openssl(std::vector<std::string> args) {
    args.insert(args.begin(), "openssl");
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    int spawned = posix_spawnp(&pid, "openssl", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return false;
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
  }
  static void Write(const std::string& path, std::span<const uint8_t> bytes) {
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  static std::vector<uint8_t> Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }
  static std::string Pem(std::string_view cipher, std::span<const uint8_t> iv,
                         std::span<const uint8_t> body) {
    return "-----BEGIN RSA PRIVATE KEY-----\nProc-Type: 4,ENCRYPTED\nDEK-Info: " + std::string(cipher) + "," +
           HexUtils::BytesToHex(iv) + "\n\n" + ::Engine::Base64::Encode(body) +
           "\n-----END RSA PRIVATE KEY-----\n";
  }
  static std::string SignatureOf(const RSA& rsa) {
    return Hex(rsa.SignData(AsBytes(kMessage), EncryptionHashAlgs::SHA256));
  }

  Peers::TempFolder temp_;
  OSSL_PROVIDER* defaultProvider_ = nullptr;
  OSSL_PROVIDER* legacyProvider_ = nullptr;
};

TEST_F(TraditionalKeyTest, EveryCipherTheToolWritesLoads) {
  std::ofstream(Path("plain.pem")) << kPkcs1;
  for (std::string cipher : {"aes-256-cbc", "aes-128-cfb", "aes-192-ofb", "des-ede3-cbc", "des-ede3-cfb",
                             "des-ede3-ofb", "rc2-40-cbc", "rc2-64-cbc", "rc2-cbc", "rc2-cfb", "rc2-ofb"}) {
    SCOPED_TRACE(cipher);
    ASSERT_TRUE(
        Openssl({"rsa", "-provider", "legacy", "-provider", "default", "-in", Path("plain.pem"),
                 "-traditional", "-" + cipher, "-passout", "pass:secret", "-out", Path(cipher + ".pem")}));
    EXPECT_EQ(SignatureOf(RSA::CreateFromPemFile(Path(cipher + ".pem"), "secret")), kSha256Signature);
  }
}

// One block through the cipher: CBC from a zero vector is the bare block cipher. RC2-40-CBC and
// RC2-64-CBC carry their effective key length in their names, so this needs no key-length setting.
std::vector<uint8_t> EncryptBlock(const std::string& cbcCipher, std::span<const uint8_t> key,
                                  std::span<const uint8_t> block) {
  std::unique_ptr<EVP_CIPHER, decltype(&EVP_CIPHER_free)> cipher(
      EVP_CIPHER_fetch(nullptr, cbcCipher.c_str(), nullptr), EVP_CIPHER_free);
  std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(),
                                                                      EVP_CIPHER_CTX_free);
  std::vector<uint8_t> zeros(block.size()), out(block.size() + 32);
  int n = 0;
  if (!cipher || EVP_EncryptInit_ex2(ctx.get(), cipher.get(), key.data(), zeros.data(), nullptr) != 1 ||
      EVP_CIPHER_CTX_set_padding(ctx.get(), 0) != 1 ||
      EVP_EncryptUpdate(ctx.get(), out.data(), &n, block.data(), static_cast<int>(block.size())) != 1)
    ADD_FAILURE() << cbcCipher;
  out.resize(static_cast<size_t>(n));
  return out;
}

enum class Mode { ECB, CFB, OFB, CTS };

// The textbook form of each mode over the bare block cipher.
std::vector<uint8_t> Encrypt(Mode mode, const std::string& cbcCipher, std::span<const uint8_t> key,
                             std::span<const uint8_t> iv, std::span<const uint8_t> plain) {
  size_t b = iv.size();
  auto E = [&](std::span<const uint8_t> block) { return EncryptBlock(cbcCipher, key, block); };
  std::vector<uint8_t> out;
  if (mode == Mode::ECB) {
    std::vector<uint8_t> padded(plain.begin(), plain.end());
    padded.insert(padded.end(), b - plain.size() % b, static_cast<uint8_t>(b - plain.size() % b));
    for (size_t i = 0; i < padded.size(); i += b) {
      auto c = E(std::span(padded).subspan(i, b));
      out.insert(out.end(), c.begin(), c.end());
    }
  } else if (mode == Mode::CTS) {
    // CBC over the text padded with zeros, then the second last block cut to the last one's length.
    std::vector<uint8_t> previous(iv.begin(), iv.end());
    for (size_t i = 0; i < plain.size(); i += b) {
      std::vector<uint8_t> block = previous;
      for (size_t j = 0; j < b && i + j < plain.size(); ++j) block[j] ^= plain[i + j];
      previous = E(block);
      out.insert(out.end(), previous.begin(), previous.end());
    }
    size_t partial = plain.size() % b;
    if (partial) out.erase(out.end() - static_cast<long>(2 * b - partial), out.end() - static_cast<long>(b));
  } else {
    // Full-block feedback: the cipher text (CFB) or the key stream (OFB) is encrypted next.
    std::vector<uint8_t> feedback(iv.begin(), iv.end());
    for (size_t i = 0; i < plain.size(); i += b) {
      auto stream = E(feedback);
      std::vector<uint8_t> c;
      for (size_t j = 0; j < b && i + j < plain.size(); ++j) c.push_back(plain[i + j] ^ stream[j]);
      out.insert(out.end(), c.begin(), c.end());
      feedback = mode == Mode::OFB ? stream : c;
    }
  }
  return out;
}

TEST_F(TraditionalKeyTest, ModesTheToolDoesNotWriteKeepTheirKeySize) {
  struct Case {
    const char* dekInfo;
    const char* cbcCipher;
    Mode mode;
  };
  auto der = Der(kPkcs1);
  ASSERT_NE(der.size() % 16, 0u) << "the last block must be partial to test cipher-text stealing";
  for (auto c :
       {Case{"RC2-40-ECB", "RC2-40-CBC", Mode::ECB}, Case{"RC2-40-CFB", "RC2-40-CBC", Mode::CFB},
        Case{"RC2-40-OFB", "RC2-40-CBC", Mode::OFB}, Case{"RC2-40-CTS", "RC2-40-CBC", Mode::CTS},
        Case{"RC2-64-ECB", "RC2-64-CBC", Mode::ECB}, Case{"RC2-64-CFB", "RC2-64-CBC", Mode::CFB},
        Case{"RC2-64-OFB", "RC2-64-CBC", Mode::OFB}, Case{"RC2-64-CTS", "RC2-64-CBC", Mode::CTS},
        Case{"RC2-ECB", "RC2-CBC", Mode::ECB}, Case{"RC2-CTS", "RC2-CBC", Mode::CTS},
        Case{"DES-EDE3", "DES-EDE3-CBC", Mode::ECB}, Case{"DES-EDE3-CTS", "DES-EDE3-CBC", Mode::CTS},
        Case{"AES-256-ECB", "AES-256-CBC", Mode::ECB}, Case{"AES-128-CTS", "AES-128-CBC", Mode::CTS}}) {
    SCOPED_TRACE(c.dekInfo);
    std::unique_ptr<EVP_CIPHER, decltype(&EVP_CIPHER_free)> cipher(
        EVP_CIPHER_fetch(nullptr, c.cbcCipher, nullptr), EVP_CIPHER_free);
    ASSERT_TRUE(cipher);
    std::vector<uint8_t> iv(static_cast<size_t>(EVP_CIPHER_get_iv_length(cipher.get())));
    for (size_t i = 0; i < iv.size(); ++i) iv[i] = static_cast<uint8_t>(0x31 + 7 * i);
    // OpenSSL's own key derivation of the traditional format.
    std::vector<uint8_t> key(static_cast<size_t>(EVP_CIPHER_get_key_length(cipher.get())));
    ASSERT_GT(EVP_BytesToKey(cipher.get(), EVP_md5(), iv.data(), reinterpret_cast<const uint8_t*>("secret"),
                             6, 1, key.data(), nullptr),
              0);
    auto body = Encrypt(c.mode, c.cbcCipher, key, iv, der);
    EXPECT_EQ(SignatureOf(RSA::CreateFromPemKey(Pem(c.dekInfo, iv, body), "secret")), kSha256Signature);
  }
}

TEST_F(TraditionalKeyTest, CipherTextStealingIsTheToolsCts) {
  // The tool's own AES-CBC-CTS cipher text, of lengths around the block size.
  std::vector<uint8_t> key(16), iv(16);
  for (size_t i = 0; i < 16; ++i)
    key[i] = static_cast<uint8_t>(i * 17), iv[i] = static_cast<uint8_t>(255 - i);
  for (size_t length : {16, 17, 31, 32, 47, 609}) {
    SCOPED_TRACE(length);
    std::vector<uint8_t> plain(length);
    for (size_t i = 0; i < length; ++i) plain[i] = static_cast<uint8_t>(i * 31 + 5);
    Write(Path("plain.bin"), plain);
    ASSERT_TRUE(Openssl({"enc", "-aes-128-cbc-cts", "-K", Hex(key), "-iv", Hex(iv), "-in", Path("plain.bin"),
                         "-out", Path("cts.bin")}));
    auto cts = Read(Path("cts.bin"));
    EXPECT_EQ(cts, Encrypt(Mode::CTS, "AES-128-CBC", key, iv, plain));
    EXPECT_EQ(Internal::DecryptCbcCts("AES-128", key, iv, cts), plain);
  }
  std::vector<uint8_t> short15(15);
  EXPECT_THROW(Internal::DecryptCbcCts("AES-128", key, iv, short15), ::Engine::CryptographicException);
  // A traditional key too short for one block is refused like any other that cannot be decrypted.
  IO::TestLogger log;
  EXPECT_THROW(RSA::CreateFromPemKey(Pem("AES-128-CTS", iv, short15), "secret"),
               ::Engine::NotSupportedException);
  EXPECT_TRUE(log.Contains("shorter than one block of AES-128-CBC-CTS"));
}

}  // namespace
}  // namespace Utils::Encryption
