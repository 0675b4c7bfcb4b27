#pragma once
// The base of the REST clients of the app's services: requests that carry the user's access token
// in "X-Access-Token", each sent as a task that ends with the response's body or fails with the
// service's error (a WebAPIException whose message names the error).
#include <memory>
#include <string>
#include <type_traits>

#include "platform/runtime/Errors.h"
#include "platform/runtime/Task.h"
#include "web/rest/api/IWebAPIManager.h"
#include "web/rest/api/WebAPIException.h"
#include "web/rest/api/WebAPIRequest.h"

namespace VeskWeb {

// Made with std::make_shared: requests in flight keep it alive.
class BaseRestApi : public std::enable_shared_from_this<BaseRestApi> {
 public:
  static constexpr const char* AccessTokenHeaderName = "X-Access-Token";

  // ArgumentNullException("webApiManager") for none.
  explicit BaseRestApi(std::shared_ptr<IWebAPIManager> webApiManager);
  virtual ~BaseRestApi() = default;

  const std::shared_ptr<IWebAPIManager>& WebApiManager() const { return webApiManager_; }

  // "Server sent error: <name> (<code>)", then "\nMessage: <message>" when there is one.
  static std::string GetErrorMessage(const IWebAPIError& error, const BaseRestApi& api);
  virtual std::exception_ptr GetException(std::shared_ptr<const IWebAPIError> error) const;
  virtual std::string GetErrorCodeString(const IWebAPIError& error) const;

 protected:
  // Checks of a client's own; none here.
  virtual void CheckAuthArguments(const std::string& accessToken, const std::string& requestMethod,
                                  const std::string& functionPath) const {
    (void)accessToken, (void)requestMethod, (void)functionPath;
  }

  std::shared_ptr<IWebAPIRequestBytes> CreateBytesAuthRequest(const std::string& accessToken,
                                                              const std::string& requestMethod,
                                                              const std::string& functionPath,
                                                              RequestBody requestBody = nullptr);
  std::shared_ptr<IWebAPIRequestFile> CreateFileAuthRequest(const std::string& accessToken,
                                                            const std::string& requestMethod,
                                                            const std::string& functionPath,
                                                            RequestBody requestBody,
                                                            const std::string& filePath);
  // The header replaces any earlier value of the request.
  template <class T>
  std::shared_ptr<IWebAPIRequest<T>> CreateAuthRequest(const std::string& accessToken,
                                                       const std::string& requestMethod,
                                                       const std::string& functionPath,
                                                       RequestBody requestBody = nullptr,
                                                       WebAPIResultCallback<T> callback = nullptr) {
    CheckAuthArguments(accessToken, requestMethod, functionPath);
    auto request = webApiManager_->CreateRequest<T>(requestMethod, functionPath, requestBody, callback);
    request->Headers().Set(AccessTokenHeaderName, accessToken);
    return request;
  }

  Engine::Task<Bytes> SendRequestAsync(std::shared_ptr<IWebAPIRequestBytes> request) const;
  Engine::Task<void> SendRequestAsync(std::shared_ptr<IWebAPIRequestFile> request) const;
  template <class T>
  Engine::Task<T> SendRequestAsync(std::shared_ptr<IWebAPIRequest<T>> request) const {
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
  std::shared_ptr<IWebAPIManager> webApiManager_;
};

}  // namespace VeskWeb
