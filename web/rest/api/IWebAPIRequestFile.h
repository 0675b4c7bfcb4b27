#pragma once
// The REST request kind whose successful response body is stored in a file.
#include "web/rest/api/IWebAPIRequest.h"

namespace VeskWeb {

class IWebAPIRequestFile;
using WebAPIResultFileCallback =
    std::function<void(IWebAPIRequestFile& request, const IWebAPIResponse<>& response)>;

class IWebAPIRequestFile : public virtual IWebAPIRequest<void> {
 public:
  virtual const std::string& FilePath() const = 0;
  virtual std::shared_ptr<const IWebAPIResponse<>> Response() const = 0;
  virtual CallbackId AddCompleted(WebAPIResultFileCallback callback) = 0;
  virtual bool RemoveCompleted(CallbackId id) = 0;
};

}  // namespace VeskWeb
