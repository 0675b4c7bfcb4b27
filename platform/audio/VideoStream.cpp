/*
 * Turns HTTP response bodies into a seekable run of bytes. Two positions carry the work: the one
 * the reader wants and the one the current transfer has reached. Seek moves only the first; the
 * next Read brings the second to it, by reading on or by a new request, and then hands out bytes.
 * The transfer pointer and the interrupted flag are shared with the interrupting thread under the
 * mutex, which is never held while waiting for the network.
 */
#include "platform/audio/VideoStream.h"

#include <algorithm>
#include <charconv>
#include <vector>

#include "platform/net/HttpTransfer.h"
#include "platform/runtime/Errors.h"

namespace Engine {

namespace {

[[noreturn]] void ThrowStreamFailure(const HttpFailure& failure) {
  switch (failure.Kind()) {
    case HttpFailureKind::Timeout:
      throw IOException(std::string("The video stream stalled: ") + failure.what());
    case HttpFailureKind::RequestCanceled:
      throw IOException("The video stream was stopped.");
    case HttpFailureKind::NameResolutionFailure:
    case HttpFailureKind::ConnectFailure:
    case HttpFailureKind::TrustFailure:
    case HttpFailureKind::SecureChannelFailure:
      throw IOException(std::string("The video's server cannot be reached: ") + failure.what());
    default:
      throw IOException(std::string("The video stream broke off: ") + failure.what());
  }
}

// The total length in "bytes 100-199/1234"; -1 when not given.
int64_t TotalOfContentRange(const std::string& value) {
  // For "bytes 100-199/1234" parsing starts after the slash and gives 1234; a total of "*" has no
  // digits and gives -1.
  auto slash = value.find('/');
  if (slash == std::string::npos) return -1;
  int64_t total = -1;
  auto [end, error] = std::from_chars(value.data() + slash + 1, value.data() + value.size(), total);
  return error == std::errc() && total >= 0 ? total : -1;
}

}  // namespace

HttpVideoSource::HttpVideoSource(std::string url) : url_(std::move(url)) {}

HttpVideoSource::~HttpVideoSource() { Interrupt(); }

// The flag is never cleared, so later opens and reads fail too. The copied pointer keeps the
// transfer alive while it is aborted outside the lock.
void HttpVideoSource::Interrupt() {
  std::shared_ptr<HttpTransfer> transfer;
  {
    std::lock_guard lock(mutex_);
    interrupted_ = true;
    transfer = transfer_;
  }
  if (transfer) transfer->Abort();
}

void HttpVideoSource::Open(int64_t offset) {
  HttpTransferOptions options{.method = "GET", .url = url_};
  if (offset > 0) options.range = HttpByteRange{.start = offset};
  std::shared_ptr<HttpTransfer> transfer;
  {
    std::lock_guard lock(mutex_);
    if (interrupted_) throw IOException("The video stream was stopped.");
    if (transfer_) transfer_->Abort();
    transfer_ = nullptr;
  }
  try {
    transfer = HttpTransfer::Start(std::move(options));
  } catch (const Exception& e) {
    throw IOException(std::string("The video's address cannot be read: ") + e.what());
  }
  {
    std::lock_guard lock(mutex_);
    transfer_ = transfer;
    // An Interrupt that came while the transfer was starting found no pointer to abort, so the
    // flag is checked again once it is stored.
    if (interrupted_) transfer->Abort();
  }
  ++requests_;
  HttpResponseHead head;
  try {
    head = transfer->Response().Result();
  } catch (const HttpFailure& failure) {
    ThrowStreamFailure(failure);
  }
  opened_ = true;
  ended_ = false;
  if (head.statusCode == 206) {
    ranges_ = true;
    if (auto range = head.headers.Get("Content-Range")) size_ = TotalOfContentRange(*range);
    transferPosition_ = offset;
  } else if (head.statusCode == 200) {
    // A server that ignores the range starts from the beginning.
    transferPosition_ = 0;
    if (head.contentLength >= 0) size_ = head.contentLength;
    auto accept = head.headers.Get("Accept-Ranges");
    if (accept && accept->find("bytes") != std::string::npos) ranges_ = true;
  } else if (head.statusCode == 416 && offset > 0) {
    // The offset lies past the end: treated as an empty body, so ReadBody returns 0 and Read
    // reports a plain end.
    ended_ = true;
    transferPosition_ = offset;
  } else {
    throw IOException("The video's server answered " + std::to_string(head.statusCode) +
                      (head.reasonPhrase.empty() ? "" : " " + head.reasonPhrase) + ".");
  }
}

// Returns 0 at the end of the body, and may return less than asked; the transfer position moves by
// what arrived.
std::size_t HttpVideoSource::ReadBody(std::span<uint8_t> buffer) {
  std::shared_ptr<HttpTransfer> transfer;
  {
    std::lock_guard lock(mutex_);
    if (interrupted_) throw IOException("The video stream was stopped.");
    transfer = transfer_;
  }
  if (!transfer || ended_) return 0;
  try {
    std::size_t n = transfer->ReadBody(buffer);
    transferPosition_ += static_cast<int64_t>(n);
    return n;
  } catch (const HttpFailure& failure) {
    ThrowStreamFailure(failure);
  }
}

void HttpVideoSource::ReachPosition() {
  if (opened_ && transferPosition_ == position_) return;
  bool ahead = opened_ && position_ > transferPosition_;
  int64_t distance = position_ - transferPosition_;
  // With ranges, a gap of up to 65536 bytes ahead is read through, as from 1000000 to 1050000; a
  // larger gap or any step back sends a new request. Without ranges, going back restarts at 0.
  if (!opened_ || (ranges_ && !(ahead && distance <= 64 * 1024))) {
    Open(position_);
  } else if (!ahead) {
    if (position_ > kMaxSkipBytes)
      throw IOException("The video's server does not allow seeking in the stream.");
    Open(0);
  }
  // Checked after opening as well, since a server may answer a range request with the whole body
  // from byte 0.
  if (transferPosition_ < position_ && position_ - transferPosition_ > kMaxSkipBytes)
    throw IOException("The video's server does not allow seeking in the stream.");
  std::vector<uint8_t> skip(64 * 1024);
  while (transferPosition_ < position_) {
    auto want = static_cast<std::size_t>(std::min<int64_t>(position_ - transferPosition_, skip.size()));
    if (ReadBody({skip.data(), want}) == 0) break;
  }
}

std::size_t HttpVideoSource::Read(std::span<uint8_t> buffer) {
  if (size_ >= 0 && position_ >= size_) return 0;
  ReachPosition();
  if (transferPosition_ != position_) return 0;
  std::size_t n = ReadBody(buffer);
  position_ += static_cast<int64_t>(n);
  // With a known size, no bytes before that size means a cut stream, not the end; with an unknown
  // size, 0 is taken as the end.
  if (n == 0 && !ended_ && size_ >= 0 && position_ < size_)
    throw IOException("The video stream ended after " + std::to_string(position_) + " of " +
                      std::to_string(size_) + " bytes.");
  return n;
}

bool HttpVideoSource::Seek(int64_t offset) {
  if (offset < 0) return false;
  // The first answer tells the size and whether ranges work, which the checks below need.
  if (!opened_) Open(0);
  if (size_ >= 0 && offset > size_) return false;
  // Going back here means skipping from byte 0, so offsets above 8388608 are refused.
  if (!ranges_ && offset > kMaxSkipBytes && offset < transferPosition_) return false;
  position_ = offset;
  return true;
}

int64_t HttpVideoSource::Size() {
  if (!opened_) Open(0);
  return size_;
}

}  // namespace Engine
