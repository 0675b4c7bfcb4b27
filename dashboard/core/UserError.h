#pragma once
// What a failure becomes for the error popup: a kind, the exception it came from and localized
// texts from the keys ERROR_<kind>_TITLE and ERROR_<kind>_MESSAGE.
#include <exception>
#include <memory>
#include <string>
#include <utility>

#include "platform/runtime/Enum.h"

namespace VazDashboard {

VESK_ENUM(Error, int, Unknown = 0, CameraPermission = 1, AlbumPermission = 2, StoragePermission = 3,
          StorageOutOfSpace = 4, FeatureNotSupported = 5)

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

 private:
  VazDashboard::Error error_;
  std::exception_ptr exception_;
  std::string title_;
  std::string message_;
};

class ErrorMessageMapper {
 public:
  // The localized title and message of a kind; in a development build (or the editor) the message
  // ends with the exception's text when one is given.
  static std::pair<std::string, std::string> ToTitleAndMessage(VazDashboard::Error error,
                                                               const std::exception_ptr& exception);
};

class VeskMediaExceptionMapper {
 public:
  static UserError ToUserError(const std::exception_ptr& exception);
};

class NotImplementedExceptionMapper {
 public:
  static UserError ToUserError(const std::exception_ptr& exception);
};

class ExceptionErrorMapper {
 public:
  // By the exception's class: media plug-in errors, not-implemented errors, anything else (and
  // none) as Unknown.
  static UserError ToUserError(const std::exception_ptr& exception);
};

}  // namespace VazDashboard
