#pragma once
// One-call compression and decompression of byte arrays, ranges and streams through zlib, shared by
// Deflate (raw deflate), GZip and Utils::Compression. `Level` is the caller's level enumeration.
// Argument errors: an unreadable input stream or unwritable output stream (::Engine::ArgumentException
// "Cannot read from the provided stream." / "Cannot write to the provided stream."); ranges as
// Utils::IO::CheckByteRange, so an empty array is refused naming "offset". Invalid compressed data
// fails with ::Engine::InvalidDataException.
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "core/compression/ZlibStream.h"

namespace Utils::IO::Compression {

template <ZlibFormat Format, typename Level>
class ZlibCodec {
 public:
  static std::vector<uint8_t> Compress(std::span<const uint8_t> data, Level level = Level::Level9);
  static std::vector<uint8_t> Compress(std::span<const uint8_t> data, int offset, int count,
                                       Level level = Level::Level9);
  // The whole contents of `stream`, whatever its position; a seekable stream's position is kept.
  static std::vector<uint8_t> Compress(Stream& stream, Level level = Level::Level9);
  static void Compress(std::span<const uint8_t> data, Stream& compressedStream, Level level = Level::Level9);
  static void Compress(std::span<const uint8_t> data, int offset, int count, Stream& compressedStream,
                       Level level = Level::Level9);
  static void Compress(Stream& stream, Stream& compressedStream, Level level = Level::Level9);
  static std::unique_ptr<Stream> CreateCompressionStream(Stream& stream, Level level = Level::Level9,
                                                         bool leaveOpen = true);

  // `expectedSize` only pre-sizes the result; a larger result still comes back whole.
  static std::vector<uint8_t> Decompress(std::span<const uint8_t> data, int expectedSize = 0);
  static std::vector<uint8_t> Decompress(std::span<const uint8_t> data, int offset, int count,
                                         int expectedSize = 0);
  // From the stream's current position.
  static std::vector<uint8_t> Decompress(Stream& stream, int expectedSize = 0);
  static void Decompress(std::span<const uint8_t> data, Stream& decompressedStream);
  static void Decompress(std::span<const uint8_t> data, int offset, int count, Stream& decompressedStream);
  static void Decompress(Stream& stream, Stream& decompressedStream);
  static std::unique_ptr<Stream> CreateDecompressionStream(Stream& stream, bool leaveOpen = true);
};

}  // namespace Utils::IO::Compression
