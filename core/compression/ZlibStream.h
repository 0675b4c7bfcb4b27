#pragma once
// A stream that compresses what is written to it into an underlying stream, or decompresses what
// it reads from one, through zlib: raw deflate (RFC 1951) or gzip (RFC 1952).
// Data that is not valid compressed data, or that ends early, fails the read with
// Engine::InvalidDataException carrying zlib's message.
#include <memory>
#include <span>
#include <vector>

#include "core/io/Stream.h"

namespace Utils::IO::Compression {

enum class ZlibFormat { Deflate, GZip };
enum class ZlibMode { Compress, Decompress };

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
