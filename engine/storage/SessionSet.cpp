/*
 * Keeps the session and account ids in memory and carries a save outward in a fixed order: fields,
 * then preferences, then, for a set marked embedded, the shared files. The account information
 * file is left to a writer function registered per world, so this code needs no knowledge of that
 * record.
 */
#include "engine/storage/SessionSet.h"

#include "engine/debug/Debug.h"
#include "engine/state/EmbeddedChecker.h"
#include "engine/storage/ConfigPlayerPrefs.h"
#include "platform/device/Files.h"
#include "platform/runtime/PerWorld.h"

// Declared with the rest of the process-wide state; defined here, with its type.
Engine::PerWorld<SessionSet> CommonGlobalStateData::sessionSet;

namespace {

Engine::PerWorld<SessionSet::AccountInfoWriter> accountInfoWriter;
constexpr std::uint64_t kMaxSharedFile = 64 * 1024;

}  // namespace

void SessionSet::SetAccountInfoWriter(AccountInfoWriter writer) { *accountInfoWriter = std::move(writer); }

std::string SessionSet::SharedAccountFolder() {
  return CommonGlobalStateData::SharedDataFolder() + "Profile/Account/";
}

// Existence is tested first, so the size is asked only of a file that is there. A file of exactly
// 65536 bytes still fits.
bool SessionSet::SharedFileFits(const std::string& path) {
  return Engine::Files::FileExists(path) && Engine::Files::FileSize(path) <= kMaxSharedFile;
}

void SessionSet::LogUnread(const char* what) {
  Debug::LogWarning(std::string("shared file not read: ") + what, Common::DLogType::Warning);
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
  // Fields and preferences are updated in every build; the embedded test comes after them. Signing
  // out therefore stores two empty texts there instead of deleting the keys.
  SetSession(savedSession, savedAccId);
  ConfigPlayerPrefs::setString(CONFIGIDX::SESSION, savedSession);
  ConfigPlayerPrefs::setString(CONFIGIDX::LOGIN_ACCID, savedAccId);
  if (!IsSaveAsEmbedded()) return;
  auto folder = SharedAccountFolder();
  // Both ids must be empty to sign out. With one of them set, the files are written with the other
  // left empty, although IsNullOrEmpty is then true.
  if (savedSession.empty() && savedAccId.empty()) {
    ConfigPlayerPrefs::DeleteKey(Engine::EnumName(CONFIGIDX::ACCOUNT_INFO));
    UtilFileReader::SDCardDeleteFile(kSessionFile, folder);
    UtilFileReader::SDCardDeleteFile(kAccountInfoFile, folder);
    return;
  }
  Session_Serializable saved{savedSession, savedAccId};
  UtilFileReader::SDCardSaveSerializableFile(kSessionFile, folder, &saved);
  if (const auto& writer = *accountInfoWriter)
    writer(folder);
  else  // no account information: the file is not written (the writer logs it)
    UtilFileReader::SDCardSaveSerializableFile<Session_Serializable>(kAccountInfoFile, folder, nullptr);
}
