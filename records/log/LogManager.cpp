/*
 * Keeps a folder for each profile under one log root, holding its record logs and one saved data
 * file for merging. A log is written under the open ending and takes the closed ending in
 * FileClose, so the name tells whether it was finished. path_ is shared state: UpdatePath and
 * ProfileFolder fill it, and LoadAppData finds nothing while it is empty. The Record methods load
 * or create a profile's data, replace one part and save the whole; LogManagerDummy offers the same
 * with the profile id given by the caller.
 */
#include "records/log/LogManager.h"

#include <algorithm>
#include <filesystem>

#include "engine/debug/Debug.h"
#include "engine/device/CommonDeviceState.h"
#include "engine/state/CommonGlobalStateData.h"
#include "engine/storage/UtilFileReader.h"
#include "platform/device/Application.h"
#include "platform/device/Files.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Errors.h"
#include "platform/runtime/PerWorld.h"
#include "records/hooks/RecordStampSource.h"
#include "web/SessionStore.h"

namespace fs = std::filesystem;

namespace {

Engine::PerWorld<Engine::Ref<LogManager>> instance;

std::string FileName(const std::string& path) { return fs::path(path).filename().string(); }

}  // namespace

LogManager* LogManager::Instance() { return instance->Get(); }

// An id becomes a folder name below the log root, so only ASCII letters, digits, '-' and '_' pass;
// "a/b" and ".." are refused because they would lead elsewhere. An empty id would name the log
// root itself, which DeleteFolder would then remove with every profile in it.
bool LogManager::IsValidId(const std::string& id) {
  if (id.empty()) return false;
  return std::all_of(id.begin(), id.end(), [](unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
  });
}

void LogManager::Awake() { *instance = this; }

// After a pause WriteLine drops its lines until OpenRecordFile runs again; resuming reopens
// nothing here.
void LogManager::OnApplicationPause(bool paused) {
  if (paused) FileClose();
}

void LogManager::OnApplicationQuit() { FileClose(); }

void LogManager::OnDestroy() { FileClose(); }

bool LogManager::StorageIsLow() { return CommonDeviceState::GetUseSpace() < 1.0f; }

// Built anew at each call, so it follows a change of the root folder. The closing slash lets
// callers append a profile id directly.
std::string LogManager::UpdatePath() {
  path_ =
      Engine::Application::PersistentDataPath() + "/" + CommonGlobalStateData::AppDataRootFolder() + "/Log/";
  return path_;
}

std::string LogManager::ProfileFolder(const std::string& profileId) { return UpdatePath() + profileId + "/"; }

// The id and the free space are checked before FileClose, so a refusal gives false and leaves the
// current log open. A file that can't be opened throws instead.
bool LogManager::OpenRecordFile(const std::string& profileId) {
  if (!IsValidId(profileId)) {
    Debug::LogErrorFormat("LogManager: the profile id \"{0}\" cannot name a folder", profileId);
    return false;
  }
  if (StorageIsLow()) return false;
  FileClose();
  std::string folder = ProfileFolder(profileId);
  Engine::Files::CreateDirectory(folder);
  // The stamp holds no colons, which some file systems refuse, and runs from year to second, so
  // sorting names as text sorts them by time: 2024_03_05T14_07_09 comes before
  // 2024_03_05T14_07_10.
  std::string stamp = Engine::DateTime::UtcNow().ToString("yyyy_MM_ddTHH_mm_ss");
  std::string base = folder + stamp + "_" + Engine::Application::ProductName();
  logFilestream_ = std::fopen((base + kOpenEnding).c_str(), "wb");
  if (!logFilestream_) throw Engine::IOException("Could not open " + base + kOpenEnding);
  // Set only once the file is open; after the throw above, FileClose has no name to rename.
  logFilename_ = base;
  return true;
}

void LogManager::CreateLogFile(const std::string& profileId) { OpenRecordFile(profileId); }

