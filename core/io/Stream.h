#pragma once
// Byte streams: the abstract Stream, an in-memory MemoryStream and a FileStream over a file.
// Reads answer how many bytes arrived (0 at the end); operations a stream cannot do throw
// ::Engine::NotSupportedException, operations on a closed stream ::Engine::InvalidOperationException.
#include <cstdint>
#include <cstdio>
#include <span>
#include <string>
#include <vector>

namespace Utils::IO {

enum class SeekOrigin { Begin = 0, Current = 1, End = 2 };

class Stream {
 public:
  virtual ~Stream() = default;
  Stream() = default;
  Stream(const Stream&) = delete;
  Stream& operator=(const Stream&) = delete;

  virtual bool CanRead() const = 0;
  virtual bool CanWrite() const = 0;
  virtual bool CanSeek() const = 0;

  // Reads up to `buffer.size()` bytes; 0 only at the end of the data.
  virtual size_t Read(std::span<uint8_t> buffer) = 0;
  virtual void Write(std::span<const uint8_t> data) = 0;
  virtual void Flush() {}

  virtual int64_t Length() const;
  virtual int64_t Position() const;
  virtual void SetPosition(int64_t position);
  virtual int64_t Seek(int64_t offset, SeekOrigin origin);
  virtual void SetLength(int64_t length);

  // Releases what the stream holds; afterwards it can neither read nor write.
  virtual void Close() {}

  // Reads until `buffer` is full or the data ends; the number of bytes read.
  size_t ReadFully(std::span<uint8_t> buffer);
  // Everything from the current position to the end.
  std::vector<uint8_t> ReadToEnd();
  // Copies the rest of this stream into `destination` in chunks of `chunkSize` bytes.
  void CopyTo(Stream& destination, size_t chunkSize = 81920);
};

// A stream over bytes in memory: growable and writable, or a read-only view of a caller's bytes
// (which must outlive the stream).
class MemoryStream : public Stream {
 public:
  MemoryStream() = default;
  explicit MemoryStream(size_t capacity) { data_.reserve(capacity); }
  // A writable stream that starts with a copy of `bytes`, positioned at 0.
  explicit MemoryStream(std::vector<uint8_t> bytes) : data_(std::move(bytes)) {}
  // A read-only view.
  static MemoryStream ReadOnly(std::span<const uint8_t> bytes);
  MemoryStream(MemoryStream&& other) noexcept;

  bool CanRead() const override { return !closed_; }
  bool CanWrite() const override { return !closed_ && view_.data() == nullptr; }
  bool CanSeek() const override { return !closed_; }
  size_t Read(std::span<uint8_t> buffer) override;
  void Write(std::span<const uint8_t> data) override;
  int64_t Length() const override;
  int64_t Position() const override;
  void SetPosition(int64_t position) override;
  int64_t Seek(int64_t offset, SeekOrigin origin) override;
  void SetLength(int64_t length) override;
  void Close() override { closed_ = true; }

  // The stream's bytes: a copy of all of them, or a view (valid until the next write).
  std::vector<uint8_t> ToArray() const;
  std::span<const uint8_t> Bytes() const;
  // Moves the bytes out of a writable stream and empties it.
  std::vector<uint8_t> TakeBytes();

 private:
  void CheckOpen() const;

  std::vector<uint8_t> data_;
  std::span<const uint8_t> view_;
  size_t position_ = 0;
  bool closed_ = false;
};

enum class FileMode { Open, Create, OpenOrCreate };
enum class FileAccess { Read, Write, ReadWrite };

// A stream over a file. Opening errors are ::Engine::IOException (FileNotFoundException when
// the file is missing and the mode is Open).
class FileStream : public Stream {
 public:
  FileStream(const std::string& path, FileMode mode, FileAccess access);
  ~FileStream() override;

  bool CanRead() const override;
  bool CanWrite() const override;
  bool CanSeek() const override { return fd_ >= 0; }
  size_t Read(std::span<uint8_t> buffer) override;
  void Write(std::span<const uint8_t> data) override;
  // Writes the data through to the device (fsync).
  void Flush() override;
  int64_t Length() const override;
  int64_t Position() const override;
  void SetPosition(int64_t position) override;
  int64_t Seek(int64_t offset, SeekOrigin origin) override;
  void SetLength(int64_t length) override;
  void Close() override;

  const std::string& Path() const { return path_; }

 private:
  void CheckOpen() const;

  std::string path_;
  int fd_ = -1;
  FileAccess access_;
};

}  // namespace Utils::IO
