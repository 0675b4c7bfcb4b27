#pragma once
// The file list of the content server ("{0}/fileInfo": bundle names, hashes and sizes).
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/Reflection.h"

namespace AssetBundleManager {

struct AssetbundleFileInfo {
  std::string bundleName;
  std::string hash;  // MD5 of the file as 32 hex digits, or empty
  int64_t fileSize = 0;
  VESK_RECORD(AssetbundleFileInfo, bundleName, hash, fileSize)
};

class AssetbundleFileInfoManager {
 public:
  std::vector<AssetbundleFileInfo> assetbundleFileInfos;
  VESK_RECORD(AssetbundleFileInfoManager, assetbundleFileInfos)

  // Exact, case-sensitive name.
  const AssetbundleFileInfo* GetFileInfo(std::string_view name) const;
  bool isInfo(std::string_view name) const { return GetFileInfo(name) != nullptr; }
  void Add(AssetbundleFileInfo info) { assetbundleFileInfos.push_back(std::move(info)); }

  // ArgumentException when the text is not the file list's JSON.
  static AssetbundleFileInfoManager Parse(std::string_view json);
  std::string ToJson() const;
};

}  // namespace AssetBundleManager
