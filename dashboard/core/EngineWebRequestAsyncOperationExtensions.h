#pragma once
// The engine's sent web request as a task: it ends normally unless the request failed on the
// network or at the server, in which case the user is told at once with the app's message box and
// the task fails with the request's error text. A data-processing error counts as success.
#include "platform/net/WebRequest.h"
#include "platform/runtime/Task.h"

namespace VazDashboard {

class EngineWebRequestAsyncOperationExtensions {
 public:
  // Returns at once; the task ends on the main thread when the request completes.
  static Engine::Task<bool> ToTask(Engine::WebRequestOperation operation);
};

}  // namespace VazDashboard
