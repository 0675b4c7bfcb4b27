#pragma once
// Waiting on the engine's requests from a task. The awaiter subscribes to the request's completion
// when it is made and resumes its waiter there; its result is nothing (the request is read for
// errors afterwards). The two ToTask forms end with true once the request or operation is done.
#include <coroutine>
#include <functional>
#include <memory>

#include "platform/net/WebRequest.h"
#include "platform/runtime/Task.h"
#include "platform/scene/SceneManager.h"

namespace VeskSpeechModule {

class EngineWebRequestAwaiter {
 public:
  explicit EngineWebRequestAwaiter(Engine::WebRequestOperation operation);

  bool IsCompleted() const;
  // Runs `continuation` once the request has completed (at once when it has).
  void OnCompleted(std::function<void()> continuation);
  void GetResult() const {}

  bool await_ready() const { return IsCompleted(); }
  bool await_suspend(std::coroutine_handle<> waiter);
  void await_resume() const { GetResult(); }

 private:
  struct State {
    bool done = false;
    std::function<void()> continuation;
  };
  Engine::WebRequestOperation operation_;
  std::shared_ptr<State> state_ = std::make_shared<State>();
};

class EngineWebRequestAsyncOperationExtensions {
 public:
  static EngineWebRequestAwaiter GetAwaiter(Engine::WebRequestOperation operation) {
    return EngineWebRequestAwaiter(std::move(operation));
  }
  // True when the request finished without a network or HTTP error; otherwise fails with the
  // request's error text.
  static Engine::Task<bool> ToTask(Engine::WebRequestOperation operation);
};

class AsyncOperationExtensions {
 public:
  // True once the operation completes.
  static Engine::Task<bool> ToTask(Engine::AsyncOperation operation);
};

}  // namespace VeskSpeechModule
