#include "core/csv/CSVReader.h"

#include <cstring>

#include "platform/runtime/Errors.h"
#include "platform/runtime/Text.h"
#include "platform/runtime/Utf8.h"

namespace Utils::Serialization {

namespace {

// The longest UTF-8 sequence: a character is decoded only once this much is buffered (or the
// input has ended), so that one split across reads is read whole.
constexpr std::size_t kMaxSequence = 4;

// Unicode white space other than the line breaks, which always end a record.
bool IsWhiteSpace(int c) {
  return c >= 0 && c != '\n' && c != '\r' && ::Engine::Strings::IsWhiteSpace(static_cast<char32_t>(c));
}

}  // namespace

CSVReader::CSVReader(IO::Stream* stream, bool leaveOpen) : stream_(stream), leaveOpen_(leaveOpen) {
  if (!stream) throw ::Engine::ArgumentNullException("stream");
  if (!stream->CanRead()) throw ::Engine::ArgumentException("The stream cannot be read from.", "stream");
  buffer_.resize(64 * 1024);
  // A byte-order mark may arrive over several reads.
  while (end_ - pos_ < 3 && Fill()) {
  }
  if (end_ - pos_ >= 3 && std::memcmp(buffer_.data() + pos_, "\xEF\xBB\xBF", 3) == 0) pos_ += 3;
}

CSVReader::CSVReader(std::unique_ptr<std::istream> reader) : reader_(std::move(reader)) {
  if (!reader_) throw ::Engine::ArgumentNullException("reader");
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

void CSVReader::SetDelimiter(char16_t value) {
  if (value == u'"' || value == u'\n' || value == u'\r')
    throw ::Engine::ArgumentException("The delimiter cannot be a double-quote or a line-break.", "value");
  if (value >= 0xD800 && value <= 0xDFFF)
    throw ::Engine::ArgumentException("The delimiter cannot be a surrogate code unit.", "value");
  delimiter_ = value;
}

bool CSVReader::Fill() {
  if (disposed_) throw ::Engine::InvalidOperationException("The reader has been disposed.");
  if (sourceDone_) return false;
  // What is left of the buffer moves to its front; the new bytes follow it.
  if (pos_ > 0) {
    std::memmove(buffer_.data(), buffer_.data() + pos_, end_ - pos_);
    end_ -= pos_;
    pos_ = 0;
  }
  std::size_t got = 0;
  if (stream_) {
    got = stream_->Read(std::span(reinterpret_cast<uint8_t*>(buffer_.data()) + end_, buffer_.size() - end_));
  } else {
    reader_->read(buffer_.data() + end_, static_cast<std::streamsize>(buffer_.size() - end_));
    got = static_cast<std::size_t>(reader_->gcount());
  }
  if (got == 0) sourceDone_ = true;
  end_ += got;
  return got > 0;
}

int CSVReader::Peek() {
  if (end_ - pos_ < kMaxSequence) {
    while (end_ - pos_ < kMaxSequence && Fill()) {
    }
    if (pos_ == end_) return -1;
  }
  std::size_t next = 0;
  char32_t c = ::Engine::Utf8::Decode(std::string_view(buffer_.data() + pos_, end_ - pos_), next);
  peekLength_ = next;
  return static_cast<int>(c);
}

int CSVReader::Read() {
  int c = Peek();
  if (c != -1) pos_ += peekLength_;
  return c;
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
    pos_ += peekLength_;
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
    pos_ += peekLength_;
  }
}

std::optional<std::string> CSVReader::ReadField() {
  if (endOfLine_ || endOfStream_) return std::nullopt;
  std::string& sb = cachedFieldValueBuilder_;
  sb.clear();
  SkipWhitespace();
  // The end of the field's last character that is not white space, once there is one.
  std::size_t contentEnd = std::string::npos;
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
          pos_ += peekLength_;
          sb.push_back('"');
          continue;
        }
        inQuotes = false;
        contentEnd = sb.size();
        // White space after the closing quote is dropped.
        while (IsWhiteSpace(Peek())) pos_ += peekLength_;
        afterQuote = true;
        continue;
      }
      ::Engine::Utf8::Append(sb, static_cast<char32_t>(c));
      continue;
    }
    if (c == static_cast<int>(delimiter_)) break;
    if (c == '"' && sb.empty()) {
      inQuotes = true;
      continue;
    }
    if (c == '\n' || c == '\r') {
      endOfLine_ = true;
      if (c == '\r' && Peek() == '\n') pos_ += peekLength_;
      if (ignoreEmptyLines_) ConsumeLineBreaks();
      break;
    }
    if (afterQuote && !ignoreErrors_)
      throw ::Engine::InvalidDataException("Expected a delimiter or a line-ending, but read: '" +
                                         ::Engine::Utf8::Encode(static_cast<char32_t>(c)) + "' (" +
                                         std::to_string(c) + ")");
    ::Engine::Utf8::Append(sb, static_cast<char32_t>(c));
    if (!IsWhiteSpace(c)) contentEnd = sb.size();
  }
  if (contentEnd != std::string::npos && sb.size() > contentEnd) sb.resize(contentEnd);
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
      if (Peek() == '\n') pos_ += peekLength_;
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
