/*
 * Downloads four kinds of user data for a list of profiles and stores each kind as one JSON file
 * in the session's folder. SaveRoutine takes the profiles in batches, sends the four requests of a
 * batch one after the other and gathers the answers in memory; SaveJson writes the files once the
 * list is used up. Session and account come from the shared session set. A second group of methods
 * reads and deletes a single file named by the app's identification in the same folder.
 */
#include "accounts/sync/UserDataSaver.h"

#include <charconv>

#include "accounts/hooks/RoutineHost.h"
#include "accounts/profiles/ProfileIds.h"
#include "core/json/Json.h"
#include "engine/debug/Debug.h"
#include "engine/extensions/CommonExtension.h"
#include "engine/popups/LoadingPopup.h"
#include "engine/popups/MessageBoxPopup.h"
#include "engine/state/CommonGlobalStateData.h"
#include "engine/storage/SessionSet.h"
#include "masterdata/tables/AppTables.h"
#include "platform/device/Application.h"
#include "platform/device/Files.h"
#include "platform/runtime/PerWorld.h"
#include "platform/runtime/Text.h"
#include "web/AppControl.h"
#include "web/WebRequestManager.h"
#include "web/messages/BulkListMessages.h"

namespace Common {

namespace {

constexpr auto kTag = DLogType::ProfileSync;
// Zero can mark "not read" because an accepted limit is at least 1. The default is stored as well,
// so the table is looked up once per world.
Engine::PerWorld<int> profileNumberLimit{0};  // 0: not read yet

void Log(const std::string& text) { Debug::Log(text, kTag, true); }

// One request of a batch; `append` takes a successful answer's list. Waited for by polling.
template <class Ack, class Req>
Engine::Routine Fetch(Req request, std::function<void(Ack&)> append) {
  // Shared between the routine and the callbacks, so the flag exists for as long as one of them
  // needs it.
  auto done = std::make_shared<bool>(false);
  WebRequestManager::Send<Ack>(
      request, [done, append](bool success, std::shared_ptr<Ack> answer, const std::string&) {
        // The flag stays false here, so the routine goes no further and no file is written; the
        // message box leads to a restart.
        if (!success || !answer) return UserDataSaver::ShowDnsFailureMessagebox();
        if (answer->errCode != ErrCode::NONE) {
          // A refused request adds nothing to the result, and the routine goes on after the box is
          // closed. The other kinds and batches are still fetched.
          MessageBoxPopup::ShowMessageBox(CommonExtension::ToLocalizedText(Engine::EnumName(answer->errCode)),
                                          [done] { *done = true; });
          return;
        }
        append(*answer);
        *done = true;
      });
  Engine::WaitUntil wait([done] { return *done; });
  co_await wait;
}

// Works for request types that share these three fields. The session set is read anew for each
// request.
template <class Req>
Req BatchRequest(const std::vector<std::string>& ids) {
  Req request;
  request.session = CommonGlobalStateData::sessionSet->session;
  request.logAccId = CommonGlobalStateData::sessionSet->accId;
  request.profIds = ids;
  return request;
}

template <class T>
void Append(std::vector<T>& to, const std::vector<T>& from) {
  to.insert(to.end(), from.begin(), from.end());
}

}  // namespace

std::string UserDataSaver::rootPath() {
  return Engine::Application::PersistentDataPath() + "/" + CommonGlobalStateData::AppDataRootFolder() + "/" +
         USER_DATA + "/";
}

std::string UserDataSaver::SessionFolder() {
  const auto& session = CommonGlobalStateData::sessionSet->session;
  // The session id becomes a folder name, so it is checked before it is used in a path.
  if (!ProfileIds::IsValid(session)) return {};
  return rootPath() + session + "/";
}

int UserDataSaver::ProfileNumberLimit() {
  if (*profileNumberLimit > 0) return *profileNumberLimit;
  int limit = 20;
  if (auto row = Orvane::MasterTableConstantValue::GetInfo("data_sync_limit")) {
    std::string text(Engine::Strings::Trim(row->ConstantText.value_or("")));
    int parsed = 0;
    // The whole trimmed text must be a number: " 30 " gives 30, while "20x", "0", "-3" and a value
    // too large for int leave the default of 20.
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), parsed);
    // A batch must hold at least one profile, or the fetch would never end.
    if (!text.empty() && ec == std::errc() && end == text.data() + text.size() && parsed >= 1) limit = parsed;
  }
  *profileNumberLimit = limit;
  return limit;
}

void UserDataSaver::Save(std::shared_ptr<std::vector<Profile>> profiles, std::function<void()> onDone) {
  AccountsRoutines::Host()->StartRoutine(SaveRoutine(std::move(profiles), std::move(onDone)));
}

