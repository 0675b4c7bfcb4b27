#pragma once
// Network work was refused because the connectivity monitor is in offline mode.
#include <exception>
#include <string>

#include "platform/runtime/Errors.h"

namespace VeskWeb {

class OfflineModeEnabledException : public ::Engine::Exception {
 public:
  OfflineModeEnabledException()
      : Exception("Exception of type 'VeskWeb.OfflineModeEnabledException' was thrown.") {}
  explicit OfflineModeEnabledException(const std::string& message) : Exception(message) {}
  OfflineModeEnabledException(const std::string& message, std::exception_ptr innerException)
      : Exception(message), innerException_(std::move(innerException)) {}
  const char* TypeName() const noexcept override { return "OfflineModeEnabledException"; }
  std::exception_ptr InnerException() const { return innerException_; }

 private:
  std::exception_ptr innerException_;
};

}  // namespace VeskWeb
