#include "core/compression/ZlibStream.h"

#include <zlib.h>

#include <algorithm>
#include <climits>
#include <string>

#include "platform/runtime/Errors.h"

namespace Utils::IO::Compression {

namespace {
constexpr size_t kBufferSize = 6144;

[[noreturn]] void ThrowZlib(const z_stream& z, int code) {
  std::string message = z.msg ? z.msg : zError(code);
  if (code == Z_MEM_ERROR) throw std::bad_alloc();
  throw ::Engine::InvalidDataException("The compressed data is invalid: " + message);
}

int WindowBits(ZlibFormat format) { return format == ZlibFormat::Deflate ? -15 : 15 + 16; }

// zlib counts in 32 bits: hands it at most 1 GiB at a time.
uInt Piece(size_t n) { return static_cast<uInt>(std::min<size_t>(n, 1u << 30)); }
}  // namespace

std::vector<uint8_t> DeflateAll(std::span<const uint8_t> data, ZlibFormat format, int level) {
  z_stream z{};
  int rc = deflateInit2(&z, level, Z_DEFLATED, WindowBits(format), 8, Z_DEFAULT_STRATEGY);
  if (rc == Z_STREAM_ERROR) throw ::Engine::ArgumentOutOfRangeException("level", std::to_string(level));
  if (rc != Z_OK) ThrowZlib(z, rc);
  struct End {
    z_stream* z;
    ~End() { deflateEnd(z); }
  } end{&z};
  // The bound of the finished data, plus room for the flush's empty block.
  std::vector<uint8_t> out(deflateBound(&z, static_cast<uLong>(std::min<size_t>(data.size(), ULONG_MAX))) +
                           64);
  size_t produced = 0, consumed = 0;
  auto run = [&](int flush, size_t upto) {
    for (;;) {
      if (produced == out.size()) out.resize(out.size() * 2);
      z.next_in = const_cast<Bytef*>(data.data() + consumed);
      z.avail_in = Piece(upto - consumed);
      uInt inBefore = z.avail_in;
      z.next_out = out.data() + produced;
      z.avail_out = Piece(out.size() - produced);
      uInt outBefore = z.avail_out;
      int code = deflate(&z, flush);
      if (code == Z_STREAM_ERROR) ThrowZlib(z, code);
      consumed += inBefore - z.avail_in;
      produced += outBefore - z.avail_out;
      if (flush == Z_FINISH ? code == Z_STREAM_END : (consumed == upto && z.avail_out != 0)) return;
    }
  };
  // The stream's sequence: the data in pieces zlib can count, a sync flush, the end.
  for (size_t at = 0; at < data.size(); at += size_t{1} << 30)
    run(Z_NO_FLUSH, std::min(data.size(), at + (size_t{1} << 30)));
  if (!data.empty()) run(Z_SYNC_FLUSH, data.size());
  run(Z_FINISH, data.size());
  out.resize(produced);
  return out;
}

std::vector<uint8_t> InflateAll(std::span<const uint8_t> data, ZlibFormat format, size_t capacity,
                                size_t limit) {
  z_stream z{};
  int rc = inflateInit2(&z, WindowBits(format));
  if (rc != Z_OK) ThrowZlib(z, rc);
  struct End {
    z_stream* z;
    ~End() { inflateEnd(z); }
  } end{&z};
  std::vector<uint8_t> out(std::min(std::max<size_t>(capacity, 1), limit));
  size_t produced = 0, consumed = 0;
  for (;;) {
    if (produced == out.size()) {
      if (out.size() == limit) break;
      out.resize(std::min(out.size() * 2, limit));
    }
    z.next_in = const_cast<Bytef*>(data.data() + consumed);
    z.avail_in = Piece(data.size() - consumed);
    uInt inBefore = z.avail_in;
    z.next_out = out.data() + produced;
    z.avail_out = Piece(out.size() - produced);
    uInt outBefore = z.avail_out;
    // All the input is there: with Z_FINISH zlib skips copying the output into its window.
    rc = inflate(&z, Z_FINISH);
    consumed += inBefore - z.avail_in;
    produced += outBefore - z.avail_out;
    if (rc == Z_STREAM_END) {
      // A gzip file may hold several members back to back.
      if (format == ZlibFormat::GZip && consumed < data.size() && data[consumed] == 0x1F) {
        inflateReset(&z);
        continue;
      }
      break;
    }
    if (rc == Z_OK) continue;
    if (rc != Z_BUF_ERROR) ThrowZlib(z, rc);
    // Out of room: grow (or stop at the limit); out of input: the data ends early.
    if (produced < out.size() && consumed == data.size())
      throw ::Engine::InvalidDataException("The compressed data ends before its final block.");
  }
  out.resize(produced);
  return out;
}

struct ZlibStream::State {
  z_stream z{};
  bool open = false;
  bool finished = false;  // decompressor: the end of the data was reached
  bool pending = false;   // compressor: bytes written since the last flush
  std::vector<uint8_t> buffer = std::vector<uint8_t>(kBufferSize);
};

ZlibStream::ZlibStream(Stream& inner, ZlibFormat format, ZlibMode mode, int level, bool leaveOpen)
    : inner_(&inner), format_(format), mode_(mode), leaveOpen_(leaveOpen), state_(std::make_unique<State>()) {
  int windowBits = format == ZlibFormat::Deflate ? -15 : 15 + 16;
  int rc = mode == ZlibMode::Compress
               ? deflateInit2(&state_->z, level, Z_DEFLATED, windowBits, 8, Z_DEFAULT_STRATEGY)
               : inflateInit2(&state_->z, windowBits);
  if (rc == Z_STREAM_ERROR) throw ::Engine::ArgumentOutOfRangeException("level", std::to_string(level));
  if (rc != Z_OK) ThrowZlib(state_->z, rc);
  state_->open = true;
}

ZlibStream::~ZlibStream() {
  try {
    Close();
  } catch (...) {
    // A destructor must not throw; Close() reports errors to callers that call it.
  }
}

bool ZlibStream::CanRead() const {
  return state_->open && mode_ == ZlibMode::Decompress && inner_->CanRead();
}
bool ZlibStream::CanWrite() const {
  return state_->open && mode_ == ZlibMode::Compress && inner_->CanWrite();
}

void ZlibStream::Deflate(int flush) {
  auto& s = *state_;
  for (;;) {
    s.z.next_out = s.buffer.data();
    s.z.avail_out = static_cast<uInt>(s.buffer.size());
    int rc = deflate(&s.z, flush);
    if (rc == Z_STREAM_ERROR) ThrowZlib(s.z, rc);
    size_t produced = s.buffer.size() - s.z.avail_out;
    if (produced) inner_->Write(std::span(s.buffer).first(produced));
    if (flush == Z_FINISH ? rc == Z_STREAM_END : (s.z.avail_out != 0 && s.z.avail_in == 0)) break;
  }
}

void ZlibStream::Write(std::span<const uint8_t> data) {
  if (!CanWrite()) throw ::Engine::NotSupportedException("The stream cannot be written to.");
  auto& s = *state_;
  size_t done = 0;
  while (done < data.size()) {
    // zlib counts in 32 bits: feed very large writes in pieces.
    size_t piece = std::min<size_t>(data.size() - done, 1u << 30);
    s.z.next_in = const_cast<Bytef*>(data.data() + done);
    s.z.avail_in = static_cast<uInt>(piece);
    Deflate(Z_NO_FLUSH);
    done += piece;
  }
  if (!data.empty()) s.pending = true;
}

void ZlibStream::Flush() {
  if (mode_ != ZlibMode::Compress || !state_->open) return;
  if (state_->pending) {
    state_->z.avail_in = 0;
    Deflate(Z_SYNC_FLUSH);
    state_->pending = false;
  }
  inner_->Flush();
}

size_t ZlibStream::Read(std::span<uint8_t> buffer) {
  if (!CanRead()) throw ::Engine::NotSupportedException("The stream cannot be read from.");
  auto& s = *state_;
  if (buffer.empty() || s.finished) return 0;
  s.z.next_out = buffer.data();
  s.z.avail_out = static_cast<uInt>(std::min<size_t>(buffer.size(), 1u << 30));
  bool innerEnded = false;
  while (s.z.next_out == buffer.data()) {
    if (s.z.avail_in == 0 && !innerEnded) {
      size_t n = inner_->Read(s.buffer);
      s.z.next_in = s.buffer.data();
      s.z.avail_in = static_cast<uInt>(n);
      innerEnded = n == 0;
    }
    if (s.z.avail_in == 0 && innerEnded)
      throw ::Engine::InvalidDataException("The compressed data ends before its final block.");
    int rc = inflate(&s.z, Z_NO_FLUSH);
    if (rc == Z_STREAM_END) {
      // A gzip file may hold several members back to back.
      if (format_ == ZlibFormat::GZip) {
        if (s.z.avail_in == 0) {
          size_t n = inner_->Read(s.buffer);
          s.z.next_in = s.buffer.data();
          s.z.avail_in = static_cast<uInt>(n);
        }
        if (s.z.avail_in > 0 && s.z.next_in[0] == 0x1F) {
          inflateReset(&s.z);
          continue;
        }
      }
      s.finished = true;
      break;
    }
    if (rc == Z_BUF_ERROR && s.z.avail_in == 0) continue;  // needs more input
    if (rc != Z_OK) ThrowZlib(s.z, rc);
  }
  return static_cast<size_t>(s.z.next_out - buffer.data());
}

void ZlibStream::Close() {
  auto& s = *state_;
  if (!s.open) return;
  s.open = false;
  // zlib's state and the inner stream are released also when finishing fails.
  struct Closer {
    ZlibStream* self;
    ~Closer() {
      auto& z = self->state_->z;
      if (self->mode_ == ZlibMode::Compress)
        deflateEnd(&z);
      else
        inflateEnd(&z);
      if (!self->leaveOpen_) self->inner_->Close();
    }
  } closer{this};
  if (mode_ == ZlibMode::Compress) {
    s.z.avail_in = 0;
    Deflate(Z_FINISH);
  }
}

}  // namespace Utils::IO::Compression
