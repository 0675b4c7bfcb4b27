/*
 * Pins down the exact text the JSON writer gives, what the reader accepts or refuses and with
 * which message, and how the document types and the field mappers behave. The records in the
 * unnamed namespace register their members through VESK_RECORD and serve as fixtures; expected
 * strings depend on their member order and initial values, so changing a record breaks the tests
 * that use it. Tests call the Json functions directly, and many write a value, read it back and
 * compare. Time zone, logger and the logging switch are state shared beyond a single test, so a
 * test that changes them restores them, by a scoped object or by hand.
 */
#include "core/json/Json.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <sstream>

#include "core/json/JsonArray.h"
#include "core/logging/Logging.h"
#include "core/serialization/ISerializationCallbacks.h"
#include "core/serialization/SerializedPropertyAttribute.h"
#include "platform/runtime/TypeFactory.h"

namespace {

// Collects what the utility library logs, for the length of a test.
class CapturingLogger : public Utils::ILogger {
 public:
  // Saves the logger in force at construction, so the object has to be made before it is installed
  // itself.
  CapturingLogger() : previous_(Utils::Logging::Logger()) {}
  ~CapturingLogger() override = default;
  void LogInfo(std::string_view t) override { entries.emplace_back(t); }
  void LogWarning(std::string_view t) override { entries.emplace_back(t); }
  void LogError(std::string_view t) override { entries.emplace_back(t); }
  void LogException(const std::exception& e) override { entries.emplace_back(e.what()); }
  void Dispose() override {}
  // The log methods drop the level and append the text alone, so a test can ask whether something
  // was logged, but not how severe it was.
  std::vector<std::string> entries;
  std::shared_ptr<Utils::ILogger> previous_;
};

struct ScopedCapture {
  std::shared_ptr<CapturingLogger> logger = std::make_shared<CapturingLogger>();
  // The member initializer above runs before this body, so the new logger has already saved the
  // old one when SetLogger replaces it.
  ScopedCapture() { Utils::Logging::SetLogger(logger); }
  // Runs also when an ASSERT leaves the test early or an exception passes through, so a later test
  // does not log into this capture.
  ~ScopedCapture() { Utils::Logging::SetLogger(logger->previous_); }
  const std::vector<std::string>& Entries() const { return logger->entries; }
};

using Utils::Json;
using Utils::Serialization::SerializationException;

// Explicit values make the written form visible: Dog is written as 2. Reading goes by the number
// too, and the name "Dog" in a text is refused.
VESK_ENUM(Animal, int, Cat = 1, Dog = 2)

struct Pet {
  std::string name;
  std::vector<int> scores;
  // The order given here is the order of the keys in the written text, which the expected strings
  // throughout the tests rely on.
  VESK_RECORD(Pet, name, scores)
};

// Holds one member for each kind of value the typed round trip covers. Other tests borrow it to
// read a single kind, such as i32, flag or when, through a document that names just that member.
struct Everything {
  bool flag = false;
  int8_t i8 = 0;
  uint8_t u8 = 0;
  int16_t i16 = 0;
  uint16_t u16 = 0;
  int32_t i32 = 0;
  uint32_t u32 = 0;
  int64_t i64 = 0;
  uint64_t u64 = 0;
  float f = 0;
  double d = 0;
  std::string text;
  Animal animal = Animal::Cat;
  Engine::DateTime when;
  std::optional<int> maybe;
  std::vector<Pet> pets;
  std::map<int, std::string> names;
  Engine::Value any;
  VESK_RECORD(Everything, flag, i8, u8, i16, u16, i32, u32, i64, u64, f, d, text, animal, when, maybe, pets,
              names, any)
};

// Carries one marking per member. With initial values, zero, empty and absent drop out of the
// written text, while emptyText still appears as "": an empty string does not count as empty for
// serializeWhenEmpty.
struct Marked {
  int zero = 0;
  std::vector<int> empty;
  std::optional<int> absent;
  std::string emptyText;
  int renamed = 0;
  int writeOnly = 0;
  int readOnly = 0;
  // A marking can be given as a plain aggregate or through the setters of the attribute class. The
  // first member uses one form and the others the second, so both are exercised.
  VESK_RECORD(Marked, (zero, Engine::SerializedProperty{.serializeWhenEmpty = false}),
              (empty, Utils::SerializedPropertyAttribute().SetSerializeWhenEmpty(false)),
              (absent, Utils::SerializedPropertyAttribute().SetSerializeWhenEmpty(false)),
              (emptyText, Utils::SerializedPropertyAttribute().SetSerializeWhenEmpty(false)),
              (renamed, Utils::SerializedPropertyAttribute("R")),
              (writeOnly, Utils::SerializedPropertyAttribute().SetAllowDeserialize(false)),
              (readOnly, Utils::SerializedPropertyAttribute().SetAllowSerialize(false)))
};

// The shared pointer lets a test tie nodes into a cycle, and a null next shows how a missing
// record is written.
struct Node {
  int value = 0;
  std::shared_ptr<Node> next;
  VESK_RECORD(Node, value, next)
};

// Combines a scalar, a list and a nested record, so that populating can be checked at both levels:
// what the text does not name has to survive in the outer record and in pet.
struct Holder {
  int kept = 0;
  std::vector<int> list;
  Pet pet;
  VESK_RECORD(Holder, kept, list, pet)
};

// The two counters are left out of VESK_RECORD, so they are neither written nor read, and a count
// of 1 can come only from the hook itself.
struct Hooked : Utils::ISerializationCallbacks {
  int value = 0;
  int before = 0;
  int after = 0;
  void OnBeforeSerialize() override { ++before; }
  void OnAfterDeserialize() override { ++after; }
  VESK_RECORD(Hooked, value)
};

// The initializers differ from zero on purpose: a record made by the reader holds 0 for an unnamed
// a, not 42, and this type makes the difference visible.
struct WithInit {
  int a = 42;
  std::string b = "init";
  VESK_RECORD(WithInit, a, b)
};

// Registered and yet marked as not serializable. A member of this type is left out of the
// enclosing record, so HasOpaque writes {"shown":1}.
struct Opaque {
  int hidden = 0;
  VESK_RECORD(Opaque, hidden)
  VESK_NOT_SERIALIZABLE(Opaque)
};

struct HasOpaque {
  int shown = 1;
  Opaque opaque;
  VESK_RECORD(HasOpaque, shown, opaque)
};

struct AllSkipped {
  int a = 0;
  VESK_RECORD(AllSkipped, (a, Engine::SerializedProperty{.serializeWhenEmpty = false}))
};

// Each source gives a different number, so the written text tells which one a mapper picked: 1 for
// the field marked private, 2 for the public one, 3 for the property. The private marking comes
// from VESK_RECORD, as both fields are public in C++.
struct Mixed {
  int priv = 1;
  int pub = 2;
  int Prop() const { return 3; }
  VESK_RECORD(Mixed, (priv, Engine::Private), pub)
  VESK_PROPERTIES(Mixed, (Prop, &Mixed::Prop, nullptr))
};

// Writes another document while it is being written.
struct WritesInHook : Utils::ISerializationCallbacks {
  std::string inner;
  // Comes after inner, so it is written once the nested document is finished. Its numbers differ
  // from those of the inner Pet, so output mixed between the two writes would show.
  std::vector<int> after = {7, 8};
  void OnBeforeSerialize() override { inner = Json::Serialize(Pet{"dog", {4, 5, 6}}, nullptr, true); }
  void OnAfterDeserialize() override {}
  VESK_RECORD(WritesInHook, inner, after)
};

// The first name has 28 characters and the second exactly 16, so there is one key at that length
// and one beyond it.
struct LongNames {
  int aMemberNameLongerThanSixteen = 1;
  std::string sixteenCharsName = "x";
  VESK_RECORD(LongNames, aMemberNameLongerThanSixteen, sixteenCharsName)
};

struct ScalarLists {
  std::vector<char16_t> units = {u'a', u'"', u'\x7f'};
  std::vector<uint8_t> bytes = {0, 255};
  // The smallest 64-bit value is built by subtraction because 9223372036854775808 without its sign
  // does not fit a signed 64-bit literal.
  std::vector<int64_t> longs = {-9223372036854775807 - 1, 1};
  std::vector<float> singles = {0.1f, 1e7f};
  std::vector<std::string> texts = {"", "a\tb"};
  VESK_RECORD(ScalarLists, units, bytes, longs, singles, texts)
};

// The marking renames b to "a", so two members claim one key. Building the field table for this
// type has to fail with DuplicateKeyException.
struct Twice {
  int a = 0;
  int b = 0;
  VESK_RECORD(Twice, a, (b, Engine::SerializedProperty{.name = "a"}))
};

}  // namespace

