/*
 * Pins down BPack's byte layout, its conversions between kinds, its failures on bad input and the
 * getters of BPackArray and BPackObject. The small records come in groups that differ by a field
 * or a number width, so that data written as one can be read as another. A test serializes a
 * value, then compares the bytes as hex or reads them back, typed or untyped. Passing false as the
 * third argument of Serialize selects the fixed-width layout; without it numbers are packed. The
 * logger, the logging switch and the time zone are shared settings, so tests that change them put
 * them back.
 */
#include "core/bpack/BPack.h"

#include <gtest/gtest.h>

#include "core/bpack/BPackObject.h"
#include "core/logging/Logging.h"
#include "platform/runtime/TypeFactory.h"

namespace {

// Collects what the utility library logs, for the length of a test.
class CapturingLogger : public Utils::ILogger {
 public:
  // Remembers the logger in force at construction, so this object has to be created before it is
  // installed itself.
  CapturingLogger() : previous_(Utils::Logging::Logger()) {}
  ~CapturingLogger() override = default;
  void LogInfo(std::string_view t) override { entries.emplace_back(t); }
  void LogWarning(std::string_view t) override { entries.emplace_back(t); }
  void LogError(std::string_view t) override { entries.emplace_back(t); }
  void LogException(const std::exception& e) override { entries.emplace_back(e.what()); }
  void Dispose() override {}
  std::vector<std::string> entries;
  std::shared_ptr<Utils::ILogger> previous_;
};

struct ScopedCapture {
  // Members are initialized before the constructor body runs, so previous_ holds the earlier
  // logger and not this one. The destructor body then restores it while this member is still
  // alive.
  std::shared_ptr<CapturingLogger> logger = std::make_shared<CapturingLogger>();
  ScopedCapture() { Utils::Logging::SetLogger(logger); }
  ~ScopedCapture() { Utils::Logging::SetLogger(logger->previous_); }
  const std::vector<std::string>& Entries() const { return logger->entries; }
};

using Utils::BPack;
using Utils::BPackArray;
using Utils::BPackObject;
using Utils::Serialization::SerializationException;
using Bytes = std::vector<uint8_t>;

VESK_ENUM(Shade, int, Light = 1, Dark = 2)

struct Link {
  int value = 0;
  // A Link can hold another Link, so its structure has to refer to itself; pointing next back at
  // its own object makes a cycle.
  std::shared_ptr<Link> next;
  VESK_RECORD(Link, value, next)
};

struct TwoLists {
  std::vector<int> a;
  // The same kind as a, so its structure can be written as a reference to the one already defined
  // there.
  std::vector<int> b;
  VESK_RECORD(TwoLists, a, b)
};

struct MaybeText {
  std::optional<std::string> text;
  VESK_RECORD(MaybeText, text)
};

struct Mixed {
  int32_t i = 0;
  int64_t l = 0;
  std::string s;
  std::optional<int> maybe;
  std::optional<Shade> shade;
  Engine::Decimal price;
  Engine::DateTime when;
  std::vector<std::string> names;
  std::map<std::string, double> weights;
  // A slot of the universal kind: it must hold a value before the record is written, because null
  // is refused here.
  Engine::Value any;
  char16_t letter = 0;
  VESK_RECORD(Mixed, i, l, s, maybe, shade, price, when, names, weights, any, letter)
};

struct Wide {
  int a = 0;
  // Narrow has no such field. It lies between two shared ones, so a reader has to step over
  // exactly its bytes to find c.
  std::string extra;
  int c = 0;
  VESK_RECORD(Wide, a, extra, c)
};

struct Narrow {
  int a = 0;
  int b = 0;
  int c = 0;
  VESK_RECORD(Narrow, a, b, c)
};

struct Small {
  int64_t big = 0;
  VESK_RECORD(Small, big)
};

struct Smaller {
  // Shares its field name with Small but has half the width, which makes one direction a widening
  // and the other a narrowing.
  int32_t big = 0;
  VESK_RECORD(Smaller, big)
};

struct WithList {
  int kept = 0;
  std::vector<int> list;
  VESK_RECORD(WithList, kept, list)
};

struct AB {
  int a = 0;
  std::optional<std::string> b;
  VESK_RECORD(AB, a, b)
};

std::string Hex(const Bytes& b) {
  std::string out;
  // Two digits, a space and the terminating zero fill the four chars exactly.
  char buf[4];
  for (uint8_t x : b) {
    std::snprintf(buf, sizeof buf, "%02X ", x);
    out += buf;
  }
  // pop_back on an empty string is undefined, hence the test; otherwise it drops the trailing
  // space.
  if (!out.empty()) out.pop_back();
  return out;
}

}  // namespace

