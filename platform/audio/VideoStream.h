#pragma once
// The bytes of a streamed video, read through the platform's own HTTP transfers (their TLS
// settings, extra CA file, connect time-out and stall limit), never FFmpeg's network code. The
// body is read as it arrives; a seek opens a range request where the server allows ranges and
// otherwise reads forward, or starts again, within a short distance. A stalled, cut or refused
// stream fails its read with words. Reads run on the decoder's worker; Interrupt may come from
// any thread.
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

#include "platform/assets/VideoSource.h"

namespace Engine {

class HttpTransfer;

class HttpVideoSource : public VideoByteSource {
 public:
  // Bytes read and dropped to reach a position the server cannot jump to.
  static constexpr int64_t kMaxSkipBytes = 8 << 20;

  explicit HttpVideoSource(std::string url);
  ~HttpVideoSource() override;
  HttpVideoSource(const HttpVideoSource&) = delete;
  HttpVideoSource& operator=(const HttpVideoSource&) = delete;

  std::size_t Read(std::span<uint8_t> buffer) override;
  bool Seek(int64_t offset) override;
  int64_t Size() override;
  void Interrupt() override;

  // Whether the server answered a range request (or announced that it takes them).
  bool rangesAllowed() const { return ranges_; }
  // Requests sent so far (the first, then one per jump).
  int requests() const { return requests_; }

 private:
  void Open(int64_t offset);
  void ReachPosition();
  std::size_t ReadBody(std::span<uint8_t> buffer);

  std::string url_;
  std::mutex mutex_;  // guards transfer_ and interrupted_ against Interrupt
  std::shared_ptr<HttpTransfer> transfer_;
  bool interrupted_ = false;
  bool opened_ = false;
  bool ended_ = false;  // the server said the position is past the end
  int64_t position_ = 0;
  int64_t transferPosition_ = 0;
  int64_t size_ = -1;
  bool ranges_ = false;
  int requests_ = 0;
};

}  // namespace Engine
