#pragma once
// Maps a media plug-in exception to the error shown to the parent.
#include <exception>

#include "dashboard/core/UserError.h"

namespace VazDashboard {

class VeskMediaExceptionMapper {
 public:
  static UserError ToUserError(const std::exception_ptr& exception);
};

}  // namespace VazDashboard
