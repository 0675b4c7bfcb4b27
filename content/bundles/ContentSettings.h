#pragma once
// The content settings of this run as the bundles use them: the built-in settings resource
// (CommonGlobalStateData::assetbundleSettings) and the settings the bundle manager initialises
// with (the built-in ones, or the device-folder settings the embedded start makes).
#include <memory>
#include <optional>
#include <string>

#include "engine/state/AssetbundleSettings.h"

namespace AssetBundleManager {

struct ContentSettings {
  // The edition (`accountType`) the built-in settings name; none without settings.
  static std::optional<int> AccountType();
  // Installs that edition as the accounts and the root object read it (at start-up, again after
  // a world reset).
  static void InstallEdition();

  // The settings' number of this platform (8 on iOS, 11 elsewhere).
  static int PlatformNumber();
  // This platform's entry of the built-in settings: its download path and manifest name.
  struct DeviceEntry {
    std::string downloadPath;
    std::string manifestName;
  };
  static std::optional<DeviceEntry> DeviceBundleEntry();
  // From now on the bundle manager reads its bundles from this "file://" address; it checks every
  // bundle read from there against the manifest's hash, as it does a downloaded one.
  static void UseDeviceBundleFolder(const std::string& address, const std::string& manifestName);
  // The settings the bundle manager initialises with (none: its own built-in ones).
  static std::shared_ptr<AssetbundleSettings> InUse();
};

}  // namespace AssetBundleManager