// Without an open file the line is dropped. The flush after each line hands it to the system, so
// it isn't lost in the stream's buffer if the app is killed.
void LogManager::WriteLine(const std::string& line) {
  if (!logFilestream_) return;
  std::fwrite(line.data(), 1, line.size(), logFilestream_);
  std::fputc('\n', logFilestream_);
  std::fflush(logFilestream_);
}

// Can be called repeatedly, as pause, quit and destroy do: the stream and the name are both
// cleared, so a second call does nothing. The stream is closed before the rename because some
// systems refuse to move an open file.
void LogManager::FileClose() {
  if (logFilestream_) {
    std::fclose(logFilestream_);
    logFilestream_ = nullptr;
  }
  if (logFilename_.empty()) return;
  std::string open = logFilename_ + kOpenEnding;
  // The open name may be gone already, since GetProfileLogFiles renames such files too; then just
  // the stored name is cleared.
  if (Engine::Files::FileExists(open)) Engine::Files::Move(open, logFilename_ + kClosedEnding, true);
  logFilename_.clear();
}

std::vector<std::string> LogManager::GetProfileLogFolders() {
  std::string folder = UpdatePath();
  if (!Engine::Files::DirectoryExists(folder)) {
    Debug::LogWarning("GetProfileLogFolders: no log folder");
    return {};
  }
  return Engine::Files::GetDirectories(folder);
}

std::vector<std::string> LogManager::GetProfileLogFiles(const std::string& folder) {
  if (!Engine::Files::DirectoryExists(folder)) return {};
  // By what a name holds, not how it ends: a merge writes a taken name as "<name>.log_1".
  std::vector<std::string> files;
  for (const auto& file : Engine::Files::GetFiles(folder)) {
    std::string name = FileName(file);
    // A file that still has the open ending gets the closed one here, so callers receive closed
    // names only. Just the ending is replaced and whatever follows it stays, such as a "_1".
    if (auto at = name.rfind(kOpenEnding); at != std::string::npos) {
      std::string closed =
          (fs::path(file).parent_path() / name.replace(at, std::string(kOpenEnding).size(), kClosedEnding))
              .string();
      Engine::Files::Move(file, closed, true);
      files.push_back(closed);
    } else if (name.find(kClosedEnding) != std::string::npos) {
      files.push_back(file);
    }
  }
  // A renamed file can take a path that is also in the listing, which would put it in the result
  // twice. unique removes only neighbours, so the sort must come first.
  std::sort(files.begin(), files.end());
  files.erase(std::unique(files.begin(), files.end()), files.end());
  return files;
}

std::vector<std::string> LogManager::ReadLogFile(const std::string& filePath) {
  if (!logEnabled || !Engine::Files::FileExists(filePath)) return {};
  std::string text = Engine::Files::ReadAllText(filePath);
  std::vector<std::string> lines;
  std::string::size_type start = 0;
  // Blank lines are kept, but a final line break adds no extra line: "a\n\nb\n" gives "a", "" and
  // "b". A last line without a break ends at the text's size, and start then passes it and ends
  // the loop.
  while (start < text.size()) {
    auto end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    Debug::Log("ReadLine : " + line);
    lines.push_back(std::move(line));
    start = end + 1;
  }
  return lines;
}

// Does nothing when logging is off or storage is low. An existing file is kept: the text goes
// under the next free name, and the caller isn't told which.
void LogManager::WriteLogFile(const std::vector<std::string>& lines, const std::string& filePath) {
  if (!logEnabled || StorageIsLow()) return;
  FileClose();
  UpdatePath();
  fs::path target(filePath);
  Engine::Files::CreateDirectory(target.parent_path());
  std::string text;
  for (const auto& line : lines) text += line + "\n";
  Engine::Files::WriteAllText(DuplicateFileNameCheck(filePath), text);
}

