/*
 * Runs one web request over an HttpTransfer, from building its options to publishing a single
 * outcome. OnSend starts the transfer, then either waits for the response at once or first posts
 * SendBody to the thread pool; both paths meet in StartGetResponse, whose continuation calls
 * ReadResponse and then SetSuccess or SetFailed. Errors raised on those threads pass through
 * FailureOf, which turns them into a WebException. mutex_ guards the transfer, the response
 * headers and the final URL, while streamMutex_ guards the two stream pointers. hasCompleted_
 * makes later outcomes return without effect once one has been recorded.
 */
#include "web/rest/transport/WebRequestNet.h"

#include <algorithm>
#include <cctype>

#include "platform/net/Uri.h"
#include "platform/net/WebRequest.h"
#include "platform/runtime/Errors.h"
#include "platform/runtime/Task.h"
#include "platform/runtime/ThreadPool.h"
#include "web/rest/transport/WebResponseStream.h"
#include "web/rest/transport/WebUtils.h"

namespace VeskWeb {

namespace {

// Strips spaces and tabs only. Text made up of nothing else gives an empty string; for " ab "
// begin is 1 and end is 2, so two characters are kept.
std::string Trim(std::string_view text) {
  auto begin = text.find_first_not_of(" \t");
  if (begin == std::string_view::npos) return {};
  auto end = text.find_last_not_of(" \t");
  return std::string(text.substr(begin, end - begin + 1));
}

std::optional<std::int64_t> NonNegativeInteger(const std::string& text) {
  // Eighteen digits always fit in 64 signed bits, so std::stoll below cannot overflow. The empty
  // check matters because all_of accepts an empty string, which std::stoll would then reject by
  // throwing.
  if (text.empty() || text.size() > 18) return std::nullopt;
  if (!std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); }))
    return std::nullopt;
  return std::stoll(text);
}

// Moves the header out of the collection: its values joined, or none.
std::optional<std::string> Take(::Engine::HttpHeaders& headers, std::string_view name) {
  auto value = headers.Get(name);
  headers.Remove(name);
  return value;
}

}  // namespace

WebRequestNet::WebRequestNet(const std::optional<std::string>& method, const std::optional<std::string>& url,
                             StreamPtr requestStream, StreamPtr responseStream)
    : WebRequest(method, url, std::move(requestStream), std::move(responseStream)) {}

WebRequestNet::~WebRequestNet() {
  std::shared_ptr<::Engine::HttpTransfer> transfer;
  {
    std::lock_guard lock(mutex_);
    // Moving the pointer out empties the member, so the transfer is aborted through the local
    // pointer after the lock has been released.
    transfer = std::move(webRequest_);
  }
  if (transfer) transfer->Abort();
}

std::optional<std::string> WebRequestNet::GetRequestHeader(const std::optional<std::string>& headerName) {
  if (!headerName) throw ::Engine::ArgumentNullException("headerName");
  return requestHeaders_.Get(*headerName);
}

void WebRequestNet::AddRequestHeader(const std::optional<std::string>& headerName,
                                     const std::string& headerValue) {
  // The sent check comes first, so after the send the call is refused for that reason even when
  // the name is missing too.
  CheckNotSent();
  if (!headerName) throw ::Engine::ArgumentNullException("headerName");
  requestHeaders_.Add(*headerName, headerValue);
}

void WebRequestNet::SetRequestHeader(const std::optional<std::string>& headerName,
                                     const std::string& headerValue) {
  CheckNotSent();
  if (!headerName) throw ::Engine::ArgumentNullException("headerName");
  requestHeaders_.Set(*headerName, headerValue);
}

::Engine::HttpHeaders& WebRequestNet::GetRequestHeaders() { return requestHeaders_; }

std::optional<std::string> WebRequestNet::GetResponseHeader(const std::string& headerName) const {
  // The lock is needed because ReadResponse fills responseHeaders_ on another thread while callers
  // may already be asking.
  std::lock_guard lock(mutex_);
  if (!responseHeaders_) return std::nullopt;
  return responseHeaders_->Get(headerName);
}

