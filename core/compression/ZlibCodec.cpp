#include "core/compression/ZlibCodec.h"

#include "core/compression/CompressionLevel.h"
#include "core/io/ByteRange.h"
#include "platform/runtime/Errors.h"

namespace Utils::IO::Compression {

namespace {
constexpr size_t kChunk = 6144;
constexpr size_t kDefaultCapacity = 8192;

void CheckReadable(Stream& stream) {
  if (!stream.CanRead()) throw ::Engine::ArgumentException("Cannot read from the provided stream.", "stream");
}
void CheckWritable(Stream& stream, const char* name) {
  if (!stream.CanWrite()) throw ::Engine::ArgumentException("Cannot write to the provided stream.", name);
}
void Pump(Stream& from, Stream& to) {
  std::vector<uint8_t> chunk(kChunk);
  for (size_t n; (n = from.Read(chunk)) > 0;) to.Write(std::span(chunk).first(n));
}
}  // namespace

template <ZlibFormat F, typename L>
std::vector<uint8_t> ZlibCodec<F, L>::Compress(std::span<const uint8_t> data, L level) {
  return Compress(data, 0, static_cast<int>(std::min<size_t>(data.size(), INT32_MAX)), level);
}

template <ZlibFormat F, typename L>
std::vector<uint8_t> ZlibCodec<F, L>::Compress(std::span<const uint8_t> data, int offset, int count,
                                               L level) {
  return DeflateAll(CheckedRange(data, offset, count), F, static_cast<int>(level));
}

template <ZlibFormat F, typename L>
std::vector<uint8_t> ZlibCodec<F, L>::Compress(Stream& stream, L level) {
  CheckReadable(stream);
  size_t capacity = kDefaultCapacity;
  if (stream.CanSeek()) {
    int64_t length = stream.Length();
    if (length >= 1) capacity = static_cast<size_t>(length);
  }
  MemoryStream output(capacity);
  Compress(stream, output, level);
  return output.TakeBytes();
}

template <ZlibFormat F, typename L>
void ZlibCodec<F, L>::Compress(std::span<const uint8_t> data, Stream& compressedStream, L level) {
  Compress(data, 0, static_cast<int>(std::min<size_t>(data.size(), INT32_MAX)), compressedStream, level);
}

template <ZlibFormat F, typename L>
void ZlibCodec<F, L>::Compress(std::span<const uint8_t> data, int offset, int count, Stream& compressedStream,
                               L level) {
  auto range = CheckedRange(data, offset, count);
  CheckWritable(compressedStream, "compressedStream");
  ZlibStream z(compressedStream, F, ZlibMode::Compress, static_cast<int>(level), true);
  z.Write(range);
  z.Flush();
  z.Close();
}

template <ZlibFormat F, typename L>
void ZlibCodec<F, L>::Compress(Stream& stream, Stream& compressedStream, L level) {
  CheckReadable(stream);
  CheckWritable(compressedStream, "compressedStream");
  bool seekable = stream.CanSeek();
  int64_t position = seekable ? stream.Position() : 0;
  struct Restore {
    Stream& s;
    bool seekable;
    int64_t position;
    ~Restore() {
      if (seekable && s.CanSeek()) s.SetPosition(position);
    }
  } restore{stream, seekable, position};
  if (seekable) stream.SetPosition(0);
  ZlibStream z(compressedStream, F, ZlibMode::Compress, static_cast<int>(level), true);
  Pump(stream, z);
  z.Flush();
  z.Close();
}

template <ZlibFormat F, typename L>
std::unique_ptr<Stream> ZlibCodec<F, L>::CreateCompressionStream(Stream& stream, L level, bool leaveOpen) {
  if (!stream.CanWrite()) throw ::Engine::ArgumentException("The stream cannot be written to.", "stream");
  return std::make_unique<ZlibStream>(stream, F, ZlibMode::Compress, static_cast<int>(level), leaveOpen);
}

template <ZlibFormat F, typename L>
std::vector<uint8_t> ZlibCodec<F, L>::Decompress(std::span<const uint8_t> data, int expectedSize) {
  return Decompress(data, 0, static_cast<int>(std::min<size_t>(data.size(), INT32_MAX)), expectedSize);
}

template <ZlibFormat F, typename L>
std::vector<uint8_t> ZlibCodec<F, L>::Decompress(std::span<const uint8_t> data, int offset, int count,
                                                 int expectedSize) {
  return InflateAll(CheckedRange(data, offset, count), F,
                    expectedSize >= 1 ? static_cast<size_t>(expectedSize) : kDefaultCapacity);
}

template <ZlibFormat F, typename L>
std::vector<uint8_t> ZlibCodec<F, L>::Decompress(Stream& stream, int expectedSize) {
  CheckReadable(stream);
  MemoryStream output(expectedSize >= 1 ? static_cast<size_t>(expectedSize) : kDefaultCapacity);
  Decompress(stream, output);
  return output.TakeBytes();
}

template <ZlibFormat F, typename L>
void ZlibCodec<F, L>::Decompress(std::span<const uint8_t> data, Stream& decompressedStream) {
  Decompress(data, 0, static_cast<int>(std::min<size_t>(data.size(), INT32_MAX)), decompressedStream);
}

template <ZlibFormat F, typename L>
void ZlibCodec<F, L>::Decompress(std::span<const uint8_t> data, int offset, int count,
                                 Stream& decompressedStream) {
  auto input = MemoryStream::ReadOnly(CheckedRange(data, offset, count));
  Decompress(input, decompressedStream);
}

template <ZlibFormat F, typename L>
void ZlibCodec<F, L>::Decompress(Stream& stream, Stream& decompressedStream) {
  CheckReadable(stream);
  CheckWritable(decompressedStream, "decompressedStream");
  ZlibStream z(stream, F, ZlibMode::Decompress, 0, true);
  Pump(z, decompressedStream);
  z.Close();
}

template <ZlibFormat F, typename L>
std::unique_ptr<Stream> ZlibCodec<F, L>::CreateDecompressionStream(Stream& stream, bool leaveOpen) {
  if (!stream.CanRead()) throw ::Engine::ArgumentException("The stream cannot be read from.", "stream");
  return std::make_unique<ZlibStream>(stream, F, ZlibMode::Decompress, 0, leaveOpen);
}

template class ZlibCodec<ZlibFormat::Deflate, CompressionLevel>;
template class ZlibCodec<ZlibFormat::GZip, CompressionLevel>;

}  // namespace Utils::IO::Compression
