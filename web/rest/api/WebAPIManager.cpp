#include "web/rest/api/WebAPIManager.h"

#include <errno.h>

#include <algorithm>
#include <cctype>

#include "core/compression/GZip.h"
#include "core/json/Json.h"
#include "core/logging/Logging.h"
#include "platform/runtime/Errors.h"
#include "web/rest/api/RestLogRedaction.h"
#include "web/rest/api/UserAgentBuilder.h"
#include "web/rest/api/VeskWebVersion.h"
#include "web/rest/api/WebAPIError.h"
#include "web/rest/api/WebAPIRequestBytes.h"
#include "web/rest/api/WebAPIRequestFile.h"

namespace VeskWeb {

namespace {

::Engine::Uri CheckedBase(const std::optional<::Engine::Uri>& baseEndpointUrl) {
  if (!baseEndpointUrl) throw ::Engine::ArgumentNullException("baseEndpointUrl");
  if (!baseEndpointUrl->IsAbsoluteUri())
    throw ::Engine::ArgumentException("The URL is not absolute.", "baseEndpointUrl");
  return *baseEndpointUrl;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  return ::Engine::HttpHeaders::NameEquals(a, b);
}

bool IsLoggableText(const std::optional<std::string>& contentType) {
  if (!contentType) return false;
  return EqualsIgnoringCase(*contentType, WebAPIManager::ContentTypeJson) ||
         EqualsIgnoringCase(*contentType, WebAPIManager::ContentTypeText) ||
         EqualsIgnoringCase(*contentType, WebAPIManager::ContentTypeXml);
}

// A body as its log line shows it: JSON with its credentials masked, other text as it is.
std::string LoggedBody(const std::string& contentType, std::string_view text) {
  if (EqualsIgnoringCase(contentType, WebAPIManager::ContentTypeJson))
    return RestLogRedaction::JsonBody(text);
  return std::string(text);
}

std::string_view AsText(const Bytes& bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

const char* StatusName(int statusCode) {
  switch (statusCode) {
    case 400:
      return "HTTP_BAD_REQUEST";
    case 401:
      return "HTTP_UNAUTHORIZED";
    case 403:
      return "HTTP_FORBIDDEN";
    case 404:
      return "HTTP_NOT_FOUND";
    case 429:
      return "HTTP_TOO_MANY_REQUESTS";
    case 500:
      return "HTTP_INTERNAL_SERVER_ERROR";
    case 502:
      return "HTTP_BAD_GATEWAY";
    case 504:
      return "HTTP_GATEWAY_TIMEOUT";
    default:
      return nullptr;
  }
}

}  // namespace

WebAPIManager::WebAPIManager(const std::string& baseEndpointUrl)
    : WebAPIManager(
          std::optional<::Engine::Uri>(::Engine::Uri(baseEndpointUrl, ::Engine::UriKind::Absolute))) {}

WebAPIManager::WebAPIManager(const std::optional<::Engine::Uri>& baseEndpointUrl)
    : WebAPIManager(baseEndpointUrl, DeferUserAgent{}) {
  userAgent_ = GetUserAgent();
}

WebAPIManager::WebAPIManager(const std::optional<::Engine::Uri>& baseEndpointUrl, DeferUserAgent)
    : httpClient_(std::make_shared<::Engine::HttpClient>()), baseEndpointUrl_(CheckedBase(baseEndpointUrl)) {}

WebAPIManager::~WebAPIManager() { Dispose(false); }

void WebAPIManager::Dispose() { Dispose(true); }

void WebAPIManager::Dispose(bool) {}

void WebAPIManager::SetRequestTimeout(int seconds) {
  requestTimeout_ = seconds;
  httpClient_->SetTimeout(std::chrono::seconds(seconds < 1 ? DefaultTimeout : seconds));
}

bool WebAPIManager::CanRequestMethodHaveBody(std::string_view method) {
  for (std::string_view bodiless : {"GET", "HEAD", "OPTIONS", "DELETE", "TRACE"})
    if (EqualsIgnoringCase(method, bodiless)) return false;
  return true;
}

::Engine::Uri WebAPIManager::PrepareRequest(const std::optional<std::string>& requestMethod,
                                            const std::optional<std::string>& functionPath,
                                            std::string& method) const {
  if (!requestMethod) throw ::Engine::ArgumentNullException("requestMethod");
  if (!functionPath) throw ::Engine::ArgumentNullException("functionPath");
  ::Engine::Uri url = GetFunctionRequestUrl(*functionPath);
  method = *requestMethod;
  std::transform(method.begin(), method.end(), method.begin(),
                 [](unsigned char c) { return std::toupper(c); });
  return url;
}

std::shared_ptr<IWebAPIRequestBytes> WebAPIManager::CreateRequest(
    const std::optional<std::string>& requestMethod, const std::optional<std::string>& functionPath,
    RequestBody requestBody, WebAPIResultBytesCallback resultCallback) {
  return CreateRequestOf<WebAPIRequestBytes>(requestMethod, functionPath, requestBody,
                                             [&](std::shared_ptr<WebAPIManager> self, std::string method,
                                                 ::Engine::Uri url, std::optional<Bytes> bytes) {
                                               auto made = std::make_shared<WebAPIRequestBytes>(
                                                   std::move(self), std::move(method), std::move(url),
                                                   std::move(bytes));
                                               if (resultCallback) made->AddCompleted(resultCallback);
                                               return made;
                                             });
}

std::shared_ptr<IWebAPIRequestFile> WebAPIManager::CreateRequestFile(
    const std::optional<std::string>& requestMethod, const std::optional<std::string>& functionPath,
    RequestBody requestBody, const std::optional<std::string>& filePath,
    WebAPIResultFileCallback resultCallback) {
  if (!requestMethod) throw ::Engine::ArgumentNullException("requestMethod");
  if (!functionPath) throw ::Engine::ArgumentNullException("functionPath");
  if (!filePath) throw ::Engine::ArgumentNullException("filePath");
  return CreateRequestOf<WebAPIRequestFile>(requestMethod, functionPath, requestBody,
                                            [&](std::shared_ptr<WebAPIManager> self, std::string method,
                                                ::Engine::Uri url, std::optional<Bytes> bytes) {
                                              auto made = std::make_shared<WebAPIRequestFile>(
                                                  std::move(self), std::move(method), std::move(url),
                                                  std::move(bytes), *filePath);
                                              if (resultCallback) made->AddCompleted(resultCallback);
                                              return made;
                                            });
}

::Engine::Uri WebAPIManager::GetFunctionRequestUrl(std::string_view functionPath) const {
  while (functionPath.starts_with('/')) functionPath.remove_prefix(1);
  const std::string& basePath = baseEndpointUrl_.AbsolutePath();
  std::string path;
  if (basePath.empty() || basePath == "/")
    path = "/" + std::string(functionPath);
  else if (basePath.ends_with('/'))
    path = basePath + std::string(functionPath);
  else
    path = basePath + "/" + std::string(functionPath);
  return baseEndpointUrl_.WithPath(path);
}

std::pair<std::optional<Bytes>, std::optional<std::string>> WebAPIManager::SerializeRequest(
    RequestBody requestBody) {
  if (requestBody.IsNull()) return {std::nullopt, std::nullopt};
  std::string json = Utils::Json::Serialize(requestBody.Data(), *requestBody.Type(), nullptr, true);
  return {Bytes(json.begin(), json.end()), std::string(ContentTypeJson)};
}

std::pair<std::optional<Bytes>, std::optional<std::string>> WebAPIManager::CompressRequest(
    std::optional<Bytes> bytes) {
  if (!bytes || !autoCompress_ || static_cast<long long>(bytes->size()) < autoCompressThreshold_)
    return {std::move(bytes), std::nullopt};
  try {
    return {Utils::IO::Compression::GZip::Compress(*bytes, Utils::IO::Compression::CompressionLevel::Level6),
            std::string(ContentEncodingGzip)};
  } catch (const std::exception& e) {
    Utils::Logging::LogException(e);
    return {std::move(bytes), std::nullopt};
  }
}

void WebAPIManager::InitializeRequest(IWebAPIRequest<>& request,
                                      const std::optional<std::string>& contentType,
                                      const std::optional<std::string>& contentEncoding) {
  if (requestTimeout_ > 0) request.SetTimeout(requestTimeout_);
  auto& headers = request.Headers();
  if (!userAgent_.empty()) headers.Set(UserAgentHeaderKey, userAgent_);
  for (const auto& [name, value] : defaultHeaders_) headers.Set(name, value);
  if (contentType && !contentType->empty()) headers.Set(ContentTypeHeaderKey, *contentType);
  if (contentEncoding && !contentEncoding->empty()) headers.Set(ContentEncodingHeaderKey, *contentEncoding);
}

bool WebAPIManager::TryParseResponse(const std::optional<std::string>& contentType,
                                     std::span<const std::uint8_t> bytes, const ::Engine::TypeInfo& type,
                                     void* response) {
  if (!contentType || *contentType != ContentTypeJson) return false;
  std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  return Utils::Json::TryDeserialize(text, type, response);
}

bool WebAPIManager::TryParseError(int statusCode, const std::optional<std::string>& contentType,
                                  const std::optional<Bytes>& responseBytes,
                                  std::shared_ptr<IWebAPIError>& error) {
  error.reset();
  if (responseBytes && contentType && *contentType == ContentTypeJson) {
    std::shared_ptr<WebAPIError> parsed;
    if (WebAPIError::TryParseJson(AsText(*responseBytes), parsed) && parsed &&
        (parsed->Code() > 0 || !parsed->Name().value_or("").empty())) {
      error = std::move(parsed);
      return true;
    }
  }
  if (const char* name = StatusName(statusCode)) {
    error = std::make_shared<WebAPIError>(WebAPIError::UnknownErrorCode, std::string(name));
    return true;
  }
  return false;
}

void WebAPIManager::LogRequest(std::string_view method, std::string_view requestUrl,
                               const std::optional<Bytes>& body,
                               const std::optional<std::string>& contentType,
                               const std::optional<std::string>& contentEncoding) const {
  std::string url = RestLogRedaction::Url(requestUrl);
  if (!body) {
    Utils::Logging::LogInfo("[API REQUEST] {0} {1}", method, url);
    return;
  }
  if (!IsLoggableText(contentType)) {
    Utils::Logging::LogInfo("[API REQUEST] {0} {1}\nUnsupported content type for logging: {2}", method, url,
                            contentType.value_or(""));
    return;
  }
  Bytes text = *body;
  if (contentEncoding && *contentEncoding == ContentEncodingGzip) {
    try {
      text = Utils::IO::Compression::GZip::Decompress(*body);
    } catch (const std::exception& e) {
      Utils::Logging::LogException(e);
      Utils::Logging::LogInfo("[API REQUEST] {0} {1}\nFailed to decompress the request body: {2}", method,
                              url, std::string(e.what()));
      return;
    }
  }
  Utils::Logging::LogInfo("[API REQUEST] {0} {1}\n{2}", method, url, LoggedBody(*contentType, AsText(text)));
}

void WebAPIManager::LogResponse(std::string_view responseUrl, int statusCode,
                                const std::optional<Bytes>& body,
                                const std::optional<std::string>& contentType) const {
  std::string url = RestLogRedaction::Url(responseUrl);
  if (!body || body->empty()) {
    Utils::Logging::LogInfo("[API RESPONSE] {0} {1}", statusCode, url);
  } else if (IsLoggableText(contentType)) {
    Utils::Logging::LogInfo("[API RESPONSE] {0} {1}\n{2}", statusCode, url,
                            LoggedBody(*contentType, AsText(*body)));
  } else {
    Utils::Logging::LogInfo("[API RESPONSE] {0} {1}\nUnsupported content type for logging: {2}", statusCode,
                            url, contentType.value_or(""));
  }
}

std::string WebAPIManager::GetUserAgent() {
  return UserAgentBuilder()
      .AddProduct(GetUserAgentSafeProductName(), GetUserAgentSafeProductVersion())
      .AddProduct(std::string("VeskWeb"), std::string(VeskWebVersion::VersionString))
      .ToString();
}

std::string WebAPIManager::GetUserAgentSafeProductName() {
  std::string name;
  for (char c : GetProductName())
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) name += c;
  return name;
}

std::string WebAPIManager::GetUserAgentSafeProductVersion() {
  std::string version;
  int dots = 0;
  for (char c : GetProductVersion()) {
    if (c == '.') {
      if (++dots == 3) break;
      version += c;
    } else if (c >= '0' && c <= '9') {
      version += c;
    }
  }
  return version;
}

// A program outside the engine declares no product data: the process name stands for it.
std::string WebAPIManager::GetProductName() { return program_invocation_short_name; }

std::string WebAPIManager::GetProductVersion() { return "1.0.0"; }

}  // namespace VeskWeb
