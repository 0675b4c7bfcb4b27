#pragma once
// The base of every transport request and the registry that picks an implementation by the
// address's scheme (built in: WebRequestNet for http, https and ftp; the platform's stack refuses
// to send ftp). The base keeps the configuration, the counters and the once-only finish: of the
// completing pool thread, a polling caller and an aborting one, exactly one runs OnCompleted and
// the Done callbacks.
//
//   auto request = VeskWeb::WebRequest::CreateRequest("GET", url);
//   request->AddDone([](VeskWeb::IWebRequest& done) { ... });   // on a pool thread
//   request->Send();
//
// Requests are shared: the phases in flight keep theirs alive. A routine may `co_await` a request
// pointer: it is polled once a frame until done.
#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "web/rest/api/CallbackList.h"
#include "web/rest/transport/IWebRequest.h"
#include "web/rest/transport/IWebRequestFactory.h"

namespace VeskWeb {

class WebRequest : public IWebRequest, public std::enable_shared_from_this<WebRequest> {
 public:
  static constexpr int InitialResponseStreamLength = 65536;
  // "VeskWeb/2.5.0".
  static std::string DefaultUserAgent();

  ~WebRequest() override;

  const std::string& Method() const override { return method_; }
  void SetMethod(const std::optional<std::string>& value) override;
  const std::string& URL() const override { return url_; }
  void SetURL(const std::optional<std::string>& value) override;
  int Timeout() const override { return timeout_; }
  void SetTimeout(int value) override;
  bool ChunkedTransfer() const override { return chunkedTransfer_; }
  void SetChunkedTransfer(bool value) override;
  const StreamPtr& RequestStream() const override { return requestStream_; }
  void SetRequestStream(StreamPtr value) override;
  const StreamPtr& ResponseStream() const override { return responseStream_; }
  void SetResponseStream(StreamPtr value) override;
  bool CloseRequestStream() const override { return closeRequestStream_; }
  void SetCloseRequestStream(bool value) override;
  bool CloseResponseStream() const override { return closeResponseStream_; }
  void SetCloseResponseStream(bool value) override;
  bool IsAsync() const override { return isAsync_; }
  void SetIsAsync(bool value) override;

  bool IsSent() const override { return isSent_.load(); }
  bool IsDone() const override;
  bool IsError() const override;
  bool WasAborted() const override { return wasAborted_.load(); }
  std::exception_ptr Exception() const override;
  int StatusCode() const override { return statusCode_.load(); }
  bool IsStatusError() const override { return isStatusError_.load(); }
  std::int64_t DownloadedBytes() const override { return downloadedBytes_.load(); }
  std::int64_t BytesToDownload() const override { return bytesToDownload_.load(); }
  float DownloadProgress() const override;
  std::int64_t UploadedBytes() const override { return uploadedBytes_.load(); }
  std::int64_t BytesToUpload() const override { return bytesToUpload_.load(); }
  float UploadProgress() const override;

  WebRequestCallbackId AddDone(WebRequestCallback callback) override { return doneInvoker_.Add(callback); }
  bool RemoveDone(WebRequestCallbackId id) override { return doneInvoker_.Remove(id); }

  // "The web request has already been sent." on a second call. Creates the default response
  // stream when none is set, then starts the implementation; errors it raises while starting
  // leave here.
  void Send() override;
  // "The web request has already finished." once done; otherwise finishes the request as
  // cancelled, on this thread, then aborts the platform request.
  void Abort() override;

  void WaitUntilDone() override;
  bool WaitUntilDone(int timeout) override;
  // Polls as IsDone does; the same answer.
  bool UpdateRequestStatus() { return IsDone(); }
  // As an enumerator: polls and answers whether to go on (not yet done).
  bool MoveNext() { return !IsDone(); }

  // Drops the Done callbacks and releases the request; it neither finishes it nor calls anyone.
  void Dispose();

  // ---- the registry ----
  // ArgumentNullException("scheme" / "factory").
  static void RegisterFactory(const std::optional<std::string>& scheme,
                              std::shared_ptr<IWebRequestFactory> factory);
  static bool UnregisterFactory(const std::optional<std::string>& scheme,
                                const std::shared_ptr<IWebRequestFactory>& factory);
  // None when no factory serves the scheme; Engine::UriFormatException for no absolute address.
  static std::shared_ptr<IWebRequest> CreateRequest(const std::optional<std::string>& method,
                                                    const std::optional<std::string>& url);
  static std::shared_ptr<IWebRequest> CreateRequest(const std::optional<std::string>& method,
                                                    const std::optional<std::string>& url,
                                                    StreamPtr requestStream, StreamPtr responseStream);
  // The response body, read from its start in blocks of 6,144 bytes; none without a response
  // stream. ArgumentNullException("webRequest").
  static std::optional<std::vector<std::uint8_t>> GetBytes(IWebRequest* webRequest);
  // The response body as UTF-8 text, or decoded from the named character set (an ICU converter
  // name: "UTF-16LE", "ISO-8859-1", ...); the response stream is closed afterwards. None without a
  // response stream; ArgumentNullException("webRequest" / "encoding").
  static std::optional<std::string> GetText(IWebRequest* webRequest);
  static std::optional<std::string> GetText(IWebRequest* webRequest, const char* encoding);

 protected:
  WebRequest(const std::optional<std::string>& method, const std::optional<std::string>& url,
             StreamPtr requestStream = nullptr, StreamPtr responseStream = nullptr);

  virtual void Dispose(bool disposing) = 0;
  virtual void OnSend() = 0;
  virtual void OnAborted() = 0;
  virtual void OnCompleted() {}
  // Whether the implementation has finished.
  virtual bool Update() = 0;

  // The once-only finish: OnCompleted, then the Done callbacks.
  void SetAsDone();
  void SetException(std::exception_ptr exception);
  void SetStatusCode(int statusCode);
  void CheckNotSent() const;

  std::atomic<std::int64_t> downloadedBytes_{0}, bytesToDownload_{0};
  std::atomic<std::int64_t> uploadedBytes_{0}, bytesToUpload_{0};
  std::atomic<bool> hasFinishedDownloading_{false}, hasFinishedUploading_{false};
  // Guards the streams, which the phases and Dispose may drop.
  mutable std::mutex streamMutex_;
  StreamPtr requestStream_;
  StreamPtr responseStream_;

 private:
  std::string method_;
  std::string url_;
  int timeout_ = 0;
  bool chunkedTransfer_ = false;
  bool isAsync_ = true;
  bool closeRequestStream_ = true;
  bool closeResponseStream_ = false;
  std::atomic<bool> wasAborted_{false};
  std::atomic<bool> isSent_{false};
  std::atomic<bool> isDone_{false};
  mutable std::mutex exceptionMutex_;
  std::exception_ptr exception_;
  std::atomic<int> statusCode_{0};
  std::atomic<bool> isStatusError_{false};
  CallbackList<IWebRequest&> doneInvoker_;
};

}  // namespace VeskWeb
