/*
 * Appends entries to a JSON array file that stays open from OnEnable to OnDisable. The logging
 * methods turn a record into JSON and hand it to WriteEntry, which uses the entry count to place
 * the commas. A size record waits in memory until LogCurrentJsonRecord writes it, while the other
 * records are written at once. When the file could not be opened, entries are dropped without an
 * error.
 */
#include "content/bundles/DownloadLogManager.h"

#include "engine/debug/Debug.h"
#include "engine/state/CommonGlobalStateData.h"
#include "platform/device/Application.h"
#include "platform/device/Files.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/JsonUtility.h"
#include "platform/runtime/PerWorld.h"

namespace AssetBundleManager {

namespace {
Engine::PerWorld<DownloadLogManager*> current{nullptr};

struct JsonText {
  std::string text;
  VESK_RECORD(JsonText, text)
};
}  // namespace

DownloadLogManager* DownloadLogManager::Instance() { return *current; }

void DownloadLogManager::Awake() { *current = this; }

void DownloadLogManager::OnDestroy() {
  // Cleared only while it still points here, so an old manager destroyed after a newer one awoke
  // does not unregister the newer one.
  if (*current == this) *current = nullptr;
}

void DownloadLogManager::OnEnable() {
  std::string folder = Engine::Application::PersistentDataPath() + "/" +
                       CommonGlobalStateData::AppDataRootFolder() + "/DebugDownloadLog/";
  try {
    Engine::Files::CreateDirectory(folder);
  } catch (const std::exception& e) {
    Debug::LogException(e);
    return;
  }
  path_ = folder + "DebugDownloadLog." + Engine::DateTime::Now().ToString("yyyy.MM.dd.HH.mm.ss") + ".json";
  file_ = std::fopen(path_.c_str(), "wb");
  if (!file_) {
    Debug::LogErrorFormat("cannot open the download log {0}", path_);
    return;
  }
  std::fputs("[\n", file_);
  std::fflush(file_);
  count_ = 0;
}

void DownloadLogManager::OnDisable() {
  // Covers a log that failed to open as well as a second call, since the pointer is cleared below.
  if (!file_) return;
  std::fputs("\n]", file_);
  std::fclose(file_);
  file_ = nullptr;
  if (count_ == 0) Engine::Files::Delete(path_);
}

void DownloadLogManager::WriteEntry(const std::string& json) {
  if (!file_) return;
  // The comma goes before an entry, not after it, so the array closes without a trailing comma
  // however many entries came.
  if (count_ > 0) std::fputs(",\n", file_);
  std::fputs(json.c_str(), file_);
  std::fflush(file_);
  ++count_;
}

void DownloadLogManager::MakeLogBundleSizeAndFiles(int megabytes,
                                                   const std::vector<std::string>& bundleNames) {
  // Only one size record can wait: a second call before LogCurrentJsonRecord replaces the first.
  pending_ = DownloadSizeRecord{bundleNames, megabytes};
}

void DownloadLogManager::LogCurrentJsonRecord() {
  if (!pending_) return;
  WriteEntry(Engine::JsonUtility::ToJson(*pending_));
  // Emptied so that the same record is not written twice; this happens even when no file is open.
  pending_.reset();
}

void DownloadLogManager::LogAverageDownloadSpeedRecord(int kbps) {
  WriteEntry(Engine::JsonUtility::ToJson(DownloadSpeedRecord{kbps}));
}

void DownloadLogManager::LogJsonRecord(const std::string& text) {
  WriteEntry(Engine::JsonUtility::ToJson(JsonText{text}));
}

}  // namespace AssetBundleManager