TEST(BPackTest, WorkedExample) {
  BPackObject obj;
  obj.Add("a", 1);
  Bytes bytes = BPack::Serialize(obj, nullptr, false);
  // Single bits are written without padding, so whatever follows them is shifted and does not
  // start on a byte boundary.
  EXPECT_EQ(Hex(bytes), "FE 1E 02 07 04 84 1D 04 00 00 00 00");
  Engine::Value back = BPack::Deserialize(bytes);
  // The untyped result is exposed as a general map; the cast shows that the object behind it
  // really is a BPackObject.
  auto read = std::dynamic_pointer_cast<BPackObject>(back.MapPtr());
  ASSERT_TRUE(read);
  EXPECT_EQ(read->at("a"), Engine::Value(1));
}

TEST(BPackTest, StructuresAreDefinedOnceAndReferred) {
  // A record with a field of its own kind: the field refers to definition 1.
  auto link = std::make_shared<Link>();
  link->value = 1;
  link->next = std::make_shared<Link>();
  link->next->value = 2;
  Bytes bytes = BPack::Serialize(link, nullptr, false);
  // FF: Object, can be null; 0: new definition 1; 2 fields: "value" Int32, "next" 0xFF + bit 1 + id 1.
  EXPECT_EQ(bytes[0], 0xFF);
  auto back = BPack::Deserialize<std::shared_ptr<Link>>(bytes);
  ASSERT_TRUE(back && back->next);
  EXPECT_EQ(back->next->value, 2);
  // The chain ends with a null pointer, which has to survive the trip as well.
  EXPECT_FALSE(back->next->next);

  TwoLists two{{1, 2}, {3}};
  auto twoBytes = BPack::Serialize(two, nullptr, false);
  auto twoBack = BPack::Deserialize<TwoLists>(twoBytes);
  EXPECT_EQ(twoBack.a, (std::vector<int>{1, 2}));
  EXPECT_EQ(twoBack.b, (std::vector<int>{3}));
  // The second list field is a reference: the whole item is shorter than with two definitions.
  auto one = BPack::Serialize(std::vector<int>{3}, nullptr, false);
  EXPECT_LT(twoBytes.size(), 2 * one.size() + 16);
}

TEST(BPackTest, NullsAndAnySlots) {
  Bytes nullText = BPack::Serialize(MaybeText{}, nullptr, false);
  // 7F, bit 0, count 1, "text", 0x8F, then the presence bit 0.
  auto back = BPack::Deserialize<MaybeText>(nullText);
  EXPECT_FALSE(back.text);
  Engine::Value doc = BPack::Deserialize(nullText);
  // Untyped reading keeps the key and stores a null under it, so at() finds an entry instead of
  // throwing.
  EXPECT_TRUE(doc.AsMap()->at("text").IsNull());

  EXPECT_EQ(Hex(BPack::Serialize(Engine::Value(5), nullptr, false)), "07 05 00 00 00");
  // Packed, the number 5 needs one byte after the type byte, against four in the fixed layout
  // above.
  EXPECT_EQ(Hex(BPack::Serialize(Engine::Value(5))), "10 05");
  // A negative number is packed as its unsigned bit pattern, seven bits a byte: 32 bits take four
  // full groups (28 bits) and a last one with the remaining 4 bits, 0F.
  EXPECT_EQ(Hex(BPack::Serialize(-1)), "10 FF FF FF FF 0F");
  // With 64 bits, nine full groups carry 63 bits and the tenth byte holds the last one, 01.
  EXPECT_EQ(Hex(BPack::Serialize(int64_t{-1})), "12 FF FF FF FF FF FF FF FF FF 01");

  try {
    BPack::Serialize(nullptr, Engine::TypeOf<int>());
    // Reached only when nothing was thrown. The try block is used instead of EXPECT_THROW because
    // the message is compared too.
    ADD_FAILURE();
  } catch (const SerializationException& e) {
    EXPECT_STREQ(e.what(), "Unable to serialize null when it is not allowed.");
  }
  auto withNull = Engine::Value::NewList();
  // The list elements have no declared kind of their own, so a null among them is refused.
  withNull.AsList()->push_back(Engine::Value());
  EXPECT_THROW(BPack::Serialize(withNull), SerializationException);

  // A nullable key kind still writes a key structure that cannot be null.
  std::map<std::string, int> dict{{"k", 1}};
  Bytes d = BPack::Serialize(dict, nullptr, false);
  EXPECT_EQ(d[0], 0xFE);
  // The definition bit occupies bit 0 of d[1], so the key's type byte is split: its low seven bits
  // are in d[1] and its top bit is bit 0 of d[2].
  EXPECT_EQ(d[1] >> 1 | (d[2] & 1) << 7, 0x0F);
}

