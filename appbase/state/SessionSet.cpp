/*
 * Keeps a session id and an account id, stores them as preferences and, for a set made in an
 * embedded build, mirrors them in shared files. A save updates the fields, then the preferences,
 * then the files. The shared readers return records and leave the fields as they are. Account
 * information is held per world, outside the set, and must be in place before a save that should
 * write it.
 */
#include "appbase/state/SessionSet.h"

#include <filesystem>

#include "engine/debug/Debug.h"
#include "engine/state/CommonGlobalStateData.h"
#include "engine/state/EmbeddedChecker.h"
#include "engine/storage/ConfigPlayerPrefs.h"
#include "engine/storage/UtilFileReader.h"
#include "platform/device/Application.h"
#include "platform/device/Files.h"
#include "platform/runtime/PerWorld.h"
#include "web/WebServiceSettings.h"

namespace {

Engine::PerWorld<std::optional<AccountInfoRecord>> legacyAccountInfo;
// 65,536 bytes; a file of exactly this size is still read.
constexpr std::uint64_t kMaxSharedFile = 64 * 1024;

template <class T>
std::optional<T> ReadShared(const char* name) {
  auto path = SessionSet::SharedAccountFolder() + name;
  try {
    // The size is checked before loading, so an oversized file is never read into memory.
    if (!Engine::Files::FileExists(path) || Engine::Files::FileSize(path) > kMaxSharedFile)
      return std::nullopt;
    return UtilFileReader::SDCardLoadSerializableFile<T>(name, SessionSet::SharedAccountFolder());
  } catch (const std::exception& e) {
    // Catches failures of the file checks as well as of the load, so the caller sees the same none
    // as for a missing file.
    Debug::LogWarning(std::string("shared file not read: ") + e.what(), Common::DLogType::Warning);
    return std::nullopt;
  }
}

}  // namespace

std::optional<AccountInfoRecord>& SessionSet::LegacyAccountInfo() { return *legacyAccountInfo; }

std::string SessionSet::SharedAccountFolder() {
  std::filesystem::path root(Engine::Application::PersistentDataPath());
  root /= "../../..";
  root /= CommonGlobalStateData::AppDataRootFolder();
  root /= "Profile/Account";
  // Resolves the ".." steps as text, without touching the disk: from "/a/b/c/d" the three steps
  // lead to "/a", and the data root and "Profile/Account" follow. The added slash lets callers
  // append a file name directly.
  return root.lexically_normal().string() + "/";
}

SessionSet::SessionSet() : isSaveAsEmbedded_(Common::EmbeddedChecker::IsEmbeded()) {}

SessionSet::SessionSet(const std::string& session, const std::string& accId) {
  SetSession(session, accId);
  isSaveAsEmbedded_ = Common::EmbeddedChecker::IsEmbeded();
}

void SessionSet::SetSession(const std::string& newSession, const std::string& newAccId) {
  if (newSession.empty()) Debug::Log("Session is Empty!");
  if (newAccId.empty()) Debug::Log("accId is Empty!");
  session = newSession;
  accId = newAccId;
}

void SessionSet::SaveSession(const std::string& newSession, const std::string& newAccId) {
  // Copies first: the arguments may be this set's own fields.
  const std::string savedSession = newSession, savedAccId = newAccId;
  SetSession(savedSession, savedAccId);
  ConfigPlayerPrefs::setString(CONFIGIDX::SESSION, savedSession);
  ConfigPlayerPrefs::setString(CONFIGIDX::LOGIN_ACCID, savedAccId);
  // The preferences are already written here; only the shared files depend on the embedded mark.
  if (!IsSaveAsEmbedded()) return;
  auto folder = SharedAccountFolder();
  // Both ids must be empty to sign out. With just one empty, the pair is still written to the
  // shared file.
  if (savedSession.empty() && savedAccId.empty()) {
    ConfigPlayerPrefs::DeleteKey(Engine::EnumName(CONFIGIDX::ACCOUNT_INFO));
    UtilFileReader::SDCardDeleteFile(kSessionFile, folder);
    UtilFileReader::SDCardDeleteFile(kAccountInfoFile, folder);
    return;
  }
  Session_Serializable saved{savedSession, savedAccId};
  UtilFileReader::SDCardSaveSerializableFile(kSessionFile, folder, &saved);
  const auto& info = LegacyAccountInfo();
  // Without account information the file is not written (the reader logs it).
  UtilFileReader::SDCardSaveSerializableFile(kAccountInfoFile, folder, info ? &*info : nullptr);
  // Without account information the stored preference is left as it was.
  if (info) ConfigPlayerPrefs::Save(CONFIGIDX::ACCOUNT_INFO, *info);
}

std::optional<Session_Serializable> SessionSet::ReadSharedSession() {
  return ReadShared<Session_Serializable>(kSessionFile);
}

std::optional<AccountInfoRecord> SessionSet::ReadSharedAccountInfo() {
  return ReadShared<AccountInfoRecord>(kAccountInfoFile);
}
