#pragma once
// The app's page of the platform settings, as the terms screen opens it when notifications are
// left off; a layer above installs it when it has one. Without it nothing opens.
#include <memory>

class IAppSettingsPage {
 public:
  virtual ~IAppSettingsPage() = default;
  // Opens the app's page of the platform settings.
  virtual void OpenAppSettings() = 0;

  // The installed page of this world, or none.
  static IAppSettingsPage* Current();
  static void Install(std::shared_ptr<IAppSettingsPage> page);
};
