#pragma once
// The platform's notification permission as the terms screen asks for it; the notification
// registerer above installs it at start-up in each world. Without it nothing is asked.
#include <functional>
#include <memory>

class IPushAuthorization {
 public:
  virtual ~IPushAuthorization() = default;
  // Asks the platform for notification permission and calls back with the answer.
  virtual void RequestPushAuthorization(std::function<void(bool granted)> answer) = 0;

  // The installed permission of this world, or none.
  static IPushAuthorization* Current();
  static void Install(std::shared_ptr<IPushAuthorization> authorization);
};
