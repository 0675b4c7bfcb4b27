#pragma once
// The account service client's token refresh, as the message client, the lesson map and the
// speech credentials use it; the accounts above install it at start-up in each world. Without
// one there is no token to refresh.
#include <functional>
#include <memory>
#include <string>

#include "web/messages/ErrCode.h"

class IAccessTokenRefresher {
 public:
  // (exchange succeeded, result code, new token)
  using RefreshCallback = std::function<void(bool success, ErrCode code, const std::string& token)>;

  virtual ~IAccessTokenRefresher() = default;
  // Refreshes the signed-in account's access token and reports; a refreshed token is already the
  // process-wide access token when it reports.
  virtual void RefreshAccessToken(RefreshCallback done) = 0;

  // The installed refresher of this world, or none.
  static IAccessTokenRefresher* Current();
  static void Install(std::shared_ptr<IAccessTokenRefresher> refresher);
};