TEST(JsonWriterTest, ExampleInBothLayouts) {
  Pet pet{"cat", {1, 2}};
  EXPECT_EQ(Json::Serialize(pet, nullptr, true), R"({"name":"cat","scores":[1,2]})");
  // Without the third argument the layout is indented: one tab per level, a line for each member
  // and list item, and a space after the colon. With it set to true, as above, none of that white
  // space is written.
  EXPECT_EQ(Json::Serialize(pet), "{\n\t\"name\": \"cat\",\n\t\"scores\": [\n\t\t1,\n\t\t2\n\t]\n}");
}

TEST(JsonWriterTest, Numbers) {
  struct Case {
    double value;
    std::string text;
  };
  // The table holds both sides of the switch to exponents: 1e14 is written out in full and 1e15 as
  // 1E+15, 0.0001 in full and 0.00001 as 1E-05. Digits are the fewest that read back as the same
  // double, which for 0.1 + 0.2 takes seventeen: 0.30000000000000004. NaN and the infinities are
  // written as bare words, which standard JSON does not have.
  for (auto [value, text] :
       {Case{0.1, "0.1"}, Case{1e15, "1E+15"}, Case{1e-5, "1E-05"}, Case{1e-4, "0.0001"},
        Case{1.2345678901234567e20, "1.2345678901234567E+20"}, Case{0.1 + 0.2, "0.30000000000000004"},
        Case{100, "100"}, Case{-2.5, "-2.5"}, Case{1e14, "100000000000000"},
        Case{123456789012345678.0, "1.2345678901234568E+17"}, Case{std::nan(""), "NaN"},
        Case{INFINITY, "Infinity"}, Case{-INFINITY, "-Infinity"}, Case{0, "0"}})
    EXPECT_EQ(Json::Serialize(value), text) << text;
  // A float gets the shortest digits for its own precision. Widened to double first, 0.1f would
  // come out as 0.10000000149011612.
  EXPECT_EQ(Json::Serialize(0.1f), "0.1");
  // 16777217 is 2^24 + 1, which a float cannot hold, so the literal itself is already 16777216
  // before anything is written.
  EXPECT_EQ(Json::Serialize(16777217.0f), "16777216");
  EXPECT_EQ(Json::Serialize(1.1f), "1.1");
  EXPECT_EQ(Json::Serialize(3.14159274f), "3.14159274");
  // Floats turn to exponents earlier than doubles: already at 1E+07, where a double is still
  // written in full.
  EXPECT_EQ(Json::Serialize(1e7f), "1E+07");
  EXPECT_EQ(Json::Serialize(int64_t{-9223372036854775807 - 1}), "-9223372036854775808");
  // A double would round this value to 18446744073709551616, so the last digits show that unsigned
  // 64-bit numbers are formatted as integers.
  EXPECT_EQ(Json::Serialize(uint64_t{18446744073709551615ull}), "18446744073709551615");
  EXPECT_EQ(Json::Serialize(Animal::Dog), "2");
}

TEST(JsonWriterTest, TextsAreSevenBitAscii) {
  // The slash stays as it is, although JSON allows it to be escaped; the quote and the tab get
  // their short escapes and é its code unit in lowercase hex.
  EXPECT_EQ(Json::Serialize(std::string("é\t\"/")), R"("\u00e9\t\"/")");
  EXPECT_EQ(Json::Serialize(std::string("a\0b", 3)), R"("a\0b")");
  EXPECT_EQ(Json::Serialize(std::string("\x01\x7f\b\f\n\r\\")), R"("\u0001\u007f\b\f\n\r\\")");
  // U+1F600 lies beyond 16 bits and becomes a surrogate pair: 0x1F600 - 0x10000 = 0xF600, whose
  // upper ten bits give D83D and whose lower ten give DE00.
  EXPECT_EQ(Json::Serialize(std::string("😀")), R"("\ud83d\ude00")");
  EXPECT_EQ(Json::Serialize(std::string("\xff")), R"("\ufffd")");
}

// `n` escaped replacement characters, as the writer gives them.
std::string Replacements(int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += "\\ufffd";
  return out;
}

TEST(JsonWriterTest, IllFormedUtf8BecomesOneReplacementPerMaximalSubpart) {
  struct Case {
    std::string_view name;
    std::string bytes;
    std::string written;  // between the quotes
  };
  const std::string r1 = Replacements(1);
  // A replacement covers the longest run of bytes that could have begun a valid character; a byte
  // that cannot continue the run starts a new one. In the first case F1 80 80, E1 80 and C2 are
  // three such beginnings, so three replacements stand between a and b. A0 cannot follow ED, so
  // the three bytes of an encoded surrogate give three replacements, whereas E2 82 at the end of
  // the text gives just one.
  for (const auto& [name, bytes, written] : {
           // The Unicode standard's examples of U+FFFD substitution.
           Case{"standard: mixed", "\x61\xF1\x80\x80\xE1\x80\xC2\x62\x80\x63\x80\xBF\x64",
                "a" + Replacements(3) + "b" + r1 + "c" + Replacements(2) + "d"},
           Case{"standard: non-shortest forms", "\xC0\xAF\xE0\x80\xBF\xF0\x81\x82\x41",
                Replacements(8) + "A"},
           Case{"standard: surrogates", "\xED\xA0\x80\xED\xBF\xBF\xED\xAF\x41", Replacements(8) + "A"},
           Case{"standard: other ill-formed", "\xF4\x91\x92\x93\xFF\x41\x80\xBF\x42",
                Replacements(5) + "A" + Replacements(2) + "B"},
           Case{"standard: truncated", "\xE1\x80\xE2\xF0\x91\x92\xF1\xBF\x41", Replacements(4) + "A"},
           // Overlong forms.
           Case{"overlong 2", "\xC0\x80", Replacements(2)},
           Case{"overlong 2, highest", "\xC1\xBF", Replacements(2)},
           Case{"overlong 3", "\xE0\x80\x80", Replacements(3)},
           Case{"overlong 3, highest", "\xE0\x9F\xBF", Replacements(3)},
           Case{"overlong 4", "\xF0\x80\x80\x80", Replacements(4)},
           Case{"overlong 4, highest", "\xF0\x8F\xBF\xBF", Replacements(4)},
           // Surrogates and values past U+10FFFF.
           Case{"high surrogate", "\xED\xA0\x80", Replacements(3)},
           Case{"low surrogate", "\xED\xBF\xBF", Replacements(3)},
           Case{"past U+10FFFF", "\xF4\x90\x80\x80", Replacements(4)},
           // F5 to FF never start a sequence: one replacement each, continuation bytes after them too.
           Case{"F5", "\xF5\x80\x80\x80", Replacements(4)},
           Case{"F7", "\xF7\xBF\xBF\xBF", Replacements(4)},
           Case{"F8, five-byte form", "\xF8\x88\x80\x80\x80", Replacements(5)},
           Case{"FC, six-byte form", "\xFC\x84\x80\x80\x80\x80", Replacements(6)},
           Case{"FC 8F BF BF is not U+10FFFF", "\xFC\x8F\xBF\xBF", Replacements(4)},
           Case{"FE FF", "\xFE\xFF", Replacements(2)},
           // Sequences cut short, stray continuation bytes.
           Case{"2 of 3 at the end", "x\xE2\x82", "x" + r1},
           Case{"3 of 4 at the end", "x\xF0\x9F\x98", "x" + r1},
           Case{"1 of 2 at the end", "x\xC3", "x" + r1},
           Case{"cut short before ASCII", "\xF0\x9F\x98z", r1 + "z"},
           Case{"stray continuation",
                "a\x80"
                "b",
                "a" + r1 + "b"},
           Case{"two stray continuations", "\xBF\x80", Replacements(2)},
           // Well-formed boundaries stay what they are.
           Case{"U+0080", "\xC2\x80", "\\u0080"},
           Case{"U+07FF", "\xDF\xBF", "\\u07ff"},
           Case{"U+0800", "\xE0\xA0\x80", "\\u0800"},
           Case{"U+D7FF", "\xED\x9F\xBF", "\\ud7ff"},
           Case{"U+E000", "\xEE\x80\x80", "\\ue000"},
           Case{"U+FFFF", "\xEF\xBF\xBF", "\\uffff"},
           Case{"U+FFFD itself", "\xEF\xBF\xBD", r1},
           Case{"U+10000", "\xF0\x90\x80\x80", "\\ud800\\udc00"},
           Case{"U+10FFFF", "\xF4\x8F\xBF\xBF", "\\udbff\\udfff"},
       }) {
    EXPECT_EQ(Json::Serialize(bytes), "\"" + written + "\"") << name;
  }
}