// The number goes after the whole name, ending included, and is counted from the original: "a.log"
// becomes "a.log_1", then "a.log_2", not "a.log_1_2".
std::string LogManager::DuplicateFileNameCheck(const std::string& fileName) {
  if (!Engine::Files::Exists(fileName)) return fileName;
  for (int n = 1;; ++n) {
    std::string candidate = fileName + "_" + std::to_string(n);
    if (!Engine::Files::Exists(candidate)) return candidate;
  }
}

void LogManager::DeleteFile(const std::string& filePath) {
  if (Engine::Files::FileExists(filePath)) Engine::Files::Delete(filePath);
}

void LogManager::DeleteFolder(const std::string& profileId) {
  // The open log may lie in the folder about to be deleted, so it is closed first, whichever
  // profile it belongs to.
  FileClose();
  if (!IsValidId(profileId)) {
    Debug::LogErrorFormat("LogManager: the profile id \"{0}\" cannot name a folder", profileId);
    return;
  }
  std::string folder = ProfileFolder(profileId);
  if (Engine::Files::DirectoryExists(folder)) Engine::Files::DeleteDirectory(folder);
}

void LogManager::LogFolderRename(const std::string& oldProfileId, const std::string& newProfileId) {
  // Equal ids must leave here: the folder would otherwise be deleted below as the target before it
  // could be moved.
  if (oldProfileId == newProfileId) return;
  if (!IsValidId(oldProfileId) || !IsValidId(newProfileId)) {
    Debug::LogErrorFormat("LogManager: \"{0}\" or \"{1}\" cannot name a folder", oldProfileId, newProfileId);
    return;
  }
  std::string from = ProfileFolder(oldProfileId), to = ProfileFolder(newProfileId);
  // Checked before the target is deleted, so a missing source leaves the target folder as it is.
  // When both exist, the target's contents are replaced, not merged.
  if (!Engine::Files::DirectoryExists(from)) return;
  if (Engine::Files::DirectoryExists(to)) Engine::Files::DeleteDirectory(to);
  // parent_path only strips the closing slash here: "Log/p1/" becomes "Log/p1", not "Log".
  Engine::Files::Move(fs::path(from).parent_path(), fs::path(to).parent_path());
}

// Doesn't fill path_ itself: a caller must have run UpdatePath or ProfileFolder before, or the
// answer is none even if the file exists.
std::optional<embed_ProfileDataMergeLocalReq> LogManager::LoadAppData(const std::string& profileId) {
  if (!IsValidId(profileId) || path_.empty()) return std::nullopt;
  return UtilFileReader::SDCardLoadSerializableFile<embed_ProfileDataMergeLocalReq>(kAppDataFileName,
                                                                                    path_ + profileId + "/");
}

std::optional<embed_ProfileDataMergeLocalReq> LogManager::GetProfileAppDataLoad(
    const std::string& profileId) {
  if (!logEnabled) return std::nullopt;
  return LoadAppData(profileId);
}

// None means logging is off or no data could be loaded; an empty list means data was loaded and
// holds no favourites. The three list getters below keep the same difference.
std::optional<std::vector<FavsDataForEmbed>> LogManager::mergeDataBooksFavs(const std::string& profileId) {
  auto data = GetProfileAppDataLoad(profileId);
  if (!data) return std::nullopt;
  return data->booksFavs;
}

std::optional<std::vector<FavsDataForEmbed>> LogManager::mergeDataSongsFavs(const std::string& profileId) {
  auto data = GetProfileAppDataLoad(profileId);
  if (!data) return std::nullopt;
  return data->songsFavs;
}

std::optional<std::vector<RhymeDataForEmbed>> LogManager::mergeDataRhymeLessons(
    const std::string& profileId) {
  auto data = GetProfileAppDataLoad(profileId);
  if (!data) return std::nullopt;
  return data->rhymeLessons;
}

std::optional<std::vector<int>> LogManager::mergeDataQuickClips(const std::string& profileId) {
  auto data = GetProfileAppDataLoad(profileId);
  if (!data) return std::nullopt;
  return data->quickClips;
}