TEST(BPackTest, DatesTruncateToMilliseconds) {
  auto ms = [](int64_t ticks) {
    Bytes b = BPack::Serialize(
        Engine::DateTime(Engine::DateTime::UnixEpochTicks + ticks, Engine::DateTimeKind::Utc));
    return Hex(b);
  };
  // One millisecond is 10000 ticks, so 9000 ticks are 0.9 ms and come out as 0.
  EXPECT_EQ(ms(9000), "0E 00 00 00 00 00 00 00 00");
  // Truncation goes towards zero: -0.9 ms gives 0, where rounding down would give -1.
  EXPECT_EQ(ms(-9000), "0E 00 00 00 00 00 00 00 00");
  EXPECT_EQ(ms(10000), "0E 01 00 00 00 00 00 00 00");
}

TEST(BPackTest, TypedRoundTrip) {
  // A fixed offset of three hours makes the local time below independent of the machine's zone;
  // the earlier zone returns at the end of the scope.
  Engine::ScopedTimeZone zone(std::make_shared<Engine::FixedOffsetTimeZone>(Engine::TimeSpan(3, 0, 0)));
  Mixed m;
  m.i = -7;
  // Needs more than 32 bits, so a reader that cut the value to an int would be noticed.
  m.l = 1ll << 40;
  m.s = "héllo";
  m.maybe = 5;
  m.shade = Shade::Dark;
  // The trailing zero matters: the text comparison below fails if the number of decimals is not
  // kept.
  m.price = Engine::Decimal::Parse("-19.990");
  m.when = Engine::DateTime(2020, 1, 2, 3, 4, 5, 6, Engine::DateTimeKind::Local);
  m.names = {"a", "b"};
  m.weights = {{"x", 0.5}};
  m.any = Engine::Value("free");
  m.letter = u'é';
  // Both layouts must give back the same values, so every check runs once for each.
  for (bool packed : {true, false}) {
    auto back = BPack::Deserialize<Mixed>(BPack::Serialize(m, nullptr, packed));
    EXPECT_EQ(back.i, -7);
    EXPECT_EQ(back.l, 1ll << 40);
    EXPECT_EQ(back.s, "héllo");
    EXPECT_EQ(back.maybe, 5);
    EXPECT_EQ(back.shade, Shade::Dark);
    EXPECT_EQ(back.price.ToString(), "-19.990");
    EXPECT_EQ(back.when, m.when);
    EXPECT_EQ(back.when.Kind(), Engine::DateTimeKind::Local);
    EXPECT_EQ(back.names, m.names);
    EXPECT_EQ(back.weights, m.weights);
    EXPECT_EQ(back.any, Engine::Value("free"));
    EXPECT_EQ(back.letter, u'é');
  }
  Mixed empty;
  empty.any = 0;  // a null in a slot of the universal kind cannot be written
  auto back = BPack::Deserialize<Mixed>(BPack::Serialize(empty));
  EXPECT_FALSE(back.maybe);
  EXPECT_FALSE(back.shade);
}

