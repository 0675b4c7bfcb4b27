/*
 * Ends a UI task's run: a failure is logged, mapped to a user error and handed to its reaction and
 * the display, and the indicator is hidden last.
 */
#include "dashboard/core/UITaskRun.h"

#include "dashboard/core/ExceptionErrorMapper.h"
#include "dashboard/core/MainThreadScheduler.h"
#include "dashboard/core/TaskExtensions.h"
#include "engine/debug/Debug.h"

namespace VazDashboard {
namespace detail {

std::exception_ptr MissingTaskError() {
  return std::make_exception_ptr(Engine::ArgumentNullException("task"));
}

void UITaskRun::Finish(bool canceled, std::exception_ptr error) const {
  std::exception_ptr handlingError;
  try {
    // With canceled true and no error, a quiet run goes on to build an error, while a non-quiet
    // run skips to hiding the indicator.
    if (error || (canceled && quiet)) {
      if (!error)
        error = std::make_exception_ptr(Engine::OperationCanceledException("The operation was canceled."));
      try {
        std::rethrow_exception(error);
      } catch (const std::exception& e) {
        Debug::LogException(e);
      } catch (...) {
        Debug::LogError("UITask: the task failed with an error of unknown type.");
      }
      UserError user = ExceptionErrorMapper::ToUserError(error);
      if (auto reaction = onError.find(user.Error()); reaction != onError.end() && reaction->second)
        reaction->second();
      // Called even when a reaction ran; a reaction does not replace the popup.
      if (display) display(user);
    }
  } catch (...) {
    // Held back so that a throwing reaction or display cannot leave the indicator showing.
    handlingError = std::current_exception();
  }
  if (!quiet) Debug::Log("######## Forget async!");
  if (indicator)
    indicator->Hide();
  else if (!quiet)
    Debug::Log("######## Forget async activityIndicator is null");
  if (handlingError) std::rethrow_exception(handlingError);
}

}  // namespace detail
}  // namespace VazDashboard
