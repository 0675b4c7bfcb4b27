/*
 * Reads bits, numbers, text and raw runs from a byte stream, lowest bit of a byte first and
 * without alignment between items. Bytes pass through a chunk buffer in which bitIndex_ marks the
 * next bit, while chunkStartPosition_ tells where the chunk begins in the stream. When bits run
 * short, ReadNextChunk moves the unread tail to the front and refills behind it, so a value may
 * straddle two chunks. Because the reader takes bytes ahead of its own position, the stream should
 * not be read directly in between. bitLength_ limits what can be read, with -1 for an unknown
 * length.
 */
#include "core/bpack/BitReader.h"

#include <cstring>

#include "platform/runtime/Errors.h"

namespace Utils::IO {

namespace {
int64_t StreamBits(Stream* stream) {
  // The delegating constructors call this before the null check in the main constructor has run,
  // so a null stream must be tolerated here.
  if (!stream) return -1;
  try {
    return 8 * stream->Length();
  } catch (...) {
    // A stream that cannot tell its length is still readable; its end is then found by reading.
    return -1;
  }
}
}  // namespace

BitReader::BitReader(Stream* stream) : BitReader(stream, StreamBits(stream)) {}

BitReader::BitReader(Stream* stream, const ::Engine::Encoding* encoding)
    : BitReader(stream, encoding, StreamBits(stream)) {}

BitReader::BitReader(Stream* stream, const ::Engine::Encoding* encoding, int64_t bitLength)
    : BitReader(stream, bitLength) {
  if (!encoding) throw ::Engine::ArgumentNullException("encoding");
  encoding_ = encoding;
}

BitReader::BitReader(Stream* stream, int64_t bitLength) : stream_(stream), bitLength_(bitLength) {
  if (!stream) throw ::Engine::ArgumentNullException("stream");
  if (!stream->CanRead()) throw ::Engine::ArgumentException("The stream cannot be read from.", "stream");
  if (bitLength < -1) throw ::Engine::ArgumentOutOfRangeException("bitLength", std::to_string(bitLength));
  ReadNextChunk();
}

void BitReader::ReadNextChunk() {
  if (endOfStream_) return;
  int32_t r = std::max(0, BitsLeft());
  // The number of bytes that still hold unread bits. With 24 bits loaded and bitIndex_ at 13, 11
  // bits are left in 2 bytes; these move to the front and bitIndex_ becomes 5.
  int32_t k = (r + 7) / 8;
  if (r > 0) {
    std::memmove(chunkBuffer_, chunkBuffer_ + bitIndex_ / 8, static_cast<std::size_t>(k));
    bitIndex_ %= 8;
  } else {
    bitIndex_ = 0;
  }
  // The stream position of the next byte to load. The new chunk starts k bytes earlier, because
  // the carried bytes belong to it, and so the reader's position does not change.
  int64_t s = chunkStartPosition_ + chunkSizeBytes_;
  std::size_t m =
      stream_->Read(std::span<uint8_t>(chunkBuffer_ + k, static_cast<std::size_t>(ChunkBufferSize - k)));
  chunkStartPosition_ = s - k;
  chunkSizeBytes_ = k + static_cast<int32_t>(m);
  if (m == 0) {
    endOfStream_ = true;
    chunkSizeBits_ = 8 * k;
  } else if (bitLength_ < 0 || bitLength_ > 8 * (s + static_cast<int64_t>(m))) {
    chunkSizeBits_ = 8 * chunkSizeBytes_;
  } else {
    endOfStream_ = true;
    // Bits past the declared length are hidden: with a bitLength_ of 20 and three bytes in the
    // first chunk, only 20 of the 24 bits count.
    chunkSizeBits_ = static_cast<int32_t>(8 * k + std::max<int64_t>(0, bitLength_ - 8 * s));
  }
}

void BitReader::EnsureBit() {
  if (BitsLeft() <= 0) {
    ReadNextChunk();
    if (BitsLeft() <= 0) throw ::Engine::EndOfStreamException("Unable to read beyond the end of the stream.");
  }
}

bool BitReader::ReadBit() {
  EnsureBit();
  // The lowest bit comes first, so a byte 0x01 yields a one and then seven zeros.
  bool bit = (chunkBuffer_[bitIndex_ >> 3] >> (bitIndex_ & 7)) & 1;
  ++bitIndex_;
  return bit;
}

uint8_t BitReader::ReadByte() {
  EnsureBit();
  int32_t left = BitsLeft();
  if (left >= 8) {
    int off = bitIndex_ & 7;
    const uint8_t* at = chunkBuffer_ + (bitIndex_ >> 3);
    // At offset 3 the upper five bits of at[0] become bits 0 to 4 and the low three of at[1]
    // become bits 5 to 7. At offset 0 at[1] is not touched, since it may lie outside the chunk.
    uint8_t b = off == 0 ? at[0] : static_cast<uint8_t>((at[0] >> off) | (at[1] << (8 - off)));
    bitIndex_ += 8;
    return b;
  }
  uint8_t b = 0;
  int i = 0;
  // Fewer than 8 bits are left: they form the low end of the result, and the rest comes from the
  // next chunk. If the stream has ended, ReadBit throws in the second loop.
  for (; i < left; ++i) b |= static_cast<uint8_t>(ReadBit() << i);
  ReadNextChunk();
  for (; i < 8; ++i) b |= static_cast<uint8_t>(ReadBit() << i);
  return b;
}

uint8_t BitReader::ReadByteBits(int bitCount) {
  if (bitCount < 0 || bitCount > 8)
    throw ::Engine::ArgumentOutOfRangeException("bitCount", std::to_string(bitCount));
  if (bitCount == 8) return ReadByte();
  uint8_t b = 0;
  for (int i = 0; i < bitCount; ++i) b |= static_cast<uint8_t>(ReadBit() << i);
  return b;
}

uint16_t BitReader::ReadUInt16() {
  // The low byte is read in a statement of its own, since the operands of | have no fixed order of
  // evaluation.
  uint16_t lo = ReadByte();
  return static_cast<uint16_t>(lo | (ReadByte() << 8));
}

uint32_t BitReader::ReadUInt32() {
  // Only for a whole word on a byte boundary inside the chunk. On a little-endian machine the copy
  // gives the same value as the loop below.
  if (BitsLeft() >= 32 && (bitIndex_ & 7) == 0) {
    uint32_t v;
    std::memcpy(&v, chunkBuffer_ + (bitIndex_ >> 3), 4);
    bitIndex_ += 32;
    return v;
  }
  uint32_t v = 0;
  for (int i = 0; i < 32; i += 8) v |= static_cast<uint32_t>(ReadByte()) << i;
  return v;
}

uint64_t BitReader::ReadUInt64() {
  uint64_t lo = ReadUInt32();
  return lo | (static_cast<uint64_t>(ReadUInt32()) << 32);
}

uint32_t BitReader::ReadIntBits32(int bitCount) {
  if (bitCount < 0 || bitCount > 32)
    throw ::Engine::ArgumentOutOfRangeException("bitCount", std::to_string(bitCount));
  return static_cast<uint32_t>(ReadIntBits64(bitCount));
}

uint64_t BitReader::ReadIntBits64(int bitCount) {
  if (bitCount < 0 || bitCount > 64)
    throw ::Engine::ArgumentOutOfRangeException("bitCount", std::to_string(bitCount));
  uint64_t v = 0;
  int i = 0;
  // Whole bytes first, then single bits: 12 bits are one byte for bits 0 to 7 and four bits for 8
  // to 11. The cast widens before the shift, which may exceed 31.
  for (; i + 8 <= bitCount; i += 8) v |= static_cast<uint64_t>(ReadByte()) << i;
  for (; i < bitCount; ++i) v |= static_cast<uint64_t>(ReadBit()) << i;
  return v;
}

uint32_t BitReader::ReadPackedUInt32() {
  uint32_t v = 0;
  for (int group = 0;; ++group) {
    uint8_t b = ReadByte();
    // Seven bits per byte, low group first, and 0x80 announces another byte: AC 02 gives 0x2C + (2
    // << 7) = 300. The modulo keeps the shift count below the width of the type.
    v |= static_cast<uint32_t>(b & 0x7F) << ((7 * group) % 32);
    if (!(b & 0x80)) return v;
  }
}

uint64_t BitReader::ReadPackedUInt64() {
  uint64_t v = 0;
  for (int group = 0;; ++group) {
    uint8_t b = ReadByte();
    v |= static_cast<uint64_t>(b & 0x7F) << ((7 * group) % 64);
    if (!(b & 0x80)) return v;
  }
}

float BitReader::ReadSingle() {
  auto bytes = ReadBytes(4);
  float f;
  std::memcpy(&f, bytes.data(), 4);
  return f;
}

double BitReader::ReadDouble() {
  auto bytes = ReadBytes(8);
  double d;
  std::memcpy(&d, bytes.data(), 8);
  return d;
}

::Engine::Decimal BitReader::ReadDecimal() {
  // Declarators are evaluated from left to right, so the four words are read in stream order; as
  // arguments of one call they would have no fixed order.
  uint32_t lo = ReadUInt32(), mid = ReadUInt32(), hi = ReadUInt32(), flags = ReadUInt32();
  return ::Engine::Decimal::FromBits(lo, mid, hi, flags);
}

std::string BitReader::ReadString() {
  std::string bytes = ReadStringBytes();
  // Compared by address: with the shared UTF-8 object the bytes are returned unchanged.
  if (encoding_ == &::Engine::Encoding::UTF8()) return bytes;
  return encoding_->GetString(std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
}

std::string BitReader::ReadString(const ::Engine::Encoding* encoding) {
  if (!encoding) throw ::Engine::ArgumentNullException("encoding");
  std::string bytes = ReadStringBytes();
  return encoding->GetString(std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
}

std::string BitReader::ReadStringBytes() {
  // The length prefix is taken as a signed 32-bit number, so FFFFFFFF becomes -1 and is refused
  // below. Kept in 64 bits, count * 8 cannot overflow.
  int64_t count = static_cast<int32_t>(ReadPackedUInt32());
  if (count < 0) throw ::Engine::ArgumentOutOfRangeException("count", std::to_string(count));
  // A byte count taken from the data must fit the data that is left: a damaged count would otherwise
  // allocate up to 2 GiB of zeros.
  int64_t remaining = RemainingBits();
  if (remaining >= 0 && count * 8 > remaining)
    throw ::Engine::EndOfStreamException("Unable to read beyond the end of the stream.");
  std::string out;
  if (remaining >= 0) {
    out.resize(static_cast<std::size_t>(count));
    Read(std::span(reinterpret_cast<uint8_t*>(out.data()), out.size()), 0, static_cast<int>(count));
    return out;
  }
  // Unknown length: grow as the data arrives.
  uint8_t piece[1024];
  while (count > 0) {
    int n = static_cast<int>(std::min<int64_t>(count, sizeof piece));
    int got = Read(piece, 0, n);
    if (got < n) throw ::Engine::EndOfStreamException("Unable to read beyond the end of the stream.");
    out.append(reinterpret_cast<char*>(piece), static_cast<std::size_t>(got));
    count -= got;
  }
  return out;
}

// Copies up to count bits to bit position destBit of dest and returns how many it got, fewer when
// the stream ends. With byteAligned only whole bytes are taken, and a remainder below 8 bits stays
// unread.
int64_t BitReader::ReadBitsInternal(uint8_t* dest, int64_t destBit, int64_t count, bool byteAligned) {
  int64_t done = 0;
  while (done < count) {
    if (BitsLeft() <= 0 || (byteAligned && BitsLeft() < 8)) ReadNextChunk();
    int64_t available = BitsLeft();
    if (byteAligned) available -= available % 8;
    if (available <= 0) break;
    int64_t piece = std::min(count - done, available);
    int64_t at = destBit + done;
    if (at % 8 != 0) {
      for (int64_t i = 0; i < piece; ++i, ++at)
        if (ReadBit()) dest[at / 8] |= static_cast<uint8_t>(1 << (at % 8));
    } else {
      int64_t bytes = piece / 8;
      if ((bitIndex_ & 7) == 0) {
        std::memcpy(dest + at / 8, chunkBuffer_ + bitIndex_ / 8, static_cast<std::size_t>(bytes));
        bitIndex_ += static_cast<int32_t>(8 * bytes);
      } else {
        for (int64_t i = 0; i < bytes; ++i) dest[at / 8 + i] = ReadByte();
      }
      // Happens only without byteAligned. The upper bits of this byte become 0, and if more is to
      // come, the next round continues inside it through the bit loop above.
      if (piece % 8 != 0) dest[at / 8 + bytes] = ReadByteBits(static_cast<int>(piece % 8));
    }
    done += piece;
  }
  return done;
}

int BitReader::Read(std::span<uint8_t> buffer, int offset, int count) {
  // Must precede the offset check, which would refuse offset 0 in an empty buffer; reading an
  // empty text relies on this.
  if (count == 0) return 0;
  if (offset < 0 || static_cast<std::size_t>(offset) >= buffer.size())
    throw ::Engine::ArgumentOutOfRangeException("offset", std::to_string(offset));
  // A stream that ends early is not an error here: the return value is then smaller than count.
  if (count < 0 || static_cast<std::size_t>(offset) + static_cast<std::size_t>(count) > buffer.size())
    throw ::Engine::ArgumentOutOfRangeException("count", std::to_string(count));
  int64_t bits = ReadBitsInternal(buffer.data(), int64_t{offset} * 8, int64_t{count} * 8, true);
  return static_cast<int>((bits + 7) / 8);
}

std::vector<uint8_t> BitReader::ReadBytes(int count) {
  if (count < 0) throw ::Engine::ArgumentOutOfRangeException("count", std::to_string(count));
  std::vector<uint8_t> out(static_cast<std::size_t>(count));
  if (count > 0) Read(out, 0, count);
  return out;
}

int64_t BitReader::ReadBitsBuffer(std::span<uint8_t> buffer, int64_t offset, int64_t count) {
  if (count == 0) return 0;
  int64_t bits = static_cast<int64_t>(buffer.size()) * 8;
  if (offset < 0 || offset >= bits)
    throw ::Engine::ArgumentOutOfRangeException("offset", std::to_string(offset));
  if (count < 0 || offset + count > bits)
    throw ::Engine::ArgumentOutOfRangeException("count", std::to_string(count));
  return ReadBitsInternal(buffer.data(), offset, count, false);
}

std::vector<uint8_t> BitReader::ReadBitsBuffer(int bitCount) {
  if (bitCount < 0) throw ::Engine::ArgumentOutOfRangeException("bitCount", std::to_string(bitCount));
  // 20 bits need 3 bytes: two are read whole, and the last 4 bits go into the low half of the
  // third.
  std::vector<uint8_t> out(static_cast<std::size_t>((bitCount + 7) / 8));
  if (bitCount / 8 > 0) Read(out, 0, bitCount / 8);
  if (bitCount % 8 != 0) out.back() = ReadByteBits(bitCount % 8);
  return out;
}

void BitReader::SeekInternal(int64_t target) {
  chunkStartPosition_ = stream_->Seek(target / 8, SeekOrigin::Begin);
  chunkSizeBytes_ = 0;
  chunkSizeBits_ = 0;
  bitIndex_ = 0;
  // Must be cleared before the reload, because ReadNextChunk returns at once while it is set.
  endOfStream_ = false;
  ReadNextChunk();
  // Set after the reload, which resets the index to 0. Bit 21 is found as byte 2, bit 5.
  bitIndex_ = static_cast<int32_t>(target % 8);
}

int64_t BitReader::Seek(int64_t offset, SeekOrigin origin) {
  int64_t position = Position();
  int64_t target;
  switch (origin) {
    case SeekOrigin::Begin:
      target = offset;
      break;
    case SeekOrigin::Current:
      target = position + offset;
      break;
    case SeekOrigin::End:
      if (bitLength_ < 0)
        throw ::Engine::InvalidOperationException(
            "Unable to seek from the end of the stream, because the length is unknown.");
      target = bitLength_ + offset;
      break;
    default:
      throw ::Engine::ArgumentException("The seek origin is not supported.", "origin");
  }
  if (target < 0) target = 0;
  if (target == position) return position;
  if (target < position) {
    if (!stream_->CanSeek())
      throw ::Engine::NotSupportedException(
          "The base stream does not allow seeking. So you can only seek forward with this reader.");
    // The target still lies in the loaded chunk, so stepping back needs no access to the stream.
    if (position - target <= bitIndex_)
      bitIndex_ -= static_cast<int32_t>(position - target);
    else
      SeekInternal(target);
    return Position();
  }
  if (target - position < BitsLeft()) {
    bitIndex_ += static_cast<int32_t>(target - position);
    return Position();
  }
  if (stream_->CanSeek()) {
    SeekInternal(target);
    return Position();
  }
  while (true) {
    // Marks the chunk as used up, so that ReadNextChunk carries nothing over and loads entirely
    // new bytes.
    bitIndex_ = chunkSizeBits_;
    ReadNextChunk();
    int64_t start = 8 * chunkStartPosition_;
    if (target - start < chunkSizeBits_) {
      bitIndex_ = static_cast<int32_t>(target - start);
      break;
    }
    if (endOfStream_) {
      // The stream ended before the target; the reader stops at the end, and the returned position
      // is smaller than asked for.
      bitIndex_ = chunkSizeBits_;
      break;
    }
  }
  return Position();
}

int64_t BitReader::SkipBits(int64_t bitCount) {
  if (bitCount < 1) return 0;
  int64_t before = Position();
  // The distance really moved, which can be less than bitCount when a forward-only stream ends.
  return Seek(bitCount, SeekOrigin::Current) - before;
}

int64_t BitReader::SkipBytes(int64_t byteCount) {
  if (byteCount < 1) return 0;
  // Rounds up to whole bytes: a skip that got only 13 bits far counts as 2.
  return (SkipBits(8 * byteCount) + 7) / 8;
}

}  // namespace Utils::IO
