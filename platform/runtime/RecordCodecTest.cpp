#include "platform/runtime/RecordCodec.h"

#include <gtest/gtest.h>

#include <cstring>

#include "platform/runtime/Value.h"

namespace {

VESK_ENUM(Mode, uint8_t, Off = 0, On = 3)

struct Settings {
  int32_t volume = 0;
  std::string name;
  std::vector<std::string> tags;
  Engine::OrderedMap<std::string, int64_t> counts;
  std::optional<double> ratio;
  Mode mode = Mode::Off;
  Engine::DateTime when;
  Engine::Decimal price;
  Engine::Value extra;
  int cache = 0;
  VESK_RECORD(Settings, volume, name, tags, counts, ratio, mode, when, price, extra,
              (cache, Engine::NonSerialized))
};

struct Other {
  int32_t volume = 0;
  VESK_RECORD(Other, volume)
};

struct Lists {
  std::vector<int64_t> items;
  VESK_RECORD(Lists, items)
};

struct Raw {
  uint32_t count = 0;
  VESK_RECORD(Raw, count)
};

struct Chain {
  int32_t value = 0;
  std::shared_ptr<Chain> next;
  VESK_RECORD(Chain, value, next)
};

struct Dynamic {
  Engine::Value v;
  VESK_RECORD(Dynamic, v)
};

Settings Sample() {
  Settings s;
  s.volume = -3;
  s.name = "héllo";
  s.tags = {"a", "", "c"};
  s.counts.Add("x", 1);
  s.counts.Add("y", 1ll << 40);
  s.ratio = 0.25;
  s.mode = Mode::On;
  s.when = Engine::DateTime(2024, 2, 29, 13, 5, 0, Engine::DateTimeKind::Utc);
  s.price = Engine::Decimal::Parse("19.99");
  auto list = Engine::Value::NewList();
  list.AsList()->push_back(1);
  list.AsList()->push_back("two");
  s.extra = list;
  s.cache = 99;
  return s;
}

}  // namespace

TEST(RecordCodecTest, RoundTrip) {
  auto bytes = Engine::RecordCodec::Encode(Sample(), 2);
  EXPECT_EQ(Engine::RecordCodec::StoredVersion(bytes), 2u);
  auto back = Engine::RecordCodec::Decode<Settings>(bytes, 2);
  EXPECT_EQ(back.volume, -3);
  EXPECT_EQ(back.name, "héllo");
  EXPECT_EQ(back.tags, (std::vector<std::string>{"a", "", "c"}));
  EXPECT_EQ(back.counts.at("y"), 1ll << 40);
  EXPECT_EQ(back.ratio, 0.25);
  EXPECT_EQ(back.mode, Mode::On);
  EXPECT_EQ(back.when, Sample().when);
  EXPECT_EQ(back.when.Kind(), Engine::DateTimeKind::Utc);
  EXPECT_EQ(back.price.ToString(), "19.99");
  EXPECT_EQ(back.extra, Sample().extra);
  EXPECT_EQ(back.cache, 0);  // not stored
}

TEST(RecordCodecTest, BadDataIsAClearError) {
  auto good = Engine::RecordCodec::Encode(Sample(), 1);
  // Every truncation fails cleanly.
  for (std::size_t n = 0; n < good.size(); ++n) {
    std::vector<uint8_t> cut(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(n));
    EXPECT_THROW(Engine::RecordCodec::Decode<Settings>(cut), Engine::Exception) << n;
  }
  // Every single-byte edit fails cleanly (the checksum or a header check catches it).
  for (std::size_t i = 0; i < good.size(); ++i) {
    auto edited = good;
    edited[i] ^= 0x5A;
    EXPECT_THROW(Engine::RecordCodec::Decode<Settings>(edited), Engine::Exception) << i;
  }
  struct Case {
    std::string name;
    std::vector<uint8_t> data;
    uint32_t version;
    bool endOfStream;
  };
  auto trailing = good;
  trailing.push_back(0);
  auto cut = std::vector<uint8_t>(good.begin(), good.end() - 1);
  for (const auto& c :
       {Case{"wrong version", good, 2, false}, Case{"trailing byte", trailing, 1, false},
        Case{"cut short", cut, 1, true}, Case{"other record", Engine::RecordCodec::Encode(Other{}), 1, false},
        Case{"not a record", {'x', 'y'}, 1, false}}) {
    if (c.endOfStream)
      EXPECT_THROW(Engine::RecordCodec::Decode<Settings>(c.data, c.version), Engine::EndOfStreamException)
          << c.name;
    else
      EXPECT_THROW(Engine::RecordCodec::Decode<Settings>(c.data, c.version), Engine::InvalidDataException)
          << c.name;
  }
}

