#pragma once
// The entry point of the REST client library for one web service: its base address, one HTTP
// client shared by all its requests (gzip and deflate answers decoded, 100 seconds unless
// `RequestTimeout` says otherwise), the default headers, the user agent
// ("<Product>/<version> VeskWeb/2.5.0") and request compression (JSON bodies of 256 bytes or more
// go gzip-compressed). It creates requests and, called back by them, turns response bodies into
// typed results or error values. It holds no credential and never retries.
//
// Managers are shared: make them with std::make_shared, as the requests keep theirs alive while
// they are in flight. Settings are read when a request is created (and the debug switch when it
// is sent); set them before creating requests.
//
// Debug logging (DebugMode) writes request and response lines at information level; it never
// writes headers, and it masks what would give a credential away: the values of JSON fields and
// query parameters named like tokens, passwords, keys or signatures, and user information in an
// address.
#include <atomic>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "platform/net/HttpClient.h"
#include "platform/net/Uri.h"
#include "platform/runtime/Reflection.h"
#include "web/rest/api/IWebAPIManager.h"

namespace VeskWeb {

template <class T>
class WebAPIRequest;

class WebAPIManager : public IWebAPIManager, public std::enable_shared_from_this<WebAPIManager> {
 public:
  static constexpr std::string_view ContentTypeJson = "application/json";
  static constexpr std::string_view ContentTypeText = "text/plain";
  static constexpr std::string_view ContentTypeXml = "application/xml";
  static constexpr std::string_view ContentEncodingGzip = "gzip";
  static constexpr std::string_view UserAgentHeaderKey = "User-Agent";
  static constexpr std::string_view ContentTypeHeaderKey = "Content-Type";
  static constexpr std::string_view ContentEncodingHeaderKey = "Content-Encoding";
  static constexpr int DefaultTimeout = 100;
  static constexpr int DefaultCompressThreshold = 256;

  // Engine::UriFormatException for text that is no absolute address.
  explicit WebAPIManager(const std::string& baseEndpointUrl);
  // ArgumentNullException("baseEndpointUrl") for none; ArgumentException "The URL is not
  // absolute." for a relative address; the user agent's argument error when the product name or
  // version cannot make a token.
  explicit WebAPIManager(const std::optional<::Engine::Uri>& baseEndpointUrl);
  ~WebAPIManager() override;

  const ::Engine::Uri& BaseEndpointUrl() const { return baseEndpointUrl_; }

  const std::string& UserAgent() const override { return userAgent_; }
  void SetUserAgent(std::string userAgent) override { userAgent_ = std::move(userAgent); }
  int RequestTimeout() const override { return requestTimeout_; }
  void SetRequestTimeout(int seconds) override;
  bool AutoCompress() const override { return autoCompress_; }
  void SetAutoCompress(bool autoCompress) override { autoCompress_ = autoCompress; }
  int AutoCompressThreshold() const override { return autoCompressThreshold_; }
  void SetAutoCompressThreshold(int bytes) override { autoCompressThreshold_ = bytes; }
  HeaderDictionary& DefaultHeaders() override { return defaultHeaders_; }
  bool DebugMode() const override { return debugMode_.load(); }
  void SetDebugMode(bool debugMode) override { debugMode_.store(debugMode); }

  std::shared_ptr<IWebAPIRequestBytes> CreateRequest(const std::optional<std::string>& requestMethod,
                                                     const std::optional<std::string>& functionPath,
                                                     RequestBody requestBody,
                                                     WebAPIResultBytesCallback resultCallback) override;
  std::shared_ptr<IWebAPIRequestFile> CreateRequestFile(const std::optional<std::string>& requestMethod,
                                                        const std::optional<std::string>& functionPath,
                                                        RequestBody requestBody,
                                                        const std::optional<std::string>& filePath,
                                                        WebAPIResultFileCallback resultCallback) override;
  using IWebAPIManager::CreateRequest;
  void Dispose() override;

  // ---- the overridable steps, in their slot order ----
 protected:
  virtual void Dispose(bool disposing);

