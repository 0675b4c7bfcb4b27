#pragma once
// The in-memory stream a transport request writes its response body into when the caller gives
// none: the transport writes at the end, the caller reads (and seeks) from its own position.
// It grows to at least twice its capacity when full, so n bytes cost O(log n) growths. It reports
// itself readable and seekable, not writable: only the transport writes to it.
#include <cstdint>
#include <mutex>
#include <span>
#include <vector>

#include "core/io/Stream.h"

namespace VeskWeb {

class WebResponseStream : public Utils::IO::Stream {
 public:
  explicit WebResponseStream(int initialCapacity);

  bool CanRead() const override { return true; }
  bool CanSeek() const override { return true; }
  bool CanWrite() const override { return false; }

  // ArgumentNullException("buffer"); ArgumentOutOfRangeException("offset") for a negative
  // offset or one at or past the buffer's end, ("count") when offset + count runs past it. A count
  // below 1 moves nothing (and Read answers 0).
  void Write(const std::uint8_t* buffer, std::size_t bufferSize, int offset, int count);
  int Read(std::uint8_t* buffer, std::size_t bufferSize, int offset, int count);
  std::size_t Read(std::span<std::uint8_t> buffer) override;
  void Write(std::span<const std::uint8_t> data) override;

  std::int64_t Length() const override;
  std::int64_t Position() const override;
  void SetPosition(std::int64_t position) override { Seek(position, Utils::IO::SeekOrigin::Begin); }
  // The read position moves to base + offset, clamped to [0, Length]; ArgumentException
  // "Unsupported seek origin." naming "origin" for any other origin. The write position stays.
  std::int64_t Seek(std::int64_t offset, Utils::IO::SeekOrigin origin) override;
  // Grows the buffer to at least `value`; the length stays.
  void SetLength(std::int64_t value) override;
  void Flush() override {}

  std::size_t Capacity() const;

 private:
  void Grow(std::size_t needed);

  mutable std::mutex mutex_;
  std::vector<std::uint8_t> buffer_;
  std::size_t length_ = 0;
  std::size_t readIndex_ = 0;
  std::size_t writeIndex_ = 0;
};

}  // namespace VeskWeb
