#pragma once
// The gate through which analytics records reach the upload queue, and the keeper of each
// profile's side files. `LogRecord` queues a record only while `logEnabled` is on.
//
// Files (read by the profile synchronisation):
//   "<persistent data>/<data root>/Log/"                the log folder (`path`, ends with '/')
//   "<log folder>/<profile id>/"                        one folder per profile, named exactly by its id
//   "<profile folder>/yyyy_MM_ddTHH_mm_ss_<product>.recordData"  the open record file (UTC time)
//   "<profile folder>/<same base>.log"                  that file once closed
//   "<profile folder>/AppData.mergedata"                the profile's app data
// A record file holds one record's JSON text per line (UTF-8, no byte-order mark, "\n" after
// each line, flushed line by line). "AppData.mergedata" holds one `embed_ProfileDataMergeLocalReq`
// in the binary record form of the save-folder files (Engine::RecordCodec, version 1).
// Profile ids that name folders are letters, digits, '-' and '_' only; any other id is refused
// with a logged error and touches no file.
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "platform/runtime/JsonUtility.h"
#include "platform/scene/GameObject.h"
#include "records/sender/DataCollectionSender.h"
#include "web/messages/ProfileMessages.h"

class LogManager : public Engine::MonoBehaviour {
 public:
  static constexpr const char* kAppDataFileName = "AppData.mergedata";
  static constexpr const char* kOpenEnding = ".recordData";
  static constexpr const char* kClosedEnding = ".log";

  // The installed log manager (a LogManager or a LogManagerDummy), or none.
  static LogManager* Instance();
  // True when `id` may name a folder or file: not empty; letters, digits, '-' and '_' only.
  static bool IsValidId(const std::string& id);

  // ---- queue gate ----
  template <class T>
  bool LogRecord(const T& record) {
    if (!logEnabled) return false;
    auto* sender = DataCollection::DataCollectionSender::Instance();
    if (!sender) return false;
    sender->SendEvent(record);
    return true;
  }
  bool LogEnabled() const { return logEnabled; }
  void SetLogEnabled(bool enabled) { logEnabled = enabled; }
  bool IsFileStream() const { return logFilestream_ != nullptr; }

  // ---- record files ----
  void CreateLogFile(const std::string& profileId);
  void FileClose();
  std::vector<std::string> GetProfileLogFolders();
  std::vector<std::string> GetProfileLogFiles(const std::string& folder);
  std::vector<std::string> ReadLogFile(const std::string& filePath);
  void WriteLogFile(const std::vector<std::string>& lines, const std::string& filePath);
  static std::string DuplicateFileNameCheck(const std::string& fileName);
  static void DeleteFile(const std::string& filePath);
  void DeleteFolder(const std::string& profileId);
  void LogFolderRename(const std::string& oldProfileId, const std::string& newProfileId);

  // ---- app data ----
  virtual void OnInit() {}
  virtual std::optional<embed_ProfileDataMergeLocalReq> GetProfileAppDataLoad(const std::string& profileId);
  virtual std::optional<std::vector<FavsDataForEmbed>> mergeDataBooksFavs(const std::string& profileId);
  virtual std::optional<std::vector<FavsDataForEmbed>> mergeDataSongsFavs(const std::string& profileId);
  virtual std::optional<std::vector<RhymeDataForEmbed>> mergeDataRhymeLessons(const std::string& profileId);
  virtual std::optional<std::vector<int>> mergeDataQuickClips(const std::string& profileId);
  virtual int mergeDataQuickClipsStar(const std::string& profileId);

  std::string GetProfileAppDataFilePath(const std::string& profileId);
  static std::vector<std::string> GetProfileAppDataFile(const std::string& folder);
  void ProfileAppDataSave(const std::string& profileId, const embed_ProfileDataMergeLocalReq& data);
  void SaveAppData(const std::string& profileId, const embed_ProfileDataMergeLocalReq& data);
  std::optional<embed_ProfileDataMergeLocalReq> AppDataIsNullGeneratorOrLoad();
  bool RecordBookFavs(const std::vector<FavsDataForEmbed>& list);
  bool RecordSongFavs(const std::vector<FavsDataForEmbed>& list);
  bool RecordRhymeLessons(const std::vector<RhymeDataForEmbed>& list);
  bool RecordQuickClips(const std::vector<int>& list, int stars, int64_t time);

  // The log folder (computed now) and a profile's folder in it.
  std::string UpdatePath();
  std::string ProfileFolder(const std::string& profileId);

  const std::string& logFilename() const { return logFilename_; }
  const std::string& path() const { return path_; }

  bool logEnabled = true;
  std::string dataCollectUri;

 protected:
  void Awake() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;
  void OnDestroy() override;
  // Opens the record file for writing; false (nothing opened) when storage is low or the id is bad.
  bool OpenRecordFile(const std::string& profileId);
  void WriteLine(const std::string& line);
  std::optional<embed_ProfileDataMergeLocalReq> LoadAppData(const std::string& profileId);
  std::optional<embed_ProfileDataMergeLocalReq> GeneratorOrLoad(const std::string& profileId);
  bool RecordFor(const std::string& profileId,
                 const std::function<void(embed_ProfileDataMergeLocalReq&)>& change);
  static bool StorageIsLow();

  std::FILE* logFilestream_ = nullptr;
  std::string logFilename_;
  std::string path_;
};

// Writes each record as a line of the profile's record file instead of queuing it.
class LogManagerDummy : public LogManager {
 public:
  template <class T>
  void LogRecord(const T& record, const std::string& profileId) {
    std::string json = Engine::JsonUtility::ToJson(record);
    LogJson(json);
    if (!IsFileStream()) CreateLogFile(profileId);
    if (IsFileStream()) WriteLine(json);
  }
  std::optional<embed_ProfileDataMergeLocalReq> GetProfileAppDataLoad(const std::string& profileId) override;
  std::optional<std::vector<FavsDataForEmbed>> mergeDataBooksFavs(const std::string& profileId) override;
  std::optional<std::vector<FavsDataForEmbed>> mergeDataSongsFavs(const std::string& profileId) override;
  std::optional<std::vector<RhymeDataForEmbed>> mergeDataRhymeLessons(const std::string& profileId) override;
  std::optional<std::vector<int>> mergeDataQuickClips(const std::string& profileId) override;
  int mergeDataQuickClipsStar(const std::string& profileId) override;

  std::optional<embed_ProfileDataMergeLocalReq> AppDataIsNullGeneratorOrLoad(const std::string& profileId);
  bool RecordBookFavs(const std::vector<FavsDataForEmbed>& list, const std::string& profileId);
  // The information line of each record written.
  static void LogJson(const std::string& json);
  bool RecordSongFavs(const std::vector<FavsDataForEmbed>& list, const std::string& profileId);
  bool RecordRhymeLessons(const std::vector<RhymeDataForEmbed>& list, const std::string& profileId);
  bool RecordQuickClips(const std::vector<int>& list, int stars, int64_t time, const std::string& profileId);
};
