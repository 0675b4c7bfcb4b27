#include "content/bundles/ContentSettings.h"

#include "accounts/hooks/ContentEdition.h"
#include "platform/device/Application.h"
#include "platform/runtime/PerWorld.h"

namespace AssetBundleManager {

namespace {

struct Held {
  bool read = false;
  std::shared_ptr<AssetbundleSettings> builtIn;
  std::shared_ptr<AssetbundleSettings> inUse;
};
Engine::PerWorld<Held> held;

class BuiltInEdition : public IContentEdition {
 public:
  std::optional<int> AccountType() const override { return ContentSettings::AccountType(); }
};

}  // namespace

int ContentSettings::PlatformNumber() {
  return Engine::Application::Platform() == Engine::RuntimePlatform::IPhonePlayer ? 8 : 11;
}

const std::shared_ptr<AssetbundleSettings>& ContentSettings::BuiltIn() {
  if (!held->read) {
    held->read = true;
    held->builtIn = AssetbundleSettings::LoadBuiltIn();
  }
  return held->builtIn;
}

std::optional<int> ContentSettings::AccountType() {
  const auto& settings = BuiltIn();
  if (!settings) return std::nullopt;
  return settings->AccountTypeValue();
}

void ContentSettings::InstallEdition() { IContentEdition::Install(std::make_shared<BuiltInEdition>()); }

std::optional<ContentSettings::DeviceEntry> ContentSettings::DeviceBundleEntry() {
  const auto& settings = BuiltIn();
  const auto* entry = settings ? settings->GetSettingsInfo(PlatformNumber()) : nullptr;
  if (!entry) return std::nullopt;
  return DeviceEntry{entry->DownloadUri, entry->ManifestName};
}

void ContentSettings::UseDeviceBundleFolder(const std::string& address, const std::string& manifestName) {
  auto settings = std::make_shared<AssetbundleSettings>();
  if (const auto& builtIn = BuiltIn()) *settings = *builtIn;
  settings->ClearInfo();
  settings->AddSettingsInfo(PlatformNumber(), address, manifestName);
  held->inUse = std::move(settings);
}

std::shared_ptr<AssetbundleSettings> ContentSettings::InUse() { return held->inUse; }

}  // namespace AssetBundleManager
