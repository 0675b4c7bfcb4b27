#pragma once
// The error raised when the dashboard's registries hold an object of another type than the one
// asked for.
#include "platform/runtime/Errors.h"

namespace VazDashboard::Ioc {

// A stored object is of another type than the one asked for.
class InvalidCastException : public Engine::Exception {
 public:
  using Exception::Exception;
  const char* TypeName() const noexcept override { return "InvalidCastException"; }
};

}  // namespace VazDashboard::Ioc