Engine::Routine UserDataSaver::SaveRoutine(std::shared_ptr<std::vector<Profile>> list,
                                           std::function<void()> onDone) {
  // A missing list counts as an empty one: no request is sent, the four files are still written
  // and onDone is called.
  if (!list) list = std::make_shared<std::vector<Profile>>();
  // Refers to the caller's own list, which the coroutine keeps alive through its shared pointer.
  // The erase at the end of each batch is therefore visible to the caller, who should not change
  // the list meanwhile.
  auto& serverProfiles = *list;
  Log("Start Save UserData");
  LoadingPopup::Show(nullptr);
  co_await Engine::NextFrame();
  const int limit = ProfileNumberLimit();
  // These gather the lists of all batches. Just the list is taken from an answer, so the other
  // fields in the saved files keep the values these records start with.
  embed_KivoRhymeListExAck rhyme;
  embed_QuickClipsListUnlockedExAck quickClips;
  embed_SongsListFavoritesExAck songs;
  embed_BooksListFavoritesExAck books;
  while (!serverProfiles.empty()) {
    // With a limit of 20, 45 profiles make batches of 20, 20 and 5. The batch is never empty
    // inside the loop, which guarantees that the list shrinks.
    size_t n = std::min(serverProfiles.size(), static_cast<size_t>(limit));
    std::vector<std::string> batch;
    for (size_t i = 0; i < n; ++i) batch.push_back(serverProfiles[i].profId);
    Log("Start Send Rhyme List Request");
    {
      // The callback writes to a local of this coroutine by reference; that works because the step
      // is awaited before the routine moves on. The block ends the step's life before the next
      // request is built.
      auto step =
          Fetch<embed_KivoRhymeListExAck>(BatchRequest<embed_KivoRhymeListExReq>(batch),
                                          std::function<void(embed_KivoRhymeListExAck&)>([&rhyme](auto& a) {
                                            Append(rhyme.lessonsOfProfile, a.lessonsOfProfile);
                                          }));
      co_await step;
    }
    Log("Finished Send Rhyme List Request");
    Log("Start Send QuickClips List Request");
    {
      auto step = Fetch<embed_QuickClipsListUnlockedExAck>(
          BatchRequest<embed_QuickClipsListUnlockedExReq>(batch),
          std::function<void(embed_QuickClipsListUnlockedExAck&)>(
              [&quickClips](auto& a) { Append(quickClips.list, a.list); }));
      co_await step;
    }
    Log("Finished Send QuickClips List Request");
    Log("Start Send Songs List Request");
    {
      auto step =
          Fetch<embed_SongsListFavoritesExAck>(BatchRequest<embed_SongsListFavoritesExReq>(batch),
                                               std::function<void(embed_SongsListFavoritesExAck&)>(
                                                   [&songs](auto& a) { Append(songs.list, a.list); }));
      co_await step;
    }
    Log("Finished Send Songs List Request");
    Log("Start Send Books List Request");
    {
      auto step =
          Fetch<embed_BooksListFavoritesExAck>(BatchRequest<embed_BooksListFavoritesExReq>(batch),
                                               std::function<void(embed_BooksListFavoritesExAck&)>(
                                                   [&books](auto& a) { Append(books.list, a.list); }));
      co_await step;
    }
    Log("Finished Send Books List Request");
    // Removed after all four kinds have been requested, since they share the same batch of ids.
    serverProfiles.erase(serverProfiles.begin(), serverProfiles.begin() + static_cast<std::ptrdiff_t>(n));
  }
  co_await Engine::NextFrame();
  // Writing waits until every batch is done, so a routine that stops at a failed connection leaves
  // the files of an earlier save as they were.
  SaveJson(Utils::Json::Serialize(rhyme, nullptr, true), "Rhyme");
  SaveJson(Utils::Json::Serialize(quickClips, nullptr, true), "QuickClips");
  SaveJson(Utils::Json::Serialize(songs, nullptr, true), "Songs");
  SaveJson(Utils::Json::Serialize(books, nullptr, true), "Books");
  Log("Finished Save UserData");
  if (onDone) onDone();
}

// Empty text or an unusable session id is logged and nothing is written. The caller gets no
// result, and SaveRoutine calls onDone regardless.
void UserDataSaver::SaveJson(const std::string& json, const std::string& key) {
  if (json.empty()) {
    Debug::LogError("Json is NULL or empty!");
    return;
  }
  auto folder = SessionFolder();
  if (folder.empty()) {
    Debug::LogError("UserDataSaver: the session id cannot name a folder");
    return;
  }
  Engine::Files::CreateDirectory(folder);
  // The file is replaced as a whole, so a second save under the same key does not add to the
  // first.
  Engine::Files::ReplaceAtomically(folder + key + "." + extension, json + "\n");
}

std::string UserDataSaver::AppDataFile() {
  auto folder = SessionFolder();
  // This key is also a valid argument for SaveAsJson: a record saved under it is the one
  // ReadDataOrNull finds.
  const std::string& key = *CommonGlobalStateData::appIdentificationMid;
  if (folder.empty() || !ProfileIds::IsValid(key)) return {};
  // The folder is created even when the caller just wants to read or delete.
  Engine::Files::CreateDirectory(folder);
  return folder + key + "." + extension;
}

std::optional<std::string> UserDataSaver::ReadAppText() {
  auto file = AppDataFile();
  if (file.empty() || !Engine::Files::FileExists(file)) return std::nullopt;
  std::string text = Engine::Files::ReadAllText(file);
  Debug::LogWarning("UserDataSaver Read : " + text);
  return text;
}

// Removes the app's own file and leaves the folder and the four downloaded files in place.
void UserDataSaver::DeleteData() {
  auto file = AppDataFile();
  if (!file.empty() && Engine::Files::FileExists(file)) Engine::Files::Delete(file);
}

void UserDataSaver::ShowDnsFailureMessagebox() {
  MessageBoxPopup::ShowMessageBox(CommonExtension::ToLocalizedText("DNS_FAILURE"),
                                  [] { IAppControl::ReStart(); });
}

}  // namespace Common
