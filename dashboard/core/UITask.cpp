#include "dashboard/core/UITask.h"

#include "dashboard/core/MainThreadScheduler.h"
#include "dashboard/core/TaskExtensions.h"
#include "engine/debug/Debug.h"
#include "platform/runtime/PerWorld.h"

namespace VazDashboard {
namespace {

struct Defaults {
  std::shared_ptr<IPresenter> activityIndicator;
  ErrorDialogDisplayerAction errorDialogDisplayer;
};
Engine::PerWorld<Defaults> defaults;

}  // namespace

UITask::UITask(Engine::Task<> task, std::shared_ptr<IPresenter> activityIndicator)
    : task(std::move(task)),
      activityIndicator(std::move(activityIndicator)),
      errorDialogDisplayer(defaults->errorDialogDisplayer) {}

UITask& UITask::OnError(VazDashboard::Error error, std::function<void()> action) {
  onError[error] = std::move(action);
  return *this;
}

UITask& UITask::WithActivityIndicator() {
  if (!activityIndicator) activityIndicator = defaults->activityIndicator;
  return *this;
}

UITask& UITask::NoErrorDialog() {
  errorDialogDisplayer = nullptr;
  return *this;
}

// One run: what it needs after the wait, copied so that the wrapper may go away meanwhile.
struct UITask::Run {
  std::map<VazDashboard::Error, std::function<void()>> onError;
  std::shared_ptr<IPresenter> indicator;
  ErrorDialogDisplayerAction display;
  bool quiet = false;  // ExecuteAsync: no information lines, cancellations handled as failures

  // Steps 4 to 6 of a run, on the caller's thread; an error of the failure handling is raised
  // after the indicator is hidden.
  void Finish(Engine::Task<> done) const {
    std::exception_ptr handlingError;
    try {
      if (!done.IsCompletedSuccessfully() && !(done.IsCanceled() && !quiet)) {
        std::exception_ptr error =
            done.IsCanceled()
                ? std::make_exception_ptr(Engine::OperationCanceledException("The operation was canceled."))
                : done.Exception();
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
        if (display) display(user);
      }
    } catch (...) {
      handlingError = std::current_exception();
    }
    if (!quiet) Debug::Log("######## Forget async!");
    if (indicator)
      indicator->Hide();
    else if (!quiet)
      Debug::Log("######## Forget async activityIndicator is null");
    if (handlingError) std::rethrow_exception(handlingError);
  }
};

void UITask::FireAndForgetAsync() {
  Debug::Log("######## Fire async!");
  Run run{onError, activityIndicator, errorDialogDisplayer, false};
  if (run.indicator) run.indicator->Show();
  Engine::Task<> awaited = task.IsValid() ? task
                                          : Engine::Task<>::FromException<void>(std::make_exception_ptr(
                                                Engine::ArgumentNullException("task")));
  detail::WhenEnded(awaited, true, [run](Engine::Task<> done) {
    try {
      run.Finish(done);
    } catch (...) {
      // Ends the routine: the error goes to the main thread's queue, which logs it.
      auto error = std::current_exception();
      Threading::MainThreadScheduler::EngineSynchronizationContext()->Post(
          [error] { std::rethrow_exception(error); });
    }
  });
}

Engine::Task<> UITask::ExecuteAsync() {
  Run run{onError, activityIndicator, errorDialogDisplayer, true};
  if (run.indicator) run.indicator->Show();
  Engine::Task<> awaited = task.IsValid() ? task
                                          : Engine::Task<>::FromException<void>(std::make_exception_ptr(
                                                Engine::ArgumentNullException("task")));
  Engine::TaskCompletionSource<void> out;
  detail::WhenEnded(awaited, true, [run, out](Engine::Task<> done) {
    try {
      run.Finish(done);
      out.TrySetResult();
    } catch (...) {
      out.TrySetException(std::current_exception());
    }
  });
  return out.Task();
}

std::shared_ptr<IPresenter> UITask::ActivityIndicator() { return defaults->activityIndicator; }
void UITask::SetActivityIndicator(std::shared_ptr<IPresenter> indicator) {
  defaults->activityIndicator = std::move(indicator);
}
ErrorDialogDisplayerAction UITask::ErrorDialogDisplayer() { return defaults->errorDialogDisplayer; }
void UITask::SetErrorDialogDisplayer(ErrorDialogDisplayerAction displayer) {
  defaults->errorDialogDisplayer = std::move(displayer);
}

UITask ToUITask(Engine::Task<> task, std::shared_ptr<IPresenter> progressIndicator) {
  return UITask(std::move(task), std::move(progressIndicator));
}

}  // namespace VazDashboard
