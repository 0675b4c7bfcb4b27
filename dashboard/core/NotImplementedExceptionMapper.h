#pragma once
// Maps a not-implemented exception to the error shown to the parent.
#include <exception>

#include "dashboard/core/UserError.h"

namespace VazDashboard {

class NotImplementedExceptionMapper {
 public:
  static UserError ToUserError(const std::exception_ptr& exception);
};

}  // namespace VazDashboard
