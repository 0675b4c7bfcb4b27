#include <gtest/gtest.h>

#include <functional>

#include "core/bpack/BitReader.h"
#include "core/bpack/BitWriter.h"
#include "platform/runtime/Errors.h"

namespace {

using Utils::IO::BitReader;
using Utils::IO::BitWriter;
using Utils::IO::MemoryStream;

template <class F>
std::vector<uint8_t> Written(F write) {
  MemoryStream stream;
  BitWriter w(&stream);
  write(w);
  w.Flush(true);
  return stream.ToArray();
}

// A stream that can neither seek nor tell its length.
class ForwardOnly : public Utils::IO::Stream {
 public:
  explicit ForwardOnly(std::vector<uint8_t> data) : data_(std::move(data)) {}
  bool CanRead() const override { return true; }
  bool CanWrite() const override { return false; }
  bool CanSeek() const override { return false; }
  size_t Read(std::span<uint8_t> buffer) override {
    size_t n = std::min(buffer.size(), data_.size() - at_);
    std::copy_n(data_.begin() + static_cast<std::ptrdiff_t>(at_), n, buffer.begin());
    at_ += n;
    return n;
  }
  void Write(std::span<const uint8_t>) override {}

 private:
  std::vector<uint8_t> data_;
  size_t at_ = 0;
};

}  // namespace

TEST(BitWriterTest, KnownBytes) {
  using Bytes = std::vector<uint8_t>;
  EXPECT_EQ(Written([](BitWriter& w) { w.WriteBit(true), w.WriteByte(0xFF); }), (Bytes{0xFF, 0x01}));
  EXPECT_EQ(Written([](BitWriter& w) { w.WritePackedUInt32(300); }), (Bytes{0xAC, 0x02}));
  EXPECT_EQ(Written([](BitWriter& w) { w.WritePackedUInt32(0); }), (Bytes{0x00}));
  EXPECT_EQ(Written([](BitWriter& w) { w.WritePackedUInt32(127); }), (Bytes{0x7F}));
  EXPECT_EQ(Written([](BitWriter& w) { w.WritePackedUInt32(128); }), (Bytes{0x80, 0x01}));
  EXPECT_EQ(Written([](BitWriter& w) { w.WritePackedUInt32(0xFFFFFFFF); }),
            (Bytes{0xFF, 0xFF, 0xFF, 0xFF, 0x0F}));
  EXPECT_EQ(Written([](BitWriter& w) { w.WriteIntBits64(0x1122334455667788ull, 64); }),
            Written([](BitWriter& w) { w.WriteUInt64(0x1122334455667788ull); }));
  EXPECT_EQ(Written([](BitWriter& w) { w.WriteInt16(-2); }), (Bytes{0xFE, 0xFF}));
  uint8_t src[] = {0b00011000};
  EXPECT_EQ(Written([&](BitWriter& w) { w.WriteBitsBuffer(src, 3, 2); }), (Bytes{0b11}));
  EXPECT_EQ(Written([](BitWriter& w) { w.WriteString("é"); }), (Bytes{2, 0xC3, 0xA9}));
}

TEST(BitWriterTest, FlushRulesAndLargeWrites) {
  MemoryStream stream;
  BitWriter w(&stream);
  w.WriteBit(true);
  w.Flush(false);
  EXPECT_EQ(stream.Length(), 0);  // fewer than 8 bits stay
  w.Flush(true);
  EXPECT_EQ(stream.Length(), 1);
  EXPECT_THROW(w.Flush(true), Engine::InvalidOperationException);

  MemoryStream empty;
  BitWriter e(&empty);
  e.Flush(true);
  EXPECT_EQ(empty.Length(), 0);
  EXPECT_THROW(e.Flush(true), Engine::InvalidOperationException);

  std::vector<uint8_t> big(20000);
  for (size_t i = 0; i < big.size(); ++i) big[i] = static_cast<uint8_t>(i * 7);
  auto aligned = Written([&](BitWriter& w) { w.Write(big); });
  EXPECT_EQ(aligned, big);
  auto shifted = Written([&](BitWriter& w) {
    w.WriteBit(true);
    for (uint8_t b : big) w.WriteByte(b);
  });
  auto bulk = Written([&](BitWriter& w) {
    w.WriteBit(true);
    w.Write(big);
  });
  EXPECT_EQ(shifted, bulk);
  EXPECT_THROW(w.WriteByteBits(0, 9), Engine::ArgumentOutOfRangeException);
  EXPECT_THROW(BitWriter(nullptr), Engine::ArgumentNullException);
  auto ro = MemoryStream::ReadOnly(big);
  EXPECT_THROW(BitWriter{&ro}, Engine::ArgumentException);
}

