#include <gtest/gtest.h>

#include <sstream>

#include "core/csv/CSVReader.h"
#include "core/csv/CSVWriter.h"
#include "platform/runtime/Errors.h"

namespace {

using Utils::Serialization::CSVReader;
using Utils::Serialization::CSVWriter;
using Records = std::vector<std::vector<std::string>>;

Records ReadAll(std::string text, char delimiter = ',', bool ignoreEmpty = false, bool ignoreErrors = false) {
  auto stream = Utils::IO::MemoryStream::ReadOnly(
      std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
  CSVReader reader(&stream, true);
  reader.SetDelimiter(delimiter);
  reader.SetIgnoreEmptyLines(ignoreEmpty);
  reader.SetIgnoreErrors(ignoreErrors);
  return reader.ReadToEnd().value_or(Records{});
}

// Hands out at most one byte per read, as a slow pipe may.
class OneByteStream : public Utils::IO::Stream {
 public:
  explicit OneByteStream(std::string text) : text_(std::move(text)) {}
  bool CanRead() const override { return true; }
  bool CanWrite() const override { return false; }
  bool CanSeek() const override { return false; }
  size_t Read(std::span<uint8_t> buffer) override {
    if (buffer.empty() || at_ == text_.size()) return 0;
    buffer[0] = static_cast<uint8_t>(text_[at_++]);
    return 1;
  }
  void Write(std::span<const uint8_t>) override {}

 private:
  std::string text_;
  size_t at_ = 0;
};

Records ReadOneByteAtATime(std::string text) {
  OneByteStream stream(std::move(text));
  CSVReader reader(&stream, true);
  return reader.ReadToEnd().value_or(Records{});
}

}  // namespace

TEST(CSVReaderTest, Fields) {
  struct Case {
    std::string text;
    Records records;
  };
  for (const auto& [text, records] : std::vector<Case>{
           {"a,b,c", {{"a", "b", "c"}}},
           {"a,,c", {{"a", "", "c"}}},
           {" a ,b", {{"a", "b"}}},
           {"a b ,c", {{"a b", "c"}}},
           {"\"x,y\n\"\"z\"\"\",w", {{"x,y\n\"z\"", "w"}}},
           {"ab\"c,d", {{"ab\"c", "d"}}},
           {"a,b\r\nc,d", {{"a", "b"}, {"c", "d"}}},
           {"a,b\nc,d", {{"a", "b"}, {"c", "d"}}},
           {"a\n", {{"a"}, {}}},
           {"\"unterminated\nstill", {{"unterminated\nstill"}}},
           {"\"q\"  ,x", {{"q", "x"}}},
           {"\"\",x", {{"", "x"}}},
           {"\xEF\xBB\xBF"
            "a",
            {{"a"}}},
       })
    EXPECT_EQ(ReadAll(text), records) << text;
  EXPECT_EQ(ReadAll("a\n\n\nb\n", ',', true), (Records{{"a"}, {"b"}}));
  // An empty line in the middle gives a record of no fields and the reading goes on.
  EXPECT_EQ(ReadAll("a\n\nb"), (Records{{"a"}, {}, {"b"}}));
  // Two tabs are one separator: the second is leading white space.
  EXPECT_EQ(ReadAll("a\t\tb", '\t'), (Records{{"a", "b"}}));
  EXPECT_EQ(ReadAll("a;b", ';'), (Records{{"a", "b"}}));
}

TEST(CSVReaderTest, UnicodeWhiteSpaceAroundFields) {
  struct Case {
    std::string text;
    Records records;
  };
  for (const auto& [text, records] : std::vector<Case>{
           // No-break, ideographic, em and thin spaces and the next-line character are white space.
           {"\u00A0a\u3000,\u2003b\u2009", {{"a", "b"}}},
           {"a\u0085,b", {{"a", "b"}}},
           {"\"q\"\u00A0\u202F,x", {{"q", "x"}}},
           // Inside a field it stays, and only line feed and carriage return end a line.
           {"a\u2003b ,c", {{"a\u2003b", "c"}}},
           {"a\u2028b\u2029c", {{"a\u2028b\u2029c"}}},
           // A zero-width space is not white space.
           {"\u200Ba\u200B,b", {{"\u200Ba\u200B", "b"}}},
           {"\u00E9 ,\U0001F600 ", {{"\u00E9", "\U0001F600"}}},
           // Ill-formed UTF-8 reads as U+FFFD, one per bad part.
           {"a\xFF\xC3,b", {{"a\uFFFD\uFFFD", "b"}}},
       }) {
    EXPECT_EQ(ReadAll(text), records) << text;
    EXPECT_EQ(ReadOneByteAtATime(text), records) << text;
  }
}

TEST(CSVReaderTest, ReadsTheSameWhateverTheStreamHandsOutPerRead) {
  for (std::string text : {"\xEF\xBB\xBF"
                           "a,b\nc",
                           "\xEF\xBB\xBF", "\xEF\xBB", "a,\"x\ny\"\r\n\u00E9\u00A0,d", ""})
    EXPECT_EQ(ReadOneByteAtATime(text), ReadAll(text)) << text;
  EXPECT_EQ(ReadOneByteAtATime("\xEF\xBB\xBF"
                               "a"),
            (Records{{"a"}}));
}

TEST(CSVReaderTest, TextAfterAClosingQuote) {
  try {
    ReadAll("\"ab\"x,c");
    ADD_FAILURE();
  } catch (const Engine::InvalidDataException& e) {
    EXPECT_STREQ(e.what(), "Expected a delimiter or a line-ending, but read: 'x' (120)");
  }
  EXPECT_EQ(ReadAll("\"ab\" x,c", ',', false, true), (Records{{"abx", "c"}}));
  try {
    ReadAll("\"ab\"\u00E9");
    ADD_FAILURE();
  } catch (const Engine::InvalidDataException& e) {
    EXPECT_STREQ(e.what(), "Expected a delimiter or a line-ending, but read: '\u00E9' (233)");
  }
}

TEST(CSVReaderTest, FieldByFieldAndArguments) {
  std::string text = "a,b\nc";
  auto stream = Utils::IO::MemoryStream::ReadOnly(
      std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
  CSVReader reader(&stream, true);
  EXPECT_EQ(reader.ReadField(), "a");
  EXPECT_EQ(reader.ReadField(), "b");
  EXPECT_EQ(reader.ReadField(), std::nullopt);
  EXPECT_EQ(reader.ReadRecord(), std::nullopt);
  reader.MoveToNextRecord();
  EXPECT_EQ(reader.ReadRecord(), (std::vector<std::string>{"c"}));
  EXPECT_EQ(reader.ReadRecord(), std::nullopt);
  EXPECT_EQ(reader.ReadToEnd(), std::nullopt);
  for (char bad : {'"', '\n', '\r'}) {
    try {
      reader.SetDelimiter(bad);
      ADD_FAILURE();
    } catch (const Engine::ArgumentException& e) {
      EXPECT_EQ(e.Message(), "The delimiter cannot be a double-quote or a line-break.");
      EXPECT_EQ(e.ParamName(), "value");
    }
  }
  EXPECT_THROW(CSVReader(static_cast<Utils::IO::Stream*>(nullptr)), Engine::ArgumentNullException);
  EXPECT_THROW(CSVReader(std::unique_ptr<std::istream>()), Engine::ArgumentNullException);
  auto in = std::make_unique<std::istringstream>("x,y");
  CSVReader fromText(std::move(in));
  EXPECT_EQ(fromText.ReadRecord(), (std::vector<std::string>{"x", "y"}));
}

TEST(CSVWriterTest, QuotingAndLayout) {
  std::ostringstream out;
  {
    CSVWriter writer(&out);
    writer.WriteRecords(Records{{"a", "b"}, {"c", "d"}});
    writer.WriteRecord(std::vector<std::string>{"say \"hi\"", "\r", "x,y", "line\nbreak", ""});
  }
  EXPECT_EQ(out.str(), "a,b\nc,d\n\"say \"\"hi\"\"\",\"\r\",\"x,y\",\"line\nbreak\",");
  Utils::IO::MemoryStream stream;
  {
    CSVWriter w(&stream, true);
    w.SetDelimiter(';');
    w.WriteField("a;b");
    w.WriteField("c,d");
    w.WriteRecordEnd();
    w.WriteField("e");
  }
  auto bytes = stream.ToArray();
  EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "\"a;b\";c,d\ne");
  // What the writer writes, the reader reads back.
  auto view = Utils::IO::MemoryStream::ReadOnly(bytes);
  CSVReader reader(&view, true);
  reader.SetDelimiter(';');
  EXPECT_EQ(reader.ReadToEnd(), (Records{{"a;b", "c,d"}, {"e"}}));
  EXPECT_THROW(CSVWriter(static_cast<std::ostream*>(nullptr)), Engine::ArgumentNullException);
}

// The delimiter is one UTF-16 code unit: one beyond ASCII separates and quotes as a comma does.
TEST(CSVWriterTest, DelimiterBeyondAscii) {
  Utils::IO::MemoryStream stream;
  {
    CSVWriter w(&stream, true);
    w.SetDelimiter(u'\u00A7');
    w.WriteRecords(Records{{"a", "b\u00A7c"}, {"\u00E9", ""}});
  }
  auto bytes = stream.ToArray();
  EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "a\u00A7\"b\u00A7c\"\n\u00E9\u00A7");
  auto view = Utils::IO::MemoryStream::ReadOnly(bytes);
  CSVReader reader(&view, true);
  reader.SetDelimiter(u'\u00A7');
  EXPECT_EQ(reader.ReadToEnd(), (Records{{"a", "b\u00A7c"}, {"\u00E9", ""}}));
  EXPECT_THROW(reader.SetDelimiter(u'\xD800'), Engine::ArgumentException);
  EXPECT_THROW(CSVWriter(&stream, true).SetDelimiter(u'\xDFFF'), Engine::ArgumentException);
}

// A stream's UTF-8 fails on what it cannot encode: an ill-formed field is refused before any of it
// (or its separator) is written; a text writer takes the bytes as they are.
TEST(CSVWriterTest, StreamRefusesTextThatIsNotUtf8) {
  Utils::IO::MemoryStream stream;
  {
    CSVWriter w(&stream, true);
    w.WriteField("a");
    for (std::string_view bad : {"\xFF", "x\xC3", "\xED\xA0\x80"}) {
      try {
        w.WriteField(bad);
        ADD_FAILURE() << "written";
      } catch (const Engine::ArgumentException& e) {
        EXPECT_EQ(e.ParamName(), "field");
      }
    }
    w.WriteField("\u00e9");
  }
  auto bytes = stream.ToArray();
  EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "a,\u00e9");
  std::ostringstream out;
  {
    CSVWriter w(&out);
    w.WriteField("\xFF");
  }
  EXPECT_EQ(out.str(), "\xFF");
}
