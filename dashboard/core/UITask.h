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

#include "dashboard/core/IPresenter.h"
#include "dashboard/core/TaskExtensions.h"
#include "dashboard/core/UserError.h"
#include "platform/runtime/PerWorld.h"
#include "platform/runtime/Task.h"

namespace VazDashboard {

using ErrorDialogDisplayerAction = std::function<void(const UserError&)>;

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

// The wrapper over a task of T. Both runs behave as UITask::ExecuteAsync: no information lines,
// a cancellation handled as a failure; ExecuteAsync ends with the value, or T's default value when
// the work failed.
template <class T>
class TypedUITask {
 public:
  explicit TypedUITask(Engine::Task<T> task, std::shared_ptr<IPresenter> activityIndicator = nullptr)
      : task(std::move(task)),
        activityIndicator(std::move(activityIndicator)),
        errorDialogDisplayer(defaults->errorDialogDisplayer) {}

  TypedUITask& OnError(VazDashboard::Error error, std::function<void()> action) {
    onError[error] = std::move(action);
    return *this;
  }
  TypedUITask& WithActivityIndicator() {
    if (!activityIndicator) activityIndicator = defaults->activityIndicator;
    return *this;
  }
  TypedUITask& NoErrorDialog() {
    errorDialogDisplayer = nullptr;
    return *this;
  }
  void FireAndForgetAsync() { ExecuteAsync(); }
  Engine::Task<T> ExecuteAsync() {
    detail::UITaskRun run{onError, activityIndicator, errorDialogDisplayer, true};
    if (run.indicator) run.indicator->Show();
    Engine::Task<T> awaited =
        task.IsValid() ? task : Engine::Task<>::FromException<T>(detail::MissingTaskError());
    Engine::TaskCompletionSource<T> out;
    detail::WhenEnded(awaited, true, [run, out](Engine::Task<T> done) {
      try {
        bool ok = done.IsCompletedSuccessfully();
        run.Finish(done.IsCanceled(), ok || done.IsCanceled() ? nullptr : done.Exception());
        out.TrySetResult(ok ? done.Result() : T{});
      } catch (...) {
        out.TrySetException(std::current_exception());
      }
    });
    return out.Task();
  }

  static std::shared_ptr<IPresenter> ActivityIndicator() { return defaults->activityIndicator; }
  static void SetActivityIndicator(std::shared_ptr<IPresenter> indicator) {
    defaults->activityIndicator = std::move(indicator);
  }
  static ErrorDialogDisplayerAction ErrorDialogDisplayer() { return defaults->errorDialogDisplayer; }
  static void SetErrorDialogDisplayer(ErrorDialogDisplayerAction displayer) {
    defaults->errorDialogDisplayer = std::move(displayer);
  }
  const std::shared_ptr<IPresenter>& Indicator() const { return activityIndicator; }

 private:
  struct Defaults {
    std::shared_ptr<IPresenter> activityIndicator;
    ErrorDialogDisplayerAction errorDialogDisplayer;
  };
  static inline Engine::PerWorld<Defaults> defaults;

  Engine::Task<T> task;
  std::map<VazDashboard::Error, std::function<void()>> onError;
  std::shared_ptr<IPresenter> activityIndicator;
  ErrorDialogDisplayerAction errorDialogDisplayer;
};

// Wraps a task for a presenter, with an optional busy indicator.
UITask ToUITask(Engine::Task<> task, std::shared_ptr<IPresenter> progressIndicator = nullptr);

}  // namespace VazDashboard
