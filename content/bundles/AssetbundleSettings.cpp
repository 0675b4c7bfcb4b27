/*
 * Turns the JSON texts of the content settings and of the server's file list into records and
 * answers lookups on them. Lookups scan from the front and give null when nothing matches.
 */
#include "content/bundles/AssetbundleSettings.h"

#include "engine/resources/Resources.h"
#include "platform/assets/TextAsset.h"
#include "platform/runtime/Errors.h"
#include "platform/runtime/JsonUtility.h"
#include "platform/runtime/Log.h"

namespace AssetBundleManager {

const AssetbundleSettingsInfo* AssetbundleSettings::GetSettingsInfo(int platform) const {
  // With duplicate platforms the earliest entry wins. The pointer leads into the vector, so adding
  // or clearing entries can leave it dangling.
  for (const auto& info : settingsInfos)
    if (info.TargetPlatform == platform) return &info;
  return nullptr;
}

void AssetbundleSettings::AddSettingsInfo(int platform, std::string downloadUri, std::string manifestName) {
  settingsInfos.push_back({platform, std::move(downloadUri), std::move(manifestName)});
}

std::shared_ptr<AssetbundleSettings> AssetbundleSettings::LoadBuiltIn() {
  auto asset = Engine::Resources::Load<Engine::TextAsset>("AssetbundleSettings");
  // A missing asset and unreadable JSON both give null; only the second is logged.
  if (!asset) return nullptr;
  try {
    return std::make_shared<AssetbundleSettings>(
        Engine::JsonUtility::FromJson<AssetbundleSettings>(asset->text()));
  } catch (const Engine::Exception& e) {
    Engine::Log::Error(std::string("AssetbundleSettings cannot be read: ") + e.what());
    return nullptr;
  }
}

const AssetbundleFileInfo* AssetbundleFileInfoManager::GetFileInfo(std::string_view name) const {
  for (const auto& info : assetbundleFileInfos)
    if (info.bundleName == name) return &info;
  return nullptr;
}

AssetbundleFileInfoManager AssetbundleFileInfoManager::Parse(std::string_view json) {
  // Nothing is caught here, unlike in LoadBuiltIn: a parse error reaches the caller.
  return Engine::JsonUtility::FromJson<AssetbundleFileInfoManager>(json);
}

std::string AssetbundleFileInfoManager::ToJson() const { return Engine::JsonUtility::ToJson(*this); }

}  // namespace AssetBundleManager
