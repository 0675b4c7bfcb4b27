/*
 * Builds error objects from given values or from a service's JSON body, looks up their parameters
 * and formats them as text. Parsing goes through a private record that maps the JSON keys to
 * fields, and its values are then moved into a new error. The two fixed local errors are made once
 * and shared as const objects. The status, media type and raw body are not set here and keep their
 * defaults until their setters are called.
 */
#include "web/rest/api/WebAPIError.h"

#include "core/json/Json.h"
#include "platform/runtime/Errors.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Reflection.h"

namespace VeskWeb {

namespace {

// The error object as the services write it; the one list of its JSON keys.
struct ErrorBody {
  // The initial values stand for absent keys: a body without "errCode" gives code 0, one without
  // "errName" gives no name.
  int code = 0;
  std::optional<std::string> name;
  std::optional<std::string> fieldName;
  std::optional<std::string> message;
  std::int64_t value = 0;
  std::optional<ErrorParameters> parameters;
  // Ties each field to its JSON key; a new field must be listed here and also moved across in
  // TryParseJson.
  VESK_RECORD(ErrorBody, (code, ::Engine::SerializedProperty{.name = "errCode"}),
              (name, ::Engine::SerializedProperty{.name = "errName"}),
              (fieldName, ::Engine::SerializedProperty{.name = "errField"}),
              (message, ::Engine::SerializedProperty{.name = "errMessage"}),
              (value, ::Engine::SerializedProperty{.name = "errValue"}),
              (parameters, ::Engine::SerializedProperty{.name = "errParams"}))
};

// Called from the constructors' initializer lists, so a missing dictionary throws before an error
// object exists. The returned reference is copied into parameters_ at once.
const ErrorParameters& Required(const std::optional<ErrorParameters>& parameters) {
  if (!parameters) throw ::Engine::ArgumentNullException("parameters");
  return *parameters;
}

// Trims the four JSON whitespace characters before comparing: in " null " begin is 1 and end is 4,
// leaving "null". Blank text finds no begin and gives false.
bool IsJsonNull(std::string_view json) {
  auto begin = json.find_first_not_of(" \t\r\n");
  auto end = json.find_last_not_of(" \t\r\n");
  return begin != std::string_view::npos && json.substr(begin, end - begin + 1) == "null";
}

}  // namespace

std::shared_ptr<const WebAPIError> WebAPIError::NetworkError() {
  // Immutable once made: nothing of a world lives in it.
  static const auto shared =
      std::make_shared<const WebAPIError>(NetworkErrorCode, std::string(NetworkErrorName));
  return shared;
}

std::shared_ptr<const WebAPIError> WebAPIError::InvalidResponseBodyError() {
  static const auto shared = std::make_shared<const WebAPIError>(InvalidResponseBodyErrorCode,
                                                                 std::string(InvalidResponseBodyErrorName));
  return shared;
}

// None of the public constructors sets the field name; it comes only from a parsed body.
WebAPIError::WebAPIError(int code, std::optional<std::string> name) : code_(code), name_(std::move(name)) {}

WebAPIError::WebAPIError(int code, std::optional<std::string> name, std::optional<std::string> message)
    : code_(code), name_(std::move(name)), message_(std::move(message)) {}

WebAPIError::WebAPIError(int code, std::optional<std::string> name, std::int64_t value)
    : code_(code), name_(std::move(name)), value_(value) {}

WebAPIError::WebAPIError(int code, std::optional<std::string> name, std::optional<std::string> message,
                         std::int64_t value)
    : code_(code), name_(std::move(name)), message_(std::move(message)), value_(value) {}

WebAPIError::WebAPIError(int code, std::optional<std::string> name,
                         const std::optional<ErrorParameters>& parameters)
    : code_(code), name_(std::move(name)), parameters_(Required(parameters)) {}

WebAPIError::WebAPIError(int code, std::optional<std::string> name, std::int64_t value,
                         const std::optional<ErrorParameters>& parameters)
    : code_(code), name_(std::move(name)), value_(value), parameters_(Required(parameters)) {}

WebAPIError::WebAPIError(int code, std::optional<std::string> name, std::optional<std::string> message,
                         std::int64_t value, const std::optional<ErrorParameters>& parameters)
    : code_(code),
      name_(std::move(name)),
      message_(std::move(message)),
      value_(value),
      parameters_(Required(parameters)) {}

bool WebAPIError::TryParseJson(std::string_view json, std::shared_ptr<WebAPIError>& error) {
  // Cleared first, so each failing return leaves the caller with null and not with an error from
  // an earlier call.
  error.reset();
  // Turned away before deserializing, so that a null body is not taken for an error with default
  // values.
  if (IsJsonNull(json)) return false;
  ErrorBody body;
  if (!Utils::Json::TryDeserialize(json, body)) return false;
  // The default constructor is private, which std::make_shared cannot reach, so the object is
  // created with new.
  std::shared_ptr<WebAPIError> made(new WebAPIError());
  made->code_ = body.code;
  made->name_ = std::move(body.name);
  made->fieldName_ = std::move(body.fieldName);
  made->message_ = std::move(body.message);
  made->value_ = body.value;
  made->parameters_ = std::move(body.parameters);
  error = std::move(made);
  return true;
}

bool WebAPIError::TryGetParameter(const std::optional<std::string>& parameterKey,
                                  ::Engine::Value& value) const {
  // A missing key throws before value is touched. After that, value is reset to null, so a failed
  // lookup does not leave an older result in it.
  if (!parameterKey) throw ::Engine::ArgumentNullException("parameterKey");
  value = ::Engine::Value();
  if (!parameters_) return false;
  auto it = parameters_->find(*parameterKey);
  if (it == parameters_->end()) return false;
  value = it->second;
  return true;
}

std::string WebAPIError::ToString() const {
  // A missing name prints as empty text, while a missing message drops its whole item; a message
  // that is present but empty still prints its label.
  std::string name = name_.value_or("");
  if (message_)
    return ::Engine::Format("(ErrorCode: {0}, ErrorName: {1}, ErrorValue: {2}, ErrorMessage: {3})", code_,
                            name, value_, *message_);
  return ::Engine::Format("(ErrorCode: {0}, ErrorName: {1}, ErrorValue: {2})", code_, name, value_);
}

}  // namespace VeskWeb
