#pragma once
// Makes transport requests for the schemes it is registered for; none declines the address.
// Factories of higher priority are asked first.
#include <memory>
#include <string>

#include "web/rest/transport/IWebRequest.h"

namespace VeskWeb {

class IWebRequestFactory {
 public:
  virtual ~IWebRequestFactory() = default;
  virtual int Priority() const = 0;
  virtual void SetPriority(int priority) = 0;
  virtual std::shared_ptr<IWebRequest> CreateWebRequest(const std::string& method,
                                                        const std::string& url) = 0;
  virtual std::shared_ptr<IWebRequest> CreateWebRequest(const std::string& method, const std::string& url,
                                                        StreamPtr requestStream,
                                                        StreamPtr responseStream) = 0;
};

}  // namespace VeskWeb
