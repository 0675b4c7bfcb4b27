#pragma once
// Writes delimiter-separated text: fields that hold the delimiter, a double quote, a line feed or a
// carriage return are quoted with inner quotes doubled; records are joined by one line feed, with no
// line break after the last one. Output is UTF-8 without a byte-order mark.
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/io/Stream.h"

namespace Utils::Serialization {

class CSVWriter {
 public:
  // ArgumentNullException("stream"); ArgumentException when the stream cannot be written. The stream is
  // closed with the writer unless `leaveOpen`. A field that is not valid UTF-8 is refused
  // (ArgumentException naming "field") before anything of it is written.
  explicit CSVWriter(IO::Stream* stream, bool leaveOpen = false);
  // ArgumentNullException("writer").
  explicit CSVWriter(std::ostream* writer);
  ~CSVWriter();
  CSVWriter(const CSVWriter&) = delete;
  CSVWriter& operator=(const CSVWriter&) = delete;

  // One UTF-16 code unit, refused as the reader's is.
  char16_t Delimiter() const { return delimiter_; }
  void SetDelimiter(char16_t value);

  void WriteField(std::string_view field);
  void WriteRecordEnd() { isFirstField_ = true; }
  void WriteRecord(std::span<const std::string> fields);
  void WriteRecords(std::span<const std::vector<std::string>> records);
  void Flush();
  void Close() { Dispose(); }
  void Dispose();

 private:
  void Emit(std::string_view s);
  void CheckOpen() const;

  IO::Stream* stream_ = nullptr;
  std::ostream* writer_ = nullptr;
  bool leaveOpen_ = false;
  bool disposed_ = false;
  std::string buffer_;
  bool isFirstRecord_ = true;
  bool isFirstField_ = true;
  char16_t delimiter_ = u',';
  std::string delimiterText_ = ",";
};

}  // namespace Utils::Serialization
