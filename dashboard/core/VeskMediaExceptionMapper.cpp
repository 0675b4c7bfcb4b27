/*
 * Turns an exception into a user error that carries a kind, localized texts and the exception
 * itself. The media mapper works out the kind from the exception's code or text, while the other
 * mapper always uses the same kind. Both take their texts from the message mapper.
 */
#include "dashboard/core/VeskMediaExceptionMapper.h"

#include "dashboard/core/Error.h"
#include "dashboard/core/ErrorMessageMapper.h"
#include "dashboard/core/NotImplementedExceptionMapper.h"
#include "dashboard/core/UserError.h"
#include "engine/debug/Debug.h"
#include "engine/device/VeskMedia.h"
#include "platform/device/Application.h"

namespace VazDashboard {

UserError VeskMediaExceptionMapper::ToUserError(const std::exception_ptr& exception) {
  VazDashboard::Error error = Error::Unknown;
  try {
    // Rethrowing is how the typed exception behind the pointer is reached; the pointer must not be
    // null. An exception of another type ends in the catch-all and keeps the unknown kind.
    std::rethrow_exception(exception);
  } catch (const VeskMedia::VeskMediaException& e) {
    // The two enumerations number these two kinds in opposite order.
    if (e.Error() == VeskMedia::VeskMediaError::AlbumPermission)
      error = Error::AlbumPermission;
    else if (e.Error() == VeskMedia::VeskMediaError::CameraPermission)
      error = Error::CameraPermission;
    else if (std::string_view(e.what()) == "Camera permissions denied.")
      error = Error::CameraPermission;
  } catch (...) {
  }
  auto [title, message] = ErrorMessageMapper::ToTitleAndMessage(error, exception);
  return UserError(error, exception, title, message);
}

// The exception isn't inspected, so choosing this mapper for the right type is up to the caller.
UserError NotImplementedExceptionMapper::ToUserError(const std::exception_ptr& exception) {
  auto [title, message] = ErrorMessageMapper::ToTitleAndMessage(Error::FeatureNotSupported, exception);
  return UserError(Error::FeatureNotSupported, exception, title, message);
}

}  // namespace VazDashboard
