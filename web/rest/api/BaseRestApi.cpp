#include "web/rest/api/BaseRestApi.h"

#include "web/rest/api/WebAPIRequestBytes.h"
#include "web/rest/api/WebAPIRequestFile.h"

namespace VeskWeb {

BaseRestApi::BaseRestApi(std::shared_ptr<IWebAPIManager> webApiManager)
    : webApiManager_(std::move(webApiManager)) {
  if (!webApiManager_) throw Engine::ArgumentNullException("webApiManager");
}

std::shared_ptr<IWebAPIRequestBytes> BaseRestApi::CreateBytesAuthRequest(const std::string& accessToken,
                                                                         const std::string& requestMethod,
                                                                         const std::string& functionPath,
                                                                         RequestBody requestBody) {
  CheckAuthArguments(accessToken, requestMethod, functionPath);
  auto request = webApiManager_->CreateRequest(requestMethod, functionPath, requestBody, nullptr);
  request->Headers().Set(AccessTokenHeaderName, accessToken);
  return request;
}

std::shared_ptr<IWebAPIRequestFile> BaseRestApi::CreateFileAuthRequest(const std::string& accessToken,
                                                                       const std::string& requestMethod,
                                                                       const std::string& functionPath,
                                                                       RequestBody requestBody,
                                                                       const std::string& filePath) {
  CheckAuthArguments(accessToken, requestMethod, functionPath);
  auto request =
      webApiManager_->CreateRequestFile(requestMethod, functionPath, requestBody, filePath, nullptr);
  request->Headers().Set(AccessTokenHeaderName, accessToken);
  return request;
}

std::string BaseRestApi::GetErrorCodeString(const IWebAPIError& error) const {
  return std::to_string(error.Code());
}

std::string BaseRestApi::GetErrorMessage(const IWebAPIError& error, const BaseRestApi& api) {
  std::string text = "Server sent error: " + error.Name().value_or("") + " (" + api.GetErrorCodeString(error);
  if (error.Message() && !error.Message()->empty()) return text + ")\nMessage: " + *error.Message();
  return text + ")";
}

std::exception_ptr BaseRestApi::GetException(std::shared_ptr<const IWebAPIError> error) const {
  return std::make_exception_ptr(WebAPIException(GetErrorMessage(*error, *this), error));
}

Engine::Task<Bytes> BaseRestApi::SendRequestAsync(std::shared_ptr<IWebAPIRequestBytes> request) const {
  if (!request) throw Engine::ArgumentNullException("request");
  return SendAndWait<Bytes>(request);
}

Engine::Task<void> BaseRestApi::SendRequestAsync(std::shared_ptr<IWebAPIRequestFile> request) const {
  return SendAndWait<void>(request);
}

}  // namespace VeskWeb
