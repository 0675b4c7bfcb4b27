#pragma once
// The REST client library's exception: what a service client raises for an error response
// (built from its WebAPIError) or for a local failure ("CLIENT_EXCEPTION"). The error's own
// message is not copied: the caller writes it into the exception's message.
#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <string>

#include "platform/runtime/Enum.h"
#include "platform/runtime/Errors.h"
#include "web/rest/api/IWebAPIError.h"

namespace VeskWeb {

class WebAPIException : public ::Engine::Exception {
 public:
  // Code 0, name "CLIENT_EXCEPTION".
  WebAPIException(const std::string& message, std::exception_ptr innerException);
  // ArgumentNullException("errorName") when the name is missing.
  WebAPIException(const std::string& message, int errorCode, std::optional<std::string> errorName);
  WebAPIException(const std::string& message, int errorCode, std::optional<std::string> errorName,
                  std::int64_t errorValue);
  WebAPIException(const std::string& message, int errorCode, std::optional<std::string> errorName,
                  std::optional<std::string> errorFieldName, std::int64_t errorValue);
  WebAPIException(const std::string& message, int errorCode, std::optional<std::string> errorName,
                  std::optional<std::string> errorFieldName, std::int64_t errorValue,
                  std::optional<std::string> requestID);
  // Code, name, field name and value from the error; its parameters copied when it has any.
  // ArgumentNullException("error") when the error is missing.
  WebAPIException(const std::string& message, std::shared_ptr<const IWebAPIError> error);
  WebAPIException(const std::string& message, std::shared_ptr<const IWebAPIError> error,
                  std::optional<std::string> requestID);
  const char* TypeName() const noexcept override { return "WebAPIException"; }

  const std::optional<std::string>& RequestID() const { return requestID_; }
  const std::shared_ptr<const IWebAPIError>& Error() const { return error_; }
  int ErrorCode() const { return errorCode_; }
  const std::string& ErrorName() const { return errorName_; }
  const std::optional<std::string>& ErrorFieldName() const { return errorFieldName_; }
  std::int64_t ErrorValue() const { return errorValue_; }
  const std::optional<::VeskWeb::ErrorParameters>& ErrorParameters() const { return errorParameters_; }
  std::exception_ptr InnerException() const { return innerException_; }

  // The named parameter as a T: `defaultValue` without parameters, without that name, or when
  // the value does not convert (invariant rules; an enumeration from its name in any case, or
  // from a number). ArgumentNullException("parameterName") for a missing name.
  template <class T>
  T GetErrorParameter(const std::optional<std::string>& parameterName, T defaultValue) const {
    const ::Engine::Value* value = FindParameter(parameterName);
    if (!value) return defaultValue;
    if constexpr (::Engine::NamedEnum<T>) {
      if (const std::string* text = value->AsString()) {
        for (T member : ::Engine::EnumValues<T>())
          if (EqualsIgnoringCase(::Engine::EnumName(member), *text)) return member;
        return defaultValue;
      }
      std::int32_t number = 0;
      if (!value->IsNumber() || !value->ConvertTo(number)) return defaultValue;
      return static_cast<T>(number);
    } else {
      if (const T* same = value->TryGet<T>()) return *same;
      T converted = defaultValue;
      return value->ConvertTo(converted) ? converted : defaultValue;
    }
  }

 private:
  const ::Engine::Value* FindParameter(const std::optional<std::string>& parameterName) const;
  static bool EqualsIgnoringCase(std::string_view a, std::string_view b);

  std::optional<std::string> requestID_;
  std::shared_ptr<const IWebAPIError> error_;
  int errorCode_ = 0;
  std::string errorName_;
  std::optional<std::string> errorFieldName_;
  std::int64_t errorValue_ = 0;
  std::optional<::VeskWeb::ErrorParameters> errorParameters_;
  std::exception_ptr innerException_;
};

}  // namespace VeskWeb
