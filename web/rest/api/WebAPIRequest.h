#pragma once
// The REST request kinds' shared machinery (`WebAPIRequest<>`) and the typed kind
// (`WebAPIRequest<T>`, a JSON body parsed into a T). Sending builds the HTTP request and hands it
// to the manager's client before it returns; the exchange, reading and classifying the response
// run on pool threads, where the completion callbacks are called once, after `Response` is set
// and `IsDone` is true. Every failure ends in a response with an error value; nothing is raised
// to the caller of SendRequest.
#include <atomic>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "platform/net/HttpTransfer.h"
#include "web/rest/api/CallbackList.h"
#include "web/rest/api/IWebAPIRequest.h"
#include "web/rest/api/WebAPIError.h"
#include "web/rest/api/WebAPIManager.h"
#include "web/rest/api/WebAPIResponse.h"

namespace VeskWeb {

template <class T>
class WebAPIRequest;

template <>
class WebAPIRequest<void> : public virtual IWebAPIRequest<void>,
                            public std::enable_shared_from_this<WebAPIRequest<void>> {
 public:
  ~WebAPIRequest() override;

  const std::string& Method() const override { return requestMethod_; }
  const ::Engine::Uri& URL() const override { return requestUrl_; }
  NameValueCollection& QueryParameters() override { return queryParameters_; }
  ::Engine::HttpHeaders& Headers() override { return headers_; }
  bool ChunkedTransfer() const override { return chunkedTransfer_; }
  void SetChunkedTransfer(bool chunkedTransfer) override { chunkedTransfer_ = chunkedTransfer; }
  const std::optional<Bytes>& Body() const override { return requestBody_; }
  void SetBody(std::optional<Bytes> body) override { requestBody_ = std::move(body); }
  int Timeout() const override { return requestTimeout_; }
  void SetTimeout(int timeout) override { requestTimeout_ = timeout; }
  bool IsDone() const override { return isRequestDone_.load(std::memory_order_acquire); }
  void SendRequest() override;

  // The URL with the query parameters appended to its own query.
  ::Engine::Uri GetFinalURL() const;

 protected:
  WebAPIRequest(std::shared_ptr<WebAPIManager> apiManager, std::string requestMethod,
                ::Engine::Uri requestUrl, std::optional<Bytes> requestBody);

  // Calls the subscribers with the request and its response.
  virtual void OnCompleted() = 0;
  // Reads the answer and sets the response (never raises).
  virtual void HandleResponse(::Engine::HttpTransfer& transfer, const ::Engine::HttpResponseHead& head) = 0;
  // Sets a response of status -1 with `error`, no headers and no body.
  virtual void HandleResponseError(std::shared_ptr<IWebAPIError> error) = 0;

  // The typed and in-memory kinds: the whole body read and classified. `parse` (none for the
  // in-memory kind) parses a success body of the given media type and answers whether it could.
  struct Classified {
    int status = 0;
    std::shared_ptr<IWebAPIError> error;
    ::Engine::HttpHeaders headers;
    std::optional<Bytes> body;
  };
  Classified ReadAndClassify(
      ::Engine::HttpTransfer& transfer, const ::Engine::HttpResponseHead& head,
      const std::function<bool(const std::string& contentType, const Bytes& body)>& parse);

  WebAPIManager& Manager() const { return *apiManager_; }
  // Logs what a subscriber raised; the ones after it are not called.
  static void LogCallbackFailure(const std::exception& e);
  static std::shared_ptr<IWebAPIError> NewInvalidResponseBodyError();
  static std::shared_ptr<IWebAPIError> NewClientExceptionError(const std::string& message);
  // The media type alone, without parameters such as charset.
  static std::optional<std::string> MediaTypeOf(const ::Engine::HttpResponseHead& head);

 private:
  std::shared_ptr<::Engine::HttpTransfer> StartTransfer();
  void Finish();

  std::shared_ptr<WebAPIManager> apiManager_;
  std::string requestMethod_;
  ::Engine::Uri requestUrl_;
  NameValueCollection queryParameters_;
  ::Engine::HttpHeaders headers_;
  bool chunkedTransfer_ = false;
  std::optional<Bytes> requestBody_;
  int requestTimeout_ = 0;
  std::atomic<bool> hasSent_{false};
  std::atomic<bool> isRequestDone_{false};
};

template <class T>
class WebAPIRequest final : public WebAPIRequest<void>, public IWebAPIRequest<T> {
 public:
  WebAPIRequest(std::shared_ptr<WebAPIManager> apiManager, std::string requestMethod,
                ::Engine::Uri requestUrl, std::optional<Bytes> requestBody)
      : WebAPIRequest<void>(std::move(apiManager), std::move(requestMethod), std::move(requestUrl),
                            std::move(requestBody)) {}

  std::shared_ptr<const IWebAPIResponse<T>> Response() const override {
    std::lock_guard lock(mutex_);
    return response_;
  }
  CallbackId AddCompleted(WebAPIResultCallback<T> callback) override {
    return completedInvoker_.Add(callback);
  }
  bool RemoveCompleted(CallbackId id) override { return completedInvoker_.Remove(id); }

 protected:
  void OnCompleted() override {
    auto response = Response();
    try {
      completedInvoker_.Invoke(*this, *response);
    } catch (const std::exception& e) {
      LogCallbackFailure(e);
    }
  }

  void HandleResponse(::Engine::HttpTransfer& transfer, const ::Engine::HttpResponseHead& head) override {
    T parsed{};
    Classified result =
        ReadAndClassify(transfer, head, [&](const std::string& contentType, const Bytes& body) {
          return Manager().TryParseResponse(contentType, body, parsed);
        });
    if (result.error) parsed = T{};
    SetResponse(std::make_shared<WebAPIResponse<T>>(result.status, std::move(result.error),
                                                    std::move(result.headers), std::move(parsed)));
  }

  void HandleResponseError(std::shared_ptr<IWebAPIError> error) override {
    SetResponse(std::make_shared<WebAPIResponse<T>>(-1, std::move(error), std::nullopt, T{}));
  }

 private:
  void SetResponse(std::shared_ptr<const IWebAPIResponse<T>> response) {
    std::lock_guard lock(mutex_);
    response_ = std::move(response);
  }

  mutable std::mutex mutex_;
  std::shared_ptr<const IWebAPIResponse<T>> response_;
  CallbackList<IWebAPIRequest<T>&, const IWebAPIResponse<T>&> completedInvoker_;
};

template <class T>
std::shared_ptr<IWebAPIRequest<T>> IWebAPIManager::CreateRequest(
    const std::optional<std::string>& requestMethod, const std::optional<std::string>& functionPath,
    RequestBody requestBody, WebAPIResultCallback<T> resultCallback) {
  auto& manager = dynamic_cast<WebAPIManager&>(*this);
  auto request = manager.CreateRequestOf<WebAPIRequest<T>>(
      requestMethod, functionPath, requestBody,
      [&](std::shared_ptr<WebAPIManager> self, std::string method, ::Engine::Uri url,
          std::optional<Bytes> bytes) {
        auto made = std::make_shared<WebAPIRequest<T>>(std::move(self), std::move(method), std::move(url),
                                                       std::move(bytes));
        if (resultCallback) made->AddCompleted(resultCallback);
        return made;
      });
  return request;
}

}  // namespace VeskWeb