const ::Engine::HttpHeaders* WebRequestNet::GetResponseHeaders() const {
  std::lock_guard lock(mutex_);
  return responseHeaders_ ? &*responseHeaders_ : nullptr;
}

WebExceptionStatus WebRequestNet::StatusOf(::Engine::HttpFailureKind kind) {
  using K = ::Engine::HttpFailureKind;
  switch (kind) {
    case K::NameResolutionFailure:
      return WebExceptionStatus::NameResolutionFailure;
    case K::ConnectFailure:
      return WebExceptionStatus::ConnectFailure;
    case K::SendFailure:
      return WebExceptionStatus::SendFailure;
    case K::ReceiveFailure:
      return WebExceptionStatus::ReceiveFailure;
    case K::ConnectionClosed:
      return WebExceptionStatus::ConnectionClosed;
    case K::TrustFailure:
      return WebExceptionStatus::TrustFailure;
    case K::SecureChannelFailure:
      return WebExceptionStatus::SecureChannelFailure;
    case K::ServerProtocolViolation:
      return WebExceptionStatus::ServerProtocolViolation;
    case K::Timeout:
      return WebExceptionStatus::Timeout;
    case K::RequestCanceled:
      return WebExceptionStatus::RequestCanceled;
    case K::MessageLengthLimitExceeded:
      return WebExceptionStatus::MessageLengthLimitExceeded;
    case K::ProxyNameResolutionFailure:
      return WebExceptionStatus::ProxyNameResolutionFailure;
    case K::ProtocolError:
      return WebExceptionStatus::ProtocolError;
    // A platform kind without a case of its own still yields a usable status.
    default:
      return WebExceptionStatus::UnknownError;
  }
}

// Reads "bytes=200-100" as unit "bytes" and start 200, with the end raised from 100 to 200, which
// asks for the single byte at 200. Text without '=' or with a blank unit gives none before the '-'
// is looked for, so "lines" is dropped while "lines=5" throws.
std::optional<::Engine::HttpByteRange> WebRequestNet::ParseRange(const std::string& value) {
  auto equals = value.find('=');
  if (equals == std::string::npos) return std::nullopt;
  std::string unit = Trim(std::string_view(value).substr(0, equals));
  if (unit.empty()) return std::nullopt;
  std::string_view set = std::string_view(value).substr(equals + 1);
  // Without a comma find returns npos and substr takes the whole set; in "bytes=0-9,20-29" only
  // "0-9" is used.
  std::string first = Trim(set.substr(0, set.find(',')));
  auto dash = first.find('-');
  if (dash == std::string::npos)
    throw ::Engine::ArgumentException("The range '" + first + "' has no '-'.", "value");
  auto start = NonNegativeInteger(Trim(std::string_view(first).substr(0, dash)));
  // A start that is not a plain number gives none. That includes the suffix form "bytes=-500",
  // whose start is empty, so such a request goes out without a range.
  if (!start) return std::nullopt;
  ::Engine::HttpByteRange range{unit, *start, std::nullopt};
  // An end that is missing or not a number leaves range.end unset, so "100-" runs to the end of
  // the resource.
  if (auto end = NonNegativeInteger(Trim(std::string_view(first).substr(dash + 1))))
    range.end = std::max(*end, *start);
  return range;
}