TEST(BitReaderTest, RoundTripOfEveryKind) {
  auto bytes = Written([](BitWriter& w) {
    w.WriteBit(true);
    w.WriteIntBits64(0xFFFFFF123456ull, 40);
    w.WriteSByte(-5);
    w.WriteInt32(-123456);
    w.WriteUInt64(~0ull);
    w.WritePackedUInt64(1ull << 63);
    w.WriteSingle(1.5f);
    w.WriteDouble(-0.1);
    w.WriteDecimal(Engine::Decimal::Parse("-12.345"));
    w.WriteString("héllo");
    w.WriteByteBits(5, 3);
  });
  auto stream = MemoryStream::ReadOnly(bytes);
  BitReader r(&stream);
  EXPECT_TRUE(r.ReadBit());
  EXPECT_EQ(r.ReadIntBits64(40), 0xFFFF123456ull);
  EXPECT_EQ(r.ReadSByte(), -5);
  EXPECT_EQ(r.ReadInt32(), -123456);
  EXPECT_EQ(r.ReadUInt64(), ~0ull);
  EXPECT_EQ(r.ReadPackedUInt64(), 1ull << 63);
  EXPECT_EQ(r.ReadSingle(), 1.5f);
  EXPECT_EQ(r.ReadDouble(), -0.1);
  EXPECT_EQ(r.ReadDecimal().ToString(), "-12.345");
  EXPECT_EQ(r.ReadString(), "héllo");
  EXPECT_EQ(r.ReadByteBits(3), 5);
}

TEST(BitReaderTest, EndOfData) {
  std::vector<uint8_t> one = {0xFF};
  auto s1 = MemoryStream::ReadOnly(one);
  BitReader r1(&s1);
  r1.ReadByteBits(5);
  EXPECT_THROW(r1.ReadByte(), Engine::EndOfStreamException);  // 3 bits left: consumed, then the end
  EXPECT_EQ(r1.Position(), 8);

  std::vector<uint8_t> four = {1, 2, 3, 4};
  auto s4 = MemoryStream::ReadOnly(four);
  BitReader r4(&s4);
  auto ten = r4.ReadBytes(10);
  EXPECT_EQ(ten, (std::vector<uint8_t>{1, 2, 3, 4, 0, 0, 0, 0, 0, 0}));

  auto s12 = MemoryStream::ReadOnly(four);
  BitReader r12(&s12, 12);
  EXPECT_EQ(r12.ReadIntBits32(12), 0x201u);
  EXPECT_THROW(r12.ReadBit(), Engine::EndOfStreamException);

  // A string count far beyond the data fails before allocating.
  std::vector<uint8_t> huge = {0xFF, 0xFF, 0xFF, 0xFF, 0x07, 'a'};
  auto sh = MemoryStream::ReadOnly(huge);
  BitReader rh(&sh);
  EXPECT_THROW(rh.ReadString(), Engine::EndOfStreamException);
  ForwardOnly fo(huge);
  BitReader rf(&fo);
  EXPECT_TRUE(rf.IsLengthUnknown());
  EXPECT_THROW(rf.ReadString(), Engine::EndOfStreamException);
  // A negative count (2^31 and more).
  std::vector<uint8_t> negative = {0xFF, 0xFF, 0xFF, 0xFF, 0x0F};
  auto sn = MemoryStream::ReadOnly(negative);
  BitReader rn(&sn);
  EXPECT_THROW(rn.ReadString(), Engine::ArgumentOutOfRangeException);
  EXPECT_THROW(BitReader(&sn, -2), Engine::ArgumentOutOfRangeException);
}

