#pragma once
// A debug log of download sizes and speeds, made by the root object only while the engine log is
// on: "<persistent>/<data root>/DebugDownloadLog/DebugDownloadLog.<local time>.json", a JSON array
// of compact entries written as they come (each write flushed). A file that got no entry is
// deleted when the log closes.
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "platform/runtime/Reflection.h"
#include "platform/scene/GameObject.h"

namespace AssetBundleManager {

struct DownloadSizeRecord {
  std::vector<std::string> bundleList;
  int megabyte = 0;
  VESK_RECORD(DownloadSizeRecord, bundleList, megabyte)
};

struct DownloadSpeedRecord {
  int averageDownloadSpeedKbps = 0;
  VESK_RECORD(DownloadSpeedRecord, averageDownloadSpeedKbps)
};

class DownloadLogManager : public Engine::MonoBehaviour {
 public:
  static DownloadLogManager* Instance();

  void MakeLogBundleSizeAndFiles(int megabytes, const std::vector<std::string>& bundleNames);
  void LogCurrentJsonRecord();
  void LogAverageDownloadSpeedRecord(int kbps);
  void LogJsonRecord(const std::string& text);
  const std::string& FilePath() const { return path_; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void WriteEntry(const std::string& json);
  std::FILE* file_ = nullptr;
  std::string path_;
  int count_ = 0;
  std::optional<DownloadSizeRecord> pending_;
};

}  // namespace AssetBundleManager
