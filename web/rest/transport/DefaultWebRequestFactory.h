#pragma once
// The registry's built-in factory: a WebRequestNet for every address it is asked about.
#include "web/rest/transport/IWebRequestFactory.h"

namespace VeskWeb {

class DefaultWebRequestFactory : public IWebRequestFactory {
 public:
  int Priority() const override { return priority_; }
  void SetPriority(int priority) override { priority_ = priority; }
  std::shared_ptr<IWebRequest> CreateWebRequest(const std::string& method, const std::string& url) override;
  std::shared_ptr<IWebRequest> CreateWebRequest(const std::string& method, const std::string& url,
                                                StreamPtr requestStream, StreamPtr responseStream) override;

 private:
  int priority_ = 0;
};

}  // namespace VeskWeb
