#pragma once
// Writes values onto a byte stream at bit granularity, least significant bit first, through a
// 6144-byte buffer. End with Flush(true), which pads the last byte with 0 bits.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "core/io/Stream.h"
#include "platform/runtime/Decimal.h"
#include "platform/runtime/Encoding.h"

namespace Utils::IO {

class BitWriter {
 public:
  static constexpr int ChunkBufferSize = 6144;

  // ArgumentNullException("stream") for null; ArgumentException for a stream that cannot be written.
  explicit BitWriter(Stream* stream);
  // WriteString(value) in `encoding`; ArgumentNullException("encoding") for none.
  BitWriter(Stream* stream, const ::Engine::Encoding* encoding);

  void WriteBit(bool bit);
  void WriteByteBits(uint8_t value, int bitCount);
  void WriteByte(uint8_t value) { PutBits(value, 8); }
  void WriteSByte(int8_t value) { PutBits(static_cast<uint8_t>(value), 8); }
  void WriteInt16(int16_t value) { PutBits(static_cast<uint16_t>(value), 16); }
  void WriteUInt16(uint16_t value) { PutBits(value, 16); }
  void WriteInt32(int32_t value) { PutBits(static_cast<uint32_t>(value), 32); }
  void WriteUInt32(uint32_t value) { PutBits(value, 32); }
  void WriteInt64(int64_t value) { PutBits(static_cast<uint64_t>(value), 64); }
  void WriteUInt64(uint64_t value) { PutBits(value, 64); }
  void WriteIntBits32(uint32_t value, int bitCount);
  void WriteIntBits64(uint64_t value, int bitCount);
  void WritePackedUInt32(uint32_t value) { WritePackedUInt64(value); }
  void WritePackedUInt64(uint64_t value);
  void WriteSingle(float value);
  void WriteDouble(double value);
  void WriteDecimal(const ::Engine::Decimal& value);
  // The byte count of the text in the writer's encoding (UTF-8 unless it was given one), packed,
  // then the bytes.
  void WriteString(std::string_view value);
  // The same in `encoding`, for this call only; ArgumentNullException("encoding") for none.
  void WriteString(std::string_view value, const ::Engine::Encoding* encoding);
  void Write(std::span<const uint8_t> buffer) { Write(buffer, 0, static_cast<int>(buffer.size())); }
  void Write(std::span<const uint8_t> buffer, int offset, int count);
  // `count` bits of `buffer` from bit `offset` on.
  void WriteBitsBuffer(std::span<const uint8_t> buffer, int64_t offset, int64_t count);
  // Hands whole bytes to the stream; a final flush writes the last partial byte too and may come once.
  void Flush(bool final);

 private:
  void FlushIfNecessary(int bits);
  void PutBits(uint64_t value, int bits);

  void WriteEncoded(std::span<const uint8_t> bytes);

  Stream* stream_;
  const ::Engine::Encoding* encoding_ = &::Engine::Encoding::UTF8();
  uint8_t chunkBuffer_[ChunkBufferSize] = {};
  int32_t bitIndex_ = 0;
  bool hasFlushedFinal_ = false;
};

}  // namespace Utils::IO
