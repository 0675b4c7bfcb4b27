#pragma once
// A presenter's task with what the screen needs around it: the busy indicator while it runs, a
// reaction per kind of failure and the error popup. Made, configured and run on the main thread;
// the wrapped work may run anywhere, and the run comes back to the main thread after it.
//
//   ToUITask(repository->LoadAsync()).WithActivityIndicator().FireAndForgetAsync();
//
// The process-wide defaults (the busy indicator, the error display) are set by the composition
// root and cleared by it when it is destroyed; a wrapper copies the error display when it is made.
// `TypedUITask<T>` is the same wrapper over a task with a value, with defaults of its own.
#include <functional>
#include <map>
#include <memory>

#include "dashboard/core/Error.h"
#include "dashboard/core/IPresenter.h"
#include "dashboard/core/TaskExtensions.h"
#include "dashboard/core/UITaskRun.h"
#include "dashboard/core/UserError.h"
#include "platform/runtime/PerWorld.h"
#include "platform/runtime/Task.h"

namespace VazDashboard {

class UITask {
 public:
  UITask(Engine::Task<> task, std::shared_ptr<IPresenter> activityIndicator = nullptr);

  // The reaction to one kind of failure, replacing an earlier one.
  UITask& OnError(VazDashboard::Error error, std::function<void()> action);
  // Takes the default busy indicator when the wrapper has none.
  UITask& WithActivityIndicator();
  UITask& NoErrorDialog();

  // Starts the run; the outcome reaches only the reactions and the error display. A cancellation
  // is left alone.
  void FireAndForgetAsync();
  // Starts the run; the task ends after the indicator is hidden, normally also when the work
  // failed (a cancellation is handled as a failure).
  Engine::Task<> ExecuteAsync();

  static std::shared_ptr<IPresenter> ActivityIndicator();
  static void SetActivityIndicator(std::shared_ptr<IPresenter> indicator);
  static ErrorDialogDisplayerAction ErrorDialogDisplayer();
  static void SetErrorDialogDisplayer(ErrorDialogDisplayerAction displayer);

  const std::shared_ptr<IPresenter>& Indicator() const { return activityIndicator; }

 private:
  Engine::Task<> task;
  std::map<VazDashboard::Error, std::function<void()>> onError;
  std::shared_ptr<IPresenter> activityIndicator;
  ErrorDialogDisplayerAction errorDialogDisplayer;
};

// Wraps a task for a presenter, with an optional busy indicator.
UITask ToUITask(Engine::Task<> task, std::shared_ptr<IPresenter> progressIndicator = nullptr);

}  // namespace VazDashboard