TEST(JsonWriterTest, EscapesAtEveryPlaceOfALongText) {
  struct Piece {
    std::string bytes;
    std::string written;
  };
  const std::vector<Piece> pieces = {
      {" ", " "},
      {"~", "~"},
      {"\"", "\\\""},
      {"\\", "\\\\"},
      {"\t", "\\t"},
      {std::string("\0", 1), "\\0"},
      {"\x1f", "\\u001f"},
      {"\x7f", "\\u007f"},
      {"\xc3\xa9", "\\u00e9"},
      {"\xf0\x9f\x98\x80", "\\ud83d\\ude00"},
      {"\xe2\x82", "\\ufffd"},
      {"\xff\x80", "\\ufffd\\ufffd"},
  };
  // Plain runs before and after the piece, across the eight-byte steps and the first growth of the text.
  const std::vector<std::size_t> runs = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 15, 16, 17, 4093, 4100};
  // Twelve pieces, fifteen run lengths before and five after make 900 combinations, so an escape
  // falls on each offset of an eight-byte step, at the very start and at the very end. ASSERT
  // stops at the first mismatch instead of reporting hundreds of them.
  for (const auto& [bytes, written] : pieces)
    for (std::size_t before : runs)
      for (std::size_t after :
           {std::size_t{0}, std::size_t{1}, std::size_t{7}, std::size_t{8}, std::size_t{9}}) {
        // The letters are plain ASCII and no continuation bytes, so the tail cannot complete the
        // cut-short sequence E2 82 and change the expected replacement.
        std::string head(before, 'a'), tail(after, 'z');
        ASSERT_EQ(Json::Serialize(head + bytes + tail), "\"" + head + written + tail + "\"")
            << written << " after " << before << ", before " << after;
      }
  // Several escapes in a row, and one every few bytes.
  std::string mixed, expected;
  for (int i = 0; i < 300; ++i) {
    const Piece& piece = pieces[static_cast<std::size_t>(i) % pieces.size()];
    // Run lengths go round in elevens and pieces in twelves, so within 132 rounds each piece meets
    // each run length. A length of 0 puts two pieces side by side; none of the pieces starts with
    // a continuation byte, so an unfinished sequence at the end of one stays unfinished.
    std::string plain(static_cast<std::size_t>(i % 11), 'm');
    mixed += piece.bytes + plain;
    expected += piece.written + plain;
  }
  EXPECT_EQ(Json::Serialize(mixed), "\"" + expected + "\"");
}

TEST(JsonWriterTest, MembersAndListsOfEveryScalar) {
  EXPECT_EQ(Json::Serialize(LongNames{}, nullptr, true),
            R"({"aMemberNameLongerThanSixteen":1,"sixteenCharsName":"x"})");
  EXPECT_EQ(Json::Serialize(LongNames{}),
            "{\n\t\"aMemberNameLongerThanSixteen\": 1,\n\t\"sixteenCharsName\": \"x\"\n}");
  EXPECT_EQ(Json::Serialize(ScalarLists{}, nullptr, true),
            R"({"units":["a","\u0022","\u007f"],"bytes":[0,255],)"
            R"("longs":[-9223372036854775808,1],"singles":[0.1,1E+07],"texts":["","a\tb"]})");
  // Many records of one type, and of two types taking turns.
  std::vector<Pet> pets(50, Pet{"p", {1}});
  std::string many = Json::Serialize(pets, nullptr, true);
  std::string one = R"({"name":"p","scores":[1]})";
  std::string expected = "[" + one;
  // Starts at 1 because the first record already stands in expected, without a comma before it.
  for (int i = 1; i < 50; ++i) expected += "," + one;
  EXPECT_EQ(many, expected + "]");
  std::vector<Holder> holders(3);
  // Just the middle record has a name, so anything carried over from one record to the next would
  // show in the third.
  holders[1].pet = Pet{"q", {}};
  EXPECT_EQ(Json::Serialize(holders, nullptr, true),
            R"([{"kept":0,"list":[],"pet":{"name":"","scores":[]}},)"
            R"({"kept":0,"list":[],"pet":{"name":"q","scores":[]}},)"
            R"({"kept":0,"list":[],"pet":{"name":"","scores":[]}}])");
}

TEST(JsonWriterTest, AWriteInsideAWrite) {
  WritesInHook w;
  // The inner document is an ordinary string value for the outer one, so its quotes are escaped.
  // In the raw literal the backslashes stand for themselves.
  const std::string inner = R"({\"name\":\"dog\",\"scores\":[4,5,6]})";
  EXPECT_EQ(Json::Serialize(w, nullptr, true), R"({"inner":")" + inner + R"(","after":[7,8]})");
  std::ostringstream out;
  // Repeats the check for the stream overload. The hook runs a second time on the same object, but
  // it assigns inner rather than appending to it, so the expected text is unchanged.
  Json::Serialize(w, &out, nullptr, true);
  EXPECT_EQ(out.str(), R"({"inner":")" + inner + R"(","after":[7,8]})");
}

TEST(JsonWriterTest, DatesContainersAndNulls) {
  // A fixed offset makes the result independent of the machine's zone. Dates are written in UTC:
  // two o'clock local time on 1 January 1970 minus two hours gives 00:00:00.005Z.
  Engine::ScopedTimeZone zone(std::make_shared<Engine::FixedOffsetTimeZone>(Engine::TimeSpan(2, 0, 0)));
  EXPECT_EQ(Json::Serialize(Engine::DateTime(1970, 1, 1, 2, 0, 0, 5, Engine::DateTimeKind::Local)),
            R"("1970-01-01T00:00:00.005Z")");
  EXPECT_EQ(Json::Serialize(Engine::DateTime::UnixEpoch()), R"("1970-01-01T00:00:00.000Z")");
  EXPECT_EQ(Json::Serialize(std::vector<int>{}), "[]");
  EXPECT_EQ(Json::Serialize(std::map<int, int>{}), "{}");
  // Keys of a map are written as texts even when they are numbers, since JSON knows no other keys.
  EXPECT_EQ(Json::Serialize(std::map<int, std::string>{{1, "a"}}, nullptr, true), R"({"1":"a"})");
  EXPECT_EQ(Json::Serialize(Engine::Value()), "null");
  // A null pointer carries no type of its own, so the type is passed beside it; the result is null
  // rather than an error.
  EXPECT_EQ(Json::Serialize(nullptr, Engine::TypeOf<Pet>()), "null");
  EXPECT_EQ(Json::Serialize(std::optional<int>()), "null");
  EXPECT_EQ(Json::Serialize(std::optional<int>(3)), "3");
  std::ostringstream out;
  Json::Serialize(Pet{"a", {}}, &out, nullptr, true);
  EXPECT_EQ(out.str(), R"({"name":"a","scores":[]})");
  // The cast selects the stream overload. A missing stream is reported as an argument error, not
  // as a SerializationException.
  EXPECT_THROW(Json::Serialize(1, static_cast<std::ostream*>(nullptr)), Engine::ArgumentNullException);
}

TEST(JsonWriterTest, MarkingsDecideWhatIsWritten) {
  Marked m;
  m.renamed = 3;
  m.readOnly = 9;
  // zero, empty and absent are skipped because they are empty, and readOnly is skipped in spite of
  // its 9 because it may not be serialized. The renamed member appears under R.
  EXPECT_EQ(Json::Serialize(m, nullptr, true), R"({"emptyText":"","R":3,"writeOnly":0})");
  // The reader matches by the marked name: R sets the member, while "renamed" matches nothing and
  // is ignored without an error. writeOnly stays 0 although the text names it.
  auto back = Json::Deserialize<Marked>(R"({"R":4,"writeOnly":5,"readOnly":6,"renamed":7})");
  EXPECT_EQ(back.renamed, 4);
  EXPECT_EQ(back.writeOnly, 0);
  EXPECT_EQ(back.readOnly, 6);
  EXPECT_EQ(Json::Serialize(AllSkipped{}, nullptr, true), "{}");
  // When members exist but all are skipped, the indented layout still leaves a line break and a
  // tab between the braces. An empty map, by contrast, gives {} in the same layout.
  EXPECT_EQ(Json::Serialize(AllSkipped{}), "{\n\t\n}");
  EXPECT_EQ(Json::Serialize(HasOpaque{}, nullptr, true), R"({"shown":1})");
}

