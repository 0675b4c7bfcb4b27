#pragma once
// Maps an exception to the error shown to the parent.
#include <exception>

#include "dashboard/core/UserError.h"

namespace VazDashboard {

class ExceptionErrorMapper {
 public:
  // By the exception's class: media plug-in errors, not-implemented errors, anything else (and
  // none) as Unknown.
  static UserError ToUserError(const std::exception_ptr& exception);
};

}  // namespace VazDashboard