// Prepares everything that can be refused before the transfer starts, so an invalid header or
// range throws out of the send on the calling thread. Request headers are applied for http and
// https only; other schemes get the method, URL, timeout and body settings.
void WebRequestNet::OnSend() {
  ::Engine::Uri uri(URL(), ::Engine::UriKind::Absolute);
  bool http = uri.Scheme() == "http" || uri.Scheme() == "https";
  ::Engine::HttpTransferOptions options;
  options.method = Method();
  options.url = URL();
  // Timeout() counts seconds. The cast comes before the multiplication so that the product is
  // formed in long long.
  options.timeout = std::chrono::milliseconds(static_cast<long long>(Timeout()) * 1000);
  StreamPtr body;
  {
    std::lock_guard lock(streamMutex_);
    // The local copy keeps the stream object alive even if Dispose resets the member in the
    // meantime.
    body = requestStream_;
  }
  if (body) {
    options.streamedBody = true;
    options.chunked = ChunkedTransfer();
    // Counts what is left from the current position: a 10,000-byte stream already read to 4,000
    // announces 6,000. A stream that cannot seek has no known length and is given as -1.
    options.bodyLength = body->CanSeek() ? body->Length() - body->Position() : -1;
  }
  if (http) {
    options.decompress = true;
    ::Engine::HttpHeaders headers = requestHeaders_;
    // These are removed from the local copy, so the caller's values are not passed on while
    // requestHeaders_ still shows them.
    for (const char* dropped : {"Connection", "Content-Length", "Date", "Expect", "Host"})
      headers.Remove(dropped);
    // Each Take also removes the header from the copy, which keeps the loop over the remaining
    // fields from sending it a second time.
    std::string accept = Take(headers, "Accept").value_or("*/*");
    std::optional<std::string> contentType = Take(headers, "Content-Type");
    std::optional<std::string> ifModifiedSince = Take(headers, "If-Modified-Since");
    std::optional<std::string> range = Take(headers, "Range");
    std::optional<std::string> referer = Take(headers, "Referer");
    std::string userAgent = Take(headers, "User-Agent").value_or(DefaultUserAgent());
    std::vector<std::pair<std::string, std::string>> wire = {{"User-Agent", userAgent}, {"Accept", accept}};
    if (contentType) wire.emplace_back("Content-Type", *contentType);
    ::Engine::DateTime date;
    // The date is parsed and written again in the HTTP form. Text that does not parse, such as
    // "yesterday", leaves the header out without failing the send.
    if (ifModifiedSince && WebUtils::ParseHttpDate(*ifModifiedSince, date))
      wire.emplace_back("If-Modified-Since", WebUtils::GetHttpDate(date));
    // The range travels as an option and not in the wire list; ParseRange may throw here or return
    // none.
    if (range) options.range = ParseRange(*range);
    if (referer) wire.emplace_back("Referer", *referer);
    // Each value gets its own entry, so a name added twice goes out as two header fields.
    for (const auto& field : headers.Fields())
      for (const auto& value : field.values) wire.emplace_back(field.name, value);
    // The whole list is checked before the transfer starts. A value holding a line break could
    // otherwise end its header early and begin another.
    for (const auto& [name, value] : wire) {
      if (!::Engine::HttpHeaders::IsValidName(name) || !::Engine::HttpHeaders::IsValidValue(value)) {
        auto refusal = std::make_exception_ptr(::Engine::ArgumentException(
            "The header name is not a token, or its value holds a control character.", "value"));
        // throw_with_nested attaches the exception being handled at that moment, so the refusal is
        // thrown and caught first to become the inner cause.
        try {
          std::rethrow_exception(refusal);
        } catch (...) {
          std::throw_with_nested(
              ::Engine::InvalidOperationException("Unable to set header (" + name + ") value: " + value));
        }
      }
    }
    options.headers = std::move(wire);
  }

  auto transfer = ::Engine::HttpTransfer::Start(std::move(options));
  {
    // The transfer is stored before any continuation or upload begins. The continuation resets
    // webRequest_ when it ends, so storing it later could put a finished transfer back.
    std::lock_guard lock(mutex_);
    webRequest_ = transfer;
  }
  if (!body) {
    // With nothing to upload, the upload counts as finished at once.
    hasFinishedUploading_.store(true);
    StartGetResponse(transfer);
    return;
  }
  // An unknown length is kept as 0 here, unlike the -1 given to the transfer.
  bytesToUpload_.store(body->CanSeek() ? body->Length() - body->Position() : 0);
  // The shared pointer keeps this request alive until the pool has run the upload.
  auto self = std::static_pointer_cast<WebRequestNet>(shared_from_this());
  ::Engine::ThreadPool::Default().Post([self, transfer] { self->SendBody(transfer); });
}

