#pragma once
// What a UI task does when its work ends: shows the error popup or the error's own action, and
// hides the busy indicator.
#include <functional>
#include <map>
#include <memory>

#include "dashboard/core/Error.h"
#include "dashboard/core/IPresenter.h"
#include "dashboard/core/TaskExtensions.h"
#include "dashboard/core/UserError.h"

namespace VazDashboard {

using ErrorDialogDisplayerAction = std::function<void(const UserError&)>;

}  // namespace VazDashboard

namespace VazDashboard {
namespace detail {

// What one run needs after its wait, copied so that the wrapper may go away meanwhile.
struct UITaskRun {
  std::map<VazDashboard::Error, std::function<void()>> onError;
  std::shared_ptr<IPresenter> indicator;
  ErrorDialogDisplayerAction display;
  bool quiet = false;  // no information lines, cancellations handled as failures

  // Logs, maps, reacts to and shows a failure (`error` null on success), then hides the
  // indicator; an error of the failure handling is raised after that.
  void Finish(bool canceled, std::exception_ptr error) const;
};

// A task that failed for want of a task to wait for.
std::exception_ptr MissingTaskError();

}  // namespace detail
}  // namespace VazDashboard
