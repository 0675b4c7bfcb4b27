/*
 * Joins the sending machinery of WebAPIRequest<void> to the IWebAPIRequestBytes interface and
 * guards the response, which a pool thread writes while callers may read it.
 */
#pragma once
// The REST request kind that keeps the response body in memory as bytes, with or without an
// error (image downloads).
#include <memory>
#include <mutex>

#include "web/rest/api/IWebAPIRequestBytes.h"
#include "web/rest/api/WebAPIRequest.h"

namespace VeskWeb {

class WebAPIRequestBytes final : public WebAPIRequest<void>, public IWebAPIRequestBytes {
 public:
  WebAPIRequestBytes(std::shared_ptr<WebAPIManager> apiManager, std::string requestMethod,
                     ::Engine::Uri requestUrl, std::optional<Bytes> requestBody);

  // Null until the exchange has ended, so callers that poll should check IsDone() first.
  std::shared_ptr<const IWebAPIResponse<Bytes>> Response() const override;
  CallbackId AddCompleted(WebAPIResultBytesCallback callback) override {
    return completedInvoker_.Add(callback);
  }
  bool RemoveCompleted(CallbackId id) override { return completedInvoker_.Remove(id); }

 protected:
  void OnCompleted() override;
  void HandleResponse(::Engine::HttpTransfer& transfer, const ::Engine::HttpResponseHead& head) override;
  void HandleResponseError(std::shared_ptr<IWebAPIError> error) override;

 private:
  // Mutable so that the const Response() can lock it; it guards response_.
  mutable std::mutex mutex_;
  // Shared and const: a caller's copy stays valid after the request is gone.
  std::shared_ptr<const IWebAPIResponse<Bytes>> response_;
  CallbackList<IWebAPIRequestBytes&, const IWebAPIResponse<Bytes>&> completedInvoker_;
};

}  // namespace VeskWeb
