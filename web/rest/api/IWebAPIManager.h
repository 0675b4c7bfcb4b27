#pragma once
// The REST client library as its users see it: one manager per web service creates requests from
// a method, a function path below the service's base address and an optional body (serialised as
// JSON), with the user agent, the default headers and the compression settings applied. The
// requests are not sent yet: the caller adds its own headers and sends them.
#include <memory>
#include <optional>
#include <string>

#include "web/rest/api/HeaderDictionary.h"
#include "web/rest/api/IWebAPIRequest.h"
#include "web/rest/api/IWebAPIRequestBytes.h"
#include "web/rest/api/IWebAPIRequestFile.h"
#include "web/rest/api/RequestBody.h"

namespace VeskWeb {

class IWebAPIManager {
 public:
  virtual ~IWebAPIManager() = default;

  virtual const std::string& UserAgent() const = 0;
  virtual void SetUserAgent(std::string userAgent) = 0;
  // Seconds; below 1 the client's limit is 100 seconds.
  virtual int RequestTimeout() const = 0;
  virtual void SetRequestTimeout(int seconds) = 0;
  virtual bool AutoCompress() const = 0;
  virtual void SetAutoCompress(bool autoCompress) = 0;
  virtual int AutoCompressThreshold() const = 0;
  virtual void SetAutoCompressThreshold(int bytes) = 0;
  // The live dictionary: entries added here go on every request created afterwards.
  virtual HeaderDictionary& DefaultHeaders() = 0;
  virtual bool DebugMode() const = 0;
  virtual void SetDebugMode(bool debugMode) = 0;

  // The response body in memory.
  virtual std::shared_ptr<IWebAPIRequestBytes> CreateRequest(const std::optional<std::string>& requestMethod,
                                                             const std::optional<std::string>& functionPath,
                                                             RequestBody requestBody,
                                                             WebAPIResultBytesCallback resultCallback) = 0;
  // A successful response body written to the file at `filePath`.
  virtual std::shared_ptr<IWebAPIRequestFile> CreateRequestFile(
      const std::optional<std::string>& requestMethod, const std::optional<std::string>& functionPath,
      RequestBody requestBody, const std::optional<std::string>& filePath,
      WebAPIResultFileCallback resultCallback) = 0;
  // A successful JSON response body parsed into a T (defined in WebAPIRequest.h).
  template <class T>
  std::shared_ptr<IWebAPIRequest<T>> CreateRequest(const std::optional<std::string>& requestMethod,
                                                   const std::optional<std::string>& functionPath,
                                                   RequestBody requestBody,
                                                   WebAPIResultCallback<T> resultCallback);

  virtual void Dispose() = 0;
};

}  // namespace VeskWeb
