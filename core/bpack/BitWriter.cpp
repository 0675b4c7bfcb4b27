#include "core/bpack/BitWriter.h"

#include <cstring>

#include "platform/runtime/Errors.h"

namespace Utils::IO {

BitWriter::BitWriter(Stream* stream) : stream_(stream) {
  if (!stream) throw ::Engine::ArgumentNullException("stream");
  if (!stream->CanWrite()) throw ::Engine::ArgumentException("The stream cannot be written to.", "stream");
}

BitWriter::BitWriter(Stream* stream, const ::Engine::Encoding* encoding) : BitWriter(stream) {
  if (!encoding) throw ::Engine::ArgumentNullException("encoding");
  encoding_ = encoding;
}

void BitWriter::FlushIfNecessary(int bits) {
  if (8 * ChunkBufferSize - bitIndex_ < bits) Flush(false);
}

void BitWriter::PutBits(uint64_t value, int bits) {
  FlushIfNecessary(bits);
  int offset = bitIndex_ & 7;
  uint8_t* at = chunkBuffer_ + (bitIndex_ >> 3);
  bitIndex_ += bits;
  if (offset == 0 && (bits & 7) == 0) {
    for (int i = 0; i < bits; i += 8) *at++ = static_cast<uint8_t>(value >> i);
    return;
  }
  if (bits < 64) value &= (uint64_t{1} << bits) - 1;
  *at++ |= static_cast<uint8_t>(value << offset);
  int done = 8 - offset;
  while (done < bits) {
    *at++ = static_cast<uint8_t>(value >> done);
    done += 8;
  }
}

void BitWriter::WriteBit(bool bit) { PutBits(bit ? 1 : 0, 1); }

void BitWriter::WriteByteBits(uint8_t value, int bitCount) {
  if (bitCount < 0 || bitCount > 8)
    throw ::Engine::ArgumentOutOfRangeException("bitCount", std::to_string(bitCount));
  if (bitCount > 0) PutBits(value, bitCount);
}

void BitWriter::WriteIntBits32(uint32_t value, int bitCount) {
  if (bitCount < 0 || bitCount > 32)
    throw ::Engine::ArgumentOutOfRangeException("bitCount", std::to_string(bitCount));
  if (bitCount > 0) PutBits(value, bitCount);
}

void BitWriter::WriteIntBits64(uint64_t value, int bitCount) {
  if (bitCount < 0 || bitCount > 64)
    throw ::Engine::ArgumentOutOfRangeException("bitCount", std::to_string(bitCount));
  if (bitCount > 0) PutBits(value, bitCount);
}

void BitWriter::WritePackedUInt64(uint64_t value) {
  do {
    uint8_t group = value & 0x7F;
    value >>= 7;
    PutBits(value ? group | 0x80 : group, 8);
  } while (value);
}

void BitWriter::WriteSingle(float value) {
  uint32_t bits;
  std::memcpy(&bits, &value, 4);
  PutBits(bits, 32);
}

void BitWriter::WriteDouble(double value) {
  uint64_t bits;
  std::memcpy(&bits, &value, 8);
  PutBits(bits, 64);
}

void BitWriter::WriteDecimal(const ::Engine::Decimal& value) {
  PutBits(value.Lo(), 32);
  PutBits(value.Mid(), 32);
  PutBits(value.Hi(), 32);
  PutBits(value.Flags(), 32);
}

void BitWriter::WriteString(std::string_view value) {
  if (encoding_ == &::Engine::Encoding::UTF8())
    return WriteEncoded(std::span(reinterpret_cast<const uint8_t*>(value.data()), value.size()));
  WriteEncoded(encoding_->GetBytes(value));
}

void BitWriter::WriteString(std::string_view value, const ::Engine::Encoding* encoding) {
  if (!encoding) throw ::Engine::ArgumentNullException("encoding");
  WriteEncoded(encoding->GetBytes(value));
}

void BitWriter::WriteEncoded(std::span<const uint8_t> bytes) {
  WritePackedUInt32(static_cast<uint32_t>(bytes.size()));
  if (!bytes.empty()) Write(bytes, 0, static_cast<int>(bytes.size()));
}

void BitWriter::Write(std::span<const uint8_t> buffer, int offset, int count) {
  if (count == 0) return;
  if (offset < 0 || static_cast<std::size_t>(offset) >= buffer.size())
    throw ::Engine::ArgumentOutOfRangeException("offset", std::to_string(offset));
  if (count < 0 || static_cast<std::size_t>(offset) + static_cast<std::size_t>(count) > buffer.size())
    throw ::Engine::ArgumentOutOfRangeException("count", std::to_string(count));
  const uint8_t* p = buffer.data() + offset;
  while (count > 0) {
    FlushIfNecessary(8);
    int room = (8 * ChunkBufferSize - bitIndex_) / 8;
    int n = std::min(room, count);
    if ((bitIndex_ & 7) == 0) {
      std::memcpy(chunkBuffer_ + bitIndex_ / 8, p, static_cast<std::size_t>(n));
      bitIndex_ += 8 * n;
    } else {
      for (int i = 0; i < n; ++i) PutBits(p[i], 8);
    }
    p += n;
    count -= n;
  }
}

void BitWriter::WriteBitsBuffer(std::span<const uint8_t> buffer, int64_t offset, int64_t count) {
  if (count == 0) return;
  int64_t bits = static_cast<int64_t>(buffer.size()) * 8;
  if (offset < 0 || offset >= bits)
    throw ::Engine::ArgumentOutOfRangeException("offset", std::to_string(offset));
  if (count < 0 || offset + count > bits)
    throw ::Engine::ArgumentOutOfRangeException("count", std::to_string(count));
  int s = static_cast<int>(offset % 8);
  std::size_t byte = static_cast<std::size_t>(offset / 8);
  if (s != 0) {
    int first = static_cast<int>(std::min<int64_t>(count, 8 - s));
    PutBits(static_cast<uint8_t>(buffer[byte] >> s), first);
    count -= first;
    ++byte;
  }
  int64_t whole = count / 8;
  if (whole > 0) Write(buffer, static_cast<int>(byte), static_cast<int>(whole));
  byte += static_cast<std::size_t>(whole);
  if (count % 8 != 0) WriteByteBits(buffer[byte], static_cast<int>(count % 8));
}

void BitWriter::Flush(bool final) {
  if (final) {
    if (hasFlushedFinal_)
      throw ::Engine::InvalidOperationException("The final flush can only be once per bit writer.");
    hasFlushedFinal_ = true;
  }
  if (bitIndex_ == 0) return;
  if (final) {
    stream_->Write(std::span<const uint8_t>(chunkBuffer_, static_cast<std::size_t>((bitIndex_ + 7) / 8)));
    bitIndex_ = 0;
    return;
  }
  if (bitIndex_ < 8) return;
  int whole = bitIndex_ / 8;
  stream_->Write(std::span<const uint8_t>(chunkBuffer_, static_cast<std::size_t>(whole)));
  int rest = bitIndex_ % 8;
  uint8_t partial = rest ? static_cast<uint8_t>(chunkBuffer_[whole] & ((1 << rest) - 1)) : 0;
  std::memset(chunkBuffer_, 0, static_cast<std::size_t>(whole + (rest ? 1 : 0)));
  chunkBuffer_[0] = partial;
  bitIndex_ = rest;
}

}  // namespace Utils::IO
