/*
 * Fills in the exception's fields and passes the message to the base class.
 */
#include "web/rest/transport/WebException.h"

namespace VeskWeb {

// For failures without a response: the status code and description keep their defaults from the
// class.
WebException::WebException(std::string url, WebExceptionStatus status, const std::string& message,
                           std::exception_ptr innerException)
    : Exception(message), url_(std::move(url)), status_(status), innerException_(std::move(innerException)) {}

// A caller may still pass -1 and no description here, as WebRequest::Abort does.
WebException::WebException(std::string url, WebExceptionStatus status, int statusCode,
                           std::optional<std::string> statusDescription, const std::string& message,
                           std::exception_ptr innerException)
    : Exception(message),
      url_(std::move(url)),
      status_(status),
      statusCode_(statusCode),
      statusDescription_(std::move(statusDescription)),
      innerException_(std::move(innerException)) {}

}  // namespace VeskWeb
