/*
 * Finds, reads, writes and removes the per-profile record logs and app data on the device. Paths
 * are built from LogRoot plus a profile id, and the id is checked before it becomes part of a
 * path. File system exceptions from reading, writing, renaming and deleting are caught and logged,
 * so callers see an empty result or false instead. RecordFiles also changes the disk: it renames
 * files before it lists them.
 */
#include "accounts/sync/SyncLogFiles.h"

#include "accounts/profiles/ProfileIds.h"
#include "engine/debug/Debug.h"
#include "engine/state/CommonGlobalStateData.h"
#include "platform/device/Application.h"
#include "platform/device/Files.h"
#include "platform/runtime/RecordCodec.h"
#include "platform/runtime/Text.h"

namespace Common {

namespace {

bool Contains(const std::string& text, std::string_view part) { return text.find(part) != std::string::npos; }

// Accepts both line endings: "a\r\n\r\nb" splits into "a\r", "\r" and "b" and gives {"a", "b"}.
// One trailing '\r' is removed before the emptiness test, so a blank line with a Windows ending is
// dropped too.
std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  for (auto& line : Engine::Strings::Split(text, '\n')) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty()) lines.push_back(std::move(line));
  }
  return lines;
}

}  // namespace

std::string SyncLogFiles::LogRoot() {
  return Engine::Application::PersistentDataPath() + "/" + CommonGlobalStateData::AppDataRootFolder() +
         "/Log/";
}

// Trailing slashes go first, so that a folder path gives its last part: "x/y/" gives "y". A path
// without a slash is returned whole, and one made of slashes gives an empty name.
std::string SyncLogFiles::NameOf(const std::string& path) {
  auto trimmed = path;
  while (!trimmed.empty() && trimmed.back() == '/') trimmed.pop_back();
  auto slash = trimmed.find_last_of('/');
  return slash == std::string::npos ? trimmed : trimmed.substr(slash + 1);
}

std::vector<std::string> SyncLogFiles::ProfileFolders() {
  if (!Engine::Files::DirectoryExists(LogRoot())) return {};
  return Engine::Files::GetDirectories(LogRoot());
}

std::optional<std::string> SyncLogFiles::FolderOf(const std::string& profileId) {
  // The id is checked before it is joined to the root, so an id that is no valid name never
  // reaches the file system.
  if (!ProfileIds::IsValid(profileId)) return std::nullopt;
  auto folder = LogRoot() + profileId;
  if (!Engine::Files::DirectoryExists(folder)) return std::nullopt;
  return folder;
}

std::vector<std::string> SyncLogFiles::RecordFiles(const std::string& folder) {
  if (!Engine::Files::DirectoryExists(folder)) return {};
  for (const auto& file : Engine::Files::GetFiles(folder)) {
    auto name = NameOf(file);
    auto at = name.find(".recordData");
    if (at == std::string::npos) continue;
    // The 11 skipped characters are the length of ".recordData". What follows is kept, so
    // "a.recordData_1" becomes "a.log_1".
    auto renamed = folder + "/" + name.substr(0, at) + ".log" + name.substr(at + 11);
    try {
      // An existing ".log" file is not overwritten; the source then keeps its old name. A failed
      // rename is logged and the loop goes on with the next file.
      if (!Engine::Files::Exists(renamed)) Engine::Files::Move(file, renamed);
    } catch (const std::exception& e) {
      Debug::LogError(std::string("record file not renamed: ") + e.what());
    }
  }
  // The folder is listed again because the first listing still holds the names from before the
  // renames. ".log" may stand anywhere in the name, which lets in numbered files such as "a.log_1"
  // from WriteLines.
  std::vector<std::string> files;
  for (const auto& file : Engine::Files::GetFiles(folder))
    if (Contains(NameOf(file), ".log")) files.push_back(file);
  return files;
}

std::vector<std::string> SyncLogFiles::AppDataFiles(const std::string& folder) {
  std::vector<std::string> files;
  if (!Engine::Files::DirectoryExists(folder)) return files;
  for (const auto& file : Engine::Files::GetFiles(folder))
    if (Contains(NameOf(file), ".mergedata")) files.push_back(file);
  return files;
}

