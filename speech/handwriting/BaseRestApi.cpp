#include "speech/handwriting/BaseRestApi.h"

#include "speech/handwriting/HandwritingException.h"
#include "web/rest/api/WebAPIRequestBytes.h"
#include "web/rest/api/WebAPIRequestFile.h"

namespace VeskHandwritingModule {

BaseRestApi::BaseRestApi(std::shared_ptr<VeskWeb::IWebAPIManager> webApiManager)
    : webApiManager_(std::move(webApiManager)) {
  Ensure::ArgumentNotNull(webApiManager_.get(), "webApiManager");
}

void BaseRestApi::CheckAuthArguments(const std::string& accessToken, const std::string& requestMethod,
                                     const std::string& functionPath) {
  Ensure::ArgumentNotNullOrWhiteSpace(accessToken, "accessToken");
  Ensure::ArgumentNotNullOrWhiteSpace(requestMethod, "requestMethod");
  Ensure::ArgumentNotNullOrWhiteSpace(functionPath, "functionPath");
}

std::shared_ptr<VeskWeb::IWebAPIRequestBytes> BaseRestApi::CreateBytesAuthRequest(
    const std::string& accessToken, const std::string& requestMethod, const std::string& functionPath,
    VeskWeb::RequestBody requestBody) {
  CheckAuthArguments(accessToken, requestMethod, functionPath);
  auto request = webApiManager_->CreateRequest(requestMethod, functionPath, requestBody, nullptr);
  request->Headers().Set(AccessTokenHeaderName, accessToken);
  return request;
}

std::shared_ptr<VeskWeb::IWebAPIRequestFile> BaseRestApi::CreateFileAuthRequest(
    const std::string& accessToken, const std::string& requestMethod, const std::string& functionPath,
    VeskWeb::RequestBody requestBody, const std::string& filePath) {
  CheckAuthArguments(accessToken, requestMethod, functionPath);
  auto request =
      webApiManager_->CreateRequestFile(requestMethod, functionPath, requestBody, filePath, nullptr);
  request->Headers().Set(AccessTokenHeaderName, accessToken);
  return request;
}

std::string BaseRestApi::GetErrorCodeString(const VeskWeb::IWebAPIError& error) const {
  return std::to_string(error.Code());
}

std::string BaseRestApi::GetErrorMessage(const VeskWeb::IWebAPIError& error, const BaseRestApi& api) {
  std::string text = "Server sent error: " + error.Name().value_or("") + " (" + api.GetErrorCodeString(error);
  if (error.Message() && !error.Message()->empty()) return text + ")\nMessage: " + *error.Message();
  return text + ")";
}

std::exception_ptr BaseRestApi::GetException(std::shared_ptr<const VeskWeb::IWebAPIError> error) const {
  return std::make_exception_ptr(VeskWeb::WebAPIException(GetErrorMessage(*error, *this), error));
}

Engine::Task<VeskWeb::Bytes> BaseRestApi::SendRequestAsync(
    std::shared_ptr<VeskWeb::IWebAPIRequestBytes> request) const {
  if (!request) throw Engine::ArgumentNullException("request");
  return SendAndWait<VeskWeb::Bytes>(request);
}

Engine::Task<void> BaseRestApi::SendRequestAsync(std::shared_ptr<VeskWeb::IWebAPIRequestFile> request) const {
  return SendAndWait<void>(request);
}

}  // namespace VeskHandwritingModule
