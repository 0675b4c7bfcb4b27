#pragma once
// Web requests over libcurl's multi interface, advanced by `WebRequest::PollAll` once a frame on
// the main thread (a PreUpdate hook of the frame loop); nothing waits for the network. A request is
// configured, sent, and then read when `IsDone()`: a routine can `co_await request.Send()`.
//
//   auto request = Engine::WebRequest::Post(uri, json, "application/json");
//   request.SetTimeout(10);
//   request.SetRedirectLimit(0);
//   co_await request.Send();
//   if (request.Result() != Engine::WebRequestResult::Success) Fail(request.Error());
//
// A `WebRequest` is a handle: copies share one request. When the last handle goes, a request in
// flight is aborted without calling anyone. TLS peers are verified against the system's CA
// bundle (plus an extra CA file a test may set). Use from the main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/runtime/Enum.h"

namespace Engine {

// InProgress until done; ProtocolError: an answer with status 400 or above; ConnectionError: no
// answer (refused, time-out, TLS, redirect limit, aborted); DataProcessingError: the download
// handler refused the body.
VESK_ENUM(WebRequestResult, int, InProgress = 0, Success = 1, ConnectionError = 2, ProtocolError = 3,
          DataProcessingError = 4)

// Receives a response body as it arrives. Handlers that turn the bytes into a texture, an audio
// clip or a bundle derive from it.
class DownloadHandler {
 public:
  virtual ~DownloadHandler() = default;
  // Before the first block: the announced length, -1 when the answer gives none.
  virtual void ReceiveContentLength(std::int64_t length) { (void)length; }
  // One block of the body; false stops the transfer with a DataProcessingError.
  virtual bool ReceiveData(std::span<const std::uint8_t> data) = 0;
  // The whole body has arrived with a success status; false gives a DataProcessingError.
  virtual bool CompleteContent() { return true; }
  // The request failed or was aborted.
  virtual void Abandon() {}
  // Why the handler refused the body; empty while it has not.
  virtual std::string Error() const { return {}; }
  // The body, for handlers that keep it in memory.
  virtual std::span<const std::uint8_t> Data() const { return {}; }
  std::string Text() const;
};

// Keeps the body in memory (the default handler); an error answer's body is kept too. A body
// over WebRequestLimits::maxMemoryBodyBytes (announced or received) stops the transfer with a
// DataProcessingError.
class DownloadHandlerBuffer : public DownloadHandler {
 public:
  void ReceiveContentLength(std::int64_t length) override;
  bool ReceiveData(std::span<const std::uint8_t> data) override;
  std::span<const std::uint8_t> Data() const override { return data_; }
  std::string Error() const override { return error_; }

 protected:
  std::string error_;

 private:
  bool Refuse(std::uint64_t size, std::uint64_t limit);
  std::vector<std::uint8_t> data_;
};

// Streams the body into a file (its folder is made when missing). The file is removed when the
// request fails or is aborted, unless `removeFileOnAbort` is cleared. Writing stops (a
// DataProcessingError) where the file system would keep less than
// WebRequestLimits::minFreeDiskBytes free, announced lengths checked before the first byte.
class DownloadHandlerFile : public DownloadHandler {
 public:
  explicit DownloadHandlerFile(std::string path);
  ~DownloadHandlerFile() override;
  bool removeFileOnAbort = true;

  const std::string& Path() const { return path_; }
  void ReceiveContentLength(std::int64_t length) override;
  bool ReceiveData(std::span<const std::uint8_t> data) override;
  bool CompleteContent() override;
  void Abandon() override;
  std::string Error() const override { return error_; }

 private:
  bool Open();
  std::string path_;
  std::string error_;
  int fd_ = -1;
};

class WebRequestOperation;

// What every request is held to unless it sets its own time-out. Kept per world; the defaults
// apply at the start of each.
struct WebRequestLimits {
  // Memory download handlers stop past this many body bytes.
  std::uint64_t maxMemoryBodyBytes = 256ULL << 20;
  // File download handlers stop before the disk keeps less than this free.
  std::uint64_t minFreeDiskBytes = 64ULL << 20;
  // Seconds to reach the server (TCP and TLS); 0: libcurl's own default.
  int connectTimeoutSeconds = 30;
  // A transfer slower than `lowSpeedBytesPerSecond` for `lowSpeedSeconds` in a row is aborted
  // ("Request timeout"), whether it waits for headers or for the body; 0 seconds: no check. The
  // streamed transfers (HttpTransfer) are held to the same two limits.
  int lowSpeedBytesPerSecond = 1024;
  int lowSpeedSeconds = 30;
};

class WebRequest {
 public:
  // `method` is an HTTP token (letters, digits and !#$%&'*+-.^_`|~), sent upper-cased ("GET",
  // "PATCH", ...); anything else is an ArgumentException. The address is read by libcurl; only
  // http and https are fetched unless SetAllowFileUrls(true).
  WebRequest(std::string_view method, std::string_view url);

