#pragma once
// The REST request kind that stores a successful response body in a file. The body streams into
// a temporary file beside the target, in blocks of 6,144 bytes; only a body read to its end
// replaces the target (renamed over it, then the folder synced), so the target is never left
// half-written: a failed download removes the temporary file and leaves the target as it was. A
// 304 answer leaves the target untouched too, with or without a media type. Error bodies stay in memory, in
// the error value.
#include <memory>
#include <mutex>
#include <string>

#include "web/rest/api/IWebAPIRequestFile.h"
#include "web/rest/api/WebAPIRequest.h"

namespace VeskWeb {

class WebAPIRequestFile final : public WebAPIRequest<void>, public IWebAPIRequestFile {
 public:
  static constexpr std::size_t CopyBufferSize = 6144;

  WebAPIRequestFile(std::shared_ptr<WebAPIManager> apiManager, std::string requestMethod,
                    ::Engine::Uri requestUrl, std::optional<Bytes> requestBody, std::string filePath);

  const std::string& FilePath() const override { return filePath_; }
  std::shared_ptr<const IWebAPIResponse<>> Response() const override;
  CallbackId AddCompleted(WebAPIResultFileCallback callback) override {
    return completedInvoker_.Add(callback);
  }
  bool RemoveCompleted(CallbackId id) override { return completedInvoker_.Remove(id); }

 protected:
  void OnCompleted() override;
  void HandleResponse(::Engine::HttpTransfer& transfer, const ::Engine::HttpResponseHead& head) override;
  void HandleResponseError(std::shared_ptr<IWebAPIError> error) override;

 private:
  void StoreBody(::Engine::HttpTransfer& transfer);
  void SetResponse(std::shared_ptr<const IWebAPIResponse<>> response);

  std::string filePath_;
  mutable std::mutex mutex_;
  std::shared_ptr<const IWebAPIResponse<>> response_;
  CallbackList<IWebAPIRequestFile&, const IWebAPIResponse<>&> completedInvoker_;
};

}  // namespace VeskWeb
