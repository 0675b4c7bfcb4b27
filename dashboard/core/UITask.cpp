/*
 * Runs a presenter's task between showing and hiding a busy indicator. The builder calls fill the
 * wrapper, then either run method copies its settings into a UITaskRun, shows the indicator and
 * waits with WhenEnded, and UITaskRun::Finish handles the outcome. The two runs differ in the
 * quiet flag and in where an error raised by Finish goes: to the main thread's queue or into the
 * returned task.
 */
#include "dashboard/core/UITask.h"

#include "dashboard/core/MainThreadScheduler.h"
#include "dashboard/core/TaskExtensions.h"
#include "dashboard/core/UITaskRun.h"
#include "engine/debug/Debug.h"
#include "platform/runtime/PerWorld.h"

namespace VazDashboard {
namespace {

struct Defaults {
  std::shared_ptr<IPresenter> activityIndicator;
  ErrorDialogDisplayerAction errorDialogDisplayer;
};

// Read when a wrapper is configured, not when it runs: a later change does not reach wrappers that
// already took their copy.
Engine::PerWorld<Defaults> defaults;

}  // namespace
}  // namespace VazDashboard

namespace VazDashboard {

UITask::UITask(Engine::Task<> task, std::shared_ptr<IPresenter> activityIndicator)
    : task(std::move(task)),
      activityIndicator(std::move(activityIndicator)),
      errorDialogDisplayer(defaults->errorDialogDisplayer) {}

UITask& UITask::OnError(VazDashboard::Error error, std::function<void()> action) {
  onError[error] = std::move(action);
  return *this;
}

UITask& UITask::WithActivityIndicator() {
  // An indicator given to the constructor wins over the default. With neither set it stays null
  // and the run shows nothing.
  if (!activityIndicator) activityIndicator = defaults->activityIndicator;
  return *this;
}

UITask& UITask::NoErrorDialog() {
  errorDialogDisplayer = nullptr;
  return *this;
}

}  // namespace VazDashboard

namespace VazDashboard {
namespace {

// Steps 4 to 6 of a run over a plain task.
void FinishPlain(const detail::UITaskRun& run, Engine::Task<> done) {
  // A cancellation is not counted as a failure here; Finish gets it as a flag and decides by its
  // quiet setting.
  bool failed = !done.IsCompletedSuccessfully() && !done.IsCanceled();
  run.Finish(done.IsCanceled(), failed ? done.Exception() : nullptr);
}

}  // namespace
}  // namespace VazDashboard

namespace VazDashboard {

void UITask::FireAndForgetAsync() {
  Debug::Log("######## Fire async!");
  detail::UITaskRun run{onError, activityIndicator, errorDialogDisplayer, false};
  // Must come before WhenEnded: with a task that has already ended, Finish hides the indicator
  // inside that call.
  if (run.indicator) run.indicator->Show();
  // An invalid task is swapped for a failed one, so it takes the same path through Finish as any
  // other failure.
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
      // Reached also when the work failed, since Finish has dealt with that error. Only an error
      // raised by Finish itself fails the returned task.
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
