#pragma once
// The synchronisation's own access to the record log folder "<persistent>/<data root>/Log/": one
// folder per profile, named by its id, holding record files (".log", or ".recordData" while the
// log manager writes them; one learning-event JSON text per line) and the app data
// "AppData.mergedata" (one binary-serialised app-data record). The sync moves and deletes these
// files itself, so it works whether or not record logging is switched on.
#include <optional>
#include <string>
#include <vector>

#include "web/messages/ProfileMessages.h"

namespace Common {

class SyncLogFiles {
 public:
  static constexpr const char* kAppDataFile = "AppData.mergedata";

  // The log folder, ending with '/'.
  static std::string LogRoot();
  // The profile folders, sorted by name.
  static std::vector<std::string> ProfileFolders();
  // The folder of a profile (by exact name); none when the id cannot name a folder or it is missing.
  static std::optional<std::string> FolderOf(const std::string& profileId);
  static std::string NameOf(const std::string& path);
  // The record files of a folder; ".recordData" files are given the ending ".log" first.
  static std::vector<std::string> RecordFiles(const std::string& folder);
  // The app-data files of a folder (names containing ".mergedata").
  static std::vector<std::string> AppDataFiles(const std::string& folder);
  // The record lines of a file, in order, without empty lines.
  static std::vector<std::string> ReadLines(const std::string& file);
  // Writes the lines under the file name in the profile's folder, or the first free name
  // "<name>_<n>"; true only when the file reads back with exactly these lines.
  static bool WriteLines(const std::vector<std::string>& lines, const std::string& profileId,
                         const std::string& fileName);
  static void DeleteFile(const std::string& path);
  // Removes a profile's folder when it is empty; a folder that still holds files stays.
  static void DeleteFolder(const std::string& profileId);

  // The app data of a profile; none when there is none or it cannot be read (logged).
  static std::optional<embed_ProfileDataMergeLocalReq> LoadAppData(const std::string& profileId);
  static std::string AppDataPath(const std::string& profileId);
  static bool SaveAppData(const std::string& profileId, const embed_ProfileDataMergeLocalReq& record);
};

}  // namespace Common
