#pragma once
// A token refresh for tests: each refresh goes to a replaceable function (default: a failed
// exchange). Install() makes it the world's refresher.
#include <functional>
#include <memory>

#include "web/AccessTokenRefresher.h"

class FakeAccessTokenRefresher : public IAccessTokenRefresher {
 public:
  std::function<void(RefreshCallback)> refresh = [](RefreshCallback done) {
    done(false, ErrCode::UNKNOWN, "");
  };

  void RefreshAccessToken(RefreshCallback done) override { refresh(std::move(done)); }

  // A new fake, installed as the world's refresher.
  static std::shared_ptr<FakeAccessTokenRefresher> Install() {
    auto refresher = std::make_shared<FakeAccessTokenRefresher>();
    IAccessTokenRefresher::Install(refresher);
    return refresher;
  }
};
