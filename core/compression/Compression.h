#pragma once
// The raw deflate operations of Deflate, directly in the Utils namespace, with Utils::CompressionLevel.
// Its two stream makers always leave the underlying stream open.
#include "core/compression/CompressionLevel.h"
#include "core/compression/ZlibCodec.h"

namespace Utils {

class Compression
    : public IO::Compression::ZlibCodec<IO::Compression::ZlibFormat::Deflate, CompressionLevel> {
  using Base = IO::Compression::ZlibCodec<IO::Compression::ZlibFormat::Deflate, CompressionLevel>;

 public:
  static std::unique_ptr<IO::Stream> CreateCompressionStream(
      IO::Stream& stream, CompressionLevel level = CompressionLevel::Level9) {
    return Base::CreateCompressionStream(stream, level, true);
  }
  static std::unique_ptr<IO::Stream> CreateDecompressionStream(IO::Stream& stream) {
    return Base::CreateDecompressionStream(stream, true);
  }
};

}  // namespace Utils