// Copies the request stream to the transfer on a pool thread, one block at a time, and goes on to
// the response only if the whole body went. With full blocks, 10,000 bytes go as 6,144 and then
// 3,856.
void WebRequestNet::SendBody(std::shared_ptr<::Engine::HttpTransfer> transfer) {
  bool failed = false;
  try {
    StreamPtr body;
    {
      std::lock_guard lock(streamMutex_);
      body = requestStream_;
    }
    if (body) {
      std::uint8_t block[CopyBufferSize];
      while (std::size_t n = body->Read(block)) {
        transfer->WriteBody({block, n});
        uploadedBytes_.fetch_add(static_cast<std::int64_t>(n));
      }
    }
    transfer->CompleteBody();
  } catch (...) {
    failed = true;
    // The outcome is published here, from the original error, before the transfer is aborted
    // further down.
    SetFailed(FailureOf(std::current_exception(), transfer->Url()));
  }
  // Runs after success and failure alike. On success it comes before the response is requested, so
  // the stream is already closed when a Done callback runs.
  if (CloseRequestStream()) {
    std::lock_guard lock(streamMutex_);
    if (requestStream_) requestStream_->Close();
    requestStream_.reset();
  }
  // Returning here means that no response is awaited after a failed upload.
  if (failed) {
    transfer->Abort();
    return;
  }
  hasFinishedUploading_.store(true);
  StartGetResponse(std::move(transfer));
}

void WebRequestNet::StartGetResponse(std::shared_ptr<::Engine::HttpTransfer> transfer) {
  auto self = std::static_pointer_cast<WebRequestNet>(shared_from_this());
  // The lambda holds both the request and the transfer, so neither is destroyed while the response
  // is outstanding.
  transfer->Response().ContinueWith([self, transfer](::Engine::Task<::Engine::HttpResponseHead> done) {
    try {
      // An exception from Result() or from reading the body ends in the same catch block and
      // becomes the request's failure.
      self->ReadResponse(*transfer, done.Result());
      self->SetSuccess();
    } catch (...) {
      self->SetFailed(self->FailureOf(std::current_exception(), transfer->Url()));
    }
    // Once the outcome is set the transfer is let go, so a later OnAborted or Dispose finds
    // nothing to abort.
    std::lock_guard lock(self->mutex_);
    self->webRequest_.reset();
  });
}

// Records the head before touching the body, so that a connection breaking midway still leaves the
// status, headers and final URL available, the last of these for FailureOf.
void WebRequestNet::ReadResponse(::Engine::HttpTransfer& transfer, const ::Engine::HttpResponseHead& head) {
  {
    std::lock_guard lock(mutex_);
    finalUrl_ = head.finalUrl;
    if (head.isHttp) {
      ::Engine::HttpHeaders headers;
      // Get returns the joined values and Set replaces, so every name ends up with one combined
      // value even if it occurs more than once.
      for (const auto& field : head.headers.Fields()) headers.Set(field.name, *head.headers.Get(field.name));
      responseHeaders_ = std::move(headers);
    }
  }
  SetStatusCode(head.statusCode);
  // A length of zero or less leaves the counter as it was, so an answer of unknown size has no
  // expected total.
  if (head.contentLength >= 1) bytesToDownload_.store(head.contentLength);
  StreamPtr out;
  {
    std::lock_guard lock(streamMutex_);
    out = responseStream_;
  }
  // The default response stream is memory: a body past the world's in-memory limit is cut off,
  // whatever the server (or an address taken from its answer) sends. A caller's stream takes it all.
  const std::uint64_t limit = dynamic_cast<WebResponseStream*>(out.get())
                                  ? ::Engine::WebRequest::Limits().maxMemoryBodyBytes
                                  : UINT64_MAX;
  std::uint64_t total = 0;
  std::uint8_t block[CopyBufferSize];
  while (std::size_t n = transfer.ReadBody(block)) {
    total += n;
    // The check precedes the write, so the block that crosses the limit is not stored. With a
    // limit of 50,000 and full blocks, eight give 49,152 bytes and the ninth would make 55,296,
    // which throws. A body of exactly 50,000 passes.
    if (total > limit) {
      transfer.Abort();
      throw ::Engine::HttpFailure(::Engine::HttpFailureKind::MessageLengthLimitExceeded, head.finalUrl,
                                  "The response body is larger than " + std::to_string(limit) + " bytes.");
    }
    // Without a response stream the body is still read to its end and counted.
    if (out) out->Write({block, n});
    downloadedBytes_.fetch_add(static_cast<std::int64_t>(n));
  }
  // Reached only when the body ended normally; the limit and a broken connection both leave by
  // exception.
  hasFinishedDownloading_.store(true);
}