TEST(JsonWriterTest, CyclesAndHooks) {
  auto a = std::make_shared<Node>();
  a->next = std::make_shared<Node>();
  a->next->next = a;
  // Following next would go round without end, so the writer has to notice the cycle and throw.
  EXPECT_THROW(Json::Serialize(*a), SerializationException);
  a->next->next = nullptr;  // break the cycle so the nodes are freed
  EXPECT_EQ(Json::Serialize(*a, nullptr, true), R"({"value":0,"next":{"value":0,"next":null}})");

  auto list = Engine::Value::NewList();
  // The pushed value refers to the same list, which makes the list its own element. The clear
  // further down breaks this loop again so that the storage can be released.
  list.AsList()->push_back(list);
  EXPECT_THROW(Json::Serialize(list), SerializationException);
  list.AsList()->clear();

  Hooked h;
  Json::Serialize(h);
  // The counter is read on h itself, so the hook has run exactly once and on the caller's object,
  // not on a copy.
  EXPECT_EQ(h.before, 1);
  auto back = Json::Deserialize<Hooked>(R"({"value":3})");
  EXPECT_EQ(back.after, 1);
}

TEST(JsonReaderTest, UntypedDocuments) {
  Engine::Value doc = Json::Deserialize(
      R"({"a":7,"b":12345678901,"c":1.5,"d":1e3,"e":abc,"f":true,"g":false,"h":null,"i":"x","j":[1,{}]})");
  auto* obj = doc.AsMap();
  ASSERT_TRUE(obj);
  // The untyped mode builds the library's own document types, JsonObject here and JsonArray below.
  // Callers reach their typed getters through such a cast.
  EXPECT_TRUE(std::dynamic_pointer_cast<Utils::JsonObject>(doc.MapPtr()));
  // These keys are also in alphabetical order; the document with z before a at the end of the test
  // is what tells input order from sorting.
  std::vector<std::string> keys;
  for (auto& [k, v] : *obj) keys.push_back(k);
  EXPECT_EQ(keys, (std::vector<std::string>{"a", "b", "c", "d", "e", "f", "g", "h", "i", "j"}));
  EXPECT_EQ(obj->at("a"), Engine::Value(7));
  // 12345678901 is above 2147483647, the largest 32-bit integer, so the number is held as a 64-bit
  // one.
  EXPECT_EQ(obj->at("b"), Engine::Value(int64_t{12345678901}));
  EXPECT_EQ(obj->at("c"), Engine::Value(1.5));
  // An exponent makes the number a double even when its value is whole.
  EXPECT_EQ(obj->at("d"), Engine::Value(1000.0));
  // An unquoted word that is no known literal reads as null in the untyped mode and does not fail
  // the document.
  EXPECT_TRUE(obj->at("e").IsNull());
  EXPECT_EQ(obj->at("f"), Engine::Value(true));
  EXPECT_EQ(obj->at("g"), Engine::Value(false));
  EXPECT_TRUE(obj->at("h").IsNull());
  EXPECT_EQ(obj->at("i"), Engine::Value("x"));
  EXPECT_TRUE(std::dynamic_pointer_cast<Utils::JsonArray>(obj->at("j").ListPtr()));
  // The document writes back in its own order.
  EXPECT_EQ(Json::Serialize(Json::Deserialize(R"({"z":1,"a":[true,"s"]})"), nullptr, true),
            R"({"z":1,"a":[true,"s"]})");
}

TEST(JsonReaderTest, DocumentedLeniencies) {
  // A missing closing bracket or quote at the end still yields what was read.
  EXPECT_EQ(Json::Deserialize<std::vector<int>>("[1,2"), (std::vector<int>{1, 2}));
  EXPECT_EQ(Json::Deserialize<std::string>("\"abc"), "abc");
  EXPECT_EQ(Json::Deserialize<std::vector<int>>("[1, 2 ]"), (std::vector<int>{1, 2}));
  // Empty elements in the untyped mode.
  auto a = Json::Deserialize("[1,]");
  ASSERT_EQ(a.AsList()->size(), 2u);
  EXPECT_TRUE((*a.AsList())[1].IsNull());
  auto b = Json::Deserialize("[,1]");
  ASSERT_EQ(b.AsList()->size(), 2u);
  EXPECT_TRUE((*b.AsList())[0].IsNull());
  for (auto text : {"[1,]", "[,1]"}) {
    // Written as try and catch rather than EXPECT_THROW so that the message can be compared;
    // ADD_FAILURE reports the case in which nothing is thrown. Other tests here follow the same
    // pattern.
    try {
      Json::Deserialize<std::vector<int>>(text);
      ADD_FAILURE() << text;
    } catch (const SerializationException& e) {
      // The message ends after the colon because the offending element is empty. The untyped mode
      // read the same two texts with a null in that place.
      EXPECT_STREQ(e.what(), "Attempted to read an int32, but found something else: ");
    }
  }
  // Quoted numbers, bools by first letter, text after the value.
  EXPECT_EQ(Json::Deserialize<Everything>(R"({"i32":"12"})").i32, 12);
  struct BoolCase {
    std::string_view text;
    std::optional<bool> value;
  };
  // The first character decides and its successors are not looked at: 1 and t give true, 0 and f
  // give false, so fxxxx is false. Other beginnings, such as y or 2, are refused.
  for (auto [text, value] :
       {BoolCase{"1", true}, BoolCase{"0", false}, BoolCase{"true", true}, BoolCase{"tRUE", true},
        BoolCase{"fxxxx", false}, BoolCase{"yes", std::nullopt}, BoolCase{"2", std::nullopt}}) {
    std::string json = "{\"flag\":" + std::string(text) + "}";
    if (value)
      EXPECT_EQ(Json::Deserialize<Everything>(json).flag, *value) << text;
    else
      EXPECT_THROW(Json::Deserialize<Everything>(json), SerializationException) << text;
  }
  // Reading stops after the first complete value, so the x behind the braces is no error.
  EXPECT_EQ(Json::Deserialize<Pet>("{}x").name, "");
}

TEST(JsonReaderTest, EveryUnicodeWhiteSpaceIsSkippedWhereBlanksAre) {
  // In UTF-8 the first two take two bytes and the others three, so the reader has to recognise
  // whole sequences rather than single bytes.
  const std::string nbsp = "\xC2\xA0", nel = "\xC2\x85", lineSep = "\xE2\x80\xA8",
                    ideographic = "\xE3\x80\x80";
  // Before values, around colons, after commas and inside the container loop.
  const std::string spaced = ideographic + "{" + nbsp + "\"name\"" + lineSep + ":" + nel + "\"a\"" + nbsp +
                             "," + ideographic + "\"scores\":[" + nbsp + "1," + lineSep + "2" + nbsp + "]" +
                             nbsp + "}";
  Pet pet = Json::Deserialize<Pet>(spaced);
  EXPECT_EQ(pet.name, "a");
  EXPECT_EQ(pet.scores, (std::vector<int>{1, 2}));
  Engine::Value doc = Json::Deserialize(spaced);
  ASSERT_TRUE(doc.AsMap());
  EXPECT_EQ(doc.AsMap()->at("name"), Engine::Value("a"));
  // An unquoted scalar ends at such a space, and one in front of it is dropped.
  EXPECT_EQ(Json::Deserialize<std::vector<int>>("[" + nbsp + "7" + ideographic + "]"), std::vector<int>{7});
  EXPECT_EQ(Json::Deserialize("7" + nbsp + "8"), Engine::Value(7));
  // Inside texts they are kept as they are.
  EXPECT_EQ(Json::Deserialize<std::string>("\"" + nbsp + "x" + lineSep + "\""), nbsp + "x" + lineSep);
  // White-space-free mode: not skipped before a colon.
  try {
    Json::Deserialize<Pet>("{\"name\"" + nbsp + ":\"a\"}", nullptr, true);
    ADD_FAILURE();
  } catch (const SerializationException& e) {
    EXPECT_STREQ(e.what(), "End of stream or failed to deserialize an object.");
  }
  // Other characters beyond ASCII are no blanks: a separator message shows the whole character.
  try {
    // Without a blank in between, é belongs to the same unquoted scalar as the digit, so the
    // complaint is about the number 1é. In the next case the blank has ended the number, and é
    // stands where a separator is due.
    Json::Deserialize<std::vector<int>>("[1\xC3\xA9]");
    ADD_FAILURE();
  } catch (const SerializationException& e) {
    EXPECT_STREQ(e.what(), "Attempted to read an int32, but found something else: 1\xC3\xA9");
  }
  try {
    Json::Deserialize<std::vector<int>>("[1 \xC3\xA9]");
    ADD_FAILURE();
  } catch (const SerializationException& e) {
    EXPECT_STREQ(e.what(), "Expected a separator in-between list items. Found: \xC3\xA9");
  }
  // Bytes that are no well-formed UTF-8 pass through texts unchanged, escaped or not; the byte A0
  // alone is no no-break space.
  const std::string odd =
      "a\xA0"
      "b\xE2\x80"
      "c\xFF\\\xC3\xA9";
  // The backslash in front of é disappears while both bytes of the character stay. The literals
  // are split because a hex escape takes in all hex digits that follow: \xA0b would be read as one
  // escape.
  EXPECT_EQ(Json::Deserialize<std::string>("\"" + odd + "\""),
            "a\xA0"
            "b\xE2\x80"
            "c\xFF\xC3\xA9");
  EXPECT_THROW(Json::Deserialize<std::vector<int>>("[\xA0"
                                                   "1]"),
               SerializationException);
}

