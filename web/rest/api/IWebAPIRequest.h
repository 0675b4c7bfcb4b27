#pragma once
// One REST exchange as its caller sees it: created by the manager with its headers filled, then
// adjusted (headers such as "X-Access-Token", query parameters, body, chunked transfer), sent
// once, and completed once with a response that is never none. `IWebAPIRequest<>` holds what
// every kind shares; `IWebAPIRequest<T>` is the kind whose JSON body is parsed into a T.
// Completion callbacks run on a worker thread, in the order added; the library never hands them
// to the main thread.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/net/HttpHeaders.h"
#include "platform/net/Uri.h"
#include "web/rest/api/CallbackList.h"
#include "web/rest/api/IWebAPIError.h"
#include "web/rest/api/IWebAPIResponse.h"
#include "web/rest/api/NameValueCollection.h"

namespace VeskWeb {

template <class T = void>
class IWebAPIRequest;

template <>
class IWebAPIRequest<void> {
 public:
  virtual ~IWebAPIRequest() = default;
  // Upper case.
  virtual const std::string& Method() const = 0;
  // The base address and function path.
  virtual const ::Engine::Uri& URL() const = 0;
  virtual NameValueCollection& QueryParameters() = 0;
  virtual ::Engine::HttpHeaders& Headers() = 0;
  virtual bool ChunkedTransfer() const = 0;
  virtual void SetChunkedTransfer(bool chunkedTransfer) = 0;
  virtual const std::optional<Bytes>& Body() const = 0;
  virtual void SetBody(std::optional<Bytes> body) = 0;
  // Seconds; informational (the manager's client limit applies).
  virtual int Timeout() const = 0;
  virtual void SetTimeout(int timeout) = 0;
  virtual bool IsDone() const = 0;
  // The first call sends; later calls do nothing.
  virtual void SendRequest() = 0;
};

template <class T>
using WebAPIResultCallback =
    std::function<void(IWebAPIRequest<T>& request, const IWebAPIResponse<T>& response)>;

template <class T>
class IWebAPIRequest : public virtual IWebAPIRequest<void> {
 public:
  // Set once the request is done.
  virtual std::shared_ptr<const IWebAPIResponse<T>> Response() const = 0;
  virtual CallbackId AddCompleted(WebAPIResultCallback<T> callback) = 0;
  virtual bool RemoveCompleted(CallbackId id) = 0;
};

}  // namespace VeskWeb
