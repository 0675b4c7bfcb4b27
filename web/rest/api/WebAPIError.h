#pragma once
// One failed REST exchange: the error object the service sent as a JSON body ("errCode",
// "errName", "errField", "errMessage", "errValue", "errParams"), or one the client made up from
// the HTTP status or a local failure (codes 0, -1 and -2). The response's status, media type and
// raw body are filled in by the request before the response is built; they never come from JSON.
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "web/rest/api/IWebAPIError.h"

namespace VeskWeb {

class WebAPIError : public IWebAPIError {
 public:
  static constexpr int UnknownErrorCode = 0;
  static constexpr int NetworkErrorCode = -1;
  static constexpr int InvalidResponseBodyErrorCode = -2;
  static constexpr std::string_view NetworkErrorName = "NETWORK_ERROR";
  static constexpr std::string_view InvalidResponseBodyErrorName = "INVALID_RESPONSE_BODY";
  static constexpr std::string_view ClientExceptionErrorName = "CLIENT_EXCEPTION";

  // Templates that nothing modifies: a request that needs such an error makes a new one.
  static std::shared_ptr<const WebAPIError> NetworkError();
  static std::shared_ptr<const WebAPIError> InvalidResponseBodyError();

  WebAPIError(int code, std::optional<std::string> name);
  WebAPIError(int code, std::optional<std::string> name, std::optional<std::string> message);
  WebAPIError(int code, std::optional<std::string> name, std::int64_t value);
  WebAPIError(int code, std::optional<std::string> name, std::optional<std::string> message,
              std::int64_t value);
  // The parameters are copied; a missing dictionary is ArgumentNullException("parameters").
  WebAPIError(int code, std::optional<std::string> name, const std::optional<ErrorParameters>& parameters);
  WebAPIError(int code, std::optional<std::string> name, std::int64_t value,
              const std::optional<ErrorParameters>& parameters);
  WebAPIError(int code, std::optional<std::string> name, std::optional<std::string> message,
              std::int64_t value, const std::optional<ErrorParameters>& parameters);

  // The error object of a JSON body: false for text that is no JSON object (the literal null
  // included). Keys are matched exactly; others are ignored.
  static bool TryParseJson(std::string_view json, std::shared_ptr<WebAPIError>& error);

  int Code() const override { return code_; }
  const std::optional<std::string>& Name() const override { return name_; }
  const std::optional<std::string>& FieldName() const override { return fieldName_; }
  const std::optional<std::string>& Message() const override { return message_; }
  std::int64_t Value() const override { return value_; }
  const std::optional<ErrorParameters>& Parameters() const override { return parameters_; }
  int StatusCode() const override { return statusCode_; }
  void SetStatusCode(int statusCode) override { statusCode_ = statusCode; }
  const std::optional<std::string>& ContentType() const override { return contentType_; }
  void SetContentType(std::optional<std::string> contentType) override {
    contentType_ = std::move(contentType);
  }
  const std::optional<Bytes>& ResponseBody() const override { return responseBody_; }
  void SetResponseBody(std::optional<Bytes> responseBody) override {
    responseBody_ = std::move(responseBody);
  }
  bool TryGetParameter(const std::optional<std::string>& parameterKey, ::Engine::Value& value) const override;
  // "(ErrorCode: {0}, ErrorName: {1}, ErrorValue: {2}, ErrorMessage: {3})", without the last item
  // when there is no message.
  std::string ToString() const override;

 private:
  WebAPIError() = default;

  int code_ = 0;
  std::optional<std::string> name_;
  std::optional<std::string> fieldName_;
  std::optional<std::string> message_;
  std::int64_t value_ = 0;
  std::optional<ErrorParameters> parameters_;
  int statusCode_ = 0;
  std::optional<std::string> contentType_;
  std::optional<Bytes> responseBody_;
};

}  // namespace VeskWeb
