#pragma once
// What the account code asks of the app's start-up above it: the root object's profile-store
// initialisation and the intro's first-start flag. The binary installs it at start-up in each
// world; without it the accounts initialise the store themselves and it is not the first start.
#include <functional>
#include <memory>

class IAppStartUp {
 public:
  virtual ~IAppStartUp() = default;
  // Initialises the profile store on the root object (show-loading flag, failure action or none,
  // completion).
  virtual void InitProfileManager(bool showLoading, std::function<void()> onFailed,
                                  std::function<void()> onDone) = 0;
  // True from process start until the intro moves on.
  virtual bool IsInitialExecution() const = 0;

  // The installed start-up of this world, or none.
  static IAppStartUp* Current();
  // Installs `startUp` and hands back the one it replaces (none: null).
  static std::shared_ptr<IAppStartUp> Install(std::shared_ptr<IAppStartUp> startUp);
};