int LogManager::mergeDataQuickClipsStar(const std::string& profileId) {
  // Tested here although the loader tests it too, because the loader answers none in both cases:
  // -1 stands for logging off, 0 for no data.
  if (!logEnabled) return -1;
  auto data = GetProfileAppDataLoad(profileId);
  return data ? data->iQuickClipStar : 0;
}

std::string LogManager::GetProfileAppDataFilePath(const std::string& profileId) {
  if (!logEnabled || !IsValidId(profileId)) return {};
  // Must come before LoadAppData, since it fills path_. The data is loaded only to make sure the
  // returned path names a file that can be read.
  std::string folder = ProfileFolder(profileId);
  if (!LoadAppData(profileId)) return {};
  return folder + kAppDataFileName;
}

std::vector<std::string> LogManager::GetProfileAppDataFile(const std::string& folder) {
  std::vector<std::string> files;
  for (const auto& file : Engine::Files::GetFiles(folder))
    if (FileName(file).find(".mergedata") != std::string::npos) files.push_back(file);
  return files;
}

void LogManager::ProfileAppDataSave(const std::string& profileId,
                                    const embed_ProfileDataMergeLocalReq& data) {
  if (!logEnabled) return;
  SaveAppData(profileId, data);
}

void LogManager::SaveAppData(const std::string& profileId, const embed_ProfileDataMergeLocalReq& data) {
  if (!logEnabled) return;
  if (!IsValidId(profileId)) {
    Debug::LogErrorFormat("LogManager: the profile id \"{0}\" cannot name a folder", profileId);
    return;
  }
  // The folder is created first, as a profile may have saved data before any log was opened for
  // it.
  std::string folder = ProfileFolder(profileId);
  Engine::Files::CreateDirectory(folder);
  UtilFileReader::SDCardSaveSerializableFile(kAppDataFileName, folder, &data);
}

// Gives a value in every case: the loaded data, or a new record stamped with the current session,
// account and profile. The new record isn't saved here, and an invalid id also yields one, so
// RecordFor checks the id beforehand.
std::optional<embed_ProfileDataMergeLocalReq> LogManager::GeneratorOrLoad(const std::string& profileId) {
  if (path_.empty()) UpdatePath();
  if (auto data = LoadAppData(profileId)) return data;
  embed_ProfileDataMergeLocalReq fresh;
  fresh.session = ISessionStore::Session();
  fresh.logAccId = ISessionStore::AccountId();
  fresh.profId = profileId;
  return fresh;
}

// With no profile store the id is empty, so the result is a fresh record with an empty profId.
std::optional<embed_ProfileDataMergeLocalReq> LogManager::AppDataIsNullGeneratorOrLoad() {
  if (!logEnabled) return std::nullopt;
  return GeneratorOrLoad(RecordStampSource::Current().ProfileStore().value_or(""));
}

// Loads, changes and saves the whole record, so the parts that change doesn't touch keep their
// saved values. It gives false without calling change when the id is invalid.
bool LogManager::RecordFor(const std::string& profileId,
                           const std::function<void(embed_ProfileDataMergeLocalReq&)>& change) {
  if (!IsValidId(profileId)) {
    Debug::LogErrorFormat("LogManager: the profile id \"{0}\" cannot name a folder", profileId);
    return false;
  }
  auto data = GeneratorOrLoad(profileId);
  if (!data) return false;
  change(*data);
  SaveAppData(profileId, *data);
  return true;
}

// The list replaces the saved one rather than adding to it. Without a profile store the empty id
// fails in RecordFor, which logs an error and gives false; the other Record methods of this class
// do the same.
bool LogManager::RecordBookFavs(const std::vector<FavsDataForEmbed>& list) {
  if (!logEnabled) return false;
  return RecordFor(RecordStampSource::Current().ProfileStore().value_or(""),
                   [&](auto& d) { d.booksFavs = list; });
}