  static WebRequest Get(std::string_view url);
  static WebRequest Head(std::string_view url);
  static WebRequest Delete(std::string_view url);
  static WebRequest Post(std::string_view url, std::string_view body, std::string_view contentType);
  static WebRequest Post(std::string_view url, std::span<const std::uint8_t> body,
                         std::string_view contentType);
  static WebRequest Put(std::string_view url, std::string_view body, std::string_view contentType);
  static WebRequest Put(std::string_view url, std::span<const std::uint8_t> body,
                        std::string_view contentType);

  const std::string& Method() const;
  const std::string& Url() const;

  // Configuration; each raises InvalidOperationException "The web request has already been
  // sent." once Send has been called. A header name that is not an HTTP token, or a value holding
  // a control character other than tab (CR, LF, NUL, ...), is an ArgumentException.
  void SetRequestHeader(std::string_view name, std::string_view value);
  std::string GetRequestHeader(std::string_view name) const;  // empty when not set
  void SetBody(std::span<const std::uint8_t> body, std::string_view contentType);
  void SetBody(std::string_view text, std::string_view contentType);
  void SetTimeout(int seconds);  // 0 (the default) or less: no limit
  int Timeout() const;
  void SetRedirectLimit(int limit);   // redirects followed; 0 makes a redirect answer a failure
  int RedirectLimit() const;          // 32 unless set
  void SetUseHttpContinue(bool use);  // the "Expect: 100-continue" handshake on large bodies
  void SetDownloadHandler(std::shared_ptr<DownloadHandler> handler);
  DownloadHandler* GetDownloadHandler() const;
  // Lets a "file://" address be read (never reached through a redirect). Off by default: an
  // address that came from a server must not read local files.
  void SetAllowFileUrls(bool allow);

  // Starts the transfer (it moves on at the next PollAll) and returns its awaitable operation.
  // A second call raises "The web request has already been sent."; a call from another thread
  // than the main one raises InvalidOperationException.
  WebRequestOperation Send();
  // Ends a request in flight: ConnectionError "Request aborted", the file of a file handler is
  // removed and the completion callbacks run. Nothing when the request is already done.
  void Abort();

  bool IsSent() const;
  bool IsDone() const;
  WebRequestResult Result() const;
  const std::string& Error() const;  // empty on success; "HTTP/1.1 404 Not Found" style for status errors
  long ResponseCode() const;         // 0 until an answer has come
  std::string GetResponseHeader(std::string_view name) const;  // any case; repeated ones joined by ", "
  std::vector<std::pair<std::string, std::string>> GetResponseHeaders() const;
  // 0 to 1 (1 once done; 0 while the length is unknown), and bytes moved so far.
  float DownloadProgress() const;
  std::uint64_t DownloadedBytes() const;
  float UploadProgress() const;
  std::uint64_t UploadedBytes() const;
  // The body from the download handler (empty for handlers that keep nothing in memory).
  std::span<const std::uint8_t> Data() const;
  std::string Text() const;

  // Runs `callback` once when the request is done (at once when it already is).
  void OnCompleted(std::function<void(WebRequest&)> callback);

  // Frame hook: moves every transfer on and completes the finished ones. Never blocks. Returns
  // how many ended.
  static int PollAll();
  static int InFlightCount();
  // A PEM file of CA certificates trusted in addition to the system's (tests); empty: none.
  static void SetExtraCaFile(std::string path);
  // The limits of requests sent from now on in this world.
  static WebRequestLimits Limits();
  static void SetLimits(const WebRequestLimits& limits);

  struct State;

 private:
  explicit WebRequest(std::shared_ptr<State> state) : state_(std::move(state)) {}
  std::shared_ptr<State> state_;
  friend class WebRequestOperation;
};

// The sent request as an operation a routine awaits (`IsDone`).
class WebRequestOperation {
 public:
  bool IsDone() const { return request_.IsDone(); }
  float Progress() const { return request_.DownloadProgress(); }
  WebRequest Request() const { return request_; }
  void OnCompleted(std::function<void(WebRequest&)> callback) { request_.OnCompleted(std::move(callback)); }

 private:
  explicit WebRequestOperation(WebRequest request) : request_(std::move(request)) {}
  WebRequest request_;
  friend class WebRequest;
};

}  // namespace Engine
