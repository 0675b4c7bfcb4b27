#include "core/csv/CSVWriter.h"

#include "platform/runtime/Errors.h"
#include "platform/runtime/Utf8.h"

namespace Utils::Serialization {

CSVWriter::CSVWriter(IO::Stream* stream, bool leaveOpen) : stream_(stream), leaveOpen_(leaveOpen) {
  if (!stream) throw ::Engine::ArgumentNullException("stream");
  if (!stream->CanWrite()) throw ::Engine::ArgumentException("The stream cannot be written to.", "stream");
}

CSVWriter::CSVWriter(std::ostream* writer) : writer_(writer) {
  if (!writer) throw ::Engine::ArgumentNullException("writer");
}

CSVWriter::~CSVWriter() {
  try {
    Dispose();
  } catch (...) {
  }
}

void CSVWriter::SetDelimiter(char16_t value) {
  if (value == u'"' || value == u'\n' || value == u'\r')
    throw ::Engine::ArgumentException("The delimiter cannot be a double-quote or a line-break.", "value");
  if (value >= 0xD800 && value <= 0xDFFF)
    throw ::Engine::ArgumentException("The delimiter cannot be a surrogate code unit.", "value");
  delimiter_ = value;
  delimiterText_ = ::Engine::Utf8::Encode(value);
}

void CSVWriter::CheckOpen() const {
  if (disposed_) throw ::Engine::InvalidOperationException("The writer has been closed.");
}

void CSVWriter::Emit(std::string_view s) {
  buffer_.append(s);
  if (buffer_.size() >= 1024) Flush();
}

void CSVWriter::WriteField(std::string_view field) {
  CheckOpen();
  // The stream's encoding is UTF-8 that fails on what it cannot encode; a text writer takes the
  // bytes as they are.
  if (stream_ && !::Engine::Utf8::IsValid(field))
    throw ::Engine::ArgumentException("The field is not valid UTF-8 text.", "field");
  if (isFirstField_) {
    if (!isFirstRecord_) Emit("\n");
    isFirstRecord_ = false;
    isFirstField_ = false;
  } else {
    Emit(delimiterText_);
  }
  bool quote = field.find(delimiterText_) != std::string_view::npos;
  for (char c : field)
    if (c == '"' || c == '\n' || c == '\r') {
      quote = true;
      break;
    }
  if (!quote) return Emit(field);
  std::string q = "\"";
  for (char c : field) {
    if (c == '"') q.push_back('"');
    q.push_back(c);
  }
  q.push_back('"');
  Emit(q);
}

void CSVWriter::WriteRecord(std::span<const std::string> fields) {
  for (const std::string& f : fields) WriteField(f);
  WriteRecordEnd();
}

void CSVWriter::WriteRecords(std::span<const std::vector<std::string>> records) {
  for (const auto& r : records) WriteRecord(r);
}

void CSVWriter::Flush() {
  CheckOpen();
  if (!buffer_.empty()) {
    if (stream_)
      stream_->Write(std::span(reinterpret_cast<const uint8_t*>(buffer_.data()), buffer_.size()));
    else
      writer_->write(buffer_.data(), static_cast<std::streamsize>(buffer_.size()));
    buffer_.clear();
  }
  if (stream_)
    stream_->Flush();
  else
    writer_->flush();
}

void CSVWriter::Dispose() {
  if (disposed_) return;
  Flush();
  disposed_ = true;
  if (stream_ && !leaveOpen_) stream_->Close();
  stream_ = nullptr;
  writer_ = nullptr;
}

}  // namespace Utils::Serialization
