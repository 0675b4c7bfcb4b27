#pragma once
// What a REST request completes with: the status (-1 when no response arrived), the error value
// when the exchange failed, the response headers (none when no response arrived), the request id
// the service sent in "X-Req-ID", and for the typed and in-memory kinds the body.
// `IWebAPIResponse<>` is the body-less form that every kind shares.
#include <memory>
#include <optional>
#include <string>

#include "platform/net/HttpHeaders.h"
#include "web/rest/api/IWebAPIError.h"

namespace VeskWeb {

template <class T = void>
class IWebAPIResponse;

template <>
class IWebAPIResponse<void> {
 public:
  virtual ~IWebAPIResponse() = default;
  virtual int StatusCode() const = 0;
  // True exactly when Error() is set.
  virtual bool HasError() const = 0;
  virtual const std::shared_ptr<const IWebAPIError>& Error() const = 0;
  virtual const ::Engine::HttpHeaders* Headers() const = 0;
  virtual std::optional<std::string> RequestID() const = 0;
};

template <class T>
class IWebAPIResponse : public virtual IWebAPIResponse<void> {
 public:
  virtual const T& Body() const = 0;
};

}  // namespace VeskWeb
