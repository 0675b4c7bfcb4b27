#pragma once
// A presenter's task that yields a value, with the busy indicator while it runs, a reaction per
// kind of failure and the error popup; a failed run yields the value type's default.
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

}  // namespace VazDashboard
