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

namespace detail {

std::exception_ptr MissingTaskError() {
  return std::make_exception_ptr(Engine::ArgumentNullException("task"));
}

void UITaskRun::Finish(bool canceled, std::exception_ptr error) const {
  std::exception_ptr handlingError;
  try {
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

}  // namespace detail

namespace {

// Steps 4 to 6 of a run over a plain task.
void FinishPlain(const detail::UITaskRun& run, Engine::Task<> done) {
  bool failed = !done.IsCompletedSuccessfully() && !done.IsCanceled();
  run.Finish(done.IsCanceled(), failed ? done.Exception() : nullptr);
}

}  // namespace

void UITask::FireAndForgetAsync() {
  Debug::Log("######## Fire async!");
  detail::UITaskRun run{onError, activityIndicator, errorDialogDisplayer, false};
  if (run.indicator) run.indicator->Show();
  Engine::Task<> awaited =
      task.IsValid() ? task : Engine::Task<>::FromException<void>(detail::MissingTaskError());
  detail::WhenEnded(awaited, true, [run](Engine::Task<> done) {
    try {
      FinishPlain(run, done);
    } catch (...) {
      // Ends the routine: the error goes to the main thread's queue, which logs it.
      auto error = std::current_exception();
      Threading::MainThreadScheduler::EngineSynchronizationContext()->Post(
          [error] { std::rethrow_exception(error); });
    }
  });
}

Engine::Task<> UITask::ExecuteAsync() {
  detail::UITaskRun run{onError, activityIndicator, errorDialogDisplayer, true};
  if (run.indicator) run.indicator->Show();
  Engine::Task<> awaited =
      task.IsValid() ? task : Engine::Task<>::FromException<void>(detail::MissingTaskError());
  Engine::TaskCompletionSource<void> out;
  detail::WhenEnded(awaited, true, [run, out](Engine::Task<> done) {
    try {
      FinishPlain(run, done);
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
