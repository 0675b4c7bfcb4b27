#pragma once
// The content settings built into the app: the resource "AssetbundleSettings" (a JSON data asset)
// with each platform's content address and manifest, the master data's address, the build number,
// the edition, the market region and the release year; or settings made in memory.
#include <memory>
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

  // The settings of the resource's JSON text; none (and an error logged) when it is not such a text.
  static std::shared_ptr<AssetbundleSettings> FromJson(std::string_view text);
};

}  // namespace AssetBundleManager
