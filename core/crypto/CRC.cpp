#include "core/crypto/CRC.h"

#include <zlib.h>

#include <sys/stat.h>

#include <algorithm>
#include <deque>
#include <map>
#include <mutex>

#include "core/io/ByteRange.h"

namespace Utils {
namespace Internal {

namespace {

// Process-wide: a polynomial's table is the same in every world.
struct TableCache {
  std::mutex mutex;
  std::map<uint32_t, std::shared_ptr<const std::array<uint32_t, 256>>> tables;
};

TableCache& Tables() {
  static TableCache* cache = new TableCache();
  return *cache;
}

struct Pool {
  std::mutex mutex;
  std::deque<std::unique_ptr<CRC32>> queue;
  Pool() {
    for (int i = 0; i < 10; ++i) queue.push_back(std::make_unique<CRC32>());
  }
};

Pool& DefaultPool() {
  static Pool* pool = new Pool();  // never destroyed: CRCs may be computed during static teardown
  return *pool;
}

// zlib computes the default polynomial's CRC several times faster than a byte-wise table. It
// takes and gives the finished value (running value XOR all ones); zlib counts in 32 bits.
uint32_t ZlibCrc(uint32_t finished, std::span<const uint8_t> bytes) {
  const uint8_t* p = bytes.data();
  size_t left = bytes.size();
  while (left > 0) {
    auto chunk = static_cast<uInt>(std::min<size_t>(left, 1u << 30));
    finished = static_cast<uint32_t>(::crc32(finished, p, chunk));
    p += chunk;
    left -= chunk;
  }
  return finished;
}

}  // namespace

CRC32::CRC32() : CRC32(DefaultPolynomial) {}

// The default polynomial goes through zlib and needs no table, so making one takes no lock.
CRC32::CRC32(uint32_t polynomial) : table_(polynomial == DefaultPolynomial ? nullptr : TableFor(polynomial)) {
  Initialize();
}

std::shared_ptr<const CRC32::Table> CRC32::TableFor(uint32_t polynomial) {
  auto& cache = Tables();
  std::lock_guard lock(cache.mutex);
  auto& slot = cache.tables[polynomial];
  if (!slot) {
    auto table = std::make_shared<Table>();
    for (uint32_t i = 0; i < 256; ++i) {
      uint32_t v = i;
      for (int k = 0; k < 8; ++k) v = (v >> 1) ^ ((v & 1) ? polynomial : 0);
      (*table)[i] = v;
    }
    slot = std::move(table);
  }
  return slot;
}

void CRC32::Initialize() { crc_ = kAllOnes; }

void CRC32::HashCore(std::span<const uint8_t> buffer) {
  if (buffer.empty()) return;
  if (!table_) {
    crc_ = ZlibCrc(crc_ ^ kAllOnes, buffer) ^ kAllOnes;
    return;
  }
  const Table& table = *table_;
  uint32_t crc = crc_;
  for (uint8_t b : buffer) crc = table[(crc ^ b) & 0xFF] ^ (crc >> 8);
  crc_ = crc;
}

std::array<uint8_t, 4> CRC32::HashFinal() {
  uint32_t value = HashFinalize();
  return {static_cast<uint8_t>(value), static_cast<uint8_t>(value >> 8), static_cast<uint8_t>(value >> 16),
          static_cast<uint8_t>(value >> 24)};
}

std::array<uint8_t, 4> CRC32::ComputeHash(std::span<const uint8_t> buffer) {
  HashCore(buffer);
  return HashFinal();
}

std::array<uint8_t, 4> CRC32::ComputeHash(std::span<const uint8_t> buffer, int offset, int count) {
  HashCore(IO::CheckedRange(buffer, offset, count));
  return HashFinal();
}

std::array<uint8_t, 4> CRC32::ComputeHash(IO::Stream& stream) {
  uint8_t chunk[4096];
  for (size_t n; (n = stream.Read(chunk)) > 0;) HashCore(std::span(chunk, n));
  return HashFinal();
}

std::array<uint8_t, 4> CRC32::ComputeHash(std::string_view asciiText) {
  std::string ascii(asciiText);
  for (char& c : ascii)
    if (static_cast<unsigned char>(c) > 0x7F) c = '?';
  HashCore(IO::AsBytes(ascii));
  return HashFinal();
}

void CRC32::HashData(std::span<const uint8_t> buffer, int offset, int count) {
  HashCore(IO::CheckedRange(buffer, offset, count));
}

uint32_t CRC32::ToUInt32(std::span<const uint8_t> buffer) {
  if (buffer.size() < 4)
    throw ::Engine::ArgumentException("The buffer must hold at least 4 bytes.", "buffer");
  return static_cast<uint32_t>(buffer[0]) | static_cast<uint32_t>(buffer[1]) << 8 |
         static_cast<uint32_t>(buffer[2]) << 16 | static_cast<uint32_t>(buffer[3]) << 24;
}

// The static forms compute the default polynomial directly: no calculator, pool or lock per call.
uint32_t CRC32::Compute(std::span<const uint8_t> buffer) { return ZlibCrc(0, buffer); }

uint32_t CRC32::Compute(std::span<const uint8_t> buffer, int offset, int count) {
  return ZlibCrc(0, IO::CheckedRange(buffer, offset, count));
}

uint32_t CRC32::Compute(IO::Stream& stream) {
  uint8_t chunk[4096];
  uint32_t crc = 0;
  for (size_t n; (n = stream.Read(chunk)) > 0;) crc = ZlibCrc(crc, std::span(chunk, n));
  return crc;
}

uint32_t CRC32::Compute(std::string_view asciiText) {
  bool ascii = std::all_of(asciiText.begin(), asciiText.end(),
                           [](char c) { return static_cast<unsigned char>(c) <= 0x7F; });
  if (ascii) return ZlibCrc(0, IO::AsBytes(asciiText));
  CRC32 crc;
  return ToUInt32(crc.ComputeHash(asciiText));
}

std::unique_ptr<CRC32> CRC32::GetDefaultCRC() {
  auto& pool = DefaultPool();
  {
    std::lock_guard lock(pool.mutex);
    if (!pool.queue.empty()) {
      auto crc = std::move(pool.queue.front());
      pool.queue.pop_front();
      return crc;
    }
  }
  return std::make_unique<CRC32>();
}

void CRC32::ReleaseDefaultCRC(std::unique_ptr<CRC32> crc) {
  if (!crc) return;
  auto& pool = DefaultPool();
  std::lock_guard lock(pool.mutex);
  pool.queue.push_back(std::move(crc));
}

}  // namespace Internal

uint32_t CRC::ComputeCRC32(std::string_view text) { return Internal::CRC32::Compute(IO::AsBytes(text)); }

uint32_t CRC::ComputeCRC32(std::string_view text, const ::Engine::Encoding* encoding) {
  if (!encoding) throw ::Engine::ArgumentNullException("encoding");
  return Internal::CRC32::Compute(encoding->GetBytes(text));
}

uint32_t CRC::ComputeCRC32(std::span<const uint8_t> data) { return Internal::CRC32::Compute(data); }

uint32_t CRC::ComputeCRC32(std::span<const uint8_t> data, int offset, int count) {
  return Internal::CRC32::Compute(data, offset, count);
}

uint32_t CRC::ComputeCRC32(IO::Stream& stream) {
  if (stream.CanSeek()) stream.SetPosition(0);
  return Internal::CRC32::Compute(stream);
}

uint32_t CRC::ComputeFileCRC32(const std::string& filePath) {
  struct stat st {};
  if (::stat(filePath.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return 0;
  IO::FileStream file(filePath, IO::FileMode::Open, IO::FileAccess::Read);
  return Internal::CRC32::Compute(file);
}

}  // namespace Utils