TEST(BPackTest, ReadingAgainstOtherKinds) {
  // A field the reader's kind lacks is skipped; one the data lacks stays zero.
  Wide w{1, "skip me", 3};
  // Here extra is skipped, b is absent from the data and c is still matched by its name.
  auto n = BPack::Deserialize<Narrow>(BPack::Serialize(w));
  EXPECT_EQ(n.a, 1);
  EXPECT_EQ(n.b, 0);
  EXPECT_EQ(n.c, 3);
  // Widening works, narrowing fails with the data types named.
  EXPECT_EQ(BPack::Deserialize<Small>(BPack::Serialize(Smaller{5}, nullptr, false)).big, 5);
  try {
    // The value 5 would fit an Int32, yet reading fails: the stored type decides, not the number.
    // The fixed-width layout is used so that this type is Int64 itself.
    BPack::Deserialize<Smaller>(BPack::Serialize(Small{5}, nullptr, false));
    ADD_FAILURE();
  } catch (const SerializationException& e) {
    EXPECT_STREQ(e.what(), "The expected data type is Int32 but found data type Int64.");
  }
  // Text reads as numbers and numbers as text.
  EXPECT_EQ(BPack::Deserialize<int>(BPack::Serialize(std::string("42"))), 42);
  EXPECT_EQ(BPack::Deserialize<std::string>(BPack::Serialize(1.5)), "1.5");
  try {
    BPack::Deserialize<int>(BPack::Serialize(std::string("cat")));
    ADD_FAILURE();
  } catch (const SerializationException& e) {
    EXPECT_STREQ(e.what(), "Unable to convert type [System.String] to type [System.Int32] with value: cat");
    // The failed text conversion stays available as the inner exception.
    EXPECT_TRUE(e.InnerException());
  }
  // Records and dictionaries read as each other.
  std::map<std::string, int> entries{{"a", 5}, {"c", 1}};
  auto ab = BPack::Deserialize<AB>(BPack::Serialize(entries));
  EXPECT_EQ(ab.a, 5);
  EXPECT_FALSE(ab.b);
  auto asDict = BPack::Deserialize<std::map<std::string, int>>(BPack::Serialize(Narrow{1, 2, 3}));
  EXPECT_EQ(asDict.at("b"), 2);
  using IntMap = std::map<int, int>;
  // A record's field names become the keys of a dictionary, and a name such as a cannot be turned
  // into an int.
  EXPECT_THROW(BPack::Deserialize<IntMap>(BPack::Serialize(Narrow{})), SerializationException);
  // A record does not read as a list, even when all its fields are ints.
  EXPECT_THROW(BPack::Deserialize<std::vector<int>>(BPack::Serialize(Narrow{})), SerializationException);
}

TEST(BPackTest, UntypedReading) {
  std::vector<Narrow> records{{1, 2, 3}};
  Engine::Value v = BPack::Deserialize(BPack::Serialize(records));
  ASSERT_TRUE(v.AsList());
  EXPECT_TRUE(std::dynamic_pointer_cast<BPackObject>((*v.AsList())[0].MapPtr()));
  Engine::Value ints = BPack::Deserialize(BPack::Serialize(std::vector<int32_t>{4, 5}));
  // A list whose elements share a known number kind comes back as a typed vector, not as a
  // BPackArray.
  ASSERT_TRUE(ints.As<std::vector<int32_t>>());
  EXPECT_EQ(*ints.As<std::vector<int32_t>>(), (std::vector<int32_t>{4, 5}));
  BPackArray arr;
  arr.Add(1);
  arr.Add("x");
  Engine::Value a = BPack::Deserialize(BPack::Serialize(arr));
  // Elements of different kinds, an int and a text, give the dynamic array instead.
  EXPECT_TRUE(std::dynamic_pointer_cast<BPackArray>(a.ListPtr()));
  std::map<int, std::string> keyed{{7, "seven"}};
  Engine::Value k = BPack::Deserialize(BPack::Serialize(keyed));
  // The untyped map has text keys, so the int key 7 is found under "7".
  EXPECT_EQ(k.AsMap()->at("7"), Engine::Value("seven"));

  // A document of numbers, texts and nested containers round-trips with its kinds.
  BPackObject doc;
  doc.Add("i", int64_t{9});
  doc.Add("f", 1.5f);
  doc.Add("t", "text");
  auto inner = std::make_shared<BPackObject>();
  inner->Add("b", true);
  doc.Add("o", Engine::Value(inner));
  auto list = std::make_shared<BPackArray>();
  list->Add(uint8_t{3});
  doc.Add("l", Engine::Value(list));
  Engine::Value back = BPack::Deserialize(BPack::Serialize(doc));
  // The cast makes both sides plain ValueMaps, so the comparison covers keys and values, nested
  // ones included.
  EXPECT_EQ(*back.AsMap(), static_cast<const Engine::ValueMap&>(doc));
}

