/*
 * Turns completion callbacks into something a coroutine can wait on. The awaiter shares a small
 * state with its callback, which marks it done and runs the stored continuation; the two ToTask
 * forms instead settle a completion source that the callback carries by copy.
 */
#include "speech/score/EngineWebRequestAwaiter.h"

#include <cstdint>
#include <map>
#include <utility>

#include "platform/runtime/Errors.h"
#include "platform/runtime/PerWorld.h"

namespace VeskSpeechModule {

namespace {
struct Held {
  std::uint64_t next = 0;
  std::map<std::uint64_t, Engine::WebRequestOperation> operations;
};
Engine::PerWorld<Held> held;
}  // namespace

EngineWebRequestAwaiter::EngineWebRequestAwaiter(Engine::WebRequestOperation operation)
    : operation_(std::move(operation)) {
  // Weak, so a request that finishes after the awaiter is gone finds no state and resumes nothing.
  std::weak_ptr<State> weak = state_;
  operation_.OnCompleted([weak](Engine::WebRequest&) {
    auto state = weak.lock();
    if (!state) return;
    state->done = true;
    // Taken out before the call, so the slot is empty when the resumed code runs, which may
    // destroy the awaiter.
    if (auto continuation = std::exchange(state->continuation, nullptr)) continuation();
  });
}

bool EngineWebRequestAwaiter::IsCompleted() const { return state_->done || operation_.IsDone(); }

void EngineWebRequestAwaiter::OnCompleted(std::function<void()> continuation) {
  if (state_->done) return continuation();
  // One slot: a later continuation replaces a waiting one.
  state_->continuation = std::move(continuation);
}

bool EngineWebRequestAwaiter::await_suspend(std::coroutine_handle<> waiter) {
  // False lets the waiter go on without suspending: the callback has already run and would not
  // resume it.
  if (state_->done) return false;
  // The awaiter lives in the waiting frame; the state outlives a frame that is destroyed unresumed.
  state_->continuation = [waiter] { waiter.resume(); };
  return true;
}

Engine::Task<bool> EngineWebRequestAsyncOperationExtensions::ToTask(Engine::WebRequestOperation operation) {
  Engine::TaskCompletionSource<bool> source;
  // The request is held until it completes: its last handle going would abort it.
  const std::uint64_t id = held->next++;
  // Stored before subscribing: a finished operation runs its callback inside OnCompleted, and the
  // erase must find the entry.
  held->operations.emplace(id, operation);
  operation.OnCompleted([source, id](Engine::WebRequest& request) {
    held->operations.erase(id);
    auto result = request.Result();
    if (result == Engine::WebRequestResult::ConnectionError ||
        result == Engine::WebRequestResult::ProtocolError)
      source.TrySetException(std::make_exception_ptr(Engine::Exception(request.Error())));
    else
      source.TrySetResult(true);
  });
  return source.Task();
}

Engine::Task<bool> AsyncOperationExtensions::ToTask(Engine::AsyncOperation operation) {
  Engine::TaskCompletionSource<bool> source;
  operation.OnCompleted([source](Engine::AsyncOperation) { source.TrySetResult(true); });
  return source.Task();
}

}  // namespace VeskSpeechModule
