#pragma once
// Where a video's bytes come from: a file's bytes in memory, or a stream read as it arrives. The
// demuxer reads them through this on the decoder's worker thread.
#include <cstdint>
#include <cstdio>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Engine {

// Frames larger than this are refused, whatever a file's header claims.
struct VideoLimits {
  static constexpr int kMaxSide = 4096;
  static constexpr int64_t kMaxPixels = 4096LL * 2304;
};

class VideoByteSource {
 public:
  virtual ~VideoByteSource() = default;
  // Up to `buffer.size()` bytes at the current position, waiting for them; 0 at the end.
  // IOException with what went wrong when the source failed.
  virtual std::size_t Read(std::span<uint8_t> buffer) = 0;
  // Moves to `offset` from the start; false when the source cannot go there.
  virtual bool Seek(int64_t offset) = 0;
  // Total length in bytes; -1 while unknown.
  virtual int64_t Size() = 0;
  // Ends a Read that waits (called from another thread); later reads fail.
  virtual void Interrupt() {}
};

class MemoryVideoSource : public VideoByteSource {
 public:
  explicit MemoryVideoSource(std::shared_ptr<const std::vector<uint8_t>> bytes) : bytes_(std::move(bytes)) {}
  std::size_t Read(std::span<uint8_t> buffer) override;
  bool Seek(int64_t offset) override;
  int64_t Size() override { return static_cast<int64_t>(bytes_->size()); }

 private:
  std::shared_ptr<const std::vector<uint8_t>> bytes_;
  std::size_t position_ = 0;
};

}  // namespace Engine

namespace Engine {

// A file on disk, read as the demuxer asks. IOException "Cannot read file: <path>" when it
// cannot be opened.
class FileVideoSource : public VideoByteSource {
 public:
  explicit FileVideoSource(const std::string& path);
  ~FileVideoSource() override;
  FileVideoSource(const FileVideoSource&) = delete;
  FileVideoSource& operator=(const FileVideoSource&) = delete;
  std::size_t Read(std::span<uint8_t> buffer) override;
  bool Seek(int64_t offset) override;
  int64_t Size() override { return size_; }

 private:
  std::FILE* file_ = nullptr;
  int64_t size_ = -1;
};

}  // namespace Engine