TEST(JsonReaderTest, FailuresCarryTheirMessages) {
  struct Case {
    std::string_view json;
    std::string message;
  };
  // After a comma the object reader wants a key, so the closing brace in the first case is
  // reported as a failed string. The other messages name the kind of value that was expected, and
  // the separator messages end with the one character found there.
  for (const auto& [json, message] :
       {Case{R"({"name":"a",})", "End of stream or failed to deserialize a string."},
        Case{R"({"name":12})", "End of stream or failed to deserialize a string."},
        Case{R"({"scores":5})", "End of stream or failed to deserialize a list."},
        Case{R"({"scores":[1 2]})", "Expected a separator in-between list items. Found: 2"},
        Case{R"({"name":"a" "scores":[]})", "Expected a separator in-between object items. Found: \""},
        Case{R"({"name" "a"})", "End of stream or failed to deserialize an object."},
        Case{"[]", "End of stream or failed to deserialize an object."},
        Case{"nul", "End of stream or faulty JSON."}}) {
    try {
      Json::Deserialize<Pet>(json);
      ADD_FAILURE() << json;
    } catch (const SerializationException& e) {
      EXPECT_EQ(e.what(), message) << json;
    }
  }
  EXPECT_THROW(Json::Deserialize(""), SerializationException);
  try {
    Json::Deserialize<Everything>(R"({"animal":"Dog"})");
    ADD_FAILURE();
  } catch (const SerializationException& e) {
    EXPECT_STREQ(e.what(), "Attempted to read an int32, but found something else: Dog");
  }
  try {
    // A repeated key in a map raises an exception of its own type, with no wrapping. Anything else
    // thrown here would escape the handler and fail the test.
    Json::Deserialize<std::map<int, int>>(R"({"1":2,"1":3})");
    ADD_FAILURE();
  } catch (const Engine::DuplicateKeyException&) {
  }
  try {
    // A char16_t can be written, as the list test shows, but not read back as a value of its own.
    Json::Deserialize<char16_t>("x");
    ADD_FAILURE();
  } catch (const SerializationException& e) {
    EXPECT_STREQ(e.what(), "Unsupported value typecode: Char");
  }
  // White-space-free mode does not skip the space before a colon.
  EXPECT_THROW(Json::Deserialize<Pet>(R"({"name" :"a"})", nullptr, true), SerializationException);
  // The same text with the default mode, to show that the space before the colon is the sole
  // reason for the refusal above.
  EXPECT_EQ(Json::Deserialize<Pet>(R"({"name" :"a"})").name, "a");
}

TEST(JsonReaderTest, ScalarLengthAndNesting) {
  std::string n200(200, '1');
  // Exactly 200 characters are accepted when the input ends there, and one more is refused. The
  // value itself is not checked.
  EXPECT_NO_THROW(Json::Deserialize(n200));
  EXPECT_THROW(Json::Deserialize(std::string(201, '1')), SerializationException);
  EXPECT_THROW(Json::Deserialize("[" + n200 + "]"), SerializationException);  // 200 and more input: too long
  // Blanks before a value do not count; a blank after one ends it.
  EXPECT_NO_THROW(Json::Deserialize("[" + std::string(300, ' ') + "12]"));
  EXPECT_EQ(Json::Deserialize<std::vector<int>>("[  12 ,\t3]"), (std::vector<int>{12, 3}));
  EXPECT_THROW(Json::Deserialize<std::vector<int>>("[1 2]"), SerializationException);
  // Brackets nested 511 deep pass. The reader gives up on deeper input with the message about 512
  // levels below.
  std::string deep(511, '[');
  EXPECT_NO_THROW(Json::Deserialize(deep + std::string(511, ']')));
  try {
    // Input of this depth must end in an ordinary exception that a caller can catch; recursion
    // without a bound would exhaust the stack instead.
    Json::Deserialize(std::string(100000, '['));
    ADD_FAILURE();
  } catch (const SerializationException& e) {
    EXPECT_STREQ(e.what(), "The JSON nests deeper than 512 levels.");
  }
  EXPECT_THROW(Json::Deserialize<Engine::Value>(std::string(100000, '{')), SerializationException);
}

TEST(JsonReaderTest, TypedRoundTripOfEveryKind) {
  Engine::ScopedTimeZone zone(std::make_shared<Engine::FixedOffsetTimeZone>(Engine::TimeSpan(-5, 0, 0)));
  Everything e;
  e.flag = true;
  e.i8 = -8;
  e.u8 = 200;
  e.i16 = -1600;
  e.u16 = 60000;
  e.i32 = -32;
  e.u32 = 4000000000u;
  // This value needs more than 32 bits, and the next one is above the signed 64-bit maximum, so a
  // detour through a narrower or signed type would change the text.
  e.i64 = -6400000000000;
  e.u64 = 18446744073709551615ull;
  e.f = 1.25f;
  e.d = 0.1;
  e.text = "tab\t\"q\" é 😀";
  e.animal = Animal::Dog;
  // The reader returns local times, so the date is converted before it is stored; otherwise the
  // kind and value compared below could not match. The 890 milliseconds survive because the
  // written form has three decimals.
  e.when = Engine::DateTime(2021, 3, 4, 5, 6, 7, 890, Engine::DateTimeKind::Utc).ToLocalTime();
  e.maybe = 5;
  e.pets = {Pet{"a", {1}}, Pet{"b", {}}};
  e.names = {{2, "two"}};
  e.any = Json::Deserialize(R"([1,"x"])");
  for (bool optimized : {true, false}) {
    std::string text = Json::Serialize(e, nullptr, optimized);
    auto back = Json::Deserialize<Everything>(text, nullptr, optimized);
    // Comparing the two texts covers all members at once without an equality operator on the
    // record. The checks that follow compare a few members by value, where a wrong kind or a lost
    // bit matters most.
    EXPECT_EQ(Json::Serialize(back, nullptr, optimized), text);
    EXPECT_EQ(back.when.Kind(), Engine::DateTimeKind::Local);
    EXPECT_EQ(back.when, e.when);
    EXPECT_EQ(back.text, e.text);
    EXPECT_EQ(back.u64, e.u64);
  }
  EXPECT_FALSE(Json::Deserialize<Everything>(R"({"maybe":null})").maybe);
}

// An array type is read whole into an array of the exact length, with the array messages.
TEST(JsonReaderTest, ArraysReadWholeWithTheirOwnMessages) {
  const auto& ints = Engine::TypeFactory::ArrayOf(Engine::TypeOf<int32_t>());
  auto array = ints.make();
  // This form takes the type at run time and a raw pointer, so the pointer has to refer to an
  // object of exactly that type. The array takes its length from the text.
  Json::Deserialize("[4, 5 ,6]", ints, array.get());
  // Has to hold before the loop below indexes three elements, hence ASSERT.
  ASSERT_EQ(Engine::TypeFactory::ArrayLengths(ints, array.get())[0], 3u);
  for (std::size_t i = 0; i < 3; ++i)
    EXPECT_EQ(*static_cast<int32_t*>(ints.list->at(array.get(), i)), static_cast<int32_t>(4 + i));
  struct Case {
    std::string_view text;
    std::string message;
  };
  for (const auto& [text, message] :
       {Case{"{}", "End of stream or failed to deserialize an array."},
        Case{"[1 2]", "Expected a separator in-between array items. Found: 2"}}) {
    try {
      Json::Deserialize(text, ints, array.get());
      ADD_FAILURE() << text;
    } catch (const SerializationException& e) {
      EXPECT_EQ(e.what(), message) << text;
    }
  }
  try {
    // Type and target are the same as for Deserialize above, but filling an existing object in
    // place is refused for an array type.
    Json::Populate("[1]", ints, array.get());
    ADD_FAILURE();
  } catch (const SerializationException& e) {
    EXPECT_EQ(std::string(e.what()),
              "Type is unsupported for this type of deserialization: " + ints.fullName);
  }
}

