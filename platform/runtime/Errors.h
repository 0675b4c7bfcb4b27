#pragma once
// Typed errors of the runtime. Each carries its message and, where it has one, the parameter name.
#include <stdexcept>
#include <string>
#include <string_view>

namespace Engine {

// Base of every error the platform and the libraries above it raise.
class Exception : public std::runtime_error {
 public:
  explicit Exception(const std::string& message) : std::runtime_error(message) {}
  // Short type name, as a log line shows it ("InvalidOperationException").
  virtual const char* TypeName() const noexcept { return "Exception"; }
};

#define ENGINE_DECLARE_EXCEPTION(Name, Base)                         \
  class Name : public Base {                                         \
   public:                                                           \
    using Base::Base;                                                \
    const char* TypeName() const noexcept override { return #Name; } \
  }

// An argument is wrong; `ParamName()` names it when known.
class ArgumentException : public Exception {
 public:
  explicit ArgumentException(const std::string& message, std::string paramName = {})
      : Exception(paramName.empty() ? message : message + " (Parameter '" + paramName + "')"),
        message_(message),
        paramName_(std::move(paramName)) {}
  const std::string& ParamName() const noexcept { return paramName_; }
  // The message without the parameter suffix.
  const std::string& Message() const noexcept { return message_; }
  const char* TypeName() const noexcept override { return "ArgumentException"; }

 private:
  std::string message_;
  std::string paramName_;
};

// A required argument is missing (null or empty where that means missing).
class ArgumentNullException : public ArgumentException {
 public:
  explicit ArgumentNullException(std::string paramName, const std::string& message = "Value cannot be null.")
      : ArgumentException(message, std::move(paramName)) {}
  const char* TypeName() const noexcept override { return "ArgumentNullException"; }
};

// An argument lies outside the allowed range; `ActualValue()` shows it as text.
class ArgumentOutOfRangeException : public ArgumentException {
 public:
  explicit ArgumentOutOfRangeException(
      std::string paramName, std::string actualValue = {},
      const std::string& message = "Specified argument was out of the range of valid values.")
      : ArgumentException(actualValue.empty() ? message : message + " Actual value was " + actualValue + ".",
                          std::move(paramName)),
        actualValue_(std::move(actualValue)) {}
  const std::string& ActualValue() const noexcept { return actualValue_; }
  const char* TypeName() const noexcept override { return "ArgumentOutOfRangeException"; }

 private:
  std::string actualValue_;
};

ENGINE_DECLARE_EXCEPTION(InvalidOperationException, Exception);
ENGINE_DECLARE_EXCEPTION(NotSupportedException, Exception);
ENGINE_DECLARE_EXCEPTION(NotImplementedException, Exception);
ENGINE_DECLARE_EXCEPTION(FormatException, Exception);
ENGINE_DECLARE_EXCEPTION(IOException, Exception);
ENGINE_DECLARE_EXCEPTION(EndOfStreamException, IOException);
ENGINE_DECLARE_EXCEPTION(FileNotFoundException, IOException);
ENGINE_DECLARE_EXCEPTION(InvalidDataException, Exception);
ENGINE_DECLARE_EXCEPTION(OverflowException, Exception);
ENGINE_DECLARE_EXCEPTION(CryptographicException, Exception);
ENGINE_DECLARE_EXCEPTION(KeyNotFoundException, Exception);
ENGINE_DECLARE_EXCEPTION(TimeoutException, Exception);
ENGINE_DECLARE_EXCEPTION(OperationCanceledException, Exception);

// A key is added twice to a dictionary.
class DuplicateKeyException : public ArgumentException {
 public:
  explicit DuplicateKeyException(const std::string& key)
      : ArgumentException("An item with the same key has already been added. Key: " + key), key_(key) {}
  const std::string& Key() const noexcept { return key_; }
  const char* TypeName() const noexcept override { return "DuplicateKeyException"; }

 private:
  std::string key_;
};

// The type name of any exception, for log lines ("std::bad_alloc" style names for foreign ones).
std::string ExceptionTypeName(const std::exception& e);

}  // namespace Engine
