/*
 * Adapts the root object and the intro's first-start flag to the interface the accounts code
 * calls, and installs that adapter.
 */
#include "app/intro/RootStartUp.h"

#include <functional>
#include <memory>
#include <utility>

#include "accounts/hooks/AppStartUp.h"
#include "app/intro/IntroManager.h"
#include "app/root/AppManager.h"

namespace {

class RootStartUp : public IAppStartUp {
 public:
  void InitProfileManager(bool showLoading, std::function<void()> onFailed,
                          std::function<void()> onDone) override {
    auto* root = AppManager::Instance();
    if (!root) {
      // Without a root the caller is told it is done, not failed, so its start-up goes on.
      if (onDone) onDone();
      return;
    }
    // The callback order differs here: done goes second and failed last.
    root->StartRoutine(
        root->InitProfileManager(showLoading, std::move(onDone), nullptr, std::move(onFailed)));
  }
  bool IsInitialExecution() const override { return CommonIntroManager::IsInitialExecution(); }
};

}  // namespace

void InstallRootStartUp() { IAppStartUp::Install(std::make_shared<RootStartUp>()); }
