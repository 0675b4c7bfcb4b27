/*
 * Reads the edition and this platform's bundle entry from the built-in settings at each call, and
 * keeps one optional replacement per world. UseDeviceBundleFolder builds that replacement and
 * InUse hands it out; AccountType and DeviceBundleEntry do not look at it.
 */
#include "content/bundles/ContentSettings.h"

#include "accounts/hooks/ContentEdition.h"
#include "engine/state/CommonGlobalStateData.h"
#include "platform/device/Application.h"
#include "platform/runtime/PerWorld.h"

namespace AssetBundleManager {

namespace {

// Null until UseDeviceBundleFolder has run, and InUse then returns that null.
struct Held {
  std::shared_ptr<AssetbundleSettings> inUse;
};
Engine::PerWorld<Held> held;

// Asks the settings at each call instead of storing a number, so it may be installed before the
// settings are there.
class BuiltInEdition : public IContentEdition {
 public:
  std::optional<int> AccountType() const override { return ContentSettings::AccountType(); }
};

}  // namespace

int ContentSettings::PlatformNumber() {
  return Engine::Application::Platform() == Engine::RuntimePlatform::IPhonePlayer ? 8 : 11;
}

std::optional<int> ContentSettings::AccountType() {
  auto settings = CommonGlobalStateData::assetbundleSettings();
  if (!settings) return std::nullopt;
  return settings->AccountTypeValue();
}

void ContentSettings::InstallEdition() { IContentEdition::Install(std::make_shared<BuiltInEdition>()); }

std::optional<ContentSettings::DeviceEntry> ContentSettings::DeviceBundleEntry() {
  auto settings = CommonGlobalStateData::assetbundleSettings();
  const auto* entry = settings ? settings->GetSettingsInfo(PlatformNumber()) : nullptr;
  if (!entry) return std::nullopt;
  // The strings are copied out, so the result does not depend on how long the settings object
  // lives.
  return DeviceEntry{entry->DownloadUri, entry->ManifestName};
}

void ContentSettings::UseDeviceBundleFolder(const std::string& address, const std::string& manifestName) {
  auto settings = std::make_shared<AssetbundleSettings>();
  // Starting from the built-in settings carries over their other values, such as the account type.
  // ClearInfo then drops the copied platform entries, so the device folder is the only one left.
  if (auto builtIn = CommonGlobalStateData::assetbundleSettings()) *settings = *builtIn;
  settings->ClearInfo();
  settings->AddSettingsInfo(PlatformNumber(), address, manifestName);
  held->inUse = std::move(settings);
}

std::shared_ptr<AssetbundleSettings> ContentSettings::InUse() { return held->inUse; }

}  // namespace AssetBundleManager
