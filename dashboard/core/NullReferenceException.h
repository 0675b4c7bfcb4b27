#pragma once
// The error raised when an object the dashboard needs is missing, and a type's short name for its
// messages.
#include <string>
#include <typeinfo>

#include "dashboard/core/BaseView.h"
#include "dashboard/core/DefaultDependencyResolver.h"
#include "dashboard/core/PresenterTypeAttribute.h"
#include "platform/runtime/Errors.h"

namespace VazDashboard {

// A required object is missing.
class NullReferenceException : public Engine::Exception {
 public:
  using Exception::Exception;
  const char* TypeName() const noexcept override { return "NullReferenceException"; }
};

// The simple name of a type ("GraphPointPresenter"), without namespaces.
std::string SimpleTypeName(const std::type_info& type);

}  // namespace VazDashboard