 public:
  virtual ::Engine::Uri GetFunctionRequestUrl(std::string_view functionPath) const;
  // No bytes and no content type for a null body; otherwise compact JSON as UTF-8 and
  // "application/json".
  virtual std::pair<std::optional<Bytes>, std::optional<std::string>> SerializeRequest(
      RequestBody requestBody);
  // The bytes to send and their content encoding ("gzip", or none).
  virtual std::pair<std::optional<Bytes>, std::optional<std::string>> CompressRequest(
      std::optional<Bytes> bytes);
  // Only for the media type "application/json" exactly: the UTF-8 body parsed into `response`,
  // an instance of `type`. A member template cannot be virtual: the typed form below calls this
  // one with its type's description.
  virtual bool TryParseResponse(const std::optional<std::string>& contentType,
                                std::span<const std::uint8_t> bytes, const ::Engine::TypeInfo& type,
                                void* response);
  template <class T>
  bool TryParseResponse(const std::optional<std::string>& contentType, std::span<const std::uint8_t> bytes,
                        T& response) {
    return TryParseResponse(contentType, bytes, ::Engine::TypeOf<T>(), &response);
  }
  // The service's JSON error object, else the error of a known status ("HTTP_NOT_FOUND", ...);
  // false for another status.
  virtual bool TryParseError(int statusCode, const std::optional<std::string>& contentType,
                             const std::optional<Bytes>& responseBytes, std::shared_ptr<IWebAPIError>& error);
  virtual std::string GetUserAgent();
  virtual std::string GetUserAgentSafeProductName();
  virtual std::string GetUserAgentSafeProductVersion();
  virtual std::string GetProductName();
  virtual std::string GetProductVersion();

  // ---- called back by the requests ----
  const ::Engine::HttpClient& HttpClient() const { return *httpClient_; }
  void LogRequest(std::string_view method, std::string_view requestUrl, const std::optional<Bytes>& body,
                  const std::optional<std::string>& contentType,
                  const std::optional<std::string>& contentEncoding) const;
  void LogResponse(std::string_view responseUrl, int statusCode, const std::optional<Bytes>& body,
                   const std::optional<std::string>& contentType) const;

  // False for GET, HEAD, OPTIONS, DELETE and TRACE, in any case.
  static bool CanRequestMethodHaveBody(std::string_view method);

  // The shared steps of creating any kind; `make` builds the kind from the manager, the
  // upper-cased method, the URL and the body bytes.
  template <class Kind, class Make>
  std::shared_ptr<Kind> CreateRequestOf(const std::optional<std::string>& requestMethod,
                                        const std::optional<std::string>& functionPath,
                                        RequestBody requestBody, Make make);

 protected:
  struct DeferUserAgent {};
  // For subclasses whose product name and version differ: they compute `userAgent` themselves
  // once constructed (a base constructor cannot reach their overrides).
  WebAPIManager(const std::optional<::Engine::Uri>& baseEndpointUrl, DeferUserAgent);
  void InitializeRequest(IWebAPIRequest<>& request, const std::optional<std::string>& contentType,
                         const std::optional<std::string>& contentEncoding);

  std::string userAgent_;

 private:
  ::Engine::Uri PrepareRequest(const std::optional<std::string>& requestMethod,
                               const std::optional<std::string>& functionPath, std::string& method) const;

  std::shared_ptr<::Engine::HttpClient> httpClient_;
  ::Engine::Uri baseEndpointUrl_;  // after httpClient_: made from the constructor's argument
  int requestTimeout_ = 0;
  bool autoCompress_ = true;
  int autoCompressThreshold_ = DefaultCompressThreshold;
  HeaderDictionary defaultHeaders_;
  std::atomic<bool> debugMode_{false};
};

template <class Kind, class Make>
std::shared_ptr<Kind> WebAPIManager::CreateRequestOf(const std::optional<std::string>& requestMethod,
                                                     const std::optional<std::string>& functionPath,
                                                     RequestBody requestBody, Make make) {
  std::string method;
  ::Engine::Uri url = PrepareRequest(requestMethod, functionPath, method);
  if (!requestBody.IsNull() && !CanRequestMethodHaveBody(method))
    throw ::Engine::InvalidOperationException("HTTP " + method + " requests can not have a request body.");
  auto [bytes, contentType] = SerializeRequest(requestBody);
  auto [sent, contentEncoding] = CompressRequest(std::move(bytes));
  std::shared_ptr<Kind> request = make(shared_from_this(), method, url, std::move(sent));
  InitializeRequest(*request, contentType, contentEncoding);
  return request;
}

}  // namespace VeskWeb