bool LogManager::RecordSongFavs(const std::vector<FavsDataForEmbed>& list) {
  if (!logEnabled) return false;
  return RecordFor(RecordStampSource::Current().ProfileStore().value_or(""),
                   [&](auto& d) { d.songsFavs = list; });
}

bool LogManager::RecordRhymeLessons(const std::vector<RhymeDataForEmbed>& list) {
  if (!logEnabled) return false;
  return RecordFor(RecordStampSource::Current().ProfileStore().value_or(""),
                   [&](auto& d) { d.rhymeLessons = list; });
}

bool LogManager::RecordQuickClips(const std::vector<int>& list, int stars, int64_t time) {
  if (!logEnabled) return false;
  // The clips, the stars and their time go into one save, so the stored values belong together.
  return RecordFor(RecordStampSource::Current().ProfileStore().value_or(""), [&](auto& d) {
    d.quickClips = list;
    d.iQuickClipStar = stars;
    d.dateTmQuickClipStar = time;
  });
}

// Goes to the debug output only; no record file is written.
void LogManagerDummy::LogJson(const std::string& json) { Debug::Log(json); }

std::optional<embed_ProfileDataMergeLocalReq> LogManagerDummy::GetProfileAppDataLoad(
    const std::string& profileId) {
  return LogManager::GetProfileAppDataLoad(profileId);
}

std::optional<std::vector<FavsDataForEmbed>> LogManagerDummy::mergeDataBooksFavs(
    const std::string& profileId) {
  return LogManager::mergeDataBooksFavs(profileId);
}

std::optional<std::vector<FavsDataForEmbed>> LogManagerDummy::mergeDataSongsFavs(
    const std::string& profileId) {
  return LogManager::mergeDataSongsFavs(profileId);
}

std::optional<std::vector<RhymeDataForEmbed>> LogManagerDummy::mergeDataRhymeLessons(
    const std::string& profileId) {
  return LogManager::mergeDataRhymeLessons(profileId);
}

std::optional<std::vector<int>> LogManagerDummy::mergeDataQuickClips(const std::string& profileId) {
  return LogManager::mergeDataQuickClips(profileId);
}

int LogManagerDummy::mergeDataQuickClipsStar(const std::string& profileId) {
  return LogManager::mergeDataQuickClipsStar(profileId);
}

// Unlike the LogManager method, this one doesn't look at logEnabled, so it gives a record with
// logging off too.
std::optional<embed_ProfileDataMergeLocalReq> LogManagerDummy::AppDataIsNullGeneratorOrLoad(
    const std::string& profileId) {
  return GeneratorOrLoad(profileId);
}

// The caller's profile id takes the place of the profile store's, so data can be recorded for a
// profile that isn't current. RecordFor still refuses an invalid id.
bool LogManagerDummy::RecordBookFavs(const std::vector<FavsDataForEmbed>& list,
                                     const std::string& profileId) {
  if (!logEnabled) return false;
  return RecordFor(profileId, [&](auto& d) { d.booksFavs = list; });
}

bool LogManagerDummy::RecordSongFavs(const std::vector<FavsDataForEmbed>& list,
                                     const std::string& profileId) {
  if (!logEnabled) return false;
  return RecordFor(profileId, [&](auto& d) { d.songsFavs = list; });
}

bool LogManagerDummy::RecordRhymeLessons(const std::vector<RhymeDataForEmbed>& list,
                                         const std::string& profileId) {
  if (!logEnabled) return false;
  return RecordFor(profileId, [&](auto& d) { d.rhymeLessons = list; });
}

bool LogManagerDummy::RecordQuickClips(const std::vector<int>& list, int stars, int64_t time,
                                       const std::string& profileId) {
  if (!logEnabled) return false;
  return RecordFor(profileId, [&](auto& d) {
    d.quickClips = list;
    d.iQuickClipStar = stars;
    d.dateTmQuickClipStar = time;
  });
}
