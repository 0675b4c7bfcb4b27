#pragma once
// The transport request over the platform's HTTP stack (Engine::HttpTransfer): HTTP(S) with gzip
// and deflate answers decoded, "User-Agent: VeskWeb/2.5.0" and "Accept: */*" unless the caller
// sets its own, and FTP downloads and uploads. The request body streams from the request stream
// and the response body into the response stream in blocks of 6,144 bytes, on pool threads, the
// counters moving after every block. Failures of the stack become WebException of the matching
// kind; an error status is read like any answer and sets IsStatusError.
#include <atomic>
#include <memory>
#include <optional>
#include <string>

#include "platform/net/HttpTransfer.h"
#include "web/rest/transport/WebException.h"
#include "web/rest/transport/WebRequest.h"

namespace VeskWeb {

class WebRequestNet : public WebRequest {
 public:
  static constexpr std::size_t CopyBufferSize = 6144;

  WebRequestNet(const std::optional<std::string>& method, const std::optional<std::string>& url,
                StreamPtr requestStream = nullptr, StreamPtr responseStream = nullptr);
  ~WebRequestNet() override;

  // The header values joined with ", "; none when absent.
  std::optional<std::string> GetRequestHeader(const std::optional<std::string>& headerName) override;
  void AddRequestHeader(const std::optional<std::string>& headerName,
                        const std::string& headerValue) override;
  void SetRequestHeader(const std::optional<std::string>& headerName,
                        const std::string& headerValue) override;
  ::Engine::HttpHeaders& GetRequestHeaders() override;
  std::optional<std::string> GetResponseHeader(const std::string& headerName) const override;
  // None before an HTTP response has arrived, and for FTP.
  const ::Engine::HttpHeaders* GetResponseHeaders() const override;

  // The platform's failure kind as the transport names it.
  static WebExceptionStatus StatusOf(::Engine::HttpFailureKind kind);
  // The "Range" header's first range: unit, start and end (none: to the end). None drops the
  // header; a range without '-' is an ArgumentException. The stack refuses a unit that is not a
  // token, which fails the send.
  static std::optional<::Engine::HttpByteRange> ParseRange(const std::string& value);

 protected:
  void Dispose(bool disposing) override;
  void OnSend() override;
  void OnAborted() override;
  void OnCompleted() override;
  bool Update() override { return hasCompleted_.load(); }

 private:
  void SendBody(std::shared_ptr<::Engine::HttpTransfer> transfer);
  void StartGetResponse(std::shared_ptr<::Engine::HttpTransfer> transfer);
  void ReadResponse(::Engine::HttpTransfer& transfer, const ::Engine::HttpResponseHead& head);
  std::exception_ptr FailureOf(const std::exception_ptr& error, const std::string& fallbackUrl) const;
  void SetSuccess();
  void SetFailed(std::exception_ptr exception);
  void DropResponseStream();

  ::Engine::HttpHeaders requestHeaders_;
  mutable std::mutex mutex_;
  std::optional<::Engine::HttpHeaders> responseHeaders_;
  std::optional<std::string> finalUrl_;
  std::shared_ptr<::Engine::HttpTransfer> webRequest_;
  std::atomic<bool> hasCompleted_{false};
};

}  // namespace VeskWeb
