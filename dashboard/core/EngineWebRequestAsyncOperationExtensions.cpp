#include "dashboard/core/EngineWebRequestAsyncOperationExtensions.h"

#include <cstdint>
#include <exception>
#include <map>

#include "engine/debug/Debug.h"
#include "engine/extensions/CommonExtension.h"
#include "engine/popups/MessageBoxPopup.h"
#include "platform/runtime/Errors.h"
#include "platform/runtime/PerWorld.h"

namespace VazDashboard {
namespace {

// The requests being awaited: a request whose last handle goes is aborted without callbacks, so
// each is held here until it completes, and dropped with its world.
struct Awaited {
  std::uint64_t next = 0;
  std::map<std::uint64_t, Engine::WebRequestOperation> operations;
};
Engine::PerWorld<Awaited> awaited;

}  // namespace

Engine::Task<bool> EngineWebRequestAsyncOperationExtensions::ToTask(Engine::WebRequestOperation operation) {
  Engine::TaskCompletionSource<bool> source;
  const std::uint64_t id = awaited->next++;
  awaited->operations.emplace(id, operation);
  // The engine calls back also for a request that completed before this was attached.
  operation.OnCompleted([source, id](Engine::WebRequest& request) {
    awaited->operations.erase(id);
    Engine::WebRequestResult result = request.Result();
    if (result != Engine::WebRequestResult::ConnectionError &&
        result != Engine::WebRequestResult::ProtocolError) {
      source.TrySetResult(true);
      return;
    }
    Debug::LogFormat("######## Error occur [{0}]", Engine::EnumName(result));
    MessageBoxPopup::ShowMessageBox(CommonExtension::ToLocalizedText("COMMON_POPUP_UNKNOWN_TRY_AGAIN"),
                                    nullptr);
    source.TrySetException(std::make_exception_ptr(Engine::Exception(request.Error())));
  });
  return source.Task();
}

}  // namespace VazDashboard