// A missing file, an empty one and one that fails to read all give an empty list; the failed read
// alone leaves a log entry.
std::vector<std::string> SyncLogFiles::ReadLines(const std::string& file) {
  try {
    if (!Engine::Files::FileExists(file)) return {};
    return SplitLines(Engine::Files::ReadAllText(file));
  } catch (const std::exception& e) {
    Debug::LogError(std::string("record file not read: ") + e.what());
    return {};
  }
}

bool SyncLogFiles::WriteLines(const std::vector<std::string>& lines, const std::string& profileId,
                              const std::string& fileName) {
  if (!ProfileIds::IsValid(profileId)) return false;
  auto folder = LogRoot() + profileId + "/";
  auto target = folder + fileName;
  // Existing files are kept: if "a.log" and "a.log_1" are there, the lines go to "a.log_2".
  for (int n = 1; Engine::Files::Exists(target); ++n) target = folder + fileName + "_" + std::to_string(n);
  std::string text;
  for (const auto& line : lines) text += line + "\n";
  try {
    Engine::Files::CreateDirectory(folder);
    Engine::Files::ReplaceAtomically(target, text);
  } catch (const std::exception& e) {
    Debug::LogError(std::string("record lines not written: ") + e.what());
    return false;
  }
  // Compares what ReadLines gives back, so an empty line, or one containing a line break or ending
  // in '\r', makes the result false. The file stays on disk in that case.
  return ReadLines(target) == lines;
}

void SyncLogFiles::DeleteFile(const std::string& path) {
  try {
    Engine::Files::Delete(path);
  } catch (const std::exception& e) {
    Debug::LogError(std::string("file not deleted: ") + e.what());
  }
}

void SyncLogFiles::DeleteFolder(const std::string& profileId) {
  auto folder = FolderOf(profileId);
  if (!folder) return;
  // Subfolders count as content as well as files, so a folder with anything in it is kept and a
  // warning logged.
  if (!Engine::Files::GetFiles(*folder).empty() || !Engine::Files::GetDirectories(*folder).empty()) {
    Debug::LogWarning("DeleteFolder: the folder still holds files and stays", DLogType::ProfileSync);
    return;
  }
  try {
    Engine::Files::DeleteDirectory(*folder);
  } catch (const std::exception& e) {
    Debug::LogError(std::string("folder not deleted: ") + e.what());
  }
}

std::string SyncLogFiles::AppDataPath(const std::string& profileId) {
  auto folder = FolderOf(profileId);
  if (!folder) return {};
  auto path = *folder + "/" + kAppDataFile;
  return Engine::Files::FileExists(path) ? path : std::string();
}

std::optional<embed_ProfileDataMergeLocalReq> SyncLogFiles::LoadAppData(const std::string& profileId) {
  auto path = AppDataPath(profileId);
  if (path.empty()) return std::nullopt;
  try {
    auto bytes = Engine::Files::ReadAllBytes(path);
    std::span<const uint8_t> data(bytes);
    // Bytes after the record are cut off before decoding: with 120 bytes read and an encoded size
    // of 100, the first 100 are decoded. The minimum keeps the view within the file when the size
    // comes out larger than what was read.
    return Engine::RecordCodec::Decode<embed_ProfileDataMergeLocalReq>(
        data.first(std::min(data.size(), Engine::RecordCodec::EncodedSize(data))));
  } catch (const std::exception& e) {
    Debug::LogError(std::string("app data not read: ") + e.what());
    return std::nullopt;
  }
}

bool SyncLogFiles::SaveAppData(const std::string& profileId, const embed_ProfileDataMergeLocalReq& record) {
  if (!ProfileIds::IsValid(profileId)) return false;
  try {
    // Built from the root rather than through FolderOf, which gives nothing for a missing folder;
    // here the folder is created when needed.
    auto folder = LogRoot() + profileId;
    Engine::Files::CreateDirectory(folder);
    Engine::Files::ReplaceAtomically(folder + "/" + kAppDataFile, Engine::RecordCodec::Encode(record));
    return true;
  } catch (const std::exception& e) {
    Debug::LogError(std::string("app data not saved: ") + e.what());
    return false;
  }
}

}  // namespace Common
