#pragma once
// Gzip data (RFC 1952) in one call; see ZlibCodec for the forms.
#include "core/compression/CompressionLevel.h"
#include "core/compression/ZlibCodec.h"

namespace Utils::IO::Compression {

class GZip : public ZlibCodec<ZlibFormat::GZip, CompressionLevel> {};

}  // namespace Utils::IO::Compression
