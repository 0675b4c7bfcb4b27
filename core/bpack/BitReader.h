#pragma once
// Reads values off a byte stream at bit granularity, least significant bit first, in chunks of 6144
// bytes. Reading past the data fails with EndOfStreamException; the float, double and byte-run reads
// see 0 bytes there instead. A string whose byte count runs past the data fails with
// EndOfStreamException before anything is allocated for it.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "core/io/Stream.h"
#include "platform/runtime/Decimal.h"
#include "platform/runtime/Encoding.h"

namespace Utils::IO {

class BitReader {
 public:
  static constexpr int ChunkBufferSize = 6144;

  // The length is 8 x the stream's length, or unknown (-1) when the stream cannot tell it.
  explicit BitReader(Stream* stream);
  BitReader(Stream* stream, int64_t bitLength);
  // ReadString() in `encoding` (UTF-8 otherwise); ArgumentNullException("encoding") for none.
  BitReader(Stream* stream, const ::Engine::Encoding* encoding);
  BitReader(Stream* stream, const ::Engine::Encoding* encoding, int64_t bitLength);

  int64_t Position() const { return 8 * chunkStartPosition_ + bitIndex_; }
  void SetPosition(int64_t value) { Seek(value, SeekOrigin::Begin); }
  int64_t Length() const { return bitLength_; }
  bool IsLengthUnknown() const { return bitLength_ == -1; }
  // Bits known to remain, or -1 when the length is unknown.
  int64_t RemainingBits() const {
    return bitLength_ < 0 ? -1 : std::max<int64_t>(0, bitLength_ - Position());
  }
  int64_t Seek(int64_t offset, SeekOrigin origin);
  int64_t SkipBits(int64_t bitCount);
  int64_t SkipBytes(int64_t byteCount);

  bool ReadBit();
  uint8_t ReadByteBits(int bitCount);
  uint8_t ReadByte();
  int8_t ReadSByte() { return static_cast<int8_t>(ReadByte()); }
  int16_t ReadInt16() { return static_cast<int16_t>(ReadUInt16()); }
  uint16_t ReadUInt16();
  int32_t ReadInt32() { return static_cast<int32_t>(ReadUInt32()); }
  uint32_t ReadUInt32();
  int64_t ReadInt64() { return static_cast<int64_t>(ReadUInt64()); }
  uint64_t ReadUInt64();
  uint32_t ReadIntBits32(int bitCount);
  uint64_t ReadIntBits64(int bitCount);
  uint32_t ReadPackedUInt32();
  uint64_t ReadPackedUInt64();
  float ReadSingle();
  double ReadDouble();
  ::Engine::Decimal ReadDecimal();
  std::string ReadString();
  // The same in `encoding`, for this call only; ArgumentNullException("encoding") for none.
  std::string ReadString(const ::Engine::Encoding* encoding);
  // Up to `count` whole bytes into buffer[offset...]; the number read.
  int Read(std::span<uint8_t> buffer, int offset, int count);
  // `count` bytes; past the end of the data the rest stays 0.
  std::vector<uint8_t> ReadBytes(int count);
  // Up to `count` bits into the buffer from bit `offset` on; the number read.
  int64_t ReadBitsBuffer(std::span<uint8_t> buffer, int64_t offset, int64_t count);
  std::vector<uint8_t> ReadBitsBuffer(int bitCount);

 private:
  int32_t BitsLeft() const { return chunkSizeBits_ - bitIndex_; }
  void ReadNextChunk();
  void EnsureBit();
  void SeekInternal(int64_t target);
  int64_t ReadBitsInternal(uint8_t* dest, int64_t destBitOffset, int64_t count, bool byteAligned);

  std::string ReadStringBytes();

  Stream* stream_;
  const ::Engine::Encoding* encoding_ = &::Engine::Encoding::UTF8();
  int64_t bitLength_ = -1;
  bool endOfStream_ = false;
  uint8_t chunkBuffer_[ChunkBufferSize] = {};
  int32_t chunkSizeBytes_ = 0;
  int32_t chunkSizeBits_ = 0;
  int32_t bitIndex_ = 0;
  int64_t chunkStartPosition_ = 0;
};

}  // namespace Utils::IO
