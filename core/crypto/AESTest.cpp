#include "core/crypto/AES.h"

#include <gtest/gtest.h>

#include "core/crypto/Cipher.h"
#include "core/crypto/HexUtils.h"
#include "core/io/ByteRange.h"
#include "platform/runtime/Errors.h"

namespace Utils::Encryption {
namespace {

using IO::AsBytes;

std::vector<uint8_t> H(std::string_view hex) { return HexUtils::HexToBytes(hex); }
std::string Hex(const std::vector<uint8_t>& bytes) { return HexUtils::BytesToHex(bytes); }

const std::vector<uint8_t> kIv = H("000102030405060708090a0b0c0d0e0f");
const std::vector<uint8_t> kSalt = H("0102030405060708");

// NIST SP 800-38A F.2.5, CBC-AES256 encryption of four blocks.
TEST(AESTest, CipherKnownAnswerNist) {
  auto key = H("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4");
  auto plain =
      H("6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51"
        "30c81c46a35ce411e5fbc1191a0a52eff69f2445df4f9b17ad2b417be66c3710");
  auto cipher = Internal::CipherBytes("AES-256-CBC", true, false, key, kIv, plain);
  EXPECT_EQ(Hex(cipher),
            "f58c4c04d6e5f1ba779eabfb5f7bfbd69cfc4e967edb808d679f777bc6702c7d"
            "39f23369a9d9bacfa530e26304231461b2eb05e2c39be9fcda6c19078c6a9d1b");
  EXPECT_EQ(Internal::CipherBytes("AES-256-CBC", false, false, key, kIv, cipher), plain);
}

// RFC 6070 PBKDF2-HMAC-SHA1 vectors.
TEST(AESTest, Pbkdf2KnownAnswers) {
  struct Case {
    std::string_view password, salt;
    int iterations;
    size_t length;
    std::string_view derived;
  };
  for (const auto& c : {
           Case{"password", "salt", 1, 20, "0c60c80f961f0e71f3a9b524af6012062fe037a6"},
           Case{"password", "salt", 2, 20, "ea6c014dc72d6f8ccd1ed92ace1d41f0d8de8957"},
           Case{"password", "salt", 4096, 20, "4b007901b765489abead49d926f721d065a429c1"},
           Case{"passwordPASSWORDpassword", "saltSALTsaltSALTsaltSALTsaltSALTsalt", 4096, 25,
                "3d2eec4fe41c849b80c8d83662c0e44a8b291a964cf2f07038"},
       })
    EXPECT_EQ(Hex(Internal::Pbkdf2Sha1(AsBytes(c.password), AsBytes(c.salt), c.iterations, c.length)),
              c.derived)
        << c.password << " " << c.iterations;
}

// Figures from the openssl command line tool:
// openssl enc -aes-256-cbc -pbkdf2 -iter 1000 -md sha1 -S 0102030405060708 -iv 0001..0f -pass pass:secret
TEST(AESTest, EncryptMatchesIndependentTool) {
  AES aes(kIv, kSalt);
  EXPECT_EQ(Hex(aes.DeriveKey("secret")), "4bedfd8acf389e1479e15d99a0af7a501f5532e34512a3bef014a3ce2fd8aad1");
  auto cipher = aes.Encrypt("secret", AsBytes("hello world"));
  EXPECT_EQ(Hex(cipher), "005046f4ba4a0274c19338ef40b8f98d");
  EXPECT_EQ(aes.Decrypt("secret", cipher),
            H(Hex(std::vector<uint8_t>(AsBytes("hello world").begin(), AsBytes("hello world").end()))));
}

TEST(AESTest, LengthsAndRoundTrips) {
  AES aes(kIv, kSalt);
  struct Case {
    size_t plain, cipher;
  };
  for (auto [plain, cipher] : {Case{1, 16}, Case{15, 16}, Case{16, 32}, Case{17, 32}, Case{1000, 1008}}) {
    std::vector<uint8_t> data(plain);
    for (size_t i = 0; i < plain; ++i) data[i] = static_cast<uint8_t>(i * 7);
    auto encrypted = aes.Encrypt("pw", data);
    EXPECT_EQ(encrypted.size(), cipher) << plain;
    EXPECT_EQ(aes.Encrypt("pw", data), encrypted) << "the same bytes give the same cipher text";
    EXPECT_EQ(aes.Decrypt("pw", encrypted), data);
    // The stream forms agree with the array forms.
    auto in = IO::MemoryStream::ReadOnly(encrypted);
    IO::MemoryStream out;
    aes.Decrypt("pw", in, out);
    EXPECT_EQ(out.ToArray(), data);
  }
}

TEST(AESTest, StreamFormEncryptsOnlyWhatFollowsThePosition) {
  AES aes(kIv, kSalt);
  auto whole = AsBytes("0123456789abcdef-tail");
  auto stream = IO::MemoryStream::ReadOnly(whole);
  stream.SetPosition(16);
  EXPECT_EQ(aes.Encrypt("pw", stream), aes.Encrypt("pw", whole, 16, static_cast<int>(whole.size()) - 16));
  IO::MemoryStream output;
  output.Write(AsBytes("xx"));
  aes.Encrypt("pw", whole, output);
  EXPECT_EQ(output.Position(), 2 + 32) << "the output is not rewound";
}

TEST(AESTest, WrongPasswordOrBadLengthIsCryptographicError) {
  AES aes(kIv, kSalt);
  std::vector<uint8_t> data(40, 'x');
  auto encrypted = aes.Encrypt("right", data);
  // A wrong key nearly always breaks the padding; when it does not, the bytes differ.
  try {
    EXPECT_NE(aes.Decrypt("wrong", encrypted), data);
  } catch (const ::Engine::CryptographicException&) {
  }
  std::vector<uint8_t> notBlocks(17, 1);
  EXPECT_THROW(aes.Decrypt("right", notBlocks), ::Engine::CryptographicException);
  AES otherSalt(kIv, H("0807060504030201"));
  try {
    EXPECT_NE(otherSalt.Decrypt("right", encrypted), data);
  } catch (const ::Engine::CryptographicException&) {
  }
}

TEST(AESTest, ArgumentErrors) {
  auto expectArg = [](auto&& call, const char* param, const char* message) {
    try {
      call();
      ADD_FAILURE() << param;
    } catch (const ::Engine::ArgumentException& e) {
      EXPECT_EQ(e.ParamName(), param);
      if (message) {
        EXPECT_EQ(e.Message(), message);
      }
    }
  };
  expectArg([] { AES(H("00"), kSalt); }, "iv", "The initial vector must be 16 bytes long.");
  expectArg([] { AES(kIv, H("00")); }, "salt", "The salt must be 8 bytes long.");
  AES aes(kIv, kSalt);
  std::vector<uint8_t> empty, some{1, 2, 3};
  expectArg([&] { aes.Encrypt("", some); }, "password", "The password cannot be empty.");
  expectArg([&] { aes.Encrypt("pw", empty); }, "offset", nullptr);
  expectArg([&] { aes.Decrypt("pw", some, 1, 3); }, "count", nullptr);
  IO::MemoryStream closed;
  closed.Close();
  expectArg([&] { aes.Encrypt("pw", closed); }, "stream", "Cannot read from the provided stream.");
  auto readOnly = IO::MemoryStream::ReadOnly(some);
  expectArg([&] { aes.Encrypt("pw", some, readOnly); }, "encryptedStream",
            "Cannot write to the provided stream.");
  expectArg([&] { aes.Decrypt("pw", some, readOnly); }, "decryptedStream",
            "Cannot write to the provided stream.");
}

}  // namespace
}  // namespace Utils::Encryption
