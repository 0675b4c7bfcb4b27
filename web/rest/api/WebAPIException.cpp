#include "web/rest/api/WebAPIException.h"

#include <algorithm>
#include <cctype>

#include "web/rest/api/WebAPIError.h"

namespace VeskWeb {

namespace {
std::string RequiredName(std::optional<std::string> name) {
  if (!name) throw ::Engine::ArgumentNullException("errorName");
  return std::move(*name);
}
const std::shared_ptr<const IWebAPIError>& RequiredError(const std::shared_ptr<const IWebAPIError>& error) {
  if (!error) throw ::Engine::ArgumentNullException("error");
  return error;
}
}  // namespace

WebAPIException::WebAPIException(const std::string& message, std::exception_ptr innerException)
    : Exception(message),
      errorName_(WebAPIError::ClientExceptionErrorName),
      innerException_(std::move(innerException)) {}

WebAPIException::WebAPIException(const std::string& message, int errorCode,
                                 std::optional<std::string> errorName)
    : Exception(message), errorCode_(errorCode), errorName_(RequiredName(std::move(errorName))) {}

WebAPIException::WebAPIException(const std::string& message, int errorCode,
                                 std::optional<std::string> errorName, std::int64_t errorValue)
    : Exception(message),
      errorCode_(errorCode),
      errorName_(RequiredName(std::move(errorName))),
      errorValue_(errorValue) {}

WebAPIException::WebAPIException(const std::string& message, int errorCode,
                                 std::optional<std::string> errorName,
                                 std::optional<std::string> errorFieldName, std::int64_t errorValue)
    : Exception(message),
      errorCode_(errorCode),
      errorName_(RequiredName(std::move(errorName))),
      errorFieldName_(std::move(errorFieldName)),
      errorValue_(errorValue) {}

WebAPIException::WebAPIException(const std::string& message, int errorCode,
                                 std::optional<std::string> errorName,
                                 std::optional<std::string> errorFieldName, std::int64_t errorValue,
                                 std::optional<std::string> requestID)
    : WebAPIException(message, errorCode, std::move(errorName), std::move(errorFieldName), errorValue) {
  requestID_ = std::move(requestID);
}

WebAPIException::WebAPIException(const std::string& message, std::shared_ptr<const IWebAPIError> error)
    : Exception(message), error_(RequiredError(error)) {
  errorCode_ = error_->Code();
  errorName_ = error_->Name().value_or("");
  errorFieldName_ = error_->FieldName();
  errorValue_ = error_->Value();
  if (error_->Parameters() && !error_->Parameters()->empty()) errorParameters_ = *error_->Parameters();
}

WebAPIException::WebAPIException(const std::string& message, std::shared_ptr<const IWebAPIError> error,
                                 std::optional<std::string> requestID)
    : WebAPIException(message, std::move(error)) {
  requestID_ = std::move(requestID);
}

const ::Engine::Value* WebAPIException::FindParameter(const std::optional<std::string>& parameterName) const {
  if (!parameterName) throw ::Engine::ArgumentNullException("parameterName");
  if (!errorParameters_) return nullptr;
  auto it = errorParameters_->find(*parameterName);
  return it == errorParameters_->end() ? nullptr : &it->second;
}

bool WebAPIException::EqualsIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(),
                    [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

}  // namespace VeskWeb
