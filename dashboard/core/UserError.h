#pragma once
// What a failure becomes for the error popup: a kind, the exception it came from and localized
// texts from the keys ERROR_<kind>_TITLE and ERROR_<kind>_MESSAGE.
#include <cstring>
#include <exception>
#include <functional>
#include <string>
#include <utility>

#include "dashboard/core/Error.h"
#include "platform/runtime/Enum.h"

namespace VazDashboard {

class UserError {
 public:
  UserError(VazDashboard::Error error, std::exception_ptr exception, std::string title, std::string message)
      : error_(error),
        exception_(std::move(exception)),
        title_(std::move(title)),
        message_(std::move(message)) {}
  UserError(std::string title, std::string message)
      : UserError(Error::Unknown, nullptr, std::move(title), std::move(message)) {}

  VazDashboard::Error Error() const { return error_; }
  const std::exception_ptr& Exception() const { return exception_; }
  const std::string& Title() const { return title_; }
  const std::string& Message() const { return message_; }
  bool operator==(const UserError& other) const {
    return error_ == other.error_ && exception_ == other.exception_ && title_ == other.title_ &&
           message_ == other.message_;
  }
  // Combines all four fields; the exception by the object it refers to, as equality compares it.
  std::size_t Hash() const {
    static_assert(sizeof(std::exception_ptr) == sizeof(void*), "an exception reference is one pointer");
    void* thrown = nullptr;
    std::memcpy(&thrown, &exception_, sizeof thrown);
    std::size_t h = std::hash<int>()(static_cast<int>(error_));
    for (std::size_t part :
         {std::hash<void*>()(thrown), std::hash<std::string>()(title_), std::hash<std::string>()(message_)})
      h = h * 31 + part;
    return h;
  }

 private:
  VazDashboard::Error error_;
  std::exception_ptr exception_;
  std::string title_;
  std::string message_;
};

}  // namespace VazDashboard

template <>
struct std::hash<VazDashboard::UserError> {
  std::size_t operator()(const VazDashboard::UserError& e) const { return e.Hash(); }
};