// Rethrows the stored error to sort it by type. The URL is the final one seen by ReadResponse if
// there is one, then the one in the failure's own response, then the fallback. The original error
// is passed along in the new exception.
std::exception_ptr WebRequestNet::FailureOf(const std::exception_ptr& error,
                                            const std::string& fallbackUrl) const {
  std::optional<std::string> remembered;
  {
    std::lock_guard lock(mutex_);
    remembered = finalUrl_;
  }
  try {
    std::rethrow_exception(error);
  } catch (const ::Engine::HttpFailure& failure) {
    // Stays -1, with no description, when the failure carries no response with a positive status.
    int statusCode = -1;
    std::optional<std::string> description;
    std::string url = remembered.value_or(failure.Response() ? failure.Response()->finalUrl : fallbackUrl);
    if (failure.Response() && failure.Response()->statusCode > 0) {
      statusCode = failure.Response()->statusCode;
      description = failure.Response()->reasonPhrase;
    }
    return std::make_exception_ptr(
        WebException(url, StatusOf(failure.Kind()), statusCode, description, failure.what(), error));
  } catch (const WebException&) {
    // Already in the transport's own form, so it is handed back without another wrapper.
    return error;
  } catch (const std::exception& other) {
    return std::make_exception_ptr(WebException(remembered.value_or(fallbackUrl),
                                                WebExceptionStatus::UnknownError, -1, std::nullopt,
                                                other.what(), error));
  }
}

void WebRequestNet::DropResponseStream() {
  if (!CloseResponseStream()) return;
  std::lock_guard lock(streamMutex_);
  if (responseStream_) responseStream_->Close();
  responseStream_.reset();
}

// Drops the stream before reporting completion, so a Done callback finds a stream that was to be
// closed already closed.
void WebRequestNet::SetSuccess() {
  if (hasCompleted_.load()) return;
  DropResponseStream();
  hasCompleted_.store(true);
  SetAsDone();
}

void WebRequestNet::SetFailed(std::exception_ptr exception) {
  if (hasCompleted_.load()) return;
  DropResponseStream();
  // The exception is stored before hasCompleted_ is set, so a thread that sees the flag through
  // Update can also find the error.
  SetException(std::move(exception));
  hasCompleted_.store(true);
  SetAsDone();
}

// Setting the flag makes a SetSuccess or SetFailed that arrives afterwards from a pool thread
// return at once.
void WebRequestNet::OnCompleted() { hasCompleted_.store(true); }

void WebRequestNet::OnAborted() {
  std::shared_ptr<::Engine::HttpTransfer> transfer;
  {
    std::lock_guard lock(mutex_);
    // Copied and not moved, so the member stays set until the continuation resets it. Abort runs
    // outside the lock because the continuation it may set off needs mutex_ as well.
    transfer = webRequest_;
  }
  if (transfer) transfer->Abort();
}

// Streams are closed only on an explicit dispose and only where the matching close flag is set;
// the transfer is aborted in either case. The stream lock is released before mutex_ is taken, so
// the two are not held together.
void WebRequestNet::Dispose(bool disposing) {
  if (disposing) {
    std::lock_guard lock(streamMutex_);
    if (CloseRequestStream() && requestStream_) {
      requestStream_->Close();
      requestStream_.reset();
    }
    if (CloseResponseStream() && responseStream_) {
      responseStream_->Close();
      responseStream_.reset();
    }
  }
  std::shared_ptr<::Engine::HttpTransfer> transfer;
  {
    std::lock_guard lock(mutex_);
    transfer = std::move(webRequest_);
  }
  if (transfer) transfer->Abort();
}

}  // namespace VeskWeb
