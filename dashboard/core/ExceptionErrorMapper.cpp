/*
 * Turns a caught exception into the error shown to the user by rethrowing it and choosing a mapper
 * by its type.
 */
#include "dashboard/core/ExceptionErrorMapper.h"

#include "dashboard/core/Error.h"
#include "dashboard/core/ErrorMessageMapper.h"
#include "dashboard/core/NotImplementedExceptionMapper.h"
#include "dashboard/core/UserError.h"
#include "dashboard/core/VeskMediaExceptionMapper.h"
#include "engine/debug/Debug.h"
#include "engine/device/VeskMedia.h"
#include "engine/localization/Localization.h"
#include "platform/device/Application.h"
#include "platform/runtime/Errors.h"

namespace VazDashboard {

UserError ExceptionErrorMapper::ToUserError(const std::exception_ptr& exception) {
  if (exception) {
    try {
      std::rethrow_exception(exception);
    } catch (const VeskMedia::VeskMediaException&) {
      return VeskMediaExceptionMapper::ToUserError(exception);
    } catch (const Engine::NotImplementedException&) {
      return NotImplementedExceptionMapper::ToUserError(exception);
    } catch (...) {
    }
  }
  // Reached with a null exception, and with any other type because the catch-all is left empty.
  // The exception is passed on so that the mapper can add its text and the UserError can carry it.
  auto [title, message] = ErrorMessageMapper::ToTitleAndMessage(Error::Unknown, exception);
  return UserError(Error::Unknown, exception, title, message);
}

}  // namespace VazDashboard
