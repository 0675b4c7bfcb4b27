#pragma once
// Maps an error kind to its title and message.
#include <exception>
#include <string>
#include <utility>

#include "dashboard/core/Error.h"

namespace VazDashboard {

class ErrorMessageMapper {
 public:
  // The localized title and message of a kind; in a development build (or the editor) the message
  // ends with the exception's text when one is given.
  static std::pair<std::string, std::string> ToTitleAndMessage(VazDashboard::Error error,
                                                               const std::exception_ptr& exception);
};

}  // namespace VazDashboard
