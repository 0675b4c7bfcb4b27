/*
 * Builds a new WebRequestNet on each call, without looking at the address or keeping a reference
 * to the result.
 */
#include "web/rest/transport/DefaultWebRequestFactory.h"

#include "web/rest/transport/WebRequestNet.h"

namespace VeskWeb {

std::shared_ptr<IWebRequest> DefaultWebRequestFactory::CreateWebRequest(const std::string& method,
                                                                        const std::string& url) {
  return std::make_shared<WebRequestNet>(method, url);
}

// The streams are taken by value and moved on, so the request receives the handles passed in, null
// ones included.
std::shared_ptr<IWebRequest> DefaultWebRequestFactory::CreateWebRequest(const std::string& method,
                                                                        const std::string& url,
                                                                        StreamPtr requestStream,
                                                                        StreamPtr responseStream) {
  return std::make_shared<WebRequestNet>(method, url, std::move(requestStream), std::move(responseStream));
}

}  // namespace VeskWeb