// Every read form takes a bit reader, bytes or a byte stream alike: typed, generic, in place and tried.
TEST(BPackTest, ReadersAndStreamsOfferEveryReadForm) {
  Mixed m;
  m.i = 9;
  m.any = "x";
  m.names = {"n"};
  const Bytes good = BPack::Serialize(m);
  auto stream = Utils::IO::MemoryStream::ReadOnly(good);
  EXPECT_EQ(BPack::Deserialize<Mixed>(&stream).i, 9);
  // Reading starts at the stream's current position, so the stream is rewound before each new form
  // is tried.
  stream.SetPosition(0);
  Utils::IO::BitReader reader(&stream);
  EXPECT_EQ(BPack::Deserialize<Mixed>(reader).names, m.names);
  stream.SetPosition(0);
  Mixed filled;
  filled.l = 3;
  BPack::Deserialize(&stream, filled);
  EXPECT_EQ(filled.i, 9);
  Mixed tried;
  stream.SetPosition(0);
  EXPECT_TRUE(BPack::TryDeserialize(&stream, tried));
  EXPECT_EQ(tried.i, 9);
  stream.SetPosition(0);
  // A BitReader fills its buffer as soon as it is constructed, so the rewind has to come before
  // this line.
  Utils::IO::BitReader again(&stream);
  Engine::Value untyped;
  EXPECT_TRUE(BPack::TryDeserialize(again, untyped));
  EXPECT_FALSE(untyped.IsNull());
  // A broken input: false, the result none; a missing stream still raises.
  const Bytes broken = {0x00};
  auto bad = Utils::IO::MemoryStream::ReadOnly(broken);
  // A value left over from before the call, so that the check for 0 proves the failed read cleared
  // it.
  tried.i = 4;
  EXPECT_FALSE(BPack::TryDeserialize(&bad, tried));
  EXPECT_EQ(tried.i, 0);
  bad.SetPosition(0);
  Utils::IO::BitReader badReader(&bad);
  EXPECT_FALSE(BPack::TryDeserialize(badReader, untyped));
  EXPECT_TRUE(untyped.IsNull());
  // The cast picks the stream overload for a null pointer. A null stream is a caller's mistake, so
  // even the Try form throws.
  EXPECT_THROW(BPack::TryDeserialize(static_cast<Utils::IO::Stream*>(nullptr), tried),
               Engine::ArgumentNullException);
}

