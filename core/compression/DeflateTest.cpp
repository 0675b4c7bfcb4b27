#include "core/compression/Deflate.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <random>

#include "core/compression/Compression.h"
#include "core/compression/GZip.h"
#include "core/io/ByteRange.h"
#include "platform/runtime/Errors.h"

namespace Utils::IO::Compression {
namespace {

std::vector<uint8_t> Text(size_t n) {
  std::string s;
  while (s.size() < n) s += "The quick brown fox jumps over the lazy dog. ";
  s.resize(n);
  return {s.begin(), s.end()};
}

// Inflates with zlib directly, as an independent reader.
std::vector<uint8_t> ZlibInflate(const std::vector<uint8_t>& data, int windowBits) {
  z_stream z{};
  inflateInit2(&z, windowBits);
  std::vector<uint8_t> out(1 << 20);
  z.next_in = const_cast<Bytef*>(data.data());
  z.avail_in = static_cast<uInt>(data.size());
  z.next_out = out.data();
  z.avail_out = static_cast<uInt>(out.size());
  int rc = inflate(&z, Z_FINISH);
  EXPECT_EQ(rc, Z_STREAM_END);
  out.resize(z.total_out);
  inflateEnd(&z);
  return out;
}

TEST(DeflateTest, RoundTripsAndIsReadableByZlib) {
  for (size_t n : {1, 99, 100, 6144, 6145, 100'000}) {
    auto data = Text(n);
    auto raw = Deflate::Compress(data);
    EXPECT_EQ(Deflate::Decompress(raw), data) << n;
    EXPECT_EQ(ZlibInflate(raw, -15), data) << n;
    auto gz = GZip::Compress(data, CompressionLevel::Level6);
    ASSERT_GE(gz.size(), 2u);
    EXPECT_EQ(gz[0], 0x1F);
    EXPECT_EQ(gz[1], 0x8B);
    EXPECT_EQ(GZip::Decompress(gz), data);
    EXPECT_EQ(ZlibInflate(gz, 31), data) << n;
    EXPECT_EQ(Utils::Compression::Decompress(Utils::Compression::Compress(data)), data);
  }
}

TEST(DeflateTest, LevelsAreHandedToZlib) {
  auto data = Text(50'000);
  auto none = Deflate::Compress(data, CompressionLevel::None);
  auto best = Deflate::Compress(data, CompressionLevel::BestCompression);
  EXPECT_GT(none.size(), data.size()) << "level 0 stores";
  EXPECT_LT(best.size(), data.size() / 10);
  EXPECT_EQ(Deflate::Decompress(none), data);
}

TEST(DeflateTest, InvalidOrTruncatedDataIsADataError) {
  std::vector<uint8_t> garbage{0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x12};
  EXPECT_THROW(Deflate::Decompress(garbage), ::Engine::InvalidDataException);
  EXPECT_THROW(GZip::Decompress(Text(20)), ::Engine::InvalidDataException);
  auto raw = Deflate::Compress(Text(10'000));
  raw.resize(raw.size() / 2);
  EXPECT_THROW(Deflate::Decompress(raw), ::Engine::InvalidDataException);
}

// The array forms work in one pass; the stream forms go through ZlibStream: both give the same
// bytes and the same errors.
TEST(DeflateTest, ArrayAndStreamFormsAgree) {
  auto messageOf = [](auto&& call) -> std::string {
    try {
      call();
    } catch (const ::Engine::InvalidDataException& e) {
      return e.what();
    }
    return "none";
  };
  for (size_t n : {1, 5000, 6144 * 3 + 7, 300'000}) {
    auto data = Text(n);
    MemoryStream deflated, gzipped;
    Deflate::Compress(data, deflated, CompressionLevel::Level9);
    GZip::Compress(data, gzipped, CompressionLevel::Level6);
    EXPECT_EQ(Deflate::Compress(data, CompressionLevel::Level9), deflated.ToArray()) << n;
    EXPECT_EQ(GZip::Compress(data, CompressionLevel::Level6), gzipped.ToArray()) << n;

    auto raw = deflated.ToArray();
    auto input = MemoryStream::ReadOnly(raw);
    EXPECT_EQ(Deflate::Decompress(input, 1), data) << n;
    for (int expected : {0, 1, static_cast<int>(n), static_cast<int>(n) + 100})
      EXPECT_EQ(Deflate::Decompress(raw, expected), data) << n << " " << expected;

    raw.resize(raw.size() / 2);
    auto half = MemoryStream::ReadOnly(raw);
    EXPECT_EQ(messageOf([&] { Deflate::Decompress(raw); }), messageOf([&] { Deflate::Decompress(half); }));
  }
  std::vector<uint8_t> garbage{0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x12};
  auto input = MemoryStream::ReadOnly(garbage);
  EXPECT_EQ(messageOf([&] { Deflate::Decompress(garbage); }), messageOf([&] { Deflate::Decompress(input); }));
  EXPECT_THROW(DeflateAll(garbage, ZlibFormat::Deflate, 10), ::Engine::ArgumentOutOfRangeException);
}

TEST(DeflateTest, InflateAllStopsAtItsLimit) {
  auto data = Text(20'000);
  auto raw = Deflate::Compress(data);
  auto head = InflateAll(raw, ZlibFormat::Deflate, 10, 101);
  EXPECT_EQ(head, std::vector<uint8_t>(data.begin(), data.begin() + 101));
  EXPECT_EQ(InflateAll(raw, ZlibFormat::Deflate, data.size(), data.size() + 1), data);
}

TEST(DeflateTest, ExpectedSizeSmallerThanRealStillGivesAll) {
  auto data = Text(20'000);
  EXPECT_EQ(Deflate::Decompress(Deflate::Compress(data), 10), data);
}

TEST(DeflateTest, StreamFormsCompressWholeInputAndKeepPosition) {
  auto data = Text(30'000);
  MemoryStream input(data);
  input.Seek(0, SeekOrigin::End);
  auto compressed = Deflate::Compress(input);
  EXPECT_EQ(input.Position(), static_cast<int64_t>(data.size()));
  EXPECT_EQ(Deflate::Decompress(compressed), data);

  // Decompression starts at the input's position and writes after the output's.
  MemoryStream packed;
  packed.Write(AsBytes("hdr"));
  Deflate::Compress(data, packed);
  packed.SetPosition(3);
  MemoryStream unpacked;
  Deflate::Decompress(packed, unpacked);
  EXPECT_EQ(unpacked.ToArray(), data);
}

TEST(DeflateTest, StreamMakers) {
  auto data = Text(10'000);
  MemoryStream sink;
  {
    auto z = GZip::CreateCompressionStream(sink, CompressionLevel::Level6);
    z->Write(std::span(data).first(4000));
    z->Write(std::span(data).subspan(4000));
    z->Close();
  }
  EXPECT_TRUE(sink.CanWrite()) << "left open";
  sink.SetPosition(0);
  auto reader = GZip::CreateDecompressionStream(sink);
  EXPECT_EQ(reader->ReadToEnd(), data);

  auto readOnly = MemoryStream::ReadOnly(data);
  try {
    Deflate::CreateCompressionStream(readOnly);
    FAIL();
  } catch (const ::Engine::ArgumentException& e) {
    EXPECT_EQ(e.Message(), "The stream cannot be written to.");
  }
  MemoryStream closed;
  closed.Close();
  try {
    Deflate::CreateDecompressionStream(closed);
    FAIL();
  } catch (const ::Engine::ArgumentException& e) {
    EXPECT_EQ(e.Message(), "The stream cannot be read from.");
  }
  // Not leaving the stream open closes it.
  MemoryStream owned;
  Deflate::CreateCompressionStream(owned, CompressionLevel::Level1, false)->Close();
  EXPECT_FALSE(owned.CanWrite());
}

TEST(DeflateTest, ConcatenatedGzipMembersAreAllRead) {
  auto a = GZip::Compress(Text(100)), b = GZip::Compress(Text(50));
  a.insert(a.end(), b.begin(), b.end());
  auto expected = Text(100);
  auto tail = Text(50);
  expected.insert(expected.end(), tail.begin(), tail.end());
  EXPECT_EQ(GZip::Decompress(a), expected);
}

TEST(DeflateTest, ArgumentErrors) {
  std::vector<uint8_t> empty, some{1, 2, 3};
  auto param = [](auto&& call) -> std::string {
    try {
      call();
    } catch (const ::Engine::ArgumentException& e) {
      return e.ParamName() + ": " + e.Message();
    }
    return "none";
  };
  EXPECT_EQ(param([&] { Deflate::Compress(empty); }).substr(0, 7), "offset:");
  EXPECT_EQ(param([&] { Deflate::Decompress(empty); }).substr(0, 7), "offset:");
  EXPECT_EQ(param([&] { Deflate::Compress(some, 1, 5); }).substr(0, 6), "count:");
  auto readOnly = MemoryStream::ReadOnly(some);
  EXPECT_EQ(param([&] { Deflate::Compress(some, readOnly); }),
            "compressedStream: Cannot write to the provided stream.");
  EXPECT_EQ(param([&] { Deflate::Decompress(some, readOnly); }),
            "decompressedStream: Cannot write to the provided stream.");
  MemoryStream closed;
  closed.Close();
  EXPECT_EQ(param([&] { Deflate::Compress(closed); }), "stream: Cannot read from the provided stream.");
}

}  // namespace
}  // namespace Utils::IO::Compression
