#include "core/io/Stream.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <limits>

#include "platform/runtime/Errors.h"

namespace Utils::IO {

int64_t Stream::Length() const { throw ::Engine::NotSupportedException("Stream does not support seeking."); }
int64_t Stream::Position() const {
  throw ::Engine::NotSupportedException("Stream does not support seeking.");
}
void Stream::SetPosition(int64_t) {
  throw ::Engine::NotSupportedException("Stream does not support seeking.");
}
int64_t Stream::Seek(int64_t, SeekOrigin) {
  throw ::Engine::NotSupportedException("Stream does not support seeking.");
}
void Stream::SetLength(int64_t) {
  throw ::Engine::NotSupportedException("Stream does not support seeking and writing.");
}

size_t Stream::ReadFully(std::span<uint8_t> buffer) {
  size_t total = 0;
  while (total < buffer.size()) {
    size_t n = Read(buffer.subspan(total));
    if (n == 0) break;
    total += n;
  }
  return total;
}

std::vector<uint8_t> Stream::ReadToEnd() {
  std::vector<uint8_t> out;
  uint8_t chunk[8192];
  for (size_t n; (n = Read(chunk)) > 0;) out.insert(out.end(), chunk, chunk + n);
  return out;
}

void Stream::CopyTo(Stream& destination, size_t chunkSize) {
  std::vector<uint8_t> chunk(std::max<size_t>(chunkSize, 1));
  for (size_t n; (n = Read(chunk)) > 0;) destination.Write(std::span(chunk).first(n));
}

// ---- MemoryStream ----

MemoryStream MemoryStream::ReadOnly(std::span<const uint8_t> bytes) {
  MemoryStream stream;
  // A view of no bytes still has to be told apart from a writable stream.
  static const uint8_t kEmpty = 0;
  stream.view_ = bytes.data() ? bytes : std::span<const uint8_t>(&kEmpty, 0);
  return stream;
}

MemoryStream::MemoryStream(MemoryStream&& other) noexcept
    : data_(std::move(other.data_)), view_(other.view_), position_(other.position_), closed_(other.closed_) {
  other.position_ = 0;
}

void MemoryStream::CheckOpen() const {
  if (closed_) throw ::Engine::InvalidOperationException("Cannot access a closed Stream.");
}

std::span<const uint8_t> MemoryStream::Bytes() const {
  return view_.data() ? view_ : std::span<const uint8_t>(data_);
}

size_t MemoryStream::Read(std::span<uint8_t> buffer) {
  CheckOpen();
  auto bytes = Bytes();
  if (position_ >= bytes.size()) return 0;
  size_t n = std::min(buffer.size(), bytes.size() - position_);
  if (n) std::memcpy(buffer.data(), bytes.data() + position_, n);
  position_ += n;
  return n;
}

void MemoryStream::Write(std::span<const uint8_t> data) {
  CheckOpen();
  if (!CanWrite()) throw ::Engine::NotSupportedException("Stream does not support writing.");
  if (data.empty()) return;
  if (position_ + data.size() > data_.size()) data_.resize(position_ + data.size());
  std::memcpy(data_.data() + position_, data.data(), data.size());
  position_ += data.size();
}

int64_t MemoryStream::Length() const {
  CheckOpen();
  return static_cast<int64_t>(Bytes().size());
}

int64_t MemoryStream::Position() const {
  CheckOpen();
  return static_cast<int64_t>(position_);
}

void MemoryStream::SetPosition(int64_t position) {
  CheckOpen();
  if (position < 0) throw ::Engine::ArgumentOutOfRangeException("value", std::to_string(position));
  position_ = static_cast<size_t>(position);
}

int64_t MemoryStream::Seek(int64_t offset, SeekOrigin origin) {
  CheckOpen();
  int64_t base = origin == SeekOrigin::Begin     ? 0
                 : origin == SeekOrigin::Current ? static_cast<int64_t>(position_)
                                                 : Length();
  if (base + offset < 0)
    throw ::Engine::IOException(
        "An attempt was made to move the position before the beginning of the stream.");
  position_ = static_cast<size_t>(base + offset);
  return static_cast<int64_t>(position_);
}

void MemoryStream::SetLength(int64_t length) {
  CheckOpen();
  if (!CanWrite()) throw ::Engine::NotSupportedException("Stream does not support writing.");
  if (length < 0) throw ::Engine::ArgumentOutOfRangeException("value", std::to_string(length));
  data_.resize(static_cast<size_t>(length));
  position_ = std::min(position_, data_.size());
}

std::vector<uint8_t> MemoryStream::ToArray() const {
  auto bytes = Bytes();
  return {bytes.begin(), bytes.end()};
}

std::vector<uint8_t> MemoryStream::TakeBytes() {
  if (view_.data()) return ToArray();
  position_ = 0;
  return std::move(data_);
}

// ---- FileStream ----

namespace {
[[noreturn]] void ThrowIo(const std::string& what, const std::string& path) {
  int err = errno;
  std::string message = what + " '" + path + "': " + std::strerror(err);
  if (err == ENOENT) throw ::Engine::FileNotFoundException(message);
  throw ::Engine::IOException(message);
}
}  // namespace

FileStream::FileStream(const std::string& path, FileMode mode, FileAccess access)
    : path_(path), access_(access) {
  int flags = access == FileAccess::Read ? O_RDONLY : access == FileAccess::Write ? O_WRONLY : O_RDWR;
  if (mode == FileMode::Create) flags |= O_CREAT | O_TRUNC;
  if (mode == FileMode::OpenOrCreate) flags |= O_CREAT;
  flags |= O_CLOEXEC;
  fd_ = ::open(path.c_str(), flags, 0644);
  if (fd_ < 0) ThrowIo("Could not open file", path);
}

FileStream::~FileStream() { Close(); }

void FileStream::CheckOpen() const {
  if (fd_ < 0) throw ::Engine::InvalidOperationException("Cannot access a closed file.");
}

bool FileStream::CanRead() const { return fd_ >= 0 && access_ != FileAccess::Write; }
bool FileStream::CanWrite() const { return fd_ >= 0 && access_ != FileAccess::Read; }

size_t FileStream::Read(std::span<uint8_t> buffer) {
  CheckOpen();
  for (;;) {
    ssize_t n = ::read(fd_, buffer.data(), buffer.size());
    if (n >= 0) return static_cast<size_t>(n);
    if (errno != EINTR) ThrowIo("Could not read file", path_);
  }
}

void FileStream::Write(std::span<const uint8_t> data) {
  CheckOpen();
  size_t done = 0;
  while (done < data.size()) {
    ssize_t n = ::write(fd_, data.data() + done, data.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      ThrowIo("Could not write file", path_);
    }
    done += static_cast<size_t>(n);
  }
}

void FileStream::Flush() {
  CheckOpen();
  if (CanWrite() && ::fsync(fd_) != 0) ThrowIo("Could not flush file", path_);
}

int64_t FileStream::Length() const {
  CheckOpen();
  struct stat st {};
  if (::fstat(fd_, &st) != 0) ThrowIo("Could not query file", path_);
  return static_cast<int64_t>(st.st_size);
}

int64_t FileStream::Position() const {
  CheckOpen();
  off_t pos = ::lseek(fd_, 0, SEEK_CUR);
  if (pos < 0) ThrowIo("Could not query position of file", path_);
  return static_cast<int64_t>(pos);
}

void FileStream::SetPosition(int64_t position) { Seek(position, SeekOrigin::Begin); }

int64_t FileStream::Seek(int64_t offset, SeekOrigin origin) {
  CheckOpen();
  int whence = origin == SeekOrigin::Begin ? SEEK_SET : origin == SeekOrigin::Current ? SEEK_CUR : SEEK_END;
  off_t pos = ::lseek(fd_, static_cast<off_t>(offset), whence);
  if (pos < 0) ThrowIo("Could not seek in file", path_);
  return static_cast<int64_t>(pos);
}

void FileStream::SetLength(int64_t length) {
  CheckOpen();
  if (::ftruncate(fd_, static_cast<off_t>(length)) != 0) ThrowIo("Could not set length of file", path_);
}

void FileStream::Close() {
  if (fd_ >= 0) {
    ::close(fd_);
    fd_ = -1;
  }
}

}  // namespace Utils::IO