TEST(JsonReaderTest, DatesInThreeForms) {
  Engine::ScopedTimeZone zone(std::make_shared<Engine::FixedOffsetTimeZone>(Engine::TimeSpan(1, 0, 0)));
  auto local = [](const char* json) { return Json::Deserialize<Everything>(json).when; };
  // With the zone one hour ahead, one second past the epoch in UTC is 01:00:01 local time. The
  // number 1000 in the next check counts milliseconds from the epoch and gives the same moment.
  EXPECT_EQ(local(R"({"when":"1970-01-01T00:00:01.000Z"})"), Engine::DateTime(1970, 1, 1, 1, 0, 1));
  EXPECT_EQ(local(R"({"when":1000})"), Engine::DateTime(1970, 1, 1, 1, 0, 1));
  EXPECT_EQ(local(R"({"when":1000})").Kind(), Engine::DateTimeKind::Local);
  // Zero is a special case: it gives the smallest date, not the epoch that counting milliseconds
  // would give.
  EXPECT_EQ(local(R"({"when":0})"), Engine::DateTime::MinValue());
  // A text without a zone is taken as UTC, so 07:08:09 becomes 08:08:09 in the local zone.
  EXPECT_EQ(local(R"({"when":"2020-05-06 07:08:09"})"), Engine::DateTime(2020, 5, 6, 8, 8, 9));
  EXPECT_THROW(local(R"({"when":"someday"})"), SerializationException);
}

TEST(JsonReaderTest, NewRecordsAreZeroAndPopulatingKeepsWhatIsNotNamed) {
  auto fresh = Json::Deserialize<WithInit>(R"({"b":"x"})");
  EXPECT_EQ(fresh.a, 0);
  EXPECT_EQ(fresh.b, "x");

  Holder h;
  h.kept = 5;
  h.list = {9, 9, 9};
  h.pet.name = "old";
  h.pet.scores = {1};
  const int* before = h.list.data();
  // Reading into an existing object replaces what the text names and descends into nested records:
  // pet keeps its name and gets new scores. Lists are emptied first, so three nines become the
  // single 1 and nothing is appended.
  Json::Deserialize(R"({"list":[1],"pet":{"scores":[2,3]}})", h);
  EXPECT_EQ(h.kept, 5);
  EXPECT_EQ(h.list, std::vector<int>{1});
  EXPECT_EQ(h.list.data(), before);  // the same list, refilled
  EXPECT_EQ(h.pet.name, "old");
  EXPECT_EQ(h.pet.scores, (std::vector<int>{2, 3}));

  int plain = 0;
  // A plain number has no parts that could be filled in place, so Populate refuses it.
  EXPECT_THROW(Json::Populate("1", Engine::TypeOf<int>(), &plain), SerializationException);
  Utils::JsonArray fixed;
  try {
    Json::Deserialize("[1]", fixed);
    ADD_FAILURE();
  } catch (const SerializationException& e) {
    EXPECT_STREQ(e.what(), "Fixed-size lists are not suppored for this type of deserialization.");
  }
}

TEST(JsonReaderTest, TryDeserializeSwallowsAndLogsWhenAsked) {
  Pet p{"x", {1}};
  EXPECT_FALSE(Json::TryDeserialize("[", p));
  // A failed attempt does not leave the old contents behind: the target is reset to a zero record,
  // or to null for an untyped value as below.
  EXPECT_EQ(p.name, "");
  Engine::Value v = 1;
  EXPECT_FALSE(Json::TryDeserialize("", v));
  EXPECT_TRUE(v.IsNull());
  ScopedCapture capture;
  // The capture is in place before the switch goes on, so the message of the failing call ends up
  // in it. The switch is not scoped and has to be turned off by hand.
  Json::SetEnableLogging(true);
  EXPECT_FALSE(Json::TryDeserialize("{\"name\":1}", p));
  Json::SetEnableLogging(false);
  EXPECT_FALSE(capture.Entries().empty());
  EXPECT_TRUE(Json::TryDeserialize(R"({"name":"ok"})", p));
  EXPECT_EQ(p.name, "ok");
  Utils::IO::MemoryStream bytes;
  Json::Serialize(Pet{"é", {1}}, &bytes, nullptr, true);
  // The output is ASCII, so the stream holds one byte per character. The equal size also shows
  // that no byte-order mark is written in front.
  EXPECT_EQ(bytes.ToArray().size(), std::string(R"({"name":"\u00e9","scores":[1]})").size());
  // Writing leaves the position at the end, so the stream has to be rewound before it can be read.
  bytes.SetPosition(0);
  Pet fromBytes;
  Json::Deserialize(&bytes, Engine::TypeOf<Pet>(), &fromBytes);
  EXPECT_EQ(fromBytes.name, "é");
  std::istringstream in("\xEF\xBB\xBF[1,2]");
  EXPECT_EQ(Json::Deserialize(&in).AsList()->size(), 2u);
  EXPECT_THROW(Json::Deserialize(static_cast<std::istream*>(nullptr)), Engine::ArgumentNullException);
}

// A byte stream that hands out one byte per read.
class OneBytePerRead : public Utils::IO::Stream {
 public:
  explicit OneBytePerRead(std::string bytes) : bytes_(std::move(bytes)) {}
  bool CanRead() const override { return true; }
  bool CanWrite() const override { return false; }
  bool CanSeek() const override { return false; }
  size_t Read(std::span<uint8_t> buffer) override {
    // Zero means the end of the data, or an empty buffer. Until then exactly one byte comes back
    // per call, so a reader that takes a short read for the end would lose the rest.
    if (buffer.empty() || at_ >= bytes_.size()) return 0;
    buffer[0] = static_cast<uint8_t>(bytes_[at_++]);
    return 1;
  }
  void Write(std::span<const uint8_t>) override {}

 private:
  std::string bytes_;
  std::size_t at_ = 0;
};

std::vector<uint8_t> Bytes(const std::string& s) { return std::vector<uint8_t>(s.begin(), s.end()); }

TEST(JsonReaderTest, EveryEntryPointReadsTheSameValue) {
  // Each input read untyped by every entry point: the value written back compactly, or the error.
  using Read = std::function<Engine::Value(const std::string&)>;
  struct EntryPoint {
    std::string name;
    Read read;
  };
  // Each stream lives just as long as its lambda runs, so the returned value has to stand on its
  // own. The byte-wise stream also splits a byte-order mark over several reads and cannot seek
  // back.
  const std::vector<EntryPoint> entryPoints = {
      {"text", [](const std::string& in) { return Json::Deserialize(std::string_view(in)); }},
      {"istream",
       [](const std::string& in) {
         std::istringstream stream(in);
         return Json::Deserialize(static_cast<std::istream*>(&stream));
       }},
      {"memory stream",
       [](const std::string& in) {
         Utils::IO::MemoryStream stream(Bytes(in));
         return Json::Deserialize(static_cast<Utils::IO::Stream*>(&stream));
       }},
      {"one byte per read", [](const std::string& in) {
         OneBytePerRead stream(in);
         return Json::Deserialize(static_cast<Utils::IO::Stream*>(&stream));
       }}};
  const std::string bom = "\xEF\xBB\xBF";
  // The first bytes of a mark that does not go on are characters of the input, which make no value.
  const std::string cutShort = "null";
  struct Case {
    std::string input;
    std::string result;
  };
  for (const auto& [input, result] : {
           Case{"[1,2]", "[1,2]"},
           Case{bom + "[1,2]", "[1,2]"},
           Case{bom + " {\"a\":\"\xC3\xA9\"}", R"({"a":"\u00e9"})"},
           Case{bom + "7", "7"},
           Case{"\"\xEF\xBB\xBF\"", R"("\ufeff")"},  // a mark inside a text is a character
           Case{bom + bom + "7", "null"},            // only the first mark is skipped
           Case{"\xEF\xBC\x81", "null"},             // U+FF01 starts with EF and is no mark
           Case{"", "error: End of stream."},
           Case{bom, "error: End of stream."},
           Case{"\xEF\xBB[1]", cutShort},
           Case{"\xEF[1]", cutShort},
           Case{"\xEF\xBB", cutShort},
           Case{"\xEF", cutShort},
           Case{"\xEF\xBB\x41", cutShort},
       }) {
    for (const auto& [name, read] : entryPoints) {
      std::string got;
      try {
        got = Json::Serialize(read(input), nullptr, true);
      } catch (const SerializationException& e) {
        got = std::string("error: ") + e.what();
      }
      // PrintToString makes the unprintable bytes of the input visible in a failure message.
      EXPECT_EQ(got, result) << name << " reading " << ::testing::PrintToString(input);
    }
  }
  // Typed reads and TryDeserialize take the mark the same way.
  for (const std::string& prefix : {std::string(), bom}) {
    std::string text = prefix + R"({"name":"a"})";
    std::istringstream in(text);
    Utils::IO::MemoryStream memory(Bytes(text));
    OneBytePerRead trickle(text);
    // Five separate targets, so a name read by one entry point cannot hide the failure of another.
    Pet fromText, fromStream, fromMemory, fromTrickle, tried;
    Json::Deserialize(std::string_view(text), Engine::TypeOf<Pet>(), &fromText);
    Json::Deserialize(static_cast<std::istream*>(&in), Engine::TypeOf<Pet>(), &fromStream);
    Json::Deserialize(static_cast<Utils::IO::Stream*>(&memory), Engine::TypeOf<Pet>(), &fromMemory);
    Json::Deserialize(static_cast<Utils::IO::Stream*>(&trickle), Engine::TypeOf<Pet>(), &fromTrickle);
    EXPECT_TRUE(Json::TryDeserialize(text, tried));
    for (const Pet* p : {&fromText, &fromStream, &fromMemory, &fromTrickle, &tried}) EXPECT_EQ(p->name, "a");
  }
  Pet pet;
  // The first two bytes of a mark without the third make the input unreadable as a record. An
  // untyped read gives null for such input, but a typed one has no such way out and fails.
  EXPECT_FALSE(Json::TryDeserialize("\xEF\xBB" + std::string(R"({"name":"a"})"), pet));
  OneBytePerRead trickle("\xEF\xBB{}");
  EXPECT_THROW(Json::Deserialize(static_cast<Utils::IO::Stream*>(&trickle), Engine::TypeOf<Pet>(), &pet),
               SerializationException);
}

