/*
 * Tests the digests and HMACs against standard test vectors, against values built by hand from the
 * HMAC definition, and for their rules on ranges, encodings and locking. The forms of one
 * algorithm are compared on the same input, so a form that hashes the wrong bytes is caught. The
 * locking test uses a stream that blocks inside its first read, which keeps one computation
 * running while others are started.
 */
#include "core/crypto/HashUtils.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <future>
#include <thread>
#include <vector>

#include "core/crypto/HexUtils.h"
#include "core/io/ByteRange.h"
#include "platform/runtime/Encoding.h"
#include "platform/runtime/Errors.h"

namespace Utils {
namespace {

using IO::AsBytes;
using Alg = HashUtils::Algorithm;

// The expected strings are in lower case and compared exactly, so the tests rely on BytesToHex
// writing lower-case digits.
std::string Hex(const std::vector<uint8_t>& bytes) { return HexUtils::BytesToHex(bytes); }

// FIPS 180 example digests.
TEST(HashUtilsTest, DigestKnownAnswers) {
  // Must outlive the cases, whose input is only a view of it. At 4096 bytes a read, the stream
  // form needs at least 245 reads for it, so this case also covers joining chunks.
  std::string million(1'000'000, 'a');
  struct Case {
    std::string_view input;
    std::string sha1, sha256, sha384, sha512;
  };
  const Case cases[] = {
      {"abc", "a9993e364706816aba3e25717850c26c9cd0d89d",
       "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad",
       "cb00753f45a35e8bb5a03d699ac65007272c32ab0eded1631a8b605a43ff5bed8086072ba1e7cc2358baeca134c825a7",
       "ddaf35a193617abacc417349ae20413112e6fa4e89a97ea20a9eeee64b55d39a2192992a274fc1a836ba3c23a3feebbd454d4"
       "423643ce80e2a9ac94fa54ca49f"},
      {"", "da39a3ee5e6b4b0d3255bfef95601890afd80709",
       "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855",
       "38b060a751ac96384cd9327eb1b1e36a21fdb71114be07434c0cc7bf63f6e1da274edebfe76f65fbd51ad2f14898b95b",
       "cf83e1357eefb8bdf1542850d66d8007d620e4050b5715dc83f4a921d36ce9ce47d0d13c5d85f2b0ff8318d2877eec2f63b93"
       "1bd47417a81a538327af927da3e"},
      {million, "34aa973cd4c4daa4f61eeb2bdbad27316534016f",
       "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0",
       "9d0e1809716474cb086e834e310a4a1ced149e9c00f248527972cec5704c2a5b07b8b3dc38ecc4ebae97ddd87f3d8985",
       "e718483d0ce769644e2e42c7bc15b4638e1f98b13b2044285632a803afa973ebde0ff244877ea60a4cb0432ce577c31beb009"
       "c5c2c49aa2e4eadb217ad8cc09b"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Hex(HashUtils::ComputeSHA1(c.input)), c.sha1);
    EXPECT_EQ(Hex(HashUtils::ComputeSHA256(c.input)), c.sha256);
    EXPECT_EQ(Hex(HashUtils::ComputeSHA384(c.input)), c.sha384);
    // Goes through the byte form, while the three lines above use the text form.
    EXPECT_EQ(Hex(HashUtils::ComputeSHA512(AsBytes(c.input))), c.sha512);
    auto stream = IO::MemoryStream::ReadOnly(AsBytes(c.input));
    EXPECT_EQ(Hex(HashUtils::ComputeSHA256(stream)), c.sha256);
  }
}

TEST(HashUtilsTest, RangeAndStreamFormsCoverOnlyTheirPart) {
  std::string text = "xxabcyy";
  // Offset 2 and count 3 pick "abc" out of the seven characters, so the known digest of "abc" must
  // come out.
  EXPECT_EQ(Hex(HashUtils::ComputeSHA1(AsBytes(text), 2, 3)), "a9993e364706816aba3e25717850c26c9cd0d89d");
  auto stream = IO::MemoryStream::ReadOnly(AsBytes("--abc"));
  // Hashing starts where the stream stands, so the two dashes are left out. This differs from the
  // CRC of a stream, which starts again from the beginning.
  stream.SetPosition(2);
  EXPECT_EQ(Hex(HashUtils::ComputeSHA1(stream)), "a9993e364706816aba3e25717850c26c9cd0d89d");
  std::vector<uint8_t> empty;
  // A range needs an offset inside the data, so even 0, 0 is refused for an empty array, although
  // the form without a range accepts one.
  EXPECT_THROW(HashUtils::ComputeSHA1(empty, 0, 0), ::Engine::ArgumentOutOfRangeException);
}

// RFC 2202 (HMAC-SHA1) and RFC 4231 (HMAC-SHA2) test cases 2 and 6 (key longer than a block),
// and a key of exactly one block, which is used as it is.
TEST(HashUtilsTest, HmacKnownAnswers) {
  // Four bytes, far shorter than a block, so this key goes through the padding path.
  std::string jefe = "Jefe";
  std::string_view what = "what do ya want for nothing?";
  EXPECT_EQ(Hex(HashUtils::ComputeHmacSHA1(AsBytes(jefe), what)), "effcdf6ae5eb2fa2d27416d5f184df9c259a7c79");
  EXPECT_EQ(Hex(HashUtils::ComputeHmacSHA256(AsBytes(jefe), what)),
            "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
  EXPECT_EQ(
      Hex(HashUtils::ComputeHmacSHA384(AsBytes(jefe), what)),
      "af45d2e376484031617f78d2b58a6b1b9c7ef464f5a01b47e42ec3736322445e8e2240ca5e69e2c78b3239ecfab21649");
  EXPECT_EQ(Hex(HashUtils::ComputeHmacSHA512(AsBytes(jefe), AsBytes(what))),
            "164b7a7bfcf819e2e395fbe73b56e0a387bd64222e831fd610270cd7ea2505549758bf75c05a994a6d034f65f8f0e6fd"
            "caeab1a34d4a6b4b636e070a38bce737");

  std::string_view large = "Test Using Larger Than Block-Size Key - Hash Key First";
  // 80 bytes exceed SHA-1's block of 64, and 131 exceed both 64 and 128, so each of these keys is
  // replaced by its digest first.
  std::vector<uint8_t> key80(80, 0xAA), key131(131, 0xAA);
  EXPECT_EQ(Hex(HashUtils::ComputeHmacSHA1(key80, large)), "aa4ae5e15272d00e95705637ce8a3b55ed402112");
  EXPECT_EQ(Hex(HashUtils::ComputeHmacSHA256(key131, large)),
            "60e431591ee0b67f0d8a26aacbf5b77f8e0bc6213728c5140546040f0ee37f54");
  EXPECT_EQ(
      Hex(HashUtils::ComputeHmacSHA384(key131, large)),
      "4ece084485813e9088d2c63a041bc5b44f9ef1012a2b588f3cd11f05033ac4c60c2ef6ab4030fe8296248df163f44952");
  EXPECT_EQ(Hex(HashUtils::ComputeHmacSHA512(key131, large)),
            "80b24263c7c1a3ebb71493c1dd7be8b49b46d1f41b4aeec1121b013783f8f3526b56d037e05f2598bd0fd2215d6a1e52"
            "95e64f73f63f0aec8b915a985d786598");
}

TEST(HashUtilsTest, HmacKeyOfExactlyOneBlockIsNotHashed) {
  for (auto alg : {Alg::SHA1, Alg::SHA256, Alg::SHA384, Alg::SHA512}) {
    size_t block = static_cast<size_t>(HashUtils::BlockSize(alg));
    // Exactly at the limit: if the code hashed keys of a full block as well, the MAC would differ
    // from the one built below.
    std::vector<uint8_t> key(block, 0x42);
    std::vector<uint8_t> message{1, 2, 3};
    // Built by hand from the definition: H(K ^ opad || H(K ^ ipad || m)).
    std::vector<uint8_t> inner(block), outer(block);
    for (size_t i = 0; i < block; ++i) {
      // With this key each inner byte is 0x42 ^ 0x36 = 0x74 and each outer byte 0x42 ^ 0x5C =
      // 0x1E.
      inner[i] = key[i] ^ 0x36;
      outer[i] = key[i] ^ 0x5C;
    }
    inner.insert(inner.end(), message.begin(), message.end());
    // The expected value uses only plain digests, so it does not depend on the HMAC code being
    // tested.
    auto innerDigest = HashUtils::Compute(alg, inner);
    outer.insert(outer.end(), innerDigest.begin(), innerDigest.end());
    EXPECT_EQ(HashUtils::ComputeHmac(alg, key, message, 0, 3), HashUtils::Compute(alg, outer));
  }
}

TEST(HashUtilsTest, TextFormsInAGivenEncoding) {
  const auto* utf16 = &::Engine::Encoding::Unicode();
  // The two characters in UTF-16, low byte first: 68 00 E9 00.
  const std::vector<uint8_t> wide{'h', 0, 0xe9, 0};
  std::vector<uint8_t> key{7, 7};
  EXPECT_EQ(HashUtils::ComputeSHA1("h\u00e9", utf16), HashUtils::ComputeSHA1(wide));
  EXPECT_EQ(HashUtils::ComputeSHA256("h\u00e9", utf16), HashUtils::ComputeSHA256(wide));
  EXPECT_EQ(HashUtils::ComputeSHA384("h\u00e9", utf16), HashUtils::ComputeSHA384(wide));
  EXPECT_EQ(HashUtils::ComputeSHA512("h\u00e9", utf16), HashUtils::ComputeSHA512(wide));
  EXPECT_EQ(HashUtils::ComputeHmacSHA1(key, "h\u00e9", utf16), HashUtils::ComputeHmacSHA1(key, wide));
  EXPECT_EQ(HashUtils::ComputeHmacSHA256(key, "h\u00e9", utf16), HashUtils::ComputeHmacSHA256(key, wide));
  EXPECT_EQ(HashUtils::ComputeHmacSHA384(key, "h\u00e9", utf16), HashUtils::ComputeHmacSHA384(key, wide));
  EXPECT_EQ(HashUtils::ComputeHmacSHA512(key, "h\u00e9", utf16), HashUtils::ComputeHmacSHA512(key, wide));
  // Shows that the encoding matters: without one the text is hashed as the UTF-8 bytes 68 C3 A9.
  EXPECT_NE(HashUtils::ComputeSHA256("h\u00e9", utf16), HashUtils::ComputeSHA256("h\u00e9"));
  // The empty text's digest is computed; its HMAC is refused naming "offset".
  EXPECT_EQ(HashUtils::ComputeSHA256("", utf16), HashUtils::ComputeSHA256(std::vector<uint8_t>{}));
  EXPECT_THROW(HashUtils::ComputeHmacSHA256(key, "", utf16), ::Engine::ArgumentOutOfRangeException);
  // No encoding: refused before the range is tested.
  for (auto& call : std::vector<std::function<void()>>{
           [] { HashUtils::ComputeSHA1("a", nullptr); },
           [] { HashUtils::ComputeSHA512("a", nullptr); },
           [&] { HashUtils::ComputeHmacSHA256(key, "a", nullptr); },
           [&] { HashUtils::ComputeHmacSHA384(key, "", nullptr); },
       }) {
    // The last call has both a null encoding and an empty text. If the range were tested first, an
    // ArgumentOutOfRangeException would escape this handler and fail the test.
    try {
      call();
      ADD_FAILURE();
    } catch (const ::Engine::ArgumentNullException& e) {
      EXPECT_EQ(e.ParamName(), "encoding");
    }
  }
}

// A stream that holds its first read until released.
class HeldStream final : public IO::Stream {
 public:
  bool CanRead() const override { return true; }
  bool CanWrite() const override { return false; }
  bool CanSeek() const override { return false; }
  // The first call reports that it was entered, waits for the release and then gives one byte,
  // 'a'. The second call gives 0, which ends the input.
  size_t Read(std::span<uint8_t> buffer) override {
    // Without this test the second read would set the same promise again, which throws.
    if (done_) return 0;
    entered.set_value();
    release.get_future().wait();
    done_ = true;
    buffer[0] = 'a';
    return 1;
  }
  void Write(std::span<const uint8_t>) override {}
  // Promises work once, so each HeldStream can serve only one computation.
  std::promise<void> entered, release;

 private:
  bool done_ = false;
};

// One hasher per algorithm: a computation waits for one of its algorithm that is running, not for
// one of another algorithm.
TEST(HashUtilsTest, ComputationsOfOneAlgorithmRunOneAfterTheOther) {
  HeldStream stream;
  auto entered = stream.entered.get_future();
  std::vector<uint8_t> streamed;
  std::thread first([&] { streamed = HashUtils::ComputeSHA256(stream); });
  // The hasher's lock is taken before the first read, so from here on the first thread is known to
  // hold the SHA-256 lock.
  entered.wait();
  std::atomic<bool> secondDone = false;
  std::vector<uint8_t> second;
  // Expected to stop at the lock, so secondDone stays false until the stream has been released.
  std::thread waiting([&] {
    second = HashUtils::ComputeSHA256(AsBytes(std::string_view("b")));
    secondDone = true;
  });
  // Another algorithm runs meanwhile.
  EXPECT_EQ(Hex(HashUtils::ComputeSHA1(std::string_view("abc"))), "a9993e364706816aba3e25717850c26c9cd0d89d");
  // Gives the second thread time to finish if it were wrongly let through. A slow machine can hide
  // such a mistake but cannot make correct code fail.
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  // An EXPECT, not an ASSERT: leaving the test here would destroy threads that are not joined,
  // which ends the program.
  EXPECT_FALSE(secondDone);
  stream.release.set_value();
  // The two result vectors are plain variables written by the threads, so they may be read only
  // after the joins.
  first.join();
  waiting.join();
  EXPECT_TRUE(secondDone);
  EXPECT_EQ(streamed, HashUtils::ComputeSHA256(std::string_view("a")));
  EXPECT_EQ(second, HashUtils::ComputeSHA256(std::string_view("b")));
}

TEST(HashUtilsTest, HmacOfEmptyMessageIsRefused) {
  std::vector<uint8_t> key{1}, empty;
  // Caught by hand because EXPECT_THROW checks only the type, and the parameter's name matters
  // here.
  try {
    HashUtils::ComputeHmacSHA256(key, std::string_view(""));
    FAIL();
  } catch (const ::Engine::ArgumentOutOfRangeException& e) {
    EXPECT_EQ(e.ParamName(), "offset");
  }
  // The byte form is refused in the same way, since it also passes through the ranged form with
  // offset 0.
  EXPECT_THROW(HashUtils::ComputeHmacSHA1(key, empty), ::Engine::ArgumentOutOfRangeException);
}

}  // namespace
}  // namespace Utils
