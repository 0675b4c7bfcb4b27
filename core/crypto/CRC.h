#pragma once
// The standard CRC-32 (reflected polynomial 0xEDB88320, initial value and final XOR all ones, as in
// zlib, gzip and PNG). Utils::CRC is the entry point; it computes without locks or calculators.
#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "core/io/Stream.h"
#include "platform/runtime/Encoding.h"

namespace Utils {

namespace Internal {

// One CRC-32 calculator of a given polynomial. Not safe for two threads at once.
class CRC32 {
 public:
  static constexpr uint32_t DefaultPolynomial = 0xEDB88320u;
  static constexpr int HashSize = 32;

  CRC32();
  explicit CRC32(uint32_t polynomial);
  virtual ~CRC32() = default;

  // The running value becomes all ones.
  virtual void Initialize();
  // Feeds the bytes of the range.
  virtual void HashCore(std::span<const uint8_t> buffer);
  // The running value XOR all ones, least significant byte first; the running value stays.
  virtual std::array<uint8_t, 4> HashFinal();

  // Feed the input without initialising first, then give HashFinal.
  std::array<uint8_t, 4> ComputeHash(std::span<const uint8_t> buffer);
  std::array<uint8_t, 4> ComputeHash(std::span<const uint8_t> buffer, int offset, int count);
  // Reads chunks of 4096 bytes from the stream's current position until a read gives nothing.
  std::array<uint8_t, 4> ComputeHash(IO::Stream& stream);
  // Of the text's ASCII bytes (other characters count as '?').
  std::array<uint8_t, 4> ComputeHash(std::string_view asciiText);

  void HashData(std::span<const uint8_t> buffer) { HashCore(buffer); }
  void HashData(std::span<const uint8_t> buffer, int offset, int count);
  uint32_t HashFinalize() const { return crc_ ^ kAllOnes; }

  static uint32_t ToUInt32(std::span<const uint8_t> buffer);

  // Of the default polynomial, straight through zlib: no calculator, pool or lock.
  static uint32_t Compute(std::span<const uint8_t> buffer);
  static uint32_t Compute(std::span<const uint8_t> buffer, int offset, int count);
  static uint32_t Compute(IO::Stream& stream);
  static uint32_t Compute(std::string_view asciiText);

  // A calculator of the default polynomial from the shared pool, and back to it.
  static std::unique_ptr<CRC32> GetDefaultCRC();
  static void ReleaseDefaultCRC(std::unique_ptr<CRC32> crc);

 private:
  static constexpr uint32_t kAllOnes = 0xFFFFFFFFu;
  using Table = std::array<uint32_t, 256>;
  static std::shared_ptr<const Table> TableFor(uint32_t polynomial);

  std::shared_ptr<const Table> table_;
  uint32_t crc_ = kAllOnes;
};

}  // namespace Internal

// CRC-32 of bytes, ranges, texts, streams and files. Any thread may call these at once.
class CRC {
 public:
  // Of the text's UTF-8 bytes.
  static uint32_t ComputeCRC32(std::string_view text);
  // Of the text's bytes in `encoding`, which the caller must give (ArgumentNullException "encoding").
  static uint32_t ComputeCRC32(std::string_view text, const ::Engine::Encoding* encoding);
  // Of the whole array; 0 for an empty one.
  static uint32_t ComputeCRC32(std::span<const uint8_t> data);
  // Of a range: `offset` in [0, length) ("offset"), `count` >= 0 and within the array ("count").
  static uint32_t ComputeCRC32(std::span<const uint8_t> data, int offset, int count);
  // A seekable stream is first set back to 0; covers everything read from there to the end.
  static uint32_t ComputeCRC32(IO::Stream& stream);
  // 0 when the file does not exist.
  static uint32_t ComputeFileCRC32(const std::string& filePath);
};

}  // namespace Utils
