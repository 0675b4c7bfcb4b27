/*
 * Carries the details of a failure as plain values fixed at construction, so a handler can branch
 * on the kind of failure instead of parsing the message. WebRequest stores such an exception as an
 * exception_ptr, and callers read it through the request's Exception method.
 */
#pragma once
// A failed transport request: what kind of failure, at which address, and, when a response came
// back, its status code and description (-1 and none otherwise).
#include <exception>
#include <optional>
#include <string>

#include "platform/runtime/Enum.h"
#include "platform/runtime/Errors.h"

namespace VeskWeb {

// The numbers are written out, so inserting a name does not shift the others. Success is 14, not
// 0: a zero value means ConnectFailure, so the status cannot be tested as a boolean for failure.
VESK_ENUM(WebExceptionStatus, int, ConnectFailure = 0, ConnectionClosed = 1, KeepAliveFailure = 2,
          MessageLengthLimitExceeded = 3, NameResolutionFailure = 4, PipelineFailure = 5, ProtocolError = 6,
          ProxyNameResolutionFailure = 7, ReceiveFailure = 8, RequestCanceled = 9,
          RequestProhibitedByProxy = 10, SecureChannelFailure = 11, SendFailure = 12,
          ServerProtocolViolation = 13, Success = 14, Timeout = 15, TrustFailure = 16, UnknownError = 17)

class WebException : public ::Engine::Exception {
 public:
  WebException(std::string url, WebExceptionStatus status, const std::string& message,
               std::exception_ptr innerException = nullptr);
  WebException(std::string url, WebExceptionStatus status, int statusCode,
               std::optional<std::string> statusDescription, const std::string& message,
               std::exception_ptr innerException = nullptr);
  const char* TypeName() const noexcept override { return "WebException"; }

  const std::string& Url() const { return url_; }
  WebExceptionStatus Status() const { return status_; }
  int StatusCode() const { return statusCode_; }
  const std::optional<std::string>& StatusDescription() const { return statusDescription_; }
  // Null when no cause was given, so check it before passing it to std::rethrow_exception.
  std::exception_ptr InnerException() const { return innerException_; }

 private:
  std::string url_;
  WebExceptionStatus status_;
  int statusCode_ = -1;
  std::optional<std::string> statusDescription_;
  std::exception_ptr innerException_;
};

}  // namespace VeskWeb