TEST(RecordCodecTest, HugeCountsAreRefusedBeforeAllocating) {
  // A hand-made payload: a list count of 4 billion in four bytes, with a valid header around it.
  auto encoded = Engine::RecordCodec::Encode(Lists{});
  std::vector<uint8_t> payload = {0xFF, 0xFF, 0xFF, 0xFF};
  std::vector<uint8_t> forged(encoded.begin(), encoded.begin() + 24);
  forged.insert(forged.end(), payload.begin(), payload.end());
  uint32_t crc = 0;
  {
    // Recompute the header's checksum with the codec itself: encode a record with the same payload bytes.
    auto raw = Engine::RecordCodec::Encode(Raw{0xFFFFFFFF});
    std::memcpy(&crc, raw.data() + 20, 4);
  }
  std::memcpy(forged.data() + 20, &crc, 4);
  EXPECT_THROW(Engine::RecordCodec::Decode<Lists>(forged), Engine::EndOfStreamException);
}

TEST(RecordCodecTest, RecursiveRecordsAndBoxedValues) {
  Chain c{1, std::make_shared<Chain>(Chain{2, nullptr})};
  auto back = Engine::RecordCodec::Decode<Chain>(Engine::RecordCodec::Encode(c));
  ASSERT_TRUE(back.next);
  EXPECT_EQ(back.next->value, 2);
  EXPECT_FALSE(back.next->next);
  // The data never names types, so a value holding an object of some type cannot be stored.
  Settings s;
  s.extra = Engine::Value::Box(Chain{});
  EXPECT_THROW(Engine::RecordCodec::Encode(s), Engine::NotSupportedException);
}

TEST(RecordCodecTest, StoredValuesKeepTheirKindBytes) {
  // Kind bytes: 0 null, 1 to 15 bool, char, sbyte, byte, int16, uint16, int32, uint32, int64, uint64,
  // single, double, decimal, date and text; 16 a list, 17 a map.
  auto list = Engine::Value::NewList();
  for (Engine::Value item :
       {Engine::Value(), Engine::Value(true), Engine::Value(u'x'), Engine::Value(int8_t{-1}),
        Engine::Value(uint8_t{2}), Engine::Value(int16_t{-3}), Engine::Value(uint16_t{4}),
        Engine::Value(int32_t{-5}), Engine::Value(uint32_t{6}), Engine::Value(int64_t{-7}),
        Engine::Value(uint64_t{8}), Engine::Value(9.5f), Engine::Value(-10.25),
        Engine::Value(Engine::Decimal::Parse("1.5")), Engine::Value(Engine::DateTime::UnixEpoch()),
        Engine::Value("ab"), Engine::Value::NewList()})
    list.AsList()->push_back(item);
  auto map = Engine::Value::NewMap();
  map.AsMap()->Add("k", Engine::Value(1));
  list.AsList()->push_back(map);
  const std::vector<uint8_t> payload = {
      0x10, 18,   0,    0,    0,                             // a list of 18
      0x00,                                                  // null
      0x01, 0x01,                                            // true
      0x02, 0x78, 0x00,                                      // 'x'
      0x03, 0xFF,                                            // -1
      0x04, 0x02,                                            // 2
      0x05, 0xFD, 0xFF,                                      // -3
      0x06, 0x04, 0x00,                                      // 4
      0x07, 0xFB, 0xFF, 0xFF, 0xFF,                          // -5
      0x08, 0x06, 0x00, 0x00, 0x00,                          // 6
      0x09, 0xF9, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,  // -7
      0x0A, 0x08, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,  // 8
      0x0B, 0x00, 0x00, 0x18, 0x41,                          // 9.5f
      0x0C, 0x00, 0x00, 0x00, 0x00, 0x00, 0x80, 0x24, 0xC0,  // -10.25
      0x0D, 15,   0,    0,    0,    0,    0,    0,    0,    0,   0,    0, 0, 0, 0,
      1,    0,                                               // 1.5: 15 at scale 1
      0x0E, 0x00, 0x80, 0xB5, 0xF7, 0xF5, 0x7F, 0x9F, 0x08,  // the Unix origin in ticks,
      0x01,                                                  // UTC
      0x0F, 2,    0,    0,    0,    'a',  'b',               // "ab"
      0x10, 0,    0,    0,    0,                             // an empty list
      0x11, 1,    0,    0,    0,    1,    0,    0,    0,    'k', 0x07, 1, 0, 0, 0,  // {"k": 1}
  };
  auto bytes = Engine::RecordCodec::Encode(Dynamic{list});
  ASSERT_GE(bytes.size(), 24u);
  EXPECT_EQ(std::vector<uint8_t>(bytes.begin() + 24, bytes.end()), payload);
  // The schema's fingerprint: FNV-1a of "Record{v:Object;}".
  EXPECT_EQ(Engine::RecordCodec::Fingerprint(Engine::TypeOf<Dynamic>()), 0x9c9a03bce15d39b0ull);
  EXPECT_EQ(Engine::RecordCodec::Decode<Dynamic>(bytes).v, list);
}