// The text in UTF-16 or UTF-32, after its byte-order mark.
std::vector<uint8_t> Encoded(const std::u32string& text, int unit, bool bigEndian) {
  std::vector<uint8_t> out;
  auto put = [&](uint32_t v) {
    for (int i = 0; i < unit; ++i) {
      // Counts bytes from the high end for big endian and from the low end otherwise. With
      // two-byte units 0xFEFF becomes FE FF or FF FE, and this order is how a reader tells the two
      // apart.
      int shift = 8 * (bigEndian ? unit - 1 - i : i);
      out.push_back(static_cast<uint8_t>(v >> shift));
    }
  };
  put(0xFEFF);
  for (char32_t c : text) {
    // Only UTF-16 needs surrogates. U+1F600 minus 0x10000 is 0xF600; its upper ten bits make D83D
    // and its lower ten DE00. With four-byte units the value goes out whole.
    if (unit == 2 && c > 0xFFFF) {
      put(0xD800 + ((c - 0x10000) >> 10));
      put(0xDC00 + ((c - 0x10000) & 0x3FF));
    } else {
      put(c);
    }
  }
  return out;
}

TEST(JsonReaderTest, AByteStreamsMarkSelectsItsEncoding) {
  // Besides é and a character beyond 16 bits, the text has a no-break space after the comma, which
  // must still count as white space once it has been decoded.
  const std::u32string text = U"{\"name\":\"K\u00e9\U0001F600\",\u00a0\"scores\":[1,2]}";
  for (int unit : {2, 4}) {
    for (bool big : {false, true}) {
      SCOPED_TRACE(std::to_string(unit * 8) + (big ? " BE" : " LE"));
      Utils::IO::MemoryStream stream(Encoded(text, unit, big));
      Pet pet = Json::Deserialize<Pet>(static_cast<Utils::IO::Stream*>(&stream));
      EXPECT_EQ(pet.name, "K\xC3\xA9\xF0\x9F\x98\x80");
      EXPECT_EQ(pet.scores, (std::vector<int>{1, 2}));
      // The length is passed because the encoded bytes contain zeros. Fed one byte at a time, a
      // single unit is spread over two or four reads.
      OneBytePerRead trickle(std::string(reinterpret_cast<const char*>(Encoded(text, unit, big).data()),
                                         Encoded(text, unit, big).size()));
      EXPECT_EQ(Json::Serialize(Json::Deserialize(static_cast<Utils::IO::Stream*>(&trickle)), nullptr, true),
                R"({"name":"K\u00e9\ud83d\ude00","scores":[1,2]})");
    }
  }
  // A lone surrogate and a unit cut short by the end read as U+FFFD.
  std::vector<uint8_t> lone = {0xFF, 0xFE, '"', 0, 0x00, 0xD8, 'x', 0, '"', 0, 0x41};
  // After the mark FF FE the bytes 00 D8 form the high surrogate D800, which x follows instead of
  // a low one, so it becomes U+FFFD. The odd byte 41 comes after the closing quote and does not
  // reach the value.
  Utils::IO::MemoryStream stream(lone);
  EXPECT_EQ(Json::Deserialize<std::string>(static_cast<Utils::IO::Stream*>(&stream)), "\xEF\xBF\xBDx");
  // Every entry point reads a marked input alike: a text, a character reader and a byte stream.
  const auto utf16 = Encoded(U"[\"\u00e9\"]", 2, false);
  const std::string marked(reinterpret_cast<const char*>(utf16.data()), utf16.size());
  std::istringstream in(marked);
  Utils::IO::MemoryStream bytes(utf16);
  for (const Engine::Value& v :
       {Json::Deserialize(std::string_view(marked)), Json::Deserialize(static_cast<std::istream*>(&in)),
        Json::Deserialize(static_cast<Utils::IO::Stream*>(&bytes))})
    EXPECT_EQ(Json::Serialize(v, nullptr, true), R"(["\u00e9"])");
  // The first character reader has been consumed by the loop above, so the typed read needs a
  // fresh one over the same bytes.
  std::istringstream typedIn(marked);
  EXPECT_EQ(Json::Deserialize<std::vector<std::string>>(static_cast<std::istream*>(&typedIn)),
            (std::vector<std::string>{"\xC3\xA9"}));
  EXPECT_EQ(Json::Deserialize<std::vector<std::string>>(std::string_view(marked)),
            (std::vector<std::string>{"\xC3\xA9"}));
}

TEST(JsonReaderTest, ReadersAndStreamsOfferTheTryPopulateAndTypedForms) {
  const std::string good = R"({"name":"a","scores":[4]})";
  const std::string bad = R"({"name":1})";
  // Both helpers build a stream that lasts for one call and pass it on as a base pointer, so one
  // generic lambda can exercise either overload. Results therefore have to be values, not
  // references into the stream.
  auto fromReader = [](const std::string& text, auto call) {
    std::istringstream in(text);
    return call(static_cast<std::istream*>(&in));
  };
  auto fromStream = [](const std::string& text, auto call) {
    Utils::IO::MemoryStream stream(Bytes(text));
    return call(static_cast<Utils::IO::Stream*>(&stream));
  };
  // TryDeserialize, typed: true and the record, or false and a zero record.
  Pet pet{"x", {1}};
  EXPECT_TRUE(fromReader(good, [&](auto* in) { return Json::TryDeserialize(in, pet); }));
  EXPECT_EQ(pet.name, "a");
  EXPECT_FALSE(fromStream(bad, [&](auto* in) { return Json::TryDeserialize(in, pet); }));
  EXPECT_EQ(pet.name, "");
  EXPECT_TRUE(pet.scores.empty());
  EXPECT_TRUE(fromStream(good, [&](auto* in) { return Json::TryDeserialize(in, pet); }));
  EXPECT_EQ(pet.scores, std::vector<int>{4});
  EXPECT_FALSE(fromReader(bad, [&](auto* in) { return Json::TryDeserialize(in, pet); }));
  // Untyped: the document, or false and null.
  Engine::Value doc = 1;
  EXPECT_TRUE(fromStream("[1,2]", [&](auto* in) { return Json::TryDeserialize(in, doc); }));
  EXPECT_EQ(doc.AsList()->size(), 2u);
  EXPECT_FALSE(fromReader("", [&](auto* in) { return Json::TryDeserialize(in, doc); }));
  EXPECT_TRUE(doc.IsNull());
  // A missing input is refused before anything is caught.
  EXPECT_THROW(Json::TryDeserialize(static_cast<std::istream*>(nullptr), doc), Engine::ArgumentNullException);
  EXPECT_THROW(Json::TryDeserialize(static_cast<Utils::IO::Stream*>(nullptr), pet),
               Engine::ArgumentNullException);
  // Typed reads give the value itself.
  EXPECT_EQ(fromReader(good, [](auto* in) { return Json::Deserialize<Pet>(in).name; }), "a");
  EXPECT_EQ(fromStream(good, [](auto* in) { return Json::Deserialize<Pet>(in).scores; }),
            std::vector<int>{4});
  // Populating keeps what the text does not name.
  Pet kept{"kept", {7}};
  fromStream(R"({"scores":[8]})", [&](auto* in) {
    Json::Populate(in, Engine::TypeOf<Pet>(), &kept);
    return true;
  });
  EXPECT_EQ(kept.name, "kept");
  EXPECT_EQ(kept.scores, std::vector<int>{8});
  fromReader(R"({"name":"new"})", [&](auto* in) {
    // Deserialize into an existing object keeps what the text omits, just as Populate does: the
    // scores set in the step before are still there afterwards.
    Json::Deserialize(in, kept);
    return true;
  });
  EXPECT_EQ(kept.name, "new");
  EXPECT_EQ(kept.scores, std::vector<int>{8});
  EXPECT_THROW(Json::Populate(static_cast<std::istream*>(nullptr), Engine::TypeOf<Pet>(), &kept),
               Engine::ArgumentNullException);
}

