#pragma once
// A root object for tests: each call goes to a replaceable function (defaults: nothing).
// Install() makes it the world's control.
#include <functional>
#include <memory>

#include "web/AppControl.h"

class FakeAppControl : public IAppControl {
 public:
  std::function<void()> reStartApplication = [] {};
  std::function<void()> openMarket = [] {};

  void ReStartApplication() override { reStartApplication(); }
  void OpenMarket() override { openMarket(); }

  // A new fake, installed as the world's control.
  static std::shared_ptr<FakeAppControl> Install() {
    auto control = std::make_shared<FakeAppControl>();
    IAppControl::Install(control);
    return control;
  }
};
