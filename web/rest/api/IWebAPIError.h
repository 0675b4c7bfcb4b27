#pragma once
// The error value of a failed REST exchange (see WebAPIError).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/OrderedMap.h"
#include "platform/runtime/Value.h"

namespace VeskWeb {

using ErrorParameters = ::Engine::OrderedMap<std::string, ::Engine::Value>;
using Bytes = std::vector<std::uint8_t>;

class IWebAPIError {
 public:
  virtual ~IWebAPIError() = default;

  virtual int Code() const = 0;
  virtual const std::optional<std::string>& Name() const = 0;
  virtual const std::optional<std::string>& FieldName() const = 0;
  virtual const std::optional<std::string>& Message() const = 0;
  virtual std::int64_t Value() const = 0;
  virtual const std::optional<ErrorParameters>& Parameters() const = 0;
  virtual int StatusCode() const = 0;
  virtual void SetStatusCode(int statusCode) = 0;
  virtual const std::optional<std::string>& ContentType() const = 0;
  virtual void SetContentType(std::optional<std::string> contentType) = 0;
  virtual const std::optional<Bytes>& ResponseBody() const = 0;
  virtual void SetResponseBody(std::optional<Bytes> responseBody) = 0;
  // ArgumentNullException("parameterKey") for a missing key; false (and `value` null) when the
  // error has no such parameter.
  virtual bool TryGetParameter(const std::optional<std::string>& parameterKey,
                               ::Engine::Value& value) const = 0;
  virtual std::string ToString() const = 0;
};

}  // namespace VeskWeb
