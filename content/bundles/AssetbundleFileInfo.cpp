/*
 * Searches the content server's file list by bundle name and converts it to and from JSON.
 */
#include "content/bundles/AssetbundleFileInfo.h"

#include "platform/runtime/JsonUtility.h"

namespace AssetBundleManager {

// Linear search; of duplicates the first wins. The pointer goes stale when the list changes.
const AssetbundleFileInfo* AssetbundleFileInfoManager::GetFileInfo(std::string_view name) const {
  for (const auto& info : assetbundleFileInfos)
    if (info.bundleName == name) return &info;
  return nullptr;
}

AssetbundleFileInfoManager AssetbundleFileInfoManager::Parse(std::string_view json) {
  return Engine::JsonUtility::FromJson<AssetbundleFileInfoManager>(json);
}

std::string AssetbundleFileInfoManager::ToJson() const { return Engine::JsonUtility::ToJson(*this); }

}  // namespace AssetBundleManager
