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
