/*
 * Keeps the request factories of a scheme ordered by priority and makes requests by asking them in
 * turn. Add sorts on insertion, so both CreateRequest overloads can walk the list from the front
 * and stop at the first non-null answer. No lock is taken here, so a caller that changes the list
 * while another thread uses it has to provide its own.
 */
#include "web/rest/transport/WebRequestFactoryList.h"

#include <algorithm>

namespace VeskWeb {

void WebRequestFactoryList::Add(std::shared_ptr<IWebRequestFactory> factory) {
  // Identity is the pointer, so two separate factories of the same kind can both be listed.
  if (std::find(factoryList_.begin(), factoryList_.end(), factory) != factoryList_.end()) return;
  factoryList_.push_back(std::move(factory));
  // The stable sort keeps insertion order among equals: with priorities 5 and 3 listed, a new 5
  // lands between them.
  std::stable_sort(factoryList_.begin(), factoryList_.end(),
                   [](const auto& a, const auto& b) { return a->Priority() > b->Priority(); });
}

bool WebRequestFactoryList::Remove(const std::shared_ptr<IWebRequestFactory>& factory) {
  auto it = std::find(factoryList_.begin(), factoryList_.end(), factory);
  if (it == factoryList_.end()) return false;
  factoryList_.erase(it);
  return true;
}

std::shared_ptr<IWebRequest> WebRequestFactoryList::CreateRequest(const std::string& method,
                                                                  const std::string& url) const {
  for (const auto& factory : factoryList_)
    if (auto request = factory->CreateWebRequest(method, url)) return request;
  return nullptr;
}

std::shared_ptr<IWebRequest> WebRequestFactoryList::CreateRequest(const std::string& method,
                                                                  const std::string& url,
                                                                  StreamPtr requestStream,
                                                                  StreamPtr responseStream) const {
  // The streams are passed as copies of the pointers, so a factory that declines leaves them
  // intact for the next one.
  for (const auto& factory : factoryList_)
    if (auto request = factory->CreateWebRequest(method, url, requestStream, responseStream)) return request;
  return nullptr;
}

}  // namespace VeskWeb