TEST(BitReaderTest, SeekingAndSkipping) {
  std::vector<uint8_t> data(20000);
  for (size_t i = 0; i < data.size(); ++i) data[i] = static_cast<uint8_t>(i);
  auto s = MemoryStream::ReadOnly(data);
  BitReader r(&s);
  EXPECT_EQ(r.Seek(-5, Utils::IO::SeekOrigin::Begin), 0);
  r.ReadBit();
  int64_t at = r.Position();
  r.Seek(70001, Utils::IO::SeekOrigin::Current);
  uint8_t far = r.ReadByte();
  r.Seek(-70001 - 8, Utils::IO::SeekOrigin::Current);
  EXPECT_EQ(r.Position(), at);
  r.Seek(70001, Utils::IO::SeekOrigin::Current);
  EXPECT_EQ(r.ReadByte(), far);
  r.SetPosition(16);
  EXPECT_EQ(r.SkipBytes(2), 2);
  EXPECT_EQ(r.Position(), 32);
  EXPECT_EQ(r.ReadByte(), 4);
  EXPECT_EQ(r.Seek(-8, Utils::IO::SeekOrigin::End), 8 * 20000 - 8);
  EXPECT_EQ(r.ReadByte(), static_cast<uint8_t>(19999));
  // A seekable stream is repositioned even past the data; nothing can be read there, and a seek back
  // reads again.
  EXPECT_EQ(r.Seek(8 * 20000 + 13, Utils::IO::SeekOrigin::Begin), 8 * 20000 + 13);
  EXPECT_EQ(r.Position(), 8 * 20000 + 13);
  EXPECT_THROW(r.ReadBit(), Engine::EndOfStreamException);
  EXPECT_EQ(r.Seek(8 * 5, Utils::IO::SeekOrigin::Begin), 40);
  EXPECT_EQ(r.ReadByte(), 5);

  ForwardOnly fo(data);
  BitReader rf(&fo);
  EXPECT_THROW(rf.Seek(1, Utils::IO::SeekOrigin::End), Engine::InvalidOperationException);
  rf.Seek(8 * 10000, Utils::IO::SeekOrigin::Current);
  EXPECT_EQ(rf.ReadByte(), static_cast<uint8_t>(10000));
  EXPECT_THROW(rf.Seek(-1, Utils::IO::SeekOrigin::Current), Engine::NotSupportedException);
  EXPECT_THROW(rf.Seek(0, static_cast<Utils::IO::SeekOrigin>(7)), Engine::ArgumentException);
}

// A writer's or a call's encoding decides the bytes of a string; the reader reads them back in it.
TEST(BitStreamTest, StringsInTheEncodingGiven) {
  const std::string text = "K\xC3\xA9";
  auto utf16 = Written([&](BitWriter& w) { w.WriteString(text, &Engine::Encoding::Unicode()); });
  EXPECT_EQ(utf16, (std::vector<uint8_t>{4, 'K', 0, 0xE9, 0}));
  MemoryStream latin;
  BitWriter w(&latin, &Engine::Encoding::Latin1());
  w.WriteString(text);
  w.WriteString(text, &Engine::Encoding::UTF8());
  w.Flush(true);
  EXPECT_EQ(latin.ToArray(), (std::vector<uint8_t>{2, 'K', 0xE9, 3, 'K', 0xC3, 0xA9}));
  latin.SetPosition(0);
  BitReader r(&latin, &Engine::Encoding::Latin1());
  EXPECT_EQ(r.ReadString(), text);
  EXPECT_EQ(r.ReadString(&Engine::Encoding::UTF8()), text);
  auto s16 = MemoryStream::ReadOnly(utf16);
  EXPECT_EQ(BitReader(&s16).ReadString(&Engine::Encoding::Unicode()), text);

  MemoryStream any;
  const Engine::Encoding* none = nullptr;
  for (auto refuse : std::initializer_list<std::function<void()>>{
           [&] { BitWriter(&any, none); }, [&] { BitReader(&any, none); }, [&] { BitReader(&any, none, 8); },
           [&] { BitWriter(&any).WriteString("a", none); }, [&] { BitReader(&any).ReadString(none); }}) {
    try {
      refuse();
      ADD_FAILURE();
    } catch (const Engine::ArgumentNullException& e) {
      EXPECT_EQ(e.ParamName(), "encoding");
    }
  }
}
