#pragma once
// The REST request kind whose response body is kept in memory as bytes.
#include "web/rest/api/IWebAPIRequest.h"

namespace VeskWeb {

class IWebAPIRequestBytes;
using WebAPIResultBytesCallback =
    std::function<void(IWebAPIRequestBytes& request, const IWebAPIResponse<Bytes>& response)>;

class IWebAPIRequestBytes : public virtual IWebAPIRequest<void> {
 public:
  virtual std::shared_ptr<const IWebAPIResponse<Bytes>> Response() const = 0;
  virtual CallbackId AddCompleted(WebAPIResultBytesCallback callback) = 0;
  virtual bool RemoveCompleted(CallbackId id) = 0;
};

}  // namespace VeskWeb
