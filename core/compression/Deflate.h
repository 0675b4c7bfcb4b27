#pragma once
// Raw deflate data (RFC 1951, no zlib or gzip framing) in one call; see ZlibCodec for the forms.
#include "core/compression/CompressionLevel.h"
#include "core/compression/ZlibCodec.h"

namespace Utils::IO::Compression {

class Deflate : public ZlibCodec<ZlibFormat::Deflate, CompressionLevel> {};

}  // namespace Utils::IO::Compression
