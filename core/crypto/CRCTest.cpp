/*
 * Checks the CRC-32 functions against well-known check values, against zlib's crc32 and against
 * each other. Texts, bytes, ranges, streams, files and the calculator object have to agree on the
 * same input, so a wrong table or byte order shows in several tests at once. The last tests cover
 * refused ranges, the rewinding of streams and many callers sharing the code.
 */
#include "core/crypto/CRC.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdio>
#include <fstream>
#include <random>
#include <thread>

#include "core/io/ByteRange.h"
#include "platform/runtime/Errors.h"
#include "tests/peers/TempFolder.h"

namespace Utils {
namespace {

using IO::AsBytes;

TEST(CRCTest, KnownValues) {
  struct Case {
    std::string_view input;
    uint32_t crc;
  };
  for (auto [input, crc] : {Case{"", 0x00000000u}, Case{"123456789", 0xCBF43926u}, Case{"a", 0xE8B7BE43u},
                            Case{"The quick brown fox jumps over the lazy dog", 0x414FA339u}}) {
    EXPECT_EQ(CRC::ComputeCRC32(input), crc) << input;
    EXPECT_EQ(CRC::ComputeCRC32(AsBytes(input)), crc) << input;
    EXPECT_EQ(Internal::CRC32::Compute(input), crc) << input;
  }
}

TEST(CRCTest, MatchesZlibOnRandomDataAndRanges) {
  // The fixed seed gives the same 300,000 bytes on each run, so a mismatch can be repeated.
  std::mt19937 rng(7);
  std::vector<uint8_t> data(300'000);
  for (auto& b : data) b = static_cast<uint8_t>(rng());
  EXPECT_EQ(CRC::ComputeCRC32(data),
            static_cast<uint32_t>(::crc32(0, data.data(), static_cast<uInt>(data.size()))));
  EXPECT_EQ(CRC::ComputeCRC32(data, 1000, 5000), static_cast<uint32_t>(::crc32(0, data.data() + 1000, 5000)));
  // Feeding in pieces gives the same as one call.
  Internal::CRC32 crc;
  // The last argument is a count, not an end: 7 bytes first, then the other 299,993 starting at
  // offset 7.
  crc.HashData(data, 0, 7);
  crc.HashData(data, 7, static_cast<int>(data.size()) - 7);
  EXPECT_EQ(crc.HashFinalize(), CRC::ComputeCRC32(data));
}

TEST(CRCTest, AsciiFormAndPooledCalculators) {
  // The ASCII form counts every other byte as '?'.
  std::string_view text = "caf\xC3\xA9", asked = "caf??";
  EXPECT_EQ(Internal::CRC32::Compute(text),
            static_cast<uint32_t>(::crc32(0, reinterpret_cast<const Bytef*>(asked.data()), 5)));
  // A calculator from the pool starts where Initialize puts it, whatever it was used for before.
  for (int round = 0; round < 2; ++round) {
    auto crc = Internal::CRC32::GetDefaultCRC();
    crc->Initialize();
    EXPECT_EQ(Internal::CRC32::ToUInt32(crc->ComputeHash(AsBytes("123456789"))), 0xCBF43926u);
    // Ownership goes back to the pool here, so crc must not be used after this line.
    Internal::CRC32::ReleaseDefaultCRC(std::move(crc));
  }
}

// The text form in an encoding covers the text's bytes in it; the encoding must be given.
TEST(CRCTest, TextInAnEncoding) {
  const std::string text = "caf\xC3\xA9";
  // UTF-16 with the low byte first: the accented letter is two bytes in UTF-8 but the single unit
  // 0x00E9 here, which makes 8 bytes for 4 characters.
  const uint8_t utf16[] = {'c', 0, 'a', 0, 'f', 0, 0xE9, 0};
  EXPECT_EQ(CRC::ComputeCRC32(text, &Engine::Encoding::Unicode()),
            static_cast<uint32_t>(::crc32(0, utf16, 8)));
  EXPECT_EQ(CRC::ComputeCRC32(text, &Engine::Encoding::UTF8()), CRC::ComputeCRC32(text));
  EXPECT_THROW(CRC::ComputeCRC32(text, nullptr), Engine::ArgumentNullException);
}

TEST(CRCTest, OtherPolynomialUsesItsOwnTable) {
  // CRC-32C (Castagnoli), reflected polynomial 0x82F63B78.
  Internal::CRC32 crc(0x82F63B78u);
  auto bytes = crc.ComputeHash(std::string_view("123456789"));
  EXPECT_EQ(Internal::CRC32::ToUInt32(bytes), 0xE3069283u);
  // HashFinal is least significant byte first.
  EXPECT_EQ(bytes[0], 0x83);
  EXPECT_EQ(bytes[3], 0xE3);
}

TEST(CRCTest, RangeErrors) {
  std::vector<uint8_t> empty, three{1, 2, 3};
  struct Case {
    const std::vector<uint8_t>* data;
    int offset, count;
    const char* param;
  };
  // An offset has to name an existing byte even when count is 0, so offset 3 of three bytes is
  // refused. With offset 1 and count 3 the offset is fine but the end would be 4, so count is
  // blamed.
  for (auto c : {Case{&empty, 0, 0, "offset"}, Case{&three, -1, 1, "offset"}, Case{&three, 3, 0, "offset"},
                 Case{&three, 0, -1, "count"}, Case{&three, 1, 3, "count"}}) {
    try {
      CRC::ComputeCRC32(*c.data, c.offset, c.count);
      ADD_FAILURE() << c.offset << "," << c.count;
    } catch (const ::Engine::ArgumentOutOfRangeException& e) {
      EXPECT_EQ(e.ParamName(), c.param);
    }
  }
  EXPECT_EQ(CRC::ComputeCRC32(three, 2, 0), 0u);
}

TEST(CRCTest, StreamIsRewoundAndFileCRC) {
  IO::MemoryStream stream(std::vector<uint8_t>{'1', '2', '3', '4', '5', '6', '7', '8', '9'});
  // Leaves the position at the end. A CRC taken from there would cover nothing and give 0, so the
  // calls below pass only if each goes back to the start.
  stream.ReadToEnd();
  EXPECT_EQ(CRC::ComputeCRC32(stream), 0xCBF43926u);
  EXPECT_EQ(CRC::ComputeCRC32(stream), 0xCBF43926u);

  Peers::TempFolder temp;
  auto path = temp / "digits.txt";
  // Nothing has written the file yet, and the result is 0 instead of an exception.
  EXPECT_EQ(CRC::ComputeFileCRC32(path), 0u);
  { std::ofstream(path) << "123456789"; }
  // The ofstream above was a temporary, so the digits were flushed and the file closed before this
  // read.
  EXPECT_EQ(CRC::ComputeFileCRC32(path), 0xCBF43926u);
}

TEST(CRCTest, ManyThreadsAtOnce) {
  std::vector<uint8_t> data(50'000, 0x5A);
  uint32_t expected = CRC::ComputeCRC32(data);
  std::vector<std::thread> threads;
  // Atomic because 16 threads may add to it; it is compared only after all of them have been
  // joined.
  std::atomic<int> wrong{0};
  for (int t = 0; t < 16; ++t)
    threads.emplace_back([&] {
      for (int i = 0; i < 50; ++i)
        if (CRC::ComputeCRC32(data) != expected) ++wrong;
    });
  for (auto& t : threads) t.join();
  EXPECT_EQ(wrong, 0);
}

}  // namespace
}  // namespace Utils
