/*
 * Keeps the outcome of a request in two layers: the void specialization holds status, error and
 * headers, and the general template adds a body of type T. Callers that need no body can work with
 * the first layer alone.
 */
#pragma once
// The response of a REST request; immutable once built (the error's status, media type and body
// are filled in before).
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "web/rest/api/IWebAPIResponse.h"

namespace VeskWeb {

template <class T = void>
class WebAPIResponse;

// This specialization must stand before the general template, which derives from it and needs it
// complete.
template <>
class WebAPIResponse<void> : public virtual IWebAPIResponse<void> {
 public:
  static constexpr std::string_view RequestIDHeaderName = "X-Req-ID";

  WebAPIResponse(int statusCode, std::shared_ptr<const IWebAPIError> error,
                 std::optional<::Engine::HttpHeaders> headers)
      : statusCode_(statusCode), error_(std::move(error)), headers_(std::move(headers)) {}

  int StatusCode() const override { return statusCode_; }
  bool HasError() const override { return error_ != nullptr; }
  const std::shared_ptr<const IWebAPIError>& Error() const override { return error_; }
  // The pointer refers into this object and is valid only while the response lives; it is null if
  // no headers were received.
  const ::Engine::HttpHeaders* Headers() const override { return headers_ ? &*headers_ : nullptr; }
  // The first value of "X-Req-ID", the name in any case.
  std::optional<std::string> RequestID() const override {
    if (!headers_) return std::nullopt;
    auto values = headers_->Values(RequestIDHeaderName);
    if (values.empty()) return std::nullopt;
    return values.front();
  }

 private:
  int statusCode_;
  std::shared_ptr<const IWebAPIError> error_;
  std::optional<::Engine::HttpHeaders> headers_;
};

template <class T>
class WebAPIResponse final : public WebAPIResponse<void>, public IWebAPIResponse<T> {
 public:
  // A body is required even with an error, so Body() always has a value to return.
  WebAPIResponse(int statusCode, std::shared_ptr<const IWebAPIError> error,
                 std::optional<::Engine::HttpHeaders> headers, T body)
      : WebAPIResponse<void>(statusCode, std::move(error), std::move(headers)), body_(std::move(body)) {}

  const T& Body() const override { return body_; }

 private:
  T body_;
};

}  // namespace VeskWeb
