#pragma once
// Errors of the handwriting-photo module: the service's and the REST library's codes, the
// module's exception, and its argument checks.
#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <string>

#include "platform/runtime/Enum.h"
#include "platform/runtime/Version.h"
#include "web/rest/api/WebAPIException.h"

namespace VeskHandwritingModule {

VESK_ENUM(HandwritingErrorCode, int32_t, InvalidResponseBody = -2, NetworkError = -1, Unknown = 0,
          InternalServerError = 1, FunctionNotFound = 2, BadRequestMethod = 3, BadRequestBody = 4,
          InvalidParameters = 5, ExpiredAccessToken = 6)

class HandwritingException : public VeskWeb::WebAPIException {
 public:
  HandwritingException(const std::string& message, std::exception_ptr inner)
      : WebAPIException(message, std::move(inner)) {}
  HandwritingException(const std::string& message, int code, std::optional<std::string> name)
      : WebAPIException(message, code, std::move(name)) {}
  HandwritingException(const std::string& message, int code, std::optional<std::string> name,
                       std::int64_t value)
      : WebAPIException(message, code, std::move(name), value) {}
  HandwritingException(const std::string& message, std::shared_ptr<const VeskWeb::IWebAPIError> error)
      : WebAPIException(message, std::move(error)) {}
  const char* TypeName() const noexcept override { return "HandwritingException"; }

  VeskHandwritingModule::HandwritingErrorCode HandwritingErrorCode() const {
    return static_cast<VeskHandwritingModule::HandwritingErrorCode>(ErrorCode());
  }
};

// Argument checks: ArgumentNullException naming the argument; for texts also ArgumentException
// "Cannot be white-space." (or "Cannot be empty.").
struct Ensure {
  template <class T>
  static void ArgumentNotNull(const T* value, const char* name) {
    if (!value) throw Engine::ArgumentNullException(name);
  }
  static void ArgumentNotNullOrWhiteSpace(const std::optional<std::string>& value, const char* name);
  static void ArgumentNotNullOrEmpty(const std::optional<std::string>& value, const char* name);
};

// The module's version; nothing in the app reads it yet: it is kept as a named part of the module's surface.
struct VeskHandwritingVersion {
  static constexpr const char* VersionString = "0.4.0";
  static constexpr Engine::Version Version = Engine::Version::Parse(VersionString);
  static constexpr const char* DllVersionString = "0.0.0";
};

}  // namespace VeskHandwritingModule
