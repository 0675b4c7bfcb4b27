#include "core/csv/CSVReader.h"

#include "platform/runtime/Errors.h"

namespace Utils::Serialization {

namespace {
// White space other than the line breaks, which always end a record.
bool IsWhiteSpace(int c) { return c == ' ' || c == '\t' || c == '\v' || c == '\f'; }
}  // namespace

CSVReader::CSVReader(IO::Stream* stream, bool leaveOpen) : stream_(stream), leaveOpen_(leaveOpen) {
  if (!stream) throw Engine::ArgumentNullException("stream");
  if (!stream->CanRead()) throw Engine::ArgumentException("The stream cannot be read from.", "stream");
  buffer_.resize(64 * 1024);
  if (Peek() == 0xEF && end_ - pos_ >= 3 && static_cast<unsigned char>(buffer_[pos_ + 1]) == 0xBB &&
      static_cast<unsigned char>(buffer_[pos_ + 2]) == 0xBF)
    pos_ += 3;
}

CSVReader::CSVReader(std::unique_ptr<std::istream> reader) : reader_(std::move(reader)) {
  if (!reader_) throw Engine::ArgumentNullException("reader");
  buffer_.resize(64 * 1024);
}

CSVReader::~CSVReader() {
  try {
    Dispose();
  } catch (...) {
  }
}

void CSVReader::Dispose() {
  if (disposed_) return;
  disposed_ = true;
  reader_.reset();
  if (stream_ && !leaveOpen_) {
    IO::Stream* s = stream_;
    stream_ = nullptr;
    s->Close();
  }
  stream_ = nullptr;
}

void CSVReader::SetDelimiter(char value) {
  if (value == '"' || value == '\n' || value == '\r')
    throw Engine::ArgumentException("The delimiter cannot be a double-quote or a line-break.", "value");
  delimiter_ = value;
}

bool CSVReader::Fill() {
  if (disposed_) throw Engine::InvalidOperationException("The reader has been disposed.");
  if (sourceDone_) return false;
  pos_ = 0;
  if (stream_) {
    end_ = stream_->Read(std::span(reinterpret_cast<uint8_t*>(buffer_.data()), buffer_.size()));
  } else {
    reader_->read(buffer_.data(), static_cast<std::streamsize>(buffer_.size()));
    end_ = static_cast<std::size_t>(reader_->gcount());
  }
  if (end_ == 0) sourceDone_ = true;
  return end_ > 0;
}

int CSVReader::Peek() {
  if (pos_ == end_ && !Fill()) return -1;
  return static_cast<unsigned char>(buffer_[pos_]);
}

int CSVReader::Read() {
  if (pos_ == end_ && !Fill()) return -1;
  return static_cast<unsigned char>(buffer_[pos_++]);
}

void CSVReader::SkipWhitespace() {
  if (endOfLine_ || endOfStream_) return;
  while (true) {
    int c = Peek();
    if (c == -1) {
      endOfStream_ = true;
      return;
    }
    if (!IsWhiteSpace(c)) return;
    ++pos_;
  }
}

void CSVReader::ConsumeLineBreaks() {
  while (true) {
    int c = Peek();
    if (c == -1) {
      endOfStream_ = true;
      return;
    }
    if (c != '\n' && c != '\r') return;
    ++pos_;
  }
}

std::optional<std::string> CSVReader::ReadField() {
  if (endOfLine_ || endOfStream_) return std::nullopt;
  std::string& sb = cachedFieldValueBuilder_;
  sb.clear();
  SkipWhitespace();
  std::ptrdiff_t lastContent = -1;
  bool inQuotes = false, afterQuote = false;
  while (true) {
    int c = Read();
    if (c == -1) {
      endOfStream_ = true;
      break;
    }
    if (inQuotes) {
      if (c == '"') {
        if (Peek() == '"') {
          ++pos_;
          sb.push_back('"');
          continue;
        }
        inQuotes = false;
        lastContent = static_cast<std::ptrdiff_t>(sb.size()) - 1;
        // White space after the closing quote is dropped.
        while (IsWhiteSpace(Peek())) ++pos_;
        afterQuote = true;
        continue;
      }
      sb.push_back(static_cast<char>(c));
      continue;
    }
    if (c == static_cast<unsigned char>(delimiter_)) break;
    if (c == '"' && sb.empty()) {
      inQuotes = true;
      continue;
    }
    if (c == '\n' || c == '\r') {
      endOfLine_ = true;
      if (c == '\r' && Peek() == '\n') ++pos_;
      if (ignoreEmptyLines_) ConsumeLineBreaks();
      break;
    }
    if (afterQuote && !ignoreErrors_) {
      char text[96];
      std::snprintf(text, sizeof text, "Expected a delimiter or a line-ending, but read: '%c' (%d)",
                    static_cast<char>(c), c);
      throw Engine::InvalidDataException(text);
    }
    if (!IsWhiteSpace(c)) lastContent = static_cast<std::ptrdiff_t>(sb.size());
    sb.push_back(static_cast<char>(c));
  }
  if (lastContent >= 0 && static_cast<std::ptrdiff_t>(sb.size()) > lastContent + 1)
    sb.resize(static_cast<std::size_t>(lastContent + 1));
  return sb;
}

std::optional<CSVReader::Record> CSVReader::ReadRecord() {
  if (endOfLine_ || endOfStream_) return std::nullopt;
  cachedFieldList_.clear();
  while (auto field = ReadField()) cachedFieldList_.push_back(std::move(*field));
  bool empty = cachedFieldList_.size() == 1 && cachedFieldList_[0].empty();
  // An empty line gives a record of no fields; the reader moves past it so that the lines after it
  // are read too.
  MoveToNextRecord();
  if (empty) return Record{};
  return Record(std::make_move_iterator(cachedFieldList_.begin()),
                std::make_move_iterator(cachedFieldList_.end()));
}

void CSVReader::MoveToNextRecord() {
  if (endOfStream_) return;
  if (endOfLine_) {
    endOfLine_ = false;
    return;
  }
  while (true) {
    int c = Read();
    if (c == -1) {
      endOfStream_ = true;
      return;
    }
    if (c == '\n') break;
    if (c == '\r') {
      if (Peek() == '\n') ++pos_;
      break;
    }
  }
  if (ignoreEmptyLines_) ConsumeLineBreaks();
}

std::optional<std::vector<CSVReader::Record>> CSVReader::ReadToEnd() {
  if (endOfStream_) return std::nullopt;
  std::vector<Record> records;
  records.reserve(DefaultRecordCapacity);
  while (auto record = ReadRecord()) records.push_back(std::move(*record));
  return records;
}

}  // namespace Utils::Serialization
