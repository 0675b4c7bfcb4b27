#pragma once
// A transport request: one request to an address over the platform's HTTP stack (HTTP, HTTPS,
// FTP). It streams an optional request body from a stream and the response body into a stream,
// counts the bytes moved both ways, finishes exactly once (success, failure or cancellation) and
// then calls its Done callbacks, on the thread that finished it (normally a pool thread).
// Configuration is frozen once sent. An error status is no failure: check IsError (transport
// failure, see Exception) and IsStatusError (status 400 or above) both.
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/io/Stream.h"
#include "platform/net/HttpHeaders.h"

namespace VeskWeb {

class IWebRequest;
using WebRequestCallback = std::function<void(IWebRequest& request)>;
using WebRequestCallbackId = std::uint64_t;
using StreamPtr = std::shared_ptr<Utils::IO::Stream>;

class IWebRequest {
 public:
  virtual ~IWebRequest() = default;

  virtual const std::string& Method() const = 0;
  virtual void SetMethod(const std::optional<std::string>& value) = 0;
  virtual const std::string& URL() const = 0;
  virtual void SetURL(const std::optional<std::string>& value) = 0;
  // Whole seconds; 0 means no limit.
  virtual int Timeout() const = 0;
  virtual void SetTimeout(int value) = 0;
  virtual bool ChunkedTransfer() const = 0;
  virtual void SetChunkedTransfer(bool value) = 0;
  virtual const StreamPtr& RequestStream() const = 0;
  virtual void SetRequestStream(StreamPtr value) = 0;
  virtual const StreamPtr& ResponseStream() const = 0;
  virtual void SetResponseStream(StreamPtr value) = 0;
  virtual bool CloseRequestStream() const = 0;
  virtual void SetCloseRequestStream(bool value) = 0;
  virtual bool CloseResponseStream() const = 0;
  virtual void SetCloseResponseStream(bool value) = 0;
  virtual bool IsAsync() const = 0;
  virtual void SetIsAsync(bool value) = 0;

  virtual bool IsSent() const = 0;
  // Polls a sent, unfinished request.
  virtual bool IsDone() const = 0;
  virtual bool IsError() const = 0;
  virtual bool WasAborted() const = 0;
  virtual std::exception_ptr Exception() const = 0;
  virtual int StatusCode() const = 0;
  virtual bool IsStatusError() const = 0;
  virtual std::int64_t DownloadedBytes() const = 0;
  virtual std::int64_t BytesToDownload() const = 0;
  virtual float DownloadProgress() const = 0;
  virtual std::int64_t UploadedBytes() const = 0;
  virtual std::int64_t BytesToUpload() const = 0;
  virtual float UploadProgress() const = 0;

  virtual WebRequestCallbackId AddDone(WebRequestCallback callback) = 0;
  virtual bool RemoveDone(WebRequestCallbackId id) = 0;

  virtual void Send() = 0;
  virtual void Abort() = 0;

  virtual std::optional<std::string> GetRequestHeader(const std::optional<std::string>& headerName) = 0;
  virtual void AddRequestHeader(const std::optional<std::string>& headerName,
                                const std::string& headerValue) = 0;
  virtual void SetRequestHeader(const std::optional<std::string>& headerName,
                                const std::string& headerValue) = 0;
  virtual ::Engine::HttpHeaders& GetRequestHeaders() = 0;
  virtual std::optional<std::string> GetResponseHeader(const std::string& headerName) const = 0;
  virtual const ::Engine::HttpHeaders* GetResponseHeaders() const = 0;

  // Blocks the calling thread, polling every 10 ms, until the request is done.
  virtual void WaitUntilDone() = 0;
  // Milliseconds: 0 polls once, a negative value waits without limit; whether it is done.
  virtual bool WaitUntilDone(int timeout) = 0;
};

}  // namespace VeskWeb