TEST(BPackTest, BadDataFailsCleanly) {
  Mixed sample;
  sample.any = "x";
  sample.names = {"a"};
  Bytes good = BPack::Serialize(sample);
  // Cuts the valid data at every length from 0 to one byte short of the whole; none of these
  // prefixes may pass for a complete record.
  for (std::size_t n = 0; n < good.size(); ++n) {
    Bytes cut(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(n));
    Mixed out;
    EXPECT_FALSE(BPack::TryDeserialize(cut, out)) << n;
  }
  struct Case {
    Bytes data;
    std::string message;
  };
  for (const auto& [data, message] :
       {Case{{0x00}, "Unable to deserialize data type none. The data appears to be broken."},
        Case{{0x7D, 0x03, 0x00}, "Unable to find data structure with ID: 1"},
        Case{{0x14}, "The data type is not supported for deserialization: 20"}}) {
    try {
      BPack::Deserialize(data);
      ADD_FAILURE() << message;
    } catch (const SerializationException& e) {
      EXPECT_EQ(e.what(), message);
    }
  }
  // Counts beyond the data fail before allocating: an array of 2^32-1 ints, an object of 2^32-1 fields.
  EXPECT_THROW(BPack::Deserialize(Bytes{0x7D, 0x0E, 0xFE, 0xFF, 0xFF, 0xFF, 0x1F}),
               Engine::EndOfStreamException);
  EXPECT_THROW(BPack::Deserialize(Bytes{0x7F, 0xFE, 0xFF, 0xFF, 0xFF, 0x1F}), Engine::EndOfStreamException);
  // Read in groups of seven bits, FF FF FF 0F is 2^21 - 1 + 15 * 2^21 = 33554431, a length with no
  // data behind it.
  EXPECT_THROW(BPack::Deserialize(Bytes{0x0F, 0xFF, 0xFF, 0xFF, 0x0F}), Engine::EndOfStreamException);
  // Nesting is bounded: a chain of array structures, each with a new definition.
  Bytes deep;
  Utils::IO::MemoryStream s;
  {
    Utils::IO::BitWriter w(&s);
    // Each level takes 9 bits, a type byte and a definition bit, so 100000 levels make 900000 bits
    // or 112500 bytes. Without a limit on depth, input this small could exhaust the stack.
    for (int i = 0; i < 100000; ++i) {
      w.WriteByte(0x7D);
      w.WriteBit(false);
    }
    w.Flush(true);
  }
  EXPECT_THROW(BPack::Deserialize(s.ToArray()), SerializationException);

  ScopedCapture capture;
  // The switch is static and outlives the test, so it is turned off again right after the one call
  // that should log.
  BPack::SetEnableLogging(true);
  Engine::Value out;
  EXPECT_FALSE(BPack::TryDeserialize(Bytes{0xFE}, out));
  BPack::SetEnableLogging(false);
  EXPECT_TRUE(out.IsNull());
  EXPECT_FALSE(capture.Entries().empty());
}

TEST(BPackTest, CyclesFailAndPopulatingReplacesLists) {
  auto a = std::make_shared<Link>();
  a->next = a;
  EXPECT_THROW(BPack::Serialize(a), SerializationException);
  // Breaks the cycle; otherwise the object would own itself and never be freed.
  a->next = nullptr;

  WithList target;
  target.kept = 9;
  target.list = {7, 7, 7};
  BPack::Deserialize(BPack::Serialize(WithList{0, {1, 2}}), target);
  // The old list had three elements and the new one has two, so appending or overwriting in place
  // would leave some 7s behind.
  EXPECT_EQ(target.list, (std::vector<int>{1, 2}));
  // A zero in the data counts as a value and overwrites the 9.
  EXPECT_EQ(target.kept, 0);
  int plain = 0;
  // Populate fills an existing object, and an int has no contents to fill, so it is refused
  // although the data itself is an int.
  EXPECT_THROW(BPack::Populate(BPack::Serialize(1), Engine::TypeOf<int>(), &plain), SerializationException);
}

