#pragma once
// A stream that compresses what is written to it into an underlying stream, or decompresses what
// it reads from one, through zlib: raw deflate (RFC 1951) or gzip (RFC 1952).
// Data that is not valid compressed data, or that ends early, fails the read with
// ::Engine::InvalidDataException carrying zlib's message.
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "core/io/Stream.h"

namespace Utils::IO::Compression {

enum class ZlibFormat { Deflate, GZip };
enum class ZlibMode { Compress, Decompress };

// The whole of `data` compressed in one pass, the same bytes as one write to a compressing
// ZlibStream, a flush and the close give. A level outside 0..9 is an ArgumentOutOfRangeException.
std::vector<uint8_t> DeflateAll(std::span<const uint8_t> data, ZlibFormat format, int level);

// `data` decompressed in one pass straight into the result, without streams or chunk copies. The
// result starts at `capacity` bytes, so a known size never grows it, and holds at most `limit`
// bytes: a caller that knows the size asks for one more and sees whether the data holds more.
// Errors as the reads of a decompressing ZlibStream.
std::vector<uint8_t> InflateAll(std::span<const uint8_t> data, ZlibFormat format, size_t capacity,
                                size_t limit = SIZE_MAX);

class ZlibStream : public Stream {
 public:
  // `level` 0..9 is used when compressing. `leaveOpen` false closes `inner` when this closes.
  ZlibStream(Stream& inner, ZlibFormat format, ZlibMode mode, int level, bool leaveOpen);
  ~ZlibStream() override;

  bool CanRead() const override;
  bool CanWrite() const override;
  bool CanSeek() const override { return false; }
  size_t Read(std::span<uint8_t> buffer) override;
  void Write(std::span<const uint8_t> data) override;
  // Pushes out everything written so far as a complete block (a sync flush), when anything was.
  void Flush() override;
  // Finishes the compressed data; the decompressor is released.
  void Close() override;

 private:
  struct State;
  void Deflate(int flush);

  Stream* inner_;
  ZlibFormat format_;
  ZlibMode mode_;
  bool leaveOpen_;
  std::unique_ptr<State> state_;
};

}  // namespace Utils::IO::Compression
