#pragma once
// Reads delimiter-separated text in the common quoted-field style: records separated by line breaks,
// fields by a delimiter (a comma unless set otherwise); fields holding the delimiter, a quote or a
// line break are quoted with inner quotes doubled. Lenient: white space around unquoted fields is
// dropped (white space as Unicode classes it, line feed and carriage return aside, which always
// break lines), quoted fields may span lines, empty lines can be skipped and text after a closing
// quote tolerated. The input is UTF-8 (a byte-order mark at the start of a stream is skipped);
// each ill-formed sequence reads as U+FFFD.
#include <istream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/io/Stream.h"

namespace Utils::Serialization {

class CSVReader {
 public:
  static constexpr int DefaultRecordCapacity = 1024;
  static constexpr int DefaultFieldCapacity = 16;
  using Record = std::vector<std::string>;

  // ArgumentNullException("stream"); ArgumentException when the stream cannot be read. The stream is
  // closed with the reader unless `leaveOpen`.
  explicit CSVReader(IO::Stream* stream, bool leaveOpen = false);
  // Reads the given text reader, which is released with the CSV reader; ArgumentNullException("reader").
  explicit CSVReader(std::unique_ptr<std::istream> reader);
  ~CSVReader();
  CSVReader(const CSVReader&) = delete;
  CSVReader& operator=(const CSVReader&) = delete;

  // One UTF-16 code unit; a double quote or a line break is refused with ArgumentException("value"),
  // and so is a surrogate, which no UTF-8 text holds on its own.
  char16_t Delimiter() const { return delimiter_; }
  void SetDelimiter(char16_t value);
  bool IgnoreEmptyLines() const { return ignoreEmptyLines_; }
  void SetIgnoreEmptyLines(bool value) { ignoreEmptyLines_ = value; }
  bool IgnoreErrors() const { return ignoreErrors_; }
  void SetIgnoreErrors(bool value) { ignoreErrors_ = value; }

  // Every remaining record; absent when the input was already exhausted.
  std::optional<std::vector<Record>> ReadToEnd();
  // The next record's fields; absent at the end of the input. An empty line gives a record of no fields.
  std::optional<Record> ReadRecord();
  // The next field; absent at the end of the current line or of the input.
  std::optional<std::string> ReadField();
  void MoveToNextRecord();
  void Dispose();

 private:
  int Peek();
  int Read();
  bool Fill();
  void SkipWhitespace();
  void ConsumeLineBreaks();

  IO::Stream* stream_ = nullptr;
  bool leaveOpen_ = false;
  std::unique_ptr<std::istream> reader_;
  bool disposed_ = false;
  std::vector<char> buffer_;
  std::size_t pos_ = 0, end_ = 0;
  // Bytes of the character the last Peek decoded.
  std::size_t peekLength_ = 0;
  bool sourceDone_ = false;
  bool endOfLine_ = false;
  bool endOfStream_ = false;
  char16_t delimiter_ = u',';
  bool ignoreEmptyLines_ = false;
  bool ignoreErrors_ = false;
  std::vector<std::string> cachedFieldList_;
  std::string cachedFieldValueBuilder_;
};

}  // namespace Utils::Serialization
