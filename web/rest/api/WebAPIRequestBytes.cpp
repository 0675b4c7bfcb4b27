/*
 * Implements the hooks through which WebAPIRequest<void> delivers an in-memory body: a handler
 * stores the response under the mutex, then OnCompleted hands it to the subscribers.
 */
#include "web/rest/api/WebAPIRequestBytes.h"

namespace VeskWeb {

WebAPIRequestBytes::WebAPIRequestBytes(std::shared_ptr<WebAPIManager> apiManager, std::string requestMethod,
                                       ::Engine::Uri requestUrl, std::optional<Bytes> requestBody)
    : WebAPIRequest<void>(std::move(apiManager), std::move(requestMethod), std::move(requestUrl),
                          std::move(requestBody)) {}

std::shared_ptr<const IWebAPIResponse<Bytes>> WebAPIRequestBytes::Response() const {
  std::lock_guard lock(mutex_);
  return response_;
}

void WebAPIRequestBytes::OnCompleted() {
  // Response() holds the lock only while copying the pointer, so a subscriber can call Response()
  // itself without deadlocking on the non-recursive mutex.
  auto response = Response();
  try {
    completedInvoker_.Invoke(*this, *response);
  } catch (const std::exception& e) {
    LogCallbackFailure(e);
  }
}

void WebAPIRequestBytes::HandleResponse(::Engine::HttpTransfer& transfer,
                                        const ::Engine::HttpResponseHead& head) {
  // With no parser, a success status with any media type is accepted as it is.
  Classified result = ReadAndClassify(transfer, head, nullptr);
  // A body that could not be read becomes empty bytes; the error tells this apart from an empty
  // answer.
  auto response = std::make_shared<WebAPIResponse<Bytes>>(
      result.status, std::move(result.error), std::move(result.headers), result.body.value_or(Bytes{}));
  std::lock_guard lock(mutex_);
  response_ = std::move(response);
}

void WebAPIRequestBytes::HandleResponseError(std::shared_ptr<IWebAPIError> error) {
  auto response = std::make_shared<WebAPIResponse<Bytes>>(-1, std::move(error), std::nullopt, Bytes{});
  std::lock_guard lock(mutex_);
  response_ = std::move(response);
}

}  // namespace VeskWeb
