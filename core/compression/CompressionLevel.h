#pragma once
// Compression levels, equal to zlib's and handed to it unchanged.
#include <cstdint>

namespace Utils {

namespace IO::Compression {
enum class CompressionLevel : int32_t {
  None = 0,
  Level1 = 1,
  BestSpeed = 1,
  Level2 = 2,
  Level3 = 3,
  Level4 = 4,
  Level5 = 5,
  Level6 = 6,
  Default = 6,
  Level7 = 7,
  Level8 = 8,
  Level9 = 9,
  BestCompression = 9,
};
}  // namespace IO::Compression

// The same members for Utils::Compression.
using CompressionLevel = IO::Compression::CompressionLevel;

}  // namespace Utils
