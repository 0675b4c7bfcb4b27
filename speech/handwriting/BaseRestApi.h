#pragma once
// Authorised requests of the REST library for the handwriting-photo service: the shared base,
// with the token, method and path required to be non-blank.
#include <memory>
#include <string>

#include "web/rest/api/BaseRestApi.h"

namespace VeskHandwritingModule {

class BaseRestApi : public VeskWeb::BaseRestApi {
 public:
  // ArgumentNullException("webApiManager") for none.
  explicit BaseRestApi(std::shared_ptr<VeskWeb::IWebAPIManager> webApiManager)
      : VeskWeb::BaseRestApi(std::move(webApiManager)) {}

 protected:
  void CheckAuthArguments(const std::string& accessToken, const std::string& requestMethod,
                          const std::string& functionPath) const override;
};

}  // namespace VeskHandwritingModule
