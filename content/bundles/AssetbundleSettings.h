#pragma once
// The content settings built into the app ("AssetbundleSettings", a JSON data asset) or made in
// memory, and the file list of the content server ("{0}/fileInfo": bundle names and sizes).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/Reflection.h"

namespace AssetBundleManager {

// One platform's content address and manifest name.
struct AssetbundleSettingsInfo {
  int TargetPlatform = 11;  // 11 Android, 8 iPhone
  std::string DownloadUri;  // a server address, or "file://" and a folder
  std::string ManifestName;
  VESK_RECORD(AssetbundleSettingsInfo, TargetPlatform, DownloadUri, ManifestName)
};

class AssetbundleSettings {
 public:
  std::vector<AssetbundleSettingsInfo> settingsInfos;
  std::string masterDataDownloadUri;
  std::string jenkinsBuildNumber;
  int accountType = 1;  // Orvane
  std::string marketRegion;
  std::string releaseYear;
  VESK_RECORD(AssetbundleSettings, settingsInfos, masterDataDownloadUri, jenkinsBuildNumber, accountType,
              marketRegion, releaseYear)

  const std::string& MasterDataDownloadUri() const { return masterDataDownloadUri; }
  const std::string& JenkinsBuildNumber() const { return jenkinsBuildNumber; }
  int AccountTypeValue() const { return accountType; }
  const std::string& MarketRegion() const { return marketRegion; }
  const std::string& ReleaseYear() const { return releaseYear; }

  // The first entry of the platform, or none.
  const AssetbundleSettingsInfo* GetSettingsInfo(int platform) const;
  void ClearInfo() { settingsInfos.clear(); }
  void AddSettingsInfo(int platform, std::string downloadUri, std::string manifestName);

  // The built-in resource "AssetbundleSettings" (its JSON text), or none when missing or broken.
  static std::shared_ptr<AssetbundleSettings> LoadBuiltIn();
};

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
