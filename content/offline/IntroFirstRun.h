#pragma once
// The intro's first-run flag, which the offline screens set before a restart that leaves the
// offline mode; the intro above them installs it at start-up in each world. Without one the
// restart keeps the flag as it is.
#include <memory>

class IIntroFirstRun {
 public:
  virtual ~IIntroFirstRun() = default;
  // The next intro runs as on the first start.
  virtual void SetInitialExecution() = 0;

  // The installed intro of this world, or none.
  static IIntroFirstRun* Current();
  static void Install(std::shared_ptr<IIntroFirstRun> intro);
};
