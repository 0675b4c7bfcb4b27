/*
 * Keeps a response body in one growing buffer with separate read and write positions, so one side
 * can append while the other reads or seeks. The array overloads check their arguments, then take
 * the mutex; the span overloads hand over to them and take no lock themselves. Under the lock the
 * read position never passes the length, and the length never passes the buffer size. Reading does
 * not wait: at the end it answers 0, and a later write makes more available.
 */
#include "web/rest/transport/WebResponseStream.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "platform/runtime/Errors.h"

namespace VeskWeb {

namespace {

// True when there is something to move.
bool CheckRange(const std::uint8_t* buffer, std::size_t bufferSize, int offset, int count) {
  if (!buffer) throw ::Engine::ArgumentNullException("buffer");
  if (offset < 0) throw ::Engine::ArgumentOutOfRangeException("offset", std::to_string(offset));
  // Tested after the negative offset but before the end of the buffer: with count 0, offset -1
  // throws while offset 40 in a 32-byte buffer passes.
  if (count < 1) return false;
  if (static_cast<std::size_t>(offset) >= bufferSize)
    throw ::Engine::ArgumentOutOfRangeException("offset", std::to_string(offset));
  // Added as size_t, since the sum of two large ints could overflow an int.
  if (static_cast<std::size_t>(offset) + static_cast<std::size_t>(count) > bufferSize)
    throw ::Engine::ArgumentOutOfRangeException("count", std::to_string(count));
  return true;
}

}  // namespace

WebResponseStream::WebResponseStream(int initialCapacity)
    : buffer_(static_cast<std::size_t>(std::max(initialCapacity, 0))) {}

// The caller must already hold the mutex; it is not recursive, so locking here again would be an
// error. Any pointer into the old buffer is invalid afterwards.
void WebResponseStream::Grow(std::size_t needed) {
  if (needed <= buffer_.size()) return;
  std::vector<std::uint8_t> grown(std::max(needed, buffer_.size() * 2));
  // Only the first length_ bytes hold data; the rest of the new buffer is zeroed.
  std::memcpy(grown.data(), buffer_.data(), length_);
  buffer_.swap(grown);
}

void WebResponseStream::Write(const std::uint8_t* buffer, std::size_t bufferSize, int offset, int count) {
  if (!CheckRange(buffer, bufferSize, offset, count)) return;
  std::lock_guard lock(mutex_);
  // Must come before the copy, which takes its target address from the buffer as it is after
  // growing.
  Grow(writeIndex_ + static_cast<std::size_t>(count));
  std::memcpy(buffer_.data() + writeIndex_, buffer + offset, static_cast<std::size_t>(count));
  writeIndex_ += static_cast<std::size_t>(count);
  length_ = writeIndex_;
}

int WebResponseStream::Read(std::uint8_t* buffer, std::size_t bufferSize, int offset, int count) {
  if (!CheckRange(buffer, bufferSize, offset, count)) return 0;
  std::lock_guard lock(mutex_);
  // Cannot wrap below zero, because Seek and Read keep readIndex_ at or below length_.
  std::size_t n = std::min(static_cast<std::size_t>(count), length_ - readIndex_);
  std::memcpy(buffer + offset, buffer_.data() + readIndex_, n);
  readIndex_ += n;
  return static_cast<int>(n);
}

std::size_t WebResponseStream::Read(std::span<std::uint8_t> buffer) {
  if (buffer.empty()) return 0;
  std::uint8_t none = 0;
  int count = static_cast<int>(std::min<std::size_t>(buffer.size(), INT32_MAX));
  return static_cast<std::size_t>(Read(buffer.data() ? buffer.data() : &none, buffer.size(), 0, count));
}

void WebResponseStream::Write(std::span<const std::uint8_t> data) {
  // The array overload counts in int, so larger data goes in pieces. The lock is taken per piece,
  // so a reader may see the first pieces before the last is written.
  for (std::size_t at = 0; at < data.size();) {
    int count = static_cast<int>(std::min<std::size_t>(data.size() - at, INT32_MAX));
    Write(data.data() + at, static_cast<std::size_t>(count), 0, count);
    at += static_cast<std::size_t>(count);
  }
}

std::int64_t WebResponseStream::Length() const {
  std::lock_guard lock(mutex_);
  return static_cast<std::int64_t>(length_);
}

std::int64_t WebResponseStream::Position() const {
  std::lock_guard lock(mutex_);
  return static_cast<std::int64_t>(readIndex_);
}

std::int64_t WebResponseStream::Seek(std::int64_t offset, Utils::IO::SeekOrigin origin) {
  std::lock_guard lock(mutex_);
  std::int64_t base;
  switch (origin) {
    case Utils::IO::SeekOrigin::Begin:
      base = 0;
      break;
    case Utils::IO::SeekOrigin::Current:
      base = static_cast<std::int64_t>(readIndex_);
      break;
    case Utils::IO::SeekOrigin::End:
      base = static_cast<std::int64_t>(length_);
      break;
    default:
      // Thrown before readIndex_ changes, so a bad origin leaves the position alone; the guard
      // releases the mutex.
      throw ::Engine::ArgumentException("Unsupported seek origin.", "origin");
  }
  readIndex_ = static_cast<std::size_t>(
      std::clamp<std::int64_t>(base + offset, 0, static_cast<std::int64_t>(length_)));
  return static_cast<std::int64_t>(readIndex_);
}

void WebResponseStream::SetLength(std::int64_t value) {
  std::lock_guard lock(mutex_);
  // Zero and negative values do nothing, which also keeps a negative one from becoming a huge
  // size_t.
  if (value > 0) Grow(static_cast<std::size_t>(value));
}

std::size_t WebResponseStream::Capacity() const {
  std::lock_guard lock(mutex_);
  return buffer_.size();
}

}  // namespace VeskWeb