TEST(BPackDocumentTest, Getters) {
  BPackArray a;
  EXPECT_EQ(a.Add("12"), 0);
  EXPECT_EQ(a.Add("cat"), 1);
  a.Add(3.5);
  a.Add(2.5);
  a.Add(Engine::Value());
  a.Add(-1);
  a.Add(1.5);
  a.Add(Engine::Value(std::make_shared<BPackArray>()));
  EXPECT_TRUE(a.IsFixedSize());
  // One lock per array, offered to callers; a copy has its own.
  EXPECT_EQ(&a.SyncRootObject(), &a.SyncRootObject());
  EXPECT_NE(&BPackArray(a).SyncRootObject(), &a.SyncRootObject());
  EXPECT_EQ(a.GetInt(0), 12);
  // Text that is no number gives the caller's default.
  EXPECT_EQ(a.GetInt(1, -9), -9);
  // Halves round to the even neighbour: 3.5 becomes 4 and 2.5 below becomes 2.
  EXPECT_EQ(a.GetInt(2), 4);
  EXPECT_EQ(a.GetInt(3), 2);
  // A stored null converts to 0, so the default 5 is not used.
  EXPECT_EQ(a.GetInt(4, 5), 0);
  // -1 has no unsigned counterpart; the conversion fails and the default is returned.
  EXPECT_EQ(a.GetUInt(5, 77), 77u);
  EXPECT_EQ(a.GetString(6), "1.5");
  // The element is an array, so it is no object; asking for the wrong container gives null instead
  // of throwing.
  EXPECT_FALSE(a.GetObject(7));
  EXPECT_TRUE(a.GetArray(7));
  EXPECT_THROW(a.GetInt(8), Engine::ArgumentOutOfRangeException);
  EXPECT_THROW(a.GetPackedData(4), SerializationException);
  EXPECT_EQ(a.Get<int>(0), 12);
  int out = 0;
  EXPECT_TRUE(a.TryGet(0, out));
  EXPECT_EQ(out, 12);
  EXPECT_FALSE(a.TryGet(2, out));  // a double is never narrowed to an integer
  BPackArray one;
  one.Add(1);
  one.SetItem(0, 2);
  EXPECT_EQ(one.Item(0), Engine::Value(2));
  EXPECT_THROW(one.SetItem(1, 2), Engine::ArgumentOutOfRangeException);
  std::vector<Engine::Value> target(5);
  BPackArray three(std::vector<Engine::Value>{1, 2, 3});
  // Three values from index 3 would need six places, but the target has five; from index 2 they
  // fill places 2 to 4 exactly.
  EXPECT_THROW(three.CopyTo(&target, 3), Engine::ArgumentException);
  three.CopyTo(&target, 2);
  EXPECT_THROW(BPackArray(-1), Engine::ArgumentOutOfRangeException);
  EXPECT_THROW(BPackObject(-1), Engine::ArgumentOutOfRangeException);
  // The collection form: any one-dimensional array, element by element.
  const auto& ints = Engine::TypeFactory::ArrayOf(Engine::TypeOf<int64_t>());
  const std::size_t five[] = {5};
  auto array = Engine::TypeFactory::NewArray(ints, five);
  three.CopyTo(ints, array.get(), 2);
  for (std::size_t i = 0; i < 5; ++i) {
    const std::size_t at[] = {i};
    // The first two elements stay 0, and places 2, 3 and 4 hold 1, 2 and 3, each int stored as an
    // int64_t.
    EXPECT_EQ(*static_cast<int64_t*>(Engine::TypeFactory::ArrayElement(ints, array.get(), at)),
              i < 2 ? 0 : i - 1);
  }
  const auto& grid = Engine::TypeFactory::ArrayOf(Engine::TypeOf<int64_t>(), 2);
  const std::size_t twoByThree[] = {2, 3};
  auto table = Engine::TypeFactory::NewArray(grid, twoByThree);
  struct Refusal {
    const Engine::TypeInfo* type;
    void* array;
    int index;
    std::string message;
  };
  for (const auto& [type, target, index, message] :
       {Refusal{&ints, nullptr, 0, "Value cannot be null."},
        Refusal{&grid, table.get(), 0, "The array must be one-dimensional."},
        Refusal{&ints, array.get(), -1, ""},
        Refusal{&ints, array.get(), 3, "Not enough elements in the array."}}) {
    try {
      three.CopyTo(*type, target, index);
      ADD_FAILURE() << message;
    } catch (const Engine::ArgumentException& e) {
      if (!message.empty()) {
        EXPECT_EQ(e.Message(), message);
      }
      EXPECT_EQ(e.ParamName(), index < 0 ? "index" : "array");
    }
  }

  BPackObject o;
  o.Add("a", 5);
  o.Add("c", 1);
  o.Add("n", Engine::Value());
  EXPECT_EQ(o.GetString("missing", "d"), "d");
  // The key exists and holds null, so the result is null and not the default, unlike the missing
  // key above.
  EXPECT_EQ(o.GetString("n", "d"), std::nullopt);
  EXPECT_FALSE(o.GetPackedData("missing"));
  AB ab;
  // The null has to go first, because TryConvert serializes the whole object and a null entry
  // cannot be written.
  o.erase("n");
  EXPECT_TRUE(o.TryConvert(ab));
  EXPECT_EQ(ab.a, 5);
  EXPECT_FALSE(ab.b);
  EXPECT_EQ(o.Get<int>("a"), 5);
  EXPECT_EQ(o.Get<int>("zz", 8), 8);
}
