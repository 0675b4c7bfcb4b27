#pragma once
// The dashboard's REST clients: the shared authorised base, and the learning-progress client that
// reads a profile's overall and weekly progress from the progress service.
#include <memory>

#include "platform/runtime/Task.h"
#include "web/rest/api/BaseRestApi.h"
#include "web/rest/api/IWebAPIRequest.h"
#include "web/rest/api/IWebAPIResponse.h"

namespace VazDashboard::Web {

// Passes its arguments on unchecked.
class BaseRestApi : public VeskWeb::BaseRestApi {
 public:
  using VeskWeb::BaseRestApi::BaseRestApi;

 protected:
  // Sends the request; the task ends with its response, or fails with GetException of the
  // response's error. It ends on the thread that completes the request.
  template <class T>
  Engine::Task<std::shared_ptr<const VeskWeb::IWebAPIResponse<T>>> SendRequestAsync(
      std::shared_ptr<VeskWeb::IWebAPIRequest<T>> request) const {
    Engine::TaskCompletionSource<std::shared_ptr<const VeskWeb::IWebAPIResponse<T>>> done;
    auto self = shared_from_this();
    request->AddCompleted(
        [done, self](VeskWeb::IWebAPIRequest<T>& sent, const VeskWeb::IWebAPIResponse<T>& response) {
          if (response.HasError())
            done.TrySetException(self->GetException(response.Error()));
          else
            done.TrySetResult(sent.Response());
        });
    request->SendRequest();
    return done.Task();
  }
};

}  // namespace VazDashboard::Web
