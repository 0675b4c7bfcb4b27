#pragma once
// What the message client's failure boxes and the server managers ask of the root object above
// them. The root object installs itself at start-up in each world; without it both do nothing.
#include <memory>

class IAppControl {
 public:
  virtual ~IAppControl() = default;
  // Restarts the app (the recovery of every start-up failure box).
  virtual void ReStartApplication() = 0;
  // Opens the app's store page (the new-version box).
  virtual void OpenMarket() = 0;

  // The installed control of this world, or none.
  static IAppControl* Current();
  static void Install(std::shared_ptr<IAppControl> control);
  // Restarts through the installed control; nothing without one.
  static void ReStart();
};
