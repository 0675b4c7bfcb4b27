#include "platform/runtime/Task.h"

#include "platform/runtime/Log.h"
#include "platform/runtime/LoggedCall.h"
#include "platform/runtime/TimerQueue.h"

namespace Engine::detail {

TaskStateBase::~TaskStateBase() {
  if (Status() != TaskStatus::Faulted || observed_.load(std::memory_order_relaxed) || !error_) return;
  try {
    std::rethrow_exception(error_);
  } catch (const std::exception& e) {
    Log::Exception(e, "Unobserved task exception");
  } catch (...) {
    Log::Error("Unobserved task exception: unknown exception");
  }
}

bool TaskStateBase::TryAddContinuation(std::function<void()> fn) {
  std::lock_guard lock(mutex_);
  if (status_.load(std::memory_order_relaxed) != TaskStatus::Running) return false;
  continuations_.push_back(std::move(fn));
  return true;
}

void TaskStateBase::RunContinuations(std::vector<std::function<void()>>& continuations) {
  for (auto& fn : continuations) RunLogged("Task continuation", fn);
}

void TaskStateBase::Wait() {
  if (IsDone()) return;
  std::unique_lock lock(mutex_);
  done_.wait(lock, [&] { return status_.load(std::memory_order_relaxed) != TaskStatus::Running; });
}

bool TaskStateBase::WaitFor(std::chrono::milliseconds timeout) {
  if (IsDone()) return true;
  std::unique_lock lock(mutex_);
  return done_.wait_for(lock, timeout,
                        [&] { return status_.load(std::memory_order_relaxed) != TaskStatus::Running; });
}

bool TaskStateBase::TrySetException(std::exception_ptr error) {
  if (!error)
    error = std::make_exception_ptr(InvalidOperationException("A task was faulted without an error."));
  return TryComplete(TaskStatus::Faulted, [&] { error_ = error; });
}

bool TaskStateBase::TrySetCanceled() {
  return TryComplete(TaskStatus::Canceled, [] {});
}

bool TaskStateBase::TrySetCurrentException() {
  try {
    throw;
  } catch (const OperationCanceledException&) {
    return TrySetCanceled();
  } catch (...) {
    return TrySetException(std::current_exception());
  }
}

void TaskStateBase::ThrowIfNotSuccess() {
  switch (Status()) {
    case TaskStatus::Faulted:
      MarkObserved();
      std::rethrow_exception(error_);
    case TaskStatus::Canceled:
      throw OperationCanceledException("A task was canceled.");
    default:
      break;
  }
}

Task<void> MakeDelay(std::chrono::milliseconds delay, CancellationToken token) {
  auto state = std::make_shared<TaskState<void>>();
  if (token.IsCancellationRequested()) {
    state->TrySetCanceled();
    return Task<void>(state);
  }
  uint64_t timer = TimerQueue::Shared().Schedule(delay, [state] { state->TrySetResult(); });
  if (token.CanBeCanceled()) {
    std::weak_ptr<TaskState<void>> weak = state;
    auto registration = std::make_shared<CancellationRegistration>(token.Register([weak, timer] {
      TimerQueue::Shared().Cancel(timer);
      if (auto s = weak.lock()) s->TrySetCanceled();
    }));
    // Keeps the registration until the delay ends either way.
    state->AddContinuation([registration] {});
  }
  return Task<void>(state);
}

}  // namespace Engine::detail
