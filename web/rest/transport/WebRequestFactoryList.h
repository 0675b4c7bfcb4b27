#pragma once
// The factories of one scheme, highest priority first (equal priorities in the order added).
#include <memory>
#include <vector>

#include "web/rest/transport/IWebRequestFactory.h"

namespace VeskWeb {

class WebRequestFactoryList {
 public:
  // A factory already in the list is not added again.
  void Add(std::shared_ptr<IWebRequestFactory> factory);
  bool Remove(const std::shared_ptr<IWebRequestFactory>& factory);
  bool IsEmpty() const { return factoryList_.empty(); }
  // The first request a factory makes, or none when all decline.
  std::shared_ptr<IWebRequest> CreateRequest(const std::string& method, const std::string& url) const;
  std::shared_ptr<IWebRequest> CreateRequest(const std::string& method, const std::string& url,
                                             StreamPtr requestStream, StreamPtr responseStream) const;

 private:
  std::vector<std::shared_ptr<IWebRequestFactory>> factoryList_;
};

}  // namespace VeskWeb
