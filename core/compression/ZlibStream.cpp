#include "core/compression/ZlibStream.h"

#include <zlib.h>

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
}  // namespace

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