TEST(JsonDocumentTest, TypedGetters) {
  auto doc = Json::Deserialize(R"([2.5,3.5,"12","cat",null,0,"TRUE","yes",true,{"k":1},[1]])");
  auto arr = std::dynamic_pointer_cast<Utils::JsonArray>(doc.ListPtr());
  ASSERT_TRUE(arr);
  // Halves go to the even neighbour when a fraction is read as an integer: 2.5 gives 2 and 3.5
  // gives 4.
  EXPECT_EQ(arr->GetInt(0), 2);
  EXPECT_EQ(arr->GetInt(1), 4);
  EXPECT_EQ(arr->GetInt(2), 12);
  EXPECT_EQ(arr->GetInt(3, -1), -1);
  // A null element counts as zero, and the default is not used. The default steps in when a value
  // is there but cannot be converted, such as "cat" above.
  EXPECT_EQ(arr->GetInt(4, -1), 0);
  EXPECT_FALSE(arr->GetBool(5, true));
  EXPECT_TRUE(arr->GetBool(6));
  EXPECT_TRUE(arr->GetBool(7, true));
  EXPECT_FALSE(arr->GetBool(7, false));
  // The text form of a bool is capitalised, unlike the true in the JSON it came from.
  EXPECT_EQ(arr->GetString(8), "True");
  EXPECT_EQ(arr->GetString(4), std::nullopt);
  EXPECT_EQ(arr->GetString(0), "2.5");
  EXPECT_TRUE(arr->GetObject(9));
  EXPECT_FALSE(arr->GetObject(10));
  EXPECT_TRUE(arr->GetArray(10));
  EXPECT_EQ(arr->GetUInt(10, 7), 7u);
  // The array has eleven items, so index 11 is one past the end. A default covers values that do
  // not convert, not a wrong index.
  EXPECT_THROW(arr->GetInt(11, 5), Engine::ArgumentOutOfRangeException);
  EXPECT_EQ(arr->GetJson(9), R"({"k":1})");
  EXPECT_EQ((arr->Get<std::map<std::string, int>>(9).at("k")), 1);
  EXPECT_EQ(arr->Get<int>(2), 12);
  arr->SetItem(0, "new");
  EXPECT_EQ(arr->GetString(0), "new");
  // Fixed size concerns the length: replacing an item has just worked, while adding one is
  // refused.
  EXPECT_THROW(arr->Add(1), Engine::NotSupportedException);
  EXPECT_TRUE(arr->IsFixedSize());
  EXPECT_EQ(arr->IndexOf(Engine::Value("12")), 2);
  // One lock per array, offered to callers; a copy has its own.
  EXPECT_EQ(&arr->SyncRootObject(), &arr->SyncRootObject());
  EXPECT_NE(&Utils::JsonArray(*arr).SyncRootObject(), &arr->SyncRootObject());
  EXPECT_FALSE(arr->IsSynchronized());

  Utils::JsonArray three(std::vector<Engine::Value>{1, 2, 3});
  std::vector<Engine::Value> target(5);
  try {
    // Three items from index 3 on would need six places and the target has five. From index 2 they
    // fit exactly, and the last item lands in target[4].
    three.CopyTo(&target, 3);
    ADD_FAILURE();
  } catch (const Engine::ArgumentException& e) {
    EXPECT_EQ(e.Message(), "Not enough elements in the array.");
  }
  three.CopyTo(&target, 2);
  EXPECT_EQ(target[4], Engine::Value(3));
}

TEST(JsonDocumentTest, ObjectGettersAndConversion) {
  auto doc = Json::Deserialize(R"({"n":null,"i":5,"s":"x","name":"cat","scores":[1,2],"extra":true})");
  auto obj = std::dynamic_pointer_cast<Utils::JsonObject>(doc.MapPtr());
  ASSERT_TRUE(obj);
  EXPECT_EQ(obj->GetInt("missing", 9), 9);
  EXPECT_EQ(obj->GetString("missing", "d"), "d");
  // The default stands in for a missing key. A key that is present with null gives no text,
  // default or not.
  EXPECT_EQ(obj->GetString("n", "d"), std::nullopt);
  EXPECT_EQ(obj->GetJson("missing"), std::nullopt);
  int out = 3;
  ScopedCapture capture;
  Json::SetEnableLogging(true);
  EXPECT_FALSE(obj->TryGet("n", out));
  Json::SetEnableLogging(false);
  // A null is an expected outcome for TryGet: it returns false and sets the target to zero, and
  // nothing is logged even with logging turned on.
  EXPECT_TRUE(capture.Entries().empty());
  EXPECT_EQ(out, 0);
  EXPECT_TRUE(obj->TryGet("i", out));
  EXPECT_EQ(out, 5);
  Pet pet;
  // The document has keys that Pet lacks, such as i and extra; they are passed over and the
  // matching ones are taken.
  EXPECT_TRUE(obj->TryConvert(pet));
  EXPECT_EQ(pet.name, "cat");
  EXPECT_EQ(pet.scores, (std::vector<int>{1, 2}));
}

TEST(ObjectMappersTest, SelectionByKindAndVisibility) {
  auto names = [](Utils::Serialization::IObjectMapper& m) {
    std::vector<std::string> out;
    for (auto* f : m.GetTypeMapper(Engine::TypeOf<Mixed>()).GetAllFields()) out.push_back(f->Name());
    return out;
  };
  using M = Utils::Serialization::ObjectMappers;
  EXPECT_EQ(names(M::AllFieldMapper), (std::vector<std::string>{"priv", "pub"}));
  EXPECT_EQ(names(M::PublicFieldMapper), (std::vector<std::string>{"pub"}));
  EXPECT_EQ(names(M::PrivateFieldMapper), (std::vector<std::string>{"priv"}));
  EXPECT_EQ(names(M::AllPropertyMapper), (std::vector<std::string>{"Prop"}));
  auto& props = M::AllPropertyMapper.GetTypeMapper(Engine::TypeOf<Mixed>());
  // The property was registered with a getter and a null setter, so it counts among the members to
  // write but not among those to read.
  EXPECT_EQ(props.GetAllSerializedFields().size(), 1u);
  EXPECT_EQ(props.GetAllDeserializedFields().size(), 0u);
  EXPECT_EQ(Json::Serialize(Mixed{}, &M::AllPropertyMapper, true), R"({"Prop":3})");
  // Two requests give the same object, so a table is built once per mapper and type, and
  // references to it can be compared by address.
  EXPECT_EQ(&M::AllFieldMapper.GetTypeMapper(Engine::TypeOf<Mixed>()),
            &M::AllFieldMapper.GetTypeMapper(Engine::TypeOf<Mixed>()));

  Everything e;
  auto& table = M::AllFieldMapper.GetTypeMapper(Engine::TypeOf<Everything>());
  // A 64-bit 5 is converted to the 32-bit member. A text that is no number makes the call return
  // false and leaves the 5 in place.
  EXPECT_TRUE(table.SetFieldValue(&e, "i32", Engine::Value(int64_t{5})));
  EXPECT_EQ(e.i32, 5);
  EXPECT_FALSE(table.SetFieldValue(&e, "i32", Engine::Value("x")));
  EXPECT_EQ(e.i32, 5);
  EXPECT_TRUE(table.SetFieldValue(&e, "animal", Engine::Value(2)));
  EXPECT_EQ(e.animal, Animal::Dog);
  EXPECT_FALSE(table.SetFieldValue(&e, "nope", Engine::Value(2)));

  EXPECT_THROW(M::AllFieldMapper.GetTypeMapper(Engine::TypeOf<Twice>()), Engine::DuplicateKeyException);
  // The second request has to fail like the first; a half-built table kept from the failed attempt
  // would let this one through.
  EXPECT_THROW(M::AllFieldMapper.GetTypeMapper(Engine::TypeOf<Twice>()), Engine::DuplicateKeyException);
}
