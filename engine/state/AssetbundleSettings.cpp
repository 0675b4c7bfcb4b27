/*
 * Finds, adds and parses per-platform content settings.
 */
#include "engine/state/AssetbundleSettings.h"

#include "platform/runtime/Errors.h"
#include "platform/runtime/JsonUtility.h"
#include "platform/runtime/Log.h"

namespace AssetBundleManager {

const AssetbundleSettingsInfo* AssetbundleSettings::GetSettingsInfo(int platform) const {
  // With duplicate platforms the first entry wins. The pointer leads into the vector, so adding or
  // clearing entries can invalidate it.
  for (const auto& info : settingsInfos)
    if (info.TargetPlatform == platform) return &info;
  return nullptr;
}

void AssetbundleSettings::AddSettingsInfo(int platform, std::string downloadUri, std::string manifestName) {
  settingsInfos.push_back({platform, std::move(downloadUri), std::move(manifestName)});
}

std::shared_ptr<AssetbundleSettings> AssetbundleSettings::FromJson(std::string_view text) {
  // Only engine exceptions become a null result; other exceptions pass through to the caller.
  try {
    return std::make_shared<AssetbundleSettings>(Engine::JsonUtility::FromJson<AssetbundleSettings>(text));
  } catch (const Engine::Exception& e) {
    Engine::Log::Error(std::string("AssetbundleSettings cannot be read: ") + e.what());
    return nullptr;
  }
}

}  // namespace AssetBundleManager
