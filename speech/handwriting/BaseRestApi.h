#pragma once
// Authorised requests of the REST library for the handwriting-photo service: each carries
// "X-Access-Token", and each becomes a task that ends with the response or fails with the
// service's error (a WebAPIException whose message names the error).
#include <memory>
#include <optional>
#include <string>
#include <type_traits>

#include "platform/runtime/Task.h"
#include "web/rest/api/IWebAPIManager.h"
#include "web/rest/api/WebAPIException.h"
#include "web/rest/api/WebAPIRequest.h"

namespace VeskHandwritingModule {

// Made with std::make_shared: requests in flight keep it alive.
class BaseRestApi : public std::enable_shared_from_this<BaseRestApi> {
 public:
  static constexpr const char* AccessTokenHeaderName = "X-Access-Token";

  // ArgumentNullException("webApiManager") for none.
  explicit BaseRestApi(std::shared_ptr<VeskWeb::IWebAPIManager> webApiManager);
  virtual ~BaseRestApi() = default;

  const std::shared_ptr<VeskWeb::IWebAPIManager>& WebApiManager() const { return webApiManager_; }

  // "Server sent error: <name> (<code>)", then "\nMessage: <message>" when there is one.
  static std::string GetErrorMessage(const VeskWeb::IWebAPIError& error, const BaseRestApi& api);
  virtual std::exception_ptr GetException(std::shared_ptr<const VeskWeb::IWebAPIError> error) const;
  virtual std::string GetErrorCodeString(const VeskWeb::IWebAPIError& error) const;

 protected:
  std::shared_ptr<VeskWeb::IWebAPIRequestBytes> CreateBytesAuthRequest(
      const std::string& accessToken, const std::string& requestMethod, const std::string& functionPath,
      VeskWeb::RequestBody requestBody = nullptr);
  std::shared_ptr<VeskWeb::IWebAPIRequestFile> CreateFileAuthRequest(const std::string& accessToken,
                                                                     const std::string& requestMethod,
                                                                     const std::string& functionPath,
                                                                     VeskWeb::RequestBody requestBody,
                                                                     const std::string& filePath);
  template <class T>
  std::shared_ptr<VeskWeb::IWebAPIRequest<T>> CreateAuthRequest(const std::string& accessToken,
                                                                const std::string& requestMethod,
                                                                const std::string& functionPath,
                                                                VeskWeb::RequestBody requestBody = nullptr) {
    CheckAuthArguments(accessToken, requestMethod, functionPath);
    auto request = webApiManager_->CreateRequest<T>(requestMethod, functionPath, requestBody, nullptr);
    request->Headers().Set(AccessTokenHeaderName, accessToken);
    return request;
  }

  Engine::Task<VeskWeb::Bytes> SendRequestAsync(std::shared_ptr<VeskWeb::IWebAPIRequestBytes> request) const;
  Engine::Task<void> SendRequestAsync(std::shared_ptr<VeskWeb::IWebAPIRequestFile> request) const;
  template <class T>
  Engine::Task<T> SendRequestAsync(std::shared_ptr<VeskWeb::IWebAPIRequest<T>> request) const {
    if (!request) throw Engine::ArgumentNullException("request");
    return SendAndWait<T>(request);
  }

  // Sends `request` and ends with its body (nothing for Result void) or GetException's error.
  template <class Result, class Request>
  Engine::Task<Result> SendAndWait(const std::shared_ptr<Request>& request) const {
    Engine::TaskCompletionSource<Result> done;
    auto self = shared_from_this();
    request->AddCompleted([done, self](auto&, const auto& response) {
      if (response.HasError())
        done.TrySetException(self->GetException(response.Error()));
      else if constexpr (std::is_void_v<Result>)
        done.TrySetResult();
      else
        done.TrySetResult(response.Body());
    });
    request->SendRequest();
    return done.Task();
  }

 private:
  static void CheckAuthArguments(const std::string& accessToken, const std::string& requestMethod,
                                 const std::string& functionPath);
  std::shared_ptr<VeskWeb::IWebAPIManager> webApiManager_;
};

}  // namespace VeskHandwritingModule
