#pragma once
// The invalid cast exception.
#include "platform/runtime/Errors.h"

namespace VazDashboard::Ioc {

// A stored object is of another type than the one asked for.
class InvalidCastException : public Engine::Exception {
 public:
  using Exception::Exception;
  const char* TypeName() const noexcept override { return "InvalidCastException"; }
};

}  // namespace VazDashboard::Ioc
